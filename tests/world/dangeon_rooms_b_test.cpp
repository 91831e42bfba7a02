#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "../content/game_runtime.h"
#include "../core/frame_fixture.h"
#include "actors/character_category.h"
#include "core/data_holder.h"
#include "engine/content.h"
#include "savedata/props_data.h"
#include "tables/dangeon_rows.h"
#include "tables/props_data.h"
#include "world/anode.h"
#include "world/astar.h"
#include "world/map.h"

// Rooms 8 to 15 of the dungeon as they are drawn and laid out: each room holds exactly its own objects, every
// node the dungeon names there is walkable, every footprint lies in the room, every place of work can be walked
// to from where the castaway comes in once what stands in front of it is gone, and each puzzle's gate holds
// until its puzzle is solved.

namespace game {
namespace {

using T = PropsType;
using C = PropsCategory;
using S = PropsState;
using Who = CharacterCategory;

constexpr int kColumns = dangeon_grid::kColumns;

std::string Name(const PKey& key) {
  return std::string(engine::NameOf(static_cast<T>(key.parts[0]))) + " " +
         std::string(engine::NameOf(static_cast<C>(key.parts[1]))) + " " + std::to_string(key.parts[2]);
}

struct Ids {
  T type;
  C category;
  int first, last;
};

struct RoomCase {
  int section;
  std::vector<DangeonRow> (*rows)();
  std::vector<Ids> keys;
  std::vector<int> entries;   // where a move or a warp sets the castaway down
  std::vector<int> triggers;  // the room's own ways out
  std::vector<int> enemies;   // where its enemies may be put
};

// What the dungeon fixes for each room: its objects, the nodes of its ways in and out, its enemies' places.
const std::vector<RoomCase>& Rooms() {
  static const std::vector<RoomCase> rooms = {
      {8,
       DangeonRoomRows8,
       {{T::MoveSpot_0, C::Spot, 16, 17},
        {T::Dangeon_Lamp_0, C::Art, 7, 8},
        {T::Dangeon_Tree_0, C::Obstacle, 32, 40},
        {T::Dangeon_Rock_0, C::Obstacle, 29, 34},
        {T::Dangeon_Treasure_0, C::Reuse, 10, 12},
        {T::Alchemy_Book, C::Item, 1, 1},
        {T::Dangeon_BigStone, C::Obstacle, 1, 1},
        {T::Dangeon_Anonymous, C::Art, 14, 14}},
       {9872, 11703},
       {9876, 12375},
       {11543, 11039, 10535, 10031, 9527, 9023, 8519, 9026, 9698, 10370, 10874, 10707, 9867, 9195}},
      {9,
       DangeonRoomRows9,
       {{T::FairyItem, C::Reuse, 5, 5},
        {T::FairyStand, C::Art, 5, 5},
        {T::MoveSpot_0, C::Spot, 18, 20},
        {T::Dangeon_Lamp_0, C::Art, 9, 10},
        {T::Dangeon_Tree_0, C::Obstacle, 41, 44},
        {T::Dangeon_Rock_0, C::Obstacle, 35, 35},
        {T::Dangeon_Treasure_0, C::Reuse, 13, 14},
        {T::Dangeon_Gimmick_0, C::Art, 7, 12},
        {T::Dangeon_Gimmick_1, C::Obstacle, 9, 12},
        {T::Dangeon_BigStone, C::Obstacle, 0, 0},
        {T::Dangeon_Transfer_Mob, C::Ch, 0, 0}},
       {7541, 9879, 11573},
       {12581, 9877},
       {}},
      {10,
       DangeonRoomRows10,
       {{T::MoveSpot_0, C::Spot, 21, 22},
        {T::MoveSpot_0, C::Spot, 37, 37},
        {T::MoveSpot_0, C::Spot, 53, 53},
        {T::Dangeon_Lamp_0, C::Art, 11, 12},
        {T::Dangeon_Wall, C::Art, 24, 25},
        {T::Stalactites_0, C::Obstacle, 0, 0},
        {T::Stalactites_1, C::Reuse, 0, 3},
        {T::Dangeon_BigStone, C::Obstacle, 6, 6},
        {T::Dangeon_Hint_Mob, C::Ch, 1, 1},
        {T::Dangeon_Lamp_1, C::Art, 0, 3}},
       {13109, 15650, 17317, 13970},
       {12773, 17821, 15657, 13972},
       {16637, 16640, 16643, 16141, 15637, 15133}},
      {11,
       DangeonRoomRows11,
       {{T::MoveSpot_0, C::Spot, 23, 24},
        {T::MoveSpot_0, C::Spot, 54, 54},
        {T::Dangeon_Lamp_0, C::Art, 13, 14},
        {T::Dangeon_Ivy_0, C::Obstacle, 47, 51},
        {T::Dangeon_Treasure_0, C::Reuse, 28, 29},
        {T::Dangeon_Wall, C::Art, 0, 2},
        {T::Dangeon_Wall, C::Art, 26, 30},
        {T::Dangeon_Anonymous, C::Art, 13, 13},
        {T::Aquamarine, C::Reuse, 1, 1},
        {T::Monster_Fossil, C::Reuse, 0, 0},
        {T::Dangeon_Stand, C::Art, 0, 0},
        {T::Lever, C::Spot, 1, 1},
        {T::Dangeon_Lamp_1, C::Art, 4, 7}},
       {15661, 14340, 13983},
       {14343, 15658, 13981},
       {15662, 15665, 15668, 15671, 15674, 15677, 15680}},
      {12,
       DangeonRoomRows12,
       {{T::FairyItem, C::Reuse, 7, 7},
        {T::FairyStand, C::Art, 7, 7},
        {T::MoveSpot_0, C::Spot, 26, 28},
        {T::Dangeon_Lamp_0, C::Art, 15, 15},
        {T::Dangeon_Treasure_0, C::Reuse, 30, 31},
        {T::Dangeon_Gimmick_1, C::Obstacle, 13, 24},
        {T::Dangeon_Anonymous, C::Art, 12, 12},
        {T::Monster_Fossil, C::Reuse, 1, 2},
        {T::Dangeon_Stand, C::Art, 1, 1},
        {T::Dangeon_Stand, C::Art, 3, 4},
        {T::Dangeon_Transfer_Mob, C::Ch, 1, 1},
        {T::Dangeon_Hint_Mob, C::Ch, 4, 4}},
       {14351, 15551, 17548},
       {15554, 14349, 18388},
       {}},
      {13,
       DangeonRoomRows13,
       {{T::MoveSpot_0, C::Spot, 29, 31},
        {T::Dangeon_Lamp_0, C::Art, 16, 16},
        {T::Dangeon_Ivy_0, C::Obstacle, 4, 18},
        {T::Shell_Fossils, C::Reuse, 0, 1},
        {T::Dangeon_Ivy_1, C::Reuse, 4, 7},
        {T::Dangeon_BigStone, C::Obstacle, 2, 2}},
       {13215, 15561, 17252},
       {12879, 17924, 15555},
       {15067, 15070, 15571, 15240, 15740, 15910, 15237}},
      {14,
       DangeonRoomRows14,
       {{T::MoveSpot_0, C::Spot, 32, 33},
        {T::Dangeon_Lamp_0, C::Art, 17, 17},
        {T::Dangeon_Ivy_0, C::Obstacle, 19, 40},
        {T::Dangeon_Treasure_0, C::Reuse, 15, 17},
        {T::White_Pearl, C::Reuse, 2, 3},
        {T::White_Pearl, C::Art, 2, 3},
        {T::Alchemy_Book, C::Item, 4, 4},
        {T::Black_Pearl, C::Reuse, 2, 3},
        {T::Black_Pearl, C::Art, 2, 3}},
       {13253, 17958, 17788},
       {12917, 18294},
       {14922, 14925, 14586, 14589, 14082, 14085}},
      {15,
       DangeonRoomRows15,
       {{T::FairyItem, C::Reuse, 8, 8},
        {T::FairyStand, C::Art, 8, 8},
        {T::MoveSpot_0, C::Spot, 34, 35},
        {T::Dangeon_Lamp_0, C::Art, 18, 18},
        {T::Dangeon_Treasure_0, C::Reuse, 26, 27},
        {T::Dangeon_Anonymous, C::Art, 6, 7},
        {T::Lab_Box, C::Reuse, 0, 1},
        {T::Lab_Certification, C::Spot, 0, 1},
        {T::Dangeon_Transfer_Mob, C::Ch, 2, 2}},
       {18829, 23025},
       {18157, 23697, 22363},
       {20011, 20014, 20017, 20348, 20351}},
  };
  return rooms;
}

// The cells of a room's square, from the lower left (see the map's comment): columns 0-33 | 34-66 | 67-99 |
// 100-133 | 134-166, rows 10-42 | 43-75 | 76-109 | 110-142 | 143-175.
bool InRoom(int section, int node, int margin = 0) {
  static constexpr int kFirstColumn[] = {0, 34, 67, 100, 134, 167};
  static constexpr int kFirstRow[] = {10, 43, 76, 110, 143, 176};
  const int column = node % kColumns, row = node / kColumns;
  const int c = section % 5, r = section / 5;
  return column >= kFirstColumn[c] - margin && column < kFirstColumn[c + 1] + margin && row >= kFirstRow[r] - margin &&
         row < kFirstRow[r + 1] + margin;
}

/// The dungeon's walk grid laid from its drawn map and the rows of some rooms, each object in a state the test
/// sets: the saved state of a fresh game to begin with.
class DungeonGrid {
 public:
  DungeonGrid(const engine::TileMapData& map, std::vector<DangeonRow> rows)
      : runs_(Map::NodeRunsOf(map, Region::Dangeon)), rows_(std::move(rows)) {
    const Data::PropsData* saved = Data::PropsData::Get(Area::Dangeon_0, Region::Dangeon);
    for (const DangeonRow& row : rows_) state[row.key] = saved->GetState(row.key)->state;
  }

