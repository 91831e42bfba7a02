#pragma once

// What the tests of the dungeon's rooms share: where a node lies, the dungeon's walk grid laid from the baked map
// and a room's layout rows with each object in a state the test gives, and the one check every room passes: its
// rows are exactly its objects, it names only walkable nodes of its own square, each footprint lies on its own
// floor, and every place of work can be walked to from where the hero comes in, cutting and breaking on the way.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "actors/character_category.h"
#include "core/utils.h"
#include "engine/content.h"
#include "engine/enum.h"
#include "savedata/pkey.h"
#include "savedata/props_data.h"
#include "tables/dangeon_rows.h"
#include "tables/props_data.h"
#include "world/anode.h"
#include "world/astar.h"
#include "world/map.h"
#include "world/props_category.h"
#include "world/props_manager.h"
#include "world/props_state.h"
#include "world/props_type.h"

namespace game::testing {

inline constexpr int kDangeonCell = 6;

/// Whether the cell of a node overlaps the open square of a room: a cell on the line between two rooms belongs
/// to both, so the passages can meet on it.
inline bool CellInRoom(int node, int room) {
  const int column = node % dangeon_grid::kColumns, row = node / dangeon_grid::kColumns;
  const int x0 = -404 + kDangeonCell * column, y0 = -12 + kDangeonCell * row;
  const int left = -404 + 200 * (room % 5), bottom = 43 + 200 * (room / 5);
  return x0 + kDangeonCell > left && x0 < left + 200 && y0 + kDangeonCell > bottom && y0 < bottom + 200;
}

inline std::string KeyName(const PKey& key) {
  return std::string(engine::NameOf(static_cast<PropsType>(key.parts[0]))) + " " +
         std::string(engine::NameOf(static_cast<PropsCategory>(key.parts[1]))) + " " + std::to_string(key.parts[2]);
}

/// The ids first to last of one type and category.
struct KeyRange {
  PropsType type;
  PropsCategory category;
  int first, last;
};

inline std::set<std::string> KeyNames(const std::vector<KeyRange>& ranges) {
  std::set<std::string> names;
  for (const KeyRange& r : ranges)
    for (int id = r.first; id <= r.last; ++id) names.insert(KeyName(PKey(r.type, r.category, id)));
  return names;
}

/// The dungeon's walk grid laid from the drawn map and a set of layout rows, each object in the state the test
/// gives it: the saved state of a fresh game to begin with.
class DangeonGrid {
 public:
  DangeonGrid(const engine::TileMapData& map, std::vector<DangeonRow> rows)
      : runs(Map::NodeRunsOf(map, Region::Dangeon)), rows(std::move(rows)) {
    const Data::PropsData* saved = Data::PropsData::Get(Area::Dangeon_0, Region::Dangeon);
    for (const DangeonRow& row : this->rows) state[row.key] = saved->GetState(row.key)->state;
  }

  /// Lays the nodes and the blocked nodes of every object whose state closes them.
  void Lay() {
    grid = AStar::Init(Region::Dangeon);
    Map::SetNode(*grid, runs);
    for (const DangeonRow& row : rows) {
      if (!Closes(row)) continue;
      for (int id : row.blocked)
        if (ANode* node = grid->GetNode(id)) node->SetRestrict();
    }
  }

  bool Closes(const DangeonRow& row) const {
    const auto category = static_cast<PropsCategory>(row.key.parts[1]);
    return PropsData::CategoryConds()[engine::Index(category)].ChkInvalidNode(state.at(row.key));
  }
  bool OnGrid(int id) const { return grid->GetNode(id) != nullptr; }

  std::set<int> Reach(const std::vector<int>& from) const {
    std::set<int> seen;
    std::vector<int> todo;
    for (int id : from)
      if (OnGrid(id) && seen.insert(id).second) todo.push_back(id);
    while (!todo.empty()) {
      const int id = todo.back();
      todo.pop_back();
      for (int next : {ANode::GetLeft(Region::Dangeon, id), ANode::GetRight(Region::Dangeon, id),
                       ANode::GetUpper(Region::Dangeon, id), ANode::GetLower(Region::Dangeon, id),
                       ANode::GetLeftUpper(Region::Dangeon, id), ANode::GetRightUpper(Region::Dangeon, id),
                       ANode::GetLeftLower(Region::Dangeon, id), ANode::GetRightLower(Region::Dangeon, id)}) {
        const ANode* node = grid->GetNode(next);
        if (room >= 0 && !CellInRoom(next, room)) continue;
        if (node && !node->IsRestrict(CharacterCategory::Main) && seen.insert(next).second) todo.push_back(next);
      }
    }
    return seen;
  }

