// Touch-to-move: a ground tap walks the hero to the tapped node or, when he cannot reach it, to the reachable node
// nearest the touch point; in the dungeon, to one in the room on show.

#include <algorithm>
#include <vector>

#include "actors/character.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "dungeon/dangeon.h"
#include "engine/render/camera.h"
#include "engine/runtime.h"
#include "savedata/dangeon_data.h"
#include "savedata/data.h"
#include "savedata/property.h"
#include "world/anode.h"
#include "world/astar.h"
#include "world/map.h"

namespace game {

namespace {

// The camera that draws the world: the manager's, else the enabled one drawn first.
engine::Camera* WorldCamera(const Manager* m, engine::Runtime& runtime) {
  if (m && m->world_camera) return m->world_camera.get();
  engine::Camera* found = nullptr;
  for (engine::Object* root : runtime.Roots()) {
    root->Walk([&found](engine::Object& o) {
      std::vector<engine::Camera*> cameras;
      o.GetComponents(cameras);
      for (engine::Camera* c : cameras)
        if (c->IsActiveAndEnabled() && (!found || c->depth() < found->depth())) found = c;
    });
  }
  return found;
}

// The four sides of a ring, from its top left corner: right, down, left, up.
constexpr engine::Vec2 kSides[] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};

}  // namespace

engine::Vec2 Map::GetTouchPos() const {
  engine::Runtime& rt = runtime();
  const engine::Camera* camera = WorldCamera(m.get(), rt);
  if (!camera) return {};
  return Manager::ConvLocalPos(camera->ScreenToWorld(rt.input().position));
}

bool Map::MoveCharacter(engine::Vec2 pos) {
  Character* hero = main.get();
  if (!hero || !data) return true;
  using State = Character::State;
  if (hero->state == State::Death || hero->state == State::Hurt || hero->state == State::Attack) return true;
  const Region region = data->property->region;
  const int id = ANode::GetId(region, pos);
  if (hero->RequestMove(id, false)) return true;
  if (AStar* grid = GetAStar(region)) SetNearestNode(*grid, id, pos, hero);
  return false;
}

void Map::MapUpdate() {
  if (running && runtime().input().released) MoveCharacter(GetTouchPos());
}

bool Map::SetNearestNode(AStar& astar, int target_node_id, engine::Vec2 pos, Character* ch) {
  if (!ch) return false;
  // Candidates that cannot be reached, walled off or beyond the search budget, are passed over.
  for (const NodeDis& candidate : GetCandidates(astar, target_node_id, pos, ch->category))
    if (InShownSection(astar, candidate.node_id) && ch->RequestMove(candidate.node_id, false)) break;
  return false;
}

bool Map::InShownSection(const AStar& astar, int node_id) {
  if (astar.region != Region::Dangeon) return true;
  const Data* data = DataHolder::Get();
  if (!data || !data->dangeondata) return true;
  const float half = static_cast<float>(ANode::Size) / 2;
  return Dangeon::IsInRange(data->dangeondata->GetCurrentSection(),
                            ANode::GetCoord(Region::Dangeon, node_id) + engine::Vec2{half, half});
}

std::vector<Map::NodeDis> Map::GetCandidates(const AStar& astar, int target_node_id, engine::Vec2 pos,
                                             Category category) {
  std::vector<NodeDis> list;
  const engine::Vec2 centre = ANode::GetCoord(astar.region, target_node_id);
  const float size = static_cast<float>(ANode::Size);
  for (int k = 1; k <= kSearchRings; ++k) {
    engine::Vec2 corner = centre + engine::Vec2{-size * static_cast<float>(k), size * static_cast<float>(k)};
    for (engine::Vec2 side : kSides) corner = AddCandicateNodeId(astar, 2 * k, pos, corner, side, category, list);
  }
  // Nearest first; nodes at the same distance stay in the order the rings met them.
  std::stable_sort(list.begin(), list.end(), [](const NodeDis& a, const NodeDis& b) { return a.dis < b.dis; });
  return list;
}

engine::Vec2 Map::AddCandicateNodeId(const AStar& astar, int step, engine::Vec2 tareget_pos, engine::Vec2 pos,
                                     engine::Vec2 normalized, Category category, std::vector<NodeDis>& list) {
  const int cells = ANode::GetNodesAll(astar.region);
  engine::Vec2 point = pos;
  for (int i = 1; i <= step; ++i) {
    point = pos + normalized * static_cast<float>(ANode::Size * i);
    const int id = ANode::GetId(astar.region, point);
    if (id < 0 || id >= cells) continue;
    const ANode* node = astar.GetNode(id);
    if (!node || node->IsRestrict(category) || !node->CanOccupied(nullptr)) continue;
    list.push_back({id, (node->pos - tareget_pos).Length()});
  }
  return point;
}

}  // namespace game