  void Lay() {
    grid = AStar::Init(Region::Dangeon);
    Map::SetNode(*grid, runs_);
    for (const DangeonRow& row : rows_) {
      const auto category = static_cast<C>(row.key.parts[1]);
      if (!PropsData::CategoryConds()[engine::Index(category)].ChkInvalidNode(state[row.key])) continue;
      for (int id : row.blocked)
        if (ANode* node = grid->GetNode(id)) node->SetRestrict();
    }
  }

  /// The nodes walked to from `from` without leaving the room's square and the first cells around it.
  std::set<int> Reach(int section, const std::vector<int>& from) const {
    std::set<int> seen;
    std::vector<int> todo;
    for (int id : from)
      if (grid->GetNode(id) && seen.insert(id).second) todo.push_back(id);
    while (!todo.empty()) {
      const int id = todo.back();
      todo.pop_back();
      const Region d = Region::Dangeon;
      for (int next : {ANode::GetLeft(d, id), ANode::GetRight(d, id), ANode::GetUpper(d, id), ANode::GetLower(d, id),
                       ANode::GetLeftUpper(d, id), ANode::GetRightUpper(d, id), ANode::GetLeftLower(d, id),
                       ANode::GetRightLower(d, id)}) {
        const ANode* node = grid->GetNode(next);
        if (node && !node->IsRestrict(Who::Main) && InRoom(section, next, 2) && seen.insert(next).second)
          todo.push_back(next);
      }
    }
    return seen;
  }

