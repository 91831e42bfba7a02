/*
 * Finds walking routes over one region's grid with a best-first search that scores nodes by steps
 * taken plus distance to the target. Set opens the start, then repeatedly expands the open node
 * with the lowest score until it picks the target, runs out of nodes or reaches the expansion
 * limit. Search state lives in the shared nodes themselves, so each search must reset those it
 * touched before the next begins.
 */
#include "world/astar.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "core/utils.h"

namespace game {

namespace {

// Enough for an ordinary walk without growing.
constexpr std::size_t kCheckCapacity = 128;
// Above every score the three grids can give.
constexpr int kNoScore = 9999;

}  // namespace

std::unique_ptr<AStar> AStar::Init(Region region) { return std::make_unique<AStar>(region); }

AStar::AStar(Region grid_region) : region(grid_region) {
  // One slot per cell, all empty until AddNode fills them; an empty slot is a cell where nobody
  // can walk.
  nodes.resize(static_cast<std::size_t>(ANode::GetNodesAll(region)));
  chk_nodes.reserve(kCheckCapacity);
}

ANode* AStar::AddNode(int id, ANode::Type type) {
  if (id < 0 || id >= static_cast<int>(nodes.size())) {
    Utils::Log("nodes count : " + std::to_string(nodes.size()));
    return nullptr;
  }
  std::unique_ptr<ANode>& slot = nodes[static_cast<std::size_t>(id)];
  // A filled slot is kept with its blockers and occupant, and the caller gets null just as for an
  // id off the grid.
  if (slot) return nullptr;
  slot = std::make_unique<ANode>(id);
  slot->Init(region, type);
  return slot.get();
}

ANode* AStar::GetNode(int id) const {
  if (id < 0 || id >= static_cast<int>(nodes.size())) return nullptr;
  return nodes[static_cast<std::size_t>(id)].get();
}

ANode* AStar::getNode(int id, const ANode& target) const {
  ANode* node = GetNode(id);
  // The estimate belongs to one target, so it is renewed on each lookup before the node's score
  // can be read.
  if (node) node->CalcHeuristic(target);
  return node;
}

bool AStar::IsValidNode(int id, Category category) const {
  const ANode* node = GetNode(id);
  return node && !node->IsRestrict(category);
}

// On success p holds the steps in walking order without the start, or just the own node when
// already there. On failure p is left as it was.
bool AStar::Set(Routes& p, int id, Walker ch, bool chk_occupied) {
  routes.clear();
  if (id == ch.node_id) {
    // Standing on the target: no test of it, whatever blocks or occupies it.
    if (ANode* own = GetNode(id)) routes.push_back(own);
  } else {
    if (!IsValidNode(id, ch.category)) return false;
    const ANode& target = *GetNode(id);
    open_list.clear();
    chk_nodes.clear();
    // The start is never refused for its own occupant or blockers.
    ANode* current = OpenNode(ch.node_id, ch, target, 0, nullptr, false);
    int expansions = 0;
    while (current) {
      // The node must leave the open list before the next pick, or it could be chosen again.
      RemoveOpenList(current);
      OpenAround(ch, *current, target, chk_occupied);
      current->Close();
      ANode* next = SearchMinScoreNodeFromOpenList();
      if (!next) break;
      if (next == &target) {
        RemoveOpenList(next);
        next->GetPath(routes);
        std::reverse(routes.begin(), routes.end());
        // After the reversal the first entry is the start, where the walker already stands.
        routes.erase(routes.begin());
        break;
      }
      if (++expansions >= kExpansionLimit) break;
      current = next;
    }
    // Nodes left open or closed would be refused by OpenNode in the next search, so this runs
    // however the loop ended.
    for (ANode* node : chk_nodes) node->Clear();
  }
  if (routes.empty()) return false;
  CopyRoute(routes, p);
  return true;
}

void AStar::CopyRoute(const Routes& source, Routes& destination) {
  // Source and destination must be different lists, since the clear would empty both. The copied
  // pointers still refer to nodes owned by this grid.
  destination.clear();
  destination.insert(destination.end(), source.begin(), source.end());
}

ANode* AStar::OpenNode(int id, Walker ch, const ANode& target, int cost, ANode* parent, bool chk_occupied) {
  ANode* node = getNode(id, target);
  // A node opens once per search and keeps its first parent and cost, even if a shorter way to it
  // turns up later.
  if (!node || !node->IsNone()) return nullptr;
  if (node->id != ch.node_id && node != &target) {
    // A walker whose node something now covers (a tent put up where he stood) walks out from under it: blocked
    // nodes pass while every step so far was blocked, for a few steps, so nobody is walled in for good.
    const bool walking_out = parent && parent->IsRestrict(ch.category) && cost <= kWalkOutSteps;
    if (node->IsRestrict(ch.category) && !walking_out) return nullptr;
    if (chk_occupied && node->occupied_ch) return nullptr;
  }
  chk_nodes.push_back(node);
  node->Open(parent, cost);
  AddOpenList(node);
  return node;
}

void AStar::OpenAround(Walker ch, ANode& parent, const ANode& target, bool chk_occupied) {
  const int cost = parent.cost + 1;
  const int id = parent.id;
  for (const int around :
       {ANode::GetLeft(region, id), ANode::GetRight(region, id), ANode::GetUpper(region, id),
        ANode::GetLower(region, id), ANode::GetLeftUpper(region, id), ANode::GetRightUpper(region, id),
        ANode::GetLeftLower(region, id), ANode::GetRightLower(region, id)}) {
    // Neighbours off the grid arrive as -1, for which OpenNode finds no node and does nothing.
    OpenNode(around, ch, target, cost, &parent, chk_occupied);
  }
}

ANode* AStar::SearchMinScoreNodeFromOpenList() const {
  int best_score = kNoScore;
  int best_cost = kNoScore;
  ANode* best = nullptr;
  for (ANode* node : open_list) {
    const int score = node->GetScore();
    // Equal scores go to the node with fewer steps, and a full tie to the one opened earlier.
    if (score < best_score || (score == best_score && node->cost < best_cost)) {
      best = node;
      best_score = score;
      best_cost = node->cost;
    }
  }
  return best;
}

void AStar::RemoveOpenList(ANode* node) {
  const auto it = std::find(open_list.begin(), open_list.end(), node);
  if (it != open_list.end()) open_list.erase(it);
}

bool AStar::AddInvalidNode(int id) {
  ANode* node = GetNode(id);
  if (!node) return false;
  // Blockers are counted: two on the same node need two calls of RemoveInvalidNode before it is
  // open to all again.
  node->SetRestrict();
  return true;
}

void AStar::addInvalidNode(int id) { AddInvalidNode(id); }

bool AStar::RemoveInvalidNode(int id) {
  ANode* node = GetNode(id);
  if (!node) return false;
  node->UnsetRestrict();
  return true;
}

void AStar::removeInvalidNode(int id) { RemoveInvalidNode(id); }

}  // namespace game
