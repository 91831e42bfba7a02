#pragma once

#include <algorithm>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include "actors/character_category.h"
#include "engine/content.h"
#include "savedata/pkey.h"
#include "savedata/props_data.h"
#include "tables/props_data.h"
#include "tables/props_meta.h"
#include "world/anode.h"
#include "world/astar.h"
#include "world/map.h"

namespace game::testing {

/// Every field node the category can walk to from `from`, stepping to the eight neighbours as the walk does.
inline std::set<int> ReachOnField(const AStar& grid, int from, CharacterCategory who) {
  std::set<int> seen{from};
  std::vector<int> todo{from};
  while (!todo.empty()) {
    const int id = todo.back();
    todo.pop_back();
    for (int next : {ANode::GetLeft(Region::Field, id), ANode::GetRight(Region::Field, id),
                     ANode::GetUpper(Region::Field, id), ANode::GetLower(Region::Field, id),
                     ANode::GetLeftUpper(Region::Field, id), ANode::GetRightUpper(Region::Field, id),
                     ANode::GetLeftLower(Region::Field, id), ANode::GetRightLower(Region::Field, id)}) {
      const ANode* node = grid.GetNode(next);
      if (node && !node->IsRestrict(who) && seen.insert(next).second) todo.push_back(next);
    }
  }
  return seen;
}

/// An area's field grid laid from its drawn map and its layout rows, with each object in the state the test gives
/// it: the saved state of a fresh game to begin with.
class LaidGrid {
 public:
  LaidGrid(Area area, const engine::TileMapData& map, const PropsData::MetaMap& rows)
      : runs(Map::NodeRunsOf(map, Region::Field)), rows_(&rows) {
    const Data::PropsData* saved = Data::PropsData::Get(area, Region::Field);
    for (const auto& [key, meta] : rows) state[key] = saved->GetState(key)->state;
  }

  /// Lays the nodes, the area's own blockers when it has any, and the blocked nodes of every object whose state
  /// closes them, open to those the row lets through.
  void Lay(const Map::Blockers* blockers = nullptr) {
    grid = AStar::Init(Region::Field);
    Map::SetNode(*grid, runs);
    if (blockers) Map::SetNodeRestrict(*grid, *blockers);
    for (const auto& [key, meta] : *rows_) {
      const auto category = static_cast<PropsCategory>(key.parts[1]);
      if (!PropsData::CategoryConds()[engine::Index(category)].ChkInvalidNode(state[key])) continue;
      for (int id : meta->invalid_nodes)
        if (ANode* node = grid->GetNode(id)) {
          node->SetRestrict();
          for (CharacterCategory who : meta->arrow_ch) node->AddArrow(who);
        }
    }
  }

  std::set<int> Reach(int from, CharacterCategory who) const { return ReachOnField(*grid, from, who); }

  /// Whether the walk's search finds a route within its budget.
  bool Route(int from, int to, CharacterCategory who) const {
    AStar::Routes route;
    return grid->Set(route, to, {from, who}, false);
  }
  /// A route to the first of the nodes that the search finds one to.
  bool RouteToAny(int from, const PropsMeta::NodeList& to, CharacterCategory who) const {
    return std::any_of(to.begin(), to.end(), [&](int id) { return Route(from, id, who); });
  }

  Map::NodeRuns runs;
  std::unordered_map<PKey, PropsState, PKeyHash> state;
  std::unique_ptr<AStar> grid;

 private:
  const PropsData::MetaMap* rows_;
};

}  // namespace game::testing