  /// What the hero reaches from `from` when he cuts and breaks every obstacle whose place of work he gets to, one
  /// after another, as long as that opens more; the obstacles he took down stay NotExist.
  std::set<int> ReachClearing(const std::vector<int>& from) {
    for (;;) {
      Lay();
      const std::set<int> seen = Reach(from);
      bool more = false;
      for (const DangeonRow& row : rows) {
        if (static_cast<PropsCategory>(row.key.parts[1]) != PropsCategory::Obstacle) continue;
        if (state[row.key] != PropsState::Exist || row.blocked.empty()) continue;
        if (std::any_of(row.exist.begin(), row.exist.end(), [&](int id) { return seen.contains(id); })) {
          state[row.key] = PropsState::NotExist;
          more = true;
        }
      }
      if (!more) return seen;
    }
  }

  /// Whether the walk's own search finds a route within its budget.
  bool Route(int from, int to) const {
    AStar::Routes route;
    return grid->Set(route, to, {from, CharacterCategory::Main}, false);
  }

  Map::NodeRuns runs;
  std::vector<DangeonRow> rows;
  std::unordered_map<PKey, PropsState, PKeyHash> state;
  std::unique_ptr<AStar> grid;
  // The room the walks keep to, or -1: the floor runs on through the passages into the next room, where the hero
  // only ever gets by the move that his step onto the passage sets off.
  int room = -1;
};

/// What one room is: its rows, the keys the dungeon's layout gives it, where the hero comes in, and the other
/// nodes the dungeon names in it (move triggers, its enemies' places, fixed nodes).
struct RoomCase {
  int room;
  std::function<std::vector<DangeonRow>()> rows;
  std::vector<KeyRange> keys;
  std::vector<int> entries;
  std::vector<int> named;
  // Rows whose nodes the room may set apart (a work node no way in reaches on its own, a footprint that is not
  // drawn floor), each with the reason.
  std::set<std::string> set_apart = {};
};

/// The checks every room passes on the real map, failures named by room and object.
inline void ExpectRoomIsWhole(const engine::TileMapData& map, const RoomCase& room) {
  SCOPED_TRACE("room " + std::to_string(room.room));
  DangeonGrid laid(map, room.rows());
  laid.Lay();

  std::set<std::string> listed;
  for (const DangeonRow& row : laid.rows) EXPECT_TRUE(listed.insert(KeyName(row.key)).second) << KeyName(row.key);
  EXPECT_EQ(listed, KeyNames(room.keys));

  auto named = room.named;
  named.insert(named.end(), room.entries.begin(), room.entries.end());
  for (int id : named) {
    EXPECT_TRUE(laid.OnGrid(id)) << "node " << id << " is not drawn";
    EXPECT_TRUE(CellInRoom(id, room.room)) << "node " << id << " lies outside the room";
  }
  for (const DangeonRow& row : laid.rows) {
    const std::string name = KeyName(row.key);
    for (int id : row.blocked) {
      EXPECT_TRUE(CellInRoom(id, room.room)) << name << " blocks " << id << ", outside the room";
      EXPECT_TRUE(laid.OnGrid(id)) << name << " stands on " << id << ", which is not drawn";
    }
    for (const auto* list : {&row.prepare, &row.exist})
      for (int id : *list) {
        EXPECT_TRUE(laid.OnGrid(id)) << name << " is worked from " << id << ", which is not drawn";
        EXPECT_TRUE(CellInRoom(id, room.room)) << name << " is worked from " << id << ", outside the room";
      }
  }

  // Every place of work can be walked to from the ways in, once what stands in front of it is down, and the walk's
  // own search finds the way there from the first way in within its budget; so is every named node.
  DangeonGrid walk(map, room.rows());
  walk.room = room.room;
  const std::set<int> seen = walk.ReachClearing(room.entries);
  const std::set<int> from_first = walk.Reach({room.entries.front()});
  for (const DangeonRow& row : laid.rows) {
    const std::string name = KeyName(row.key);
    if (room.set_apart.contains(name)) continue;
    for (const auto* list : {&row.prepare, &row.exist}) {
      if (list->empty()) continue;
      EXPECT_TRUE(std::any_of(list->begin(), list->end(), [&](int id) { return seen.contains(id); }))
          << name << " cannot be reached";
      const auto near = std::find_if(list->begin(), list->end(), [&](int id) { return from_first.contains(id); });
      if (near != list->end()) {
        EXPECT_TRUE(walk.Route(room.entries.front(), *near)) << name << " is out of the search's reach";
      }
    }
  }
  for (int id : named) EXPECT_TRUE(seen.contains(id)) << "node " << id << " cannot be reached";
}

}  // namespace game::testing
