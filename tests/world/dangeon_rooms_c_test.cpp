#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "../content/game_runtime.h"
#include "../core/frame_fixture.h"
#include "actors/character_category.h"
#include "core/data_holder.h"
#include "dangeon_rooms_test_util.h"
#include "engine/content.h"
#include "savedata/props_data.h"
#include "tables/dangeon_rows.h"
#include "tables/props_data.h"
#include "world/anode.h"
#include "world/astar.h"
#include "world/map.h"

// Rooms 16 to 24 of the dungeon as they are drawn and laid out: each room holds exactly its own objects, every
// node the dungeon names there is walkable and inside the room, every footprint lies in the room, every place of
// work can be walked to from where the castaway comes in once what stands before it is gone or built, each gate
// holds until it goes, and room 20's cabinets show the colours the switches of room 21 must be set to.

namespace game {
namespace {

using T = PropsType;
using C = PropsCategory;
using S = PropsState;
using Who = CharacterCategory;
using dangeon_grid::Node;

using testing::KeyName;
using Ids = testing::KeyRange;

struct RoomCase {
  int section;
  std::vector<DangeonRow> (*rows)();
  std::vector<Ids> keys;
  std::vector<int> entries;  // where a move, a warp or the mini map sets the castaway down
  std::vector<int> named;    // the room's ways out, its sliding doors' steps and its monsters' places
};

// What the dungeon fixes for each room: its objects, where the castaway comes in, and the other nodes it names.
const std::vector<RoomCase>& Rooms() {
  static const std::vector<RoomCase> rooms = {
      {16,
       DangeonRoomRows16,
       {{T::MoveSpot_0, C::Spot, 36, 36},
        {T::Dangeon_Lamp_0, C::Art, 19, 20},
        {T::Dangeon_Ivy_0, C::Obstacle, 44, 46},
        {T::Dangeon_Wall, C::Art, 3, 9},
        {T::Aquamarine, C::Reuse, 0, 0},
        {T::Aquamarine, C::Reuse, 2, 2},
        {T::Pillar_Ruby, C::Reuse, 0, 1}},
       {21397, 22216},
       {21400, 19360, 19696, 20704, 21208, 20380, 20383, 20386}},
      {17,
       DangeonRoomRows17,
       {{T::MoveSpot_0, C::Spot, 38, 39},
        {T::Dangeon_Lamp_0, C::Art, 21, 21},
        {T::Dangeon_Wall, C::Art, 10, 21},
        {T::Dangeon_Wall, C::Art, 31, 33},
        {T::Alchemy_Book, C::Item, 3, 3},
        {T::Aquamarine, C::Reuse, 3, 4},
        {T::Dangeon_Stand, C::Art, 2, 2},
        {T::Pillar_Ruby, C::Reuse, 2, 3},
        {T::Dangeon_Hint_Mob, C::Ch, 2, 2}},
       {19060, 21407, 19229},
       {18556, 21404, 20740, 20745, 20750, 20755, 20760, 21245, 21250, 21253, 21258}},
      {18,
       DangeonRoomRows18,
       {{T::MoveSpot_0, C::Spot, 40, 41},
        {T::Dangeon_BigStone, C::Obstacle, 7, 7},
        {T::Dangeon_Scrap, C::Reuse, 0, 3},
        {T::Transfer_Hole, C::Spot, 1, 1}},
       {18932, 22966, 19762, 19100},
       {18428, 23638, 19933, 19936, 20609, 21449, 22118, 22121, 22124, 22127, 22455, 22458, 22461}},
      {19,
       DangeonRoomRows19,
       {{T::MoveSpot_0, C::Spot, 42, 43},
        {T::Dangeon_Lamp_0, C::Art, 23, 23},
        {T::White_Pearl, C::Reuse, 1, 1},
        {T::White_Pearl, C::Art, 1, 1},
        {T::Dangeon_Tree_1, C::Reuse, 7, 8},
        {T::Dangeon_BigStone, C::Art, 2, 3},
        {T::Dangeon_Bridge, C::Path, 0, 5},
        {T::Dangeon_Anonymous, C::Art, 0, 5},
        {T::Black_Pearl, C::Reuse, 0, 1},
        {T::Black_Pearl, C::Art, 0, 1}},
       {18966, 23850, 23006},
       {18462, 24018, 22995, 20807, 21495, 19817, 19639}},
      {20,
       DangeonRoomRows20,
       {{T::MoveSpot_0, C::Spot, 44, 45},
        {T::Dangeon_Treasure_0, C::Reuse, 25, 25},
        {T::Dangeon_Anonymous, C::Art, 8, 9},
        {T::Lab_Box, C::Reuse, 2, 3},
        {T::Lab_Certification, C::Spot, 2, 2},
        {T::Lab_Culturemedium, C::Art, 0, 13}},
       {24369, 24894, 24201},
       {23865, 24896, 27568, 24895, 27227, 27230, 27574, 27577, 27580}},
      {21,
       DangeonRoomRows21,
       {{T::MoveSpot_0, C::Spot, 46, 47},
        {T::Dangeon_Treasure_0, C::Reuse, 24, 24},
        {T::Dangeon_Anonymous, C::Art, 10, 10},
        {T::Lab_Box, C::Reuse, 4, 5},
        {T::Lab_Certification, C::Spot, 4, 4},
        {T::Lab_Culturemedium, C::Spot, 0, 9},
        {T::Dangeon_Hint_Mob, C::Ch, 3, 3}},
       {24900, 27615},
       {27618, 24897, 27602, 27616, 27254, 27257, 27260, 27759, 27762, 27765}},
      {22,
       DangeonRoomRows22,
       {{T::MoveSpot_0, C::Spot, 48, 48},
        {T::Dangeon_Lamp_0, C::Art, 22, 22},
        {T::Dangeon_Treasure_0, C::Reuse, 22, 23},
        {T::Alchemy_Book, C::Item, 5, 5},
        {T::Dangeon_Anonymous, C::Art, 11, 11},
        {T::Lab_Machine, C::Art, 0, 0},
        {T::Lab_Box, C::Reuse, 6, 9},
        {T::Lab_Certification, C::Spot, 5, 5},
        {T::Increasing_Coins, C::Obstacle, 0, 9}},
       {27621, 26294},
       {27619, 24436, 24439, 24442, 24443, 24445, 24771, 24774, 24777, 24780, 24783, 24786}},
      {23,
       DangeonRoomRows23,
       {{T::MoveSpot_0, C::Spot, 49, 50},
        {T::Dangeon_Lamp_0, C::Art, 24, 24},
        {T::Dangeon_Rock_0, C::Obstacle, 42, 42},
        {T::Dangeon_Key_0, C::Item, 0, 0},
        {T::Dangeon_BigStone, C::Obstacle, 8, 8},
        {T::Dangeon_Scrap, C::Reuse, 4, 7}},
       {24478, 26506, 24646},
       // The last monster's place is 27510: the node the dungeon's table gives there lies in room 15.
       {23974, 26508, 24806, 24809, 25827, 25830, 26331, 26334, 26835, 26838, 27507, 27510, 28521}},
      {24,
       DangeonRoomRows24,
       {{T::FairyItem, C::Reuse, 6, 6},
        {T::FairyStand, C::Art, 6, 6},
        {T::MoveSpot_0, C::Spot, 51, 52},
        {T::Dangeon_Lamp_0, C::Art, 25, 25},
        {T::Dangeon_Ivy_0, C::Obstacle, 41, 43},
        {T::Shell_Fossils, C::Reuse, 2, 3},
        {T::White_Pearl, C::Reuse, 0, 0},
        {T::White_Pearl, C::Art, 0, 0},
        {T::Dangeon_Tree_1, C::Reuse, 4, 6},
        {T::Dangeon_Ivy_1, C::Reuse, 8, 9},
        {T::Dangeon_BigStone, C::Art, 0, 1},
        {T::Dangeon_Transfer_Mob, C::Ch, 3, 3}},
       {26511, 24858, 26513},
       {26509, 24186, 25854, 26358, 26862, 27366, 27870}},
  };
  return rooms;
}

const RoomCase& Room(int section) { return Rooms()[static_cast<std::size_t>(section - 16)]; }

bool InRoom(int section, int node) { return testing::CellInRoom(node, section); }

// The dungeon's walk grid with one room's rows, its walks kept to that room.
struct DungeonGrid : testing::DangeonGrid {
  DungeonGrid(const engine::TileMapData& map, int section, std::vector<DangeonRow> rows)
      : testing::DangeonGrid(map, std::move(rows)) {
    room = section;
  }
  bool Open(int id) const { return OnGrid(id) && !grid->GetNode(id)->IsRestrict(Who::Main); }
};

class DangeonRoomsCTest : public testing::FrameTest {
 protected:
  DangeonRoomsCTest() : map(*testing::Pack().tilemap("dangeon_0")) { DataHolder::Init(); }
  const engine::TileMapData& map;
};

TEST_F(DangeonRoomsCTest, EachRoomLaysOutExactlyItsOwnObjects) {
  for (const RoomCase& room : Rooms()) {
    SCOPED_TRACE("room " + std::to_string(room.section));
    std::set<std::string> laid;
    for (const DangeonRow& row : room.rows()) EXPECT_TRUE(laid.insert(KeyName(row.key)).second) << KeyName(row.key);
    EXPECT_EQ(laid, testing::KeyNames(room.keys));
    for (const DangeonRow& row : room.rows())
      EXPECT_NE(PropsData::GetMeta(Area::Dangeon_0, Region::Dangeon, row.key), nullptr) << KeyName(row.key);
  }
}

TEST_F(DangeonRoomsCTest, EveryNodeTheRoomNamesIsWalkableAndInsideItAsIsEveryFootprint) {
  for (const RoomCase& room : Rooms()) {
    SCOPED_TRACE("room " + std::to_string(room.section));
    DungeonGrid grid(map, room.section, room.rows());
    grid.Lay();
    for (const auto* list : {&room.entries, &room.named})
      for (int id : *list) {
        EXPECT_TRUE(grid.OnGrid(id)) << id;
        EXPECT_TRUE(InRoom(room.section, id)) << id;
      }
    // Where he comes in is never under an object of a fresh game.
    for (int id : room.entries) EXPECT_TRUE(grid.Open(id)) << id;
    for (const DangeonRow& row : room.rows()) {
      for (int id : row.blocked) EXPECT_TRUE(InRoom(room.section, id)) << KeyName(row.key) << " blocks " << id;
      for (const auto* list : {&row.prepare, &row.exist})
        for (int id : *list) {
          EXPECT_TRUE(grid.OnGrid(id)) << KeyName(row.key) << " is worked from " << id;
          EXPECT_TRUE(InRoom(room.section, id)) << KeyName(row.key) << " is worked from " << id;
        }
    }
  }
}

// What the castaway can clear or build himself, and what opens for him later: the doors' locks (the ID card, the
// switches, the last monster of room 22).
bool OpensLater(const PKey& key) {
  return static_cast<T>(key.parts[0]) == T::Dangeon_Anonymous && key.parts[2] >= 8 && key.parts[2] <= 11;
}

// From the room's ways in, the castaway clears what he reaches (what breaks goes, a bridge once built sends its
// drift away), then the doors open; every place of work must have been reached on the way. What comes later
// (chests, gems of the finished dungeon, the crates) is taken to stand from the start.
TEST_F(DangeonRoomsCTest, EveryPlaceOfWorkCanBeReachedOnceWhatStandsBeforeItIsGoneOrBuilt) {
  for (const RoomCase& room : Rooms()) {
    SCOPED_TRACE("room " + std::to_string(room.section));
    DungeonGrid grid(map, room.section, room.rows());
    for (auto& [key, s] : grid.state) s = static_cast<C>(key.parts[1]) == C::Path ? S::Prepare : S::Exist;
    std::unordered_map<PKey, bool, PKeyHash> worked;
    for (const bool doors_open : {false, true}) {
      if (doors_open)
        for (auto& [key, s] : grid.state)
          if (OpensLater(key)) s = S::NotExist;
      for (bool changed = true; changed;) {
        changed = false;
        grid.Lay();
        const std::set<int> reach = grid.Reach(room.entries);
        for (const DangeonRow& row : grid.rows) {
          const S s = grid.state[row.key];
          const auto& list = s == S::Prepare ? row.prepare : row.exist;
          bool reached = false;
          for (int id : list) reached = reached || reach.contains(id);
          if (!reached || worked[row.key]) continue;
          worked[row.key] = true;
          changed = true;
          if (static_cast<C>(row.key.parts[1]) == C::Obstacle) grid.state[row.key] = S::NotExist;
          if (static_cast<C>(row.key.parts[1]) == C::Path) {
            grid.state[row.key] = S::Exist;
            grid.state[PKey(T::Dangeon_Anonymous, C::Art, row.key.parts[2])] = S::NotExist;
          }
        }
      }
    }
    for (const DangeonRow& row : grid.rows)
      if (!row.prepare.empty() || !row.exist.empty()) {
        EXPECT_TRUE(worked[row.key]) << KeyName(row.key);
      }
  }
}

// Each gate keeps the castaway from what lies behind it while it stands, with everything else that he can clear
// out of his way, and lets him through once it is gone.
TEST_F(DangeonRoomsCTest, EachGateHoldsUntilItGoes) {
  struct Gate {
    const char* what;
    int section;
    std::vector<PKey> gate;
    int from, to;
  };
  const std::vector<Gate> gates = {
      {"the ivy before the niche of the river cellar",
       16,
       {{T::Dangeon_Ivy_0, C::Obstacle, 45}, {T::Dangeon_Ivy_0, C::Obstacle, 46}},
       21397,
       Node(41, 139)},
      {"the ivy before the ledge's east end", 16, {{T::Dangeon_Ivy_0, C::Obstacle, 44}}, 21397, Node(55, 140)},
      {"the boulder before the bone pit's alcove", 18, {{T::Dangeon_BigStone, C::Obstacle, 7}}, 18932, Node(123, 133)},
      {"the first bridge of the tide hall", 19, {{T::Dangeon_Anonymous, C::Art, 1}}, 18966, Node(156, 122)},
      {"the two bridges onto the landing of the way on north",
       19,
       {{T::Dangeon_Anonymous, C::Art, 0}, {T::Dangeon_Anonymous, C::Art, 3}},
       18966,
       24018},
      {"the two bridges onto the west shore",
       19,
       {{T::Dangeon_Anonymous, C::Art, 2}, {T::Dangeon_Anonymous, C::Art, 4}},
       18966,
       20807},
      {"the bridge to the south-west nook", 19, {{T::Dangeon_Anonymous, C::Art, 5}}, 18966, Node(134, 112)},
      {"the double door of the culture laboratory",
       20,
       {{T::Dangeon_Anonymous, C::Art, 8}, {T::Dangeon_Anonymous, C::Art, 9}},
       24369,
       27568},
      {"the door the switches open", 21, {{T::Dangeon_Anonymous, C::Art, 10}}, 24900, 27618},
      {"the last door, before the machine", 22, {{T::Dangeon_Anonymous, C::Art, 11}}, 27621, Node(86, 160)},
      {"the boulder before the card's dais", 23, {{T::Dangeon_BigStone, C::Obstacle, 8}}, 24478, Node(124, 167)},
      {"the rock before the guard hall's nook", 23, {{T::Dangeon_Rock_0, C::Obstacle, 42}}, 24478, Node(129, 150)},
      {"the ivy on the way to the fairies' cove",
       24,
       {{T::Dangeon_Ivy_0, C::Obstacle, 41}, {T::Dangeon_Ivy_0, C::Obstacle, 42}, {T::Dangeon_Ivy_0, C::Obstacle, 43}},
       26511,
       Node(152, 164)},
  };
  for (const Gate& g : gates) {
    SCOPED_TRACE(g.what);
    const RoomCase& room = Room(g.section);
    for (const bool stands : {true, false}) {
      DungeonGrid grid(map, room.section, room.rows());
      // Whatever can be cleared is gone and every bridge is built; the masonry, the pedestals and the people stay.
      for (auto& [key, s] : grid.state) {
        const auto category = static_cast<C>(key.parts[1]);
        if (category == C::Path) s = S::Exist;
        if (category == C::Obstacle || (category == C::Art && static_cast<T>(key.parts[0]) == T::Dangeon_Anonymous))
          s = S::NotExist;
      }
      for (const PKey& key : g.gate) grid.state[key] = stands ? S::Exist : S::NotExist;
      grid.Lay();
      ASSERT_TRUE(grid.OnGrid(g.to));
      EXPECT_EQ(grid.Reach({g.from}).contains(g.to), !stands) << (stands ? "standing" : "gone");
    }
  }
}

// Room 20's cabinets are the clue to room 21's switches: each cabinet shows the colour its switch must be set to
// (red or green), and each is the world object of that number under room 20.
TEST_F(DangeonRoomsCTest, TheCabinetsOfRoom20ShowTheColoursTheSwitchesMustBeSetTo) {
  // The switches' answer, switch by switch: 1 red, 2 green.
  const int answer[] = {2, 1, 2, 2, 1, 1, 1, 1, 2, 2};
  const engine::SceneData* scene = testing::Pack().scene("dangeon_0");
  ASSERT_NE(scene, nullptr);
  const engine::NodeData* props = nullptr;
  for (const engine::NodeData& root : scene->roots)
    if (root.name == "dangeon")
      for (const engine::NodeData& section : root.children)
        if (section.name == "section_20")
          for (const engine::NodeData& child : section.children)
            if (child.name == "props") props = &child;
  ASSERT_NE(props, nullptr);
  for (int id = 0; id < 10; ++id) {
    SCOPED_TRACE("cabinet " + std::to_string(id));
    const engine::NodeData* cabinet = nullptr;
    for (const engine::NodeData& child : props->children)
      if (child.name == "lab_culturemedium_" + std::to_string(id)) cabinet = &child;
    ASSERT_NE(cabinet, nullptr);
    std::string sprite;
    for (const engine::NodeData& part : cabinet->children)
      if (part.name == "sr_0")
        for (const engine::ComponentData& component : part.components)
          if (component.type == "SpriteRenderer") sprite = component.fields.GetText("sprite");
    EXPECT_NE(sprite.find(answer[id] == 1 ? "red" : "green"), std::string::npos) << sprite;
  }
}

}  // namespace
}  // namespace game