  bool Walkable(int id) const { return grid->GetNode(id) != nullptr; }

  /// Whether the walk's own search finds a route within its budget.
  bool Route(int from, int to) const {
    AStar::Routes route;
    return grid->Set(route, to, {from, Who::Main}, false);
  }

  std::unordered_map<PKey, S, PKeyHash> state;
  std::unique_ptr<AStar> grid;

 private:
  Map::NodeRuns runs_;
  std::vector<DangeonRow> rows_;
};

class DangeonRoomsBTest : public testing::FrameTest {
 protected:
  DangeonRoomsBTest() : map(*testing::Pack().tilemap("dangeon_0")) { DataHolder::Init(); }
  const engine::TileMapData& map;
};

TEST_F(DangeonRoomsBTest, EachRoomLaysOutExactlyItsOwnObjects) {
  for (const RoomCase& room : Rooms()) {
    SCOPED_TRACE("room " + std::to_string(room.section));
    std::set<std::string> expected, laid;
    for (const Ids& ids : room.keys)
      for (int id = ids.first; id <= ids.last; ++id) expected.insert(Name(PKey(ids.type, ids.category, id)));
    for (const DangeonRow& row : room.rows())
      EXPECT_TRUE(laid.insert(Name(row.key)).second) << Name(row.key) << " twice";
    EXPECT_EQ(laid, expected);
    // Every row reaches the dungeon's table as it is written.
    for (const DangeonRow& row : room.rows())
      EXPECT_NE(PropsData::GetMeta(Area::Dangeon_0, Region::Dangeon, row.key), nullptr) << Name(row.key);
  }
}

TEST_F(DangeonRoomsBTest, EveryNodeTheRoomNamesIsWalkableAndEveryFootprintLiesInTheRoom) {
  for (const RoomCase& room : Rooms()) {
    SCOPED_TRACE("room " + std::to_string(room.section));
    DungeonGrid grid(map, room.rows());
    grid.Lay();
    for (int id : room.entries) {
      EXPECT_TRUE(grid.Walkable(id)) << "entry " << id;
      EXPECT_TRUE(InRoom(room.section, id)) << "entry " << id;
    }
    for (int id : room.enemies) {
      EXPECT_TRUE(grid.Walkable(id)) << "enemy place " << id;
      EXPECT_TRUE(InRoom(room.section, id)) << "enemy place " << id;
    }
    // A way out may lie on the first cells of the neighbour it leads to.
    for (int id : room.triggers) {
      EXPECT_TRUE(grid.Walkable(id)) << "way out " << id;
      EXPECT_TRUE(InRoom(room.section, id, 2)) << "way out " << id;
    }
    for (const DangeonRow& row : room.rows()) {
      for (int id : row.blocked) EXPECT_TRUE(InRoom(room.section, id)) << Name(row.key) << " blocks " << id;
      for (const auto* list : {&row.prepare, &row.exist})
        for (int id : *list) {
          EXPECT_TRUE(grid.Walkable(id)) << Name(row.key) << " is worked from " << id;
          if (static_cast<T>(row.key.parts[0]) != T::MoveSpot_0) {
            EXPECT_TRUE(InRoom(room.section, id)) << Name(row.key) << " is worked from " << id;
          }
        }
    }
  }
}

// The puzzles' blockers, the doors' locks and the book's pedestal leave only when their puzzle or door lets them.
bool RemovedByAPuzzle(const PKey& key) {
  const auto type = static_cast<T>(key.parts[0]);
  const int id = key.parts[2];
  return (type == T::Dangeon_Gimmick_0 && id >= 7 && id <= 11) || type == T::Dangeon_Anonymous ||
         (type == T::Dangeon_Stand && id == 1);
}

// From the room's ways in, the castaway clears whatever he can reach (what breaks and goes), then the puzzles
// are solved and their blockers go; every place of work must have been reached on the way, and the walk's own
// search must find it. Objects that come later (chests, books, the blocks of a puzzle) stand from the start.
TEST_F(DangeonRoomsBTest, EveryPlaceOfWorkCanBeReachedFromTheWaysInOnceWhatStandsBeforeItIsGone) {
  for (const RoomCase& room : Rooms()) {
    SCOPED_TRACE("room " + std::to_string(room.section));
    const std::vector<DangeonRow> rows = room.rows();
    DungeonGrid grid(map, rows);
    for (auto& [key, s] : grid.state) s = S::Exist;
    std::set<int> reached;
    for (const bool solved : {false, true}) {
      if (solved)
        for (const DangeonRow& row : rows)
          if (RemovedByAPuzzle(row.key)) grid.state[row.key] = S::NotExist;
      for (bool changed = true; changed;) {
        changed = false;
        grid.Lay();
        const std::set<int> reach = grid.Reach(room.section, room.entries);
        reached.insert(reach.begin(), reach.end());
        for (const DangeonRow& row : rows) {
          const bool goes = static_cast<C>(row.key.parts[1]) == C::Obstacle;
          if (!goes || grid.state[row.key] != S::Exist) continue;
          for (int id : row.exist)
            if (reach.contains(id)) {
              grid.state[row.key] = S::NotExist;
              changed = true;
              break;
            }
        }
      }
    }
    // With everything cleared, the walk's own search gets from the first way in to each place within its budget.
    const std::set<int> from_first = grid.Reach(room.section, {room.entries.front()});
    for (const DangeonRow& row : rows)
      for (const auto* list : {&row.prepare, &row.exist}) {
        if (list->empty()) continue;
        bool any = false;
        for (int id : *list) any = any || reached.contains(id);
        EXPECT_TRUE(any) << Name(row.key) << " can never be worked";
        for (int id : *list)
          if (from_first.contains(id)) {
            EXPECT_TRUE(grid.Route(room.entries.front(), id)) << Name(row.key) << " is beyond the walk's search";
          }
      }
  }
}

// Each gate of these rooms keeps the castaway from the far side while it stands, with everything else out of his
// way, and lets him through once it is gone.
TEST_F(DangeonRoomsBTest, EachGateHoldsUntilItGoes) {
  struct Gate {
    const char* what;
    int section;
    PKey gate;
    int from, to;
  };
  const std::vector<Gate> gates = {
      {"the broken bridge, from the crossing to room 8", 9, {T::Dangeon_Gimmick_0, C::Art, 11}, 7541, 9877},
      {"the fallen stone on the way up to room 14", 9, {T::Dangeon_BigStone, C::Obstacle, 0}, 7541, 12581},
      {"the stone before the glade's alcove", 8, {T::Dangeon_BigStone, C::Obstacle, 1}, 11703, 12054},
      {"the dripstone across the stair up to room 15", 10, {T::Stalactites_0, C::Obstacle, 0}, 13109, 17821},
      {"the stone on the upper way east", 10, {T::Dangeon_BigStone, C::Obstacle, 6}, 13109, 15657},
      {"the ivy before the lever's bay", 11, {T::Dangeon_Ivy_0, C::Obstacle, 49}, 13983, 14667},
      {"the vault's slabs", 11, {T::Dangeon_Anonymous, C::Art, 13}, 15661, 16845},
      {"the river crossing to room 11", 12, {T::Dangeon_Anonymous, C::Art, 12}, 15551, 14349},
      {"the pedestal before the stair up", 12, {T::Dangeon_Stand, C::Art, 1}, 15551, 18388},
      {"the great stone on the way up to room 18", 13, {T::Dangeon_BigStone, C::Obstacle, 2}, 13215, 17924},
      {"door 0 of the laboratory", 15, {T::Dangeon_Anonymous, C::Art, 6}, 18829, 22363},
      {"door 1 of the laboratory", 15, {T::Dangeon_Anonymous, C::Art, 7}, 18829, 23206},
  };
  for (const Gate& g : gates) {
    SCOPED_TRACE(g.what);
    const RoomCase& room = Rooms()[static_cast<std::size_t>(g.section - 8)];
    const std::vector<DangeonRow> rows = room.rows();
    for (const S s : {S::Exist, S::NotExist}) {
      DungeonGrid grid(map, rows);
      // Whatever can go is gone; the masonry, the pedestals and the people stay where they stand.
      for (auto& [key, state] : grid.state)
        if (static_cast<C>(key.parts[1]) != C::Art || RemovedByAPuzzle(key)) state = S::NotExist;
      grid.state[g.gate] = s;
      grid.Lay();
      ASSERT_TRUE(grid.Walkable(g.to));
      EXPECT_EQ(grid.Reach(g.section, {g.from}).contains(g.to), s == S::NotExist);
    }
  }
}

}  // namespace
}  // namespace game
