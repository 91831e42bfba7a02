#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "../content/game_runtime.h"
#include "../core/frame_fixture.h"
#include "core/data_holder.h"
#include "dangeon_rooms_test_util.h"
#include "engine/content.h"
#include "tables/dangeon_rows.h"

// The first eight rooms of the dungeon as they are drawn and laid out: the mine, the mine-car hall, the
// entrance, the groves, the river, the roost, the coliseum and the den.

namespace game {
namespace {

using T = PropsType;
using C = PropsCategory;
using S = PropsState;
using dangeon_grid::Node;
using testing::KeyRange;
using testing::RoomCase;

const std::vector<RoomCase>& Rooms() {
  static const std::vector<RoomCase> rooms = {
      {0,
       DangeonRoomRows0,
       {{T::MoveSpot_0, C::Spot, 6, 7},
        {T::Dangeon_Lamp_0, C::Art, 0, 0},
        {T::Dangeon_Tree_0, C::Obstacle, 31, 31},
        {T::Dangeon_Rock_0, C::Obstacle, 15, 28},
        {T::Dangeon_Treasure_0, C::Reuse, 4, 5},
        {T::Dangeon_iron, C::Reuse, 2, 2},
        {T::Dangeon_silver, C::Reuse, 1, 2},
        {T::Dangeon_Copper, C::Reuse, 0, 1},
        {T::Dangeon_Mithril, C::Reuse, 0, 1},
        {T::Dangeon_BigStone, C::Obstacle, 3, 3}},
       {2046, 6748},
       {2048, 7084, 2022, 2029, 2032, 2037, 2040, 2525, 2861}},
      {1,
       DangeonRoomRows1,
       {{T::MoveSpot_0, C::Spot, 4, 5},
        {T::Dangeon_Lamp_0, C::Art, 1, 1},
        {T::Dangeon_Rock_0, C::Obstacle, 0, 14},
        {T::Dangeon_Treasure_0, C::Reuse, 3, 3},
        {T::Dangeon_iron, C::Reuse, 0, 1},
        {T::Dangeon_silver, C::Reuse, 0, 0},
        {T::Dangeon_Rock_1, C::Reuse, 5, 6},
        {T::Minecar, C::Spot, 0, 0},
        {T::Lever, C::Spot, 0, 0}},
       {5775, 2052, 2076},
       {2049, 5777}},
      {2,
       DangeonRoomRows2,
       {{T::MoveSpot_0, C::Spot, 0, 3},
        {T::Dangeon_Lamp_0, C::Art, 2, 2},
        {T::Dangeon_Tree_0, C::Obstacle, 0, 20},
        {T::Alchemy_Book, C::Item, 0, 0},
        {T::Dangeon_Rock_1, C::Reuse, 0, 2},
        {T::Dangeon_Tree_1, C::Reuse, 0, 3},
        {T::Dangeon_BigStone, C::Obstacle, 9, 9}},
       {2099, 5781, 3455, 6143},
       {1763, 1764, 2602, 5778, 6647, 3459, 4283}},
      {3,
       DangeonRoomRows3,
       {{T::MoveSpot_0, C::Spot, 8, 9},
        {T::Dangeon_Lamp_0, C::Art, 3, 3},
        {T::Dangeon_Tree_0, C::Obstacle, 21, 30},
        {T::Dangeon_Ivy_0, C::Obstacle, 0, 3},
        {T::Dangeon_Treasure_0, C::Reuse, 0, 2},
        {T::Dangeon_Rock_1, C::Reuse, 3, 4},
        {T::Dangeon_Ivy_1, C::Reuse, 0, 3}},
       {3464, 1977},
       {3460, 1981, 2300, 3308, 4811, 5481, 6160, 6003, 5501, 4829}},
      {4,
       DangeonRoomRows4,
       {{T::MoveSpot_0, C::Spot, 10, 11},
        {T::Dangeon_Lamp_0, C::Art, 4, 4},
        {T::Dangeon_Treasure_0, C::Reuse, 6, 9},
        {T::Shell_Fossils, C::Reuse, 4, 5},
        {T::White_Pearl, C::Reuse, 4, 4},
        {T::White_Pearl, C::Art, 4, 4},
        {T::Dangeon_Gimmick_0, C::Art, 0, 6},
        {T::Dangeon_Gimmick_1, C::Obstacle, 0, 4},
        {T::Black_Pearl, C::Reuse, 4, 4},
        {T::Black_Pearl, C::Art, 4, 4},
        {T::Dangeon_Hint_Mob, C::Ch, 0, 0}},
       {1984, 6029},
       {1982, 6701, 4004, 4007, 4010, 4015, 4018, 4510, 4513, 4520, 4523}},
      {5,
       DangeonRoomRows5,
       {{T::MoveSpot_0, C::Spot, 12, 13},
        {T::Dangeon_Lamp_0, C::Art, 5, 5},
        {T::Dangeon_Rock_0, C::Obstacle, 36, 41},
        {T::Dangeon_Treasure_0, C::Reuse, 18, 21},
        {T::Dangeon_Copper, C::Reuse, 2, 2},
        {T::Dangeon_Mithril, C::Reuse, 2, 2},
        {T::Dangeon_Gimmick_1, C::Obstacle, 50, 50},
        {T::Dangeon_BigStone, C::Obstacle, 4, 5},
        {T::Ruby, C::Reuse, 0, 2},
        {T::Minecar, C::Spot, 1, 1}},
       {7588, 11597, 10759},
       {7252, 12437, 11100, 11103, 11113, 11116, 11436, 11439, 11446, 11449}},
      {6,
       DangeonRoomRows6,
       {{T::MoveSpot_0, C::Spot, 14, 14},
        {T::Dangeon_Lamp_0, C::Art, 6, 6},
        {T::Alchemy_Book, C::Item, 6, 6},
        {T::Dangeon_Gimmick_1, C::Obstacle, 25, 49},
        {T::Dangeon_Transfer, C::Spot, 0, 2},
        {T::Battle_Mob, C::Ch, 0, 1}},
       {8967},
       {8969, 8275, 8440, 8444, 8448, 8455, 8459, 9955, 9959, 9963, 9967, 10627, 10631, 10635, 10639}},
      {7,
       DangeonRoomRows7,
       {{T::MoveSpot_0, C::Spot, 15, 15},
        {T::MoveSpot_0, C::Spot, 25, 25},
        {T::Alchemy_Book, C::Item, 2, 2},
        {T::Stalactites_0, C::Obstacle, 1, 1},
        {T::Stalactites_1, C::Reuse, 4, 5},
        {T::Dangeon_Scrap, C::Reuse, 8, 12},
        {T::Transfer_Hole, C::Spot, 0, 0}},
       {7655, 8973, 10001},
       {7319, 7800, 7803, 7806, 7809, 9818, 9821, 9825, 9999, 10002, 10825, 10828, 10842, 10845}},
  };
  return rooms;
}

class DangeonRoomsATest : public testing::FrameTest {
 protected:
  DangeonRoomsATest() : map(*testing::Pack().tilemap("dangeon_0")) { DataHolder::Init(); }
  const engine::TileMapData& map;
};

TEST_F(DangeonRoomsATest, EachRoomHoldsItsObjectsOnItsOwnFloorWithinReach) {
  for (const RoomCase& room : Rooms()) testing::ExpectRoomIsWhole(map, room);
}

// The dungeon's lowest node is the foot of the stairs from the camp, and the stairs are its only way out.
TEST_F(DangeonRoomsATest, TheStairsFromTheCampAreTheLowestCellsOfTheDungeon) {
  const Map::NodeRuns runs = Map::NodeRunsOf(map, Region::Dangeon);
  ASSERT_FALSE(runs.empty());
  EXPECT_EQ(runs.front()[0], 1763);
}

// The way west out of the entrance is open from the start, so a newcomer reaches the mine-car hall; the way east
// is shut by the tree across it and the way north by the fallen stone, which covers the step that would take the
// hero up. Each opens once what stands in it is down, and not before.
TEST_F(DangeonRoomsATest, TheEntrancesWaysOpenOnceWhatStandsInThemIsDown) {
  const PKey tree_14(T::Dangeon_Tree_0, C::Obstacle, 14), stone(T::Dangeon_BigStone, C::Obstacle, 9);
  struct Way {
    int trigger;
    std::vector<PKey> closers;
  };
  for (const Way& way : {Way{5778, {}}, Way{3459, {tree_14}}, Way{6647, {stone}}}) {
    SCOPED_TRACE("the way out on " + std::to_string(way.trigger));
    for (std::size_t down = 0; down <= way.closers.size(); ++down) {
      testing::DangeonGrid grid(map, DangeonRoomRows2());
      grid.room = 2;
      for (std::size_t i = 0; i < down; ++i) grid.state[way.closers[i]] = S::NotExist;
      grid.Lay();
      EXPECT_EQ(grid.Reach({2099}).contains(way.trigger), down == way.closers.size()) << down << " down";
    }
  }
}

// The tree on the west side of the clearing is worked from whichever side the hero stands on.
TEST_F(DangeonRoomsATest, TheLoneTreeOfTheEntranceCanBeCutFromEitherSide) {
  testing::DangeonGrid grid(map, DangeonRoomRows2());
  grid.Lay();
  for (int side : {3434, 3437}) {
    EXPECT_TRUE(grid.OnGrid(side));
    EXPECT_TRUE(grid.Route(2099, side)) << side;
  }
}

// The river's ford cannot be waded while the current runs over it; the north bank, its chests and the way on to
// room 9 are reached from the south only once the puzzle has stilled it. The five stones can be broken in any
// order: each is reached with the others standing.
TEST_F(DangeonRoomsATest, TheRiverIsCrossedOnlyOnceItsStonesHaveStilledIt) {
  const PKey torrent(T::Dangeon_Gimmick_0, C::Art, 1);
  for (const bool stilled : {false, true}) {
    testing::DangeonGrid grid(map, DangeonRoomRows4());
    grid.room = 4;
    for (int id = 6; id <= 9; ++id) grid.state[PKey(T::Dangeon_Treasure_0, C::Reuse, id)] = S::Exist;
    if (stilled) grid.state[torrent] = S::NotExist;
    grid.Lay();
    const std::set<int> south = grid.Reach({1984});
    EXPECT_EQ(south.contains(6701), stilled);
    for (const DangeonRow& row : grid.rows) {
      if (row.key.parts[0] != static_cast<int>(T::Dangeon_Treasure_0)) continue;
      EXPECT_EQ(south.contains(row.exist.front()), stilled) << testing::KeyName(row.key);
    }
    for (int id = 0; id <= 4; ++id) {
      const auto& rows = grid.rows;
      const auto it = std::find_if(rows.begin(), rows.end(), [&](const DangeonRow& r) {
        return r.key == PKey(T::Dangeon_Gimmick_1, C::Obstacle, id);
      });
      ASSERT_NE(it, rows.end());
      EXPECT_TRUE(grid.Route(1984, it->exist.front())) << "stone " << id;
    }
  }
}

// The coliseum's stones lie as the map lays the rooms: stone 25 + n in column n % 5 and row n / 5 from the lower
// left, so the stone the map's pickaxe stands on is the one to break.
TEST_F(DangeonRoomsATest, TheColiseumsStonesLieAsTheMapLaysTheRooms) {
  std::vector<std::pair<int, int>> corner(25);
  for (const DangeonRow& row : DangeonRoomRows6()) {
    if (row.key.parts[0] != static_cast<int>(T::Dangeon_Gimmick_1)) continue;
    const int n = row.key.parts[2] - 25;
    int column = dangeon_grid::kColumns, line = dangeon_grid::kRows;
    for (int id : row.blocked) {
      column = std::min(column, id % dangeon_grid::kColumns);
      line = std::min(line, id / dangeon_grid::kColumns);
    }
    corner[static_cast<std::size_t>(n)] = {column, line};
  }
  for (int a = 0; a < 25; ++a)
    for (int b = 0; b < 25; ++b) {
      const auto& [ca, ra] = corner[static_cast<std::size_t>(a)];
      const auto& [cb, rb] = corner[static_cast<std::size_t>(b)];
      // Same column of the map, same column of stones; a column further east, stones further east; rows alike.
      EXPECT_EQ(a % 5 == b % 5, ca == cb) << a << " " << b;
      EXPECT_EQ(a % 5 < b % 5, ca < cb) << a << " " << b;
      EXPECT_EQ(a / 5 == b / 5, ra == rb) << a << " " << b;
      EXPECT_EQ(a / 5 < b / 5, ra < rb) << a << " " << b;
    }
}

}  // namespace
}  // namespace game
