/*
 * Builds the rule tables that apply to kinds of objects rather than to places on a map. One table
 * says, per category, in which states an object is set up, blocks its cells and can be touched.
 * Two more say what a character does on arriving at an object, by type and category or by single
 * id. The last two name the items an object makes and the item whose level a character releases.
 * The tables are tied together by their keys: an object listed as making an item also has Manufact
 * as an arrival action, so the two entries have to change together.
 */
#include <cstddef>
#include <utility>
#include <vector>

#include "tables/props_data_tables.h"

namespace game {

namespace {

using P = PropsData;
using T = PropsType;
using C = PropsCategory;
using S = CharacterState;
using I = ItemType;
using Kind = std::pair<T, C>;

// Marks a phase without an action and keeps the columns below short. S is CharacterState here,
// whereas the layout tables of the island and the laboratory use the same letter for PropsState.
constexpr S kNo = S::None;

// One line of the category table in readable form. CategoryConds turns it into the stored
// condition and leaves the category out.
struct CategoryRow {
  // Used only by the compile-time order check. The finished table has no category in it and is
  // read by position.
  C category;
  // Each mask is a set of object states, and 0 means in no state. An Item has 0 for its cells, so
  // a shovel on the ground closes nothing, and a Door has 0 for touch, so it blocks while it
  // exists but cannot be tapped.
  StateMask gen, invalid_nodes, touch;
};

// Turns the rows into the table at compile time by expanding the index pack. The parameter is a
// reference to an array of exactly kCategories rows, so a table with a row too few or too many
// does not compile.
template <std::size_t... i>
constexpr P::CategoryCondTable CategoryConds(const CategoryRow (&rows)[P::kCategories], std::index_sequence<i...>) {
  // The pack expands in rising order, rows[0] first, so row i becomes entry i. The three masks
  // share one type, and their order here must follow the constructor.
  return {PropsCategoryCond(rows[i].gen, rows[i].invalid_nodes, rows[i].touch)...};
}

}  // namespace

// The row order has to equal the order of the enum, since entries are found by category index. A
// new category needs its row at the matching position.
PropsData::CategoryCondTable BuildCategoryConds() {
  // A path blocks its nodes until it is dug and is touched only while being dug; a fence or lamp (Art) blocks
  // once built and is touched only to build it; a station (Spot) is touched both to build it and to use it.
  // clang-format off
  static constexpr CategoryRow kRows[] = {
      // category          set up in    blocks its nodes in  touchable in
      {C::Obstacle,        P::mExist,   P::mExist,           P::mExist},
      {C::Reuse,           P::mALL,     P::mExist,           P::mExist},
      {C::Item,            P::mExist,   0,                   P::mExist},
      {C::Path,            P::mALL,     P::mNotExist,        P::mPrepare},
      {C::Ch,              P::mALL,     P::mExist,           P::mExist},
      {C::Art,             P::mALL,     P::mExist,           P::mPrepare},
      {C::Spot,            P::mALL,     P::mExist,           P::mExistPrepare},
      {C::Door,            P::mALL,     P::mExist,           0},
      {C::Scenery,         P::mALL,     0,                   0},
      {C::SceneryGround,   P::mALL,     0,                   0},
      {C::Enemy,           P::mExist,   P::mExist,           0},
  };
  // clang-format on
  static_assert([] {
    // Compares each row's place with the index of its category. Two swapped rows, say Path and Ch,
    // would otherwise compile and let paths block like characters; here the build stops at the
    // first of them.
    for (std::size_t i = 0; i < P::kCategories; ++i) {
      if (engine::Index(kRows[i].category) != i) return false;
    }
    return true;
  }());
  // The sequence runs from 0 to kCategories - 1, one index for each row.
  return CategoryConds(kRows, std::make_index_sequence<P::kCategories>{});
}

// Gives the same actions to every object of a type and category. Rows group the kinds that behave
// alike, and the category counts: a TreasureBox is mined as an Obstacle, and that line says
// nothing about a TreasureBox that is a Spot. Each pair should stand in one row only.
PropsData::ArrivedActionTable BuildArrivedActionMap() {
  struct Row {
    // The first pair applies on arrival, by the state of the object, and the second pair follows
    // it. FenceIron_0 reads Manufact, then Hammer, while it is being prepared, and has no action
    // once it stands. Tent_0 has both halves: Manufact then Doing to build it, Recover then Jump
    // to use it.
    S prepare, exist, prepare_post, exist_post;
    // A vector, since the groups differ in length. It is also the reason this table is a plain
    // const local and not constexpr like the others.
    std::vector<Kind> kinds;
  };
  // clang-format off
  const std::vector<Row> rows = {
      // prepare      exist              prepare post  exist post
      {kNo,           S::Axe,            kNo,          kNo,     {{T::Tree_0, C::Obstacle}, {T::Tree_0, C::Reuse},
                                                                 {T::Ivy_0, C::Obstacle}, {T::Ivy_0, C::Reuse},
                                                                 {T::Dangeon_Tree_0, C::Obstacle},
                                                                 {T::Dangeon_Tree_1, C::Reuse},
                                                                 {T::Dangeon_Ivy_0, C::Obstacle},
                                                                 {T::Dangeon_Ivy_1, C::Reuse},
                                                                 {T::Dangeon_Ivy_1, C::Obstacle}}},
      {kNo,           S::Dig,            kNo,          kNo,     {{T::Tree_1, C::Obstacle}, {T::Tree_1, C::Reuse},
                                                                 {T::Rock_0, C::Obstacle}, {T::Rock_0, C::Reuse},
                                                                 {T::Shell_Fossils, C::Reuse},
                                                                 {T::White_Pearl, C::Reuse},
                                                                 {T::Black_Pearl, C::Reuse},
                                                                 {T::Dangeon_Scrap, C::Reuse},
                                                                 {T::Dangeon_Scrap, C::Obstacle}}},
      {kNo,           S::Mining,         kNo,          kNo,     {{T::Rock_1, C::Obstacle}, {T::Rock_1, C::Reuse},
                                                                 {T::Iron, C::Reuse}, {T::Silver, C::Reuse},
                                                                 {T::LaboLid, C::Obstacle},
                                                                 {T::TreasureBox, C::Obstacle},
                                                                 {T::Prison_0, C::Obstacle},
                                                                 {T::DefensiveWall_0, C::Obstacle},
                                                                 {T::FallRock, C::Obstacle},
                                                                 {T::UnderGroundRock, C::Obstacle},
                                                                 {T::Dangeon_Treasure_0, C::Reuse},
                                                                 {T::Dangeon_Rock_1, C::Reuse},
                                                                 {T::Dangeon_Rock_0, C::Obstacle},
                                                                 {T::Dangeon_iron, C::Reuse},
                                                                 {T::Dangeon_silver, C::Reuse},
                                                                 {T::Dangeon_Rock_1, C::Obstacle},
                                                                 {T::Dangeon_Copper, C::Reuse},
                                                                 {T::Stalactites_1, C::Obstacle},
                                                                 {T::Dangeon_Gimmick_1, C::Obstacle},
                                                                 {T::Dangeon_BigStone, C::Obstacle},
                                                                 {T::Lab_Box, C::Reuse},
                                                                 {T::Aquamarine, C::Reuse},
                                                                 {T::Dangeon_Mithril, C::Reuse},
                                                                 {T::Ruby, C::Reuse},
                                                                 {T::Stalactites_0, C::Obstacle},
                                                                 {T::Stalactites_1, C::Reuse},
                                                                 {T::Pillar_Ruby, C::Reuse}}},
      {kNo,           S::Doing,          kNo,          kNo,     {{T::Shovel, C::Item}, {T::Boots, C::Item},
                                                                 {T::SpiderWeb_0, C::Obstacle},
                                                                 {T::FairyItem, C::Reuse},
                                                                 {T::RecoveryDrink, C::Reuse},
                                                                 {T::Alchemy_Book, C::Item},
                                                                 {T::Dangeon_Key_0, C::Item},
                                                                 {T::Bomb, C::Reuse}, {T::Bomb, C::Obstacle},
                                                                 {T::Monster_Fossil, C::Reuse},
                                                                 {T::Lab_Culturemedium, C::Spot},
                                                                 {T::Lever, C::Spot},
                                                                 {T::Increasing_Coins, C::Obstacle}}},
      {S::Dig,        kNo,               kNo,          kNo,     {{T::Path_0, C::Path}, {T::Path_1, C::Path},
                                                                 {T::Path_2, C::Path}, {T::Path_3, C::Path},
                                                                 {T::Path_4, C::Path}, {T::Path_5, C::Path},
                                                                 {T::Path_6, C::Path}}},
      {S::Manufact,   kNo,               S::Doing,     kNo,     {{T::FenceWood_0, C::Art}, {T::FenceWood_1, C::Art},
                                                                 {T::Lamp_0, C::Art}, {T::Bridge_0, C::Path},
                                                                 {T::Dangeon_Bridge, C::Path}}},
      {S::Manufact,   kNo,               S::Hammer,    kNo,     {{T::FenceIron_0, C::Art}, {T::FenceIron_1, C::Art},
                                                                 {T::FenceIron_2, C::Art}}},
      {S::Manufact,   S::Recover,        S::Doing,     S::Jump, {{T::Tent_0, C::Spot}, {T::Tent_2, C::Spot},
                                                                 {T::Tent_3, C::Spot}}},
      {S::Manufact,   S::Smithery,       S::Doing,     S::Jump, {{T::Anvil_0, C::Spot}, {T::Anvil_1, C::Spot}}},
      {S::Manufact,   S::Elevator,       S::Doing,     S::Jump, {{T::UndergroundElevator, C::Spot}}},
      {S::AlchemyMachine, S::Alchemy,    S::Jump,      S::Jump, {{T::AlchemyMachine, C::Spot}}},
      {kNo,           S::Elevator,       kNo,          kNo,     {{T::LaboElevator, C::Spot}}},
      {kNo,           S::WarpSection,    kNo,          kNo,     {{T::WarpSpot, C::Spot}, {T::Dangeon_Transfer, C::Spot},
                                                                 {T::Transfer_Hole, C::Spot}}},
      {kNo,           S::SceneMovement,  kNo,          kNo,     {{T::Dangeon_Exit, C::Spot}}},
      {kNo,           S::MoveDangeon,    kNo,          kNo,     {{T::MoveSpot_0, C::Spot}}},
      {kNo,           S::SubmarineEscape, kNo,         kNo,     {{T::Submarine, C::Spot}}},
      {kNo,           S::Transfer,       kNo,          kNo,     {{T::Dangeon_Transfer_Mob, C::Ch}}},
      {kNo,           S::Battle,         kNo,          kNo,     {{T::Battle_Mob, C::Ch}}},
      {kNo,           S::Hint,           kNo,          kNo,     {{T::Dangeon_Hint_Mob, C::Ch}}},
  };
  // clang-format on
  P::ArrivedActionTable map;
  // Flattens the groups into one entry per kind. The Axe row lists nine kinds and so yields nine
  // entries with the same four states.
  for (const Row& row : rows) {
    for (const auto& [type, category] : row.kinds) {
      // The key has no id, so the entry stands for the kind as a whole. Objects that need an
      // action per id go into BuildArrivedActionCompMap, which uses full keys.
      map.Add(PKey(type, category), PropsArrivedAction(row.prepare, row.exist, row.prepare_post, row.exist_post));
    }
  }
  return map;
}

// Keyed by type, category and id, because objects of one kind differ here: Mob 0 leads to Cash and
// Mob 3 to Heart. The ids are those of the layout tables. Mob 4 and 5 of the island have no entry,
// and their rows there have no cell to work from either.
PropsData::ArrivedActionTable BuildArrivedActionCompMap() {
  struct Row {
    T type;
    C category;
    int id;
    // The only action that varies between rows; the other three are fixed in the loop below.
    S exist;
  };
  // Story characters, transfers, a stair and the mine cars: each object has its own action on arrival, and the
  // screen it opens ends in a jump. Ids that are not listed have no action.
  // clang-format off
  static constexpr Row kRows[] = {
      {T::Mob,      C::Ch,   0,  S::Cash},
      {T::Mob,      C::Ch,   1,  S::Manufact},
      {T::Mob,      C::Ch,   2,  S::Manufact},
      {T::Mob,      C::Ch,   3,  S::Heart},
      {T::Transfer, C::Ch,   0,  S::Transfer},
      {T::Transfer, C::Ch,   1,  S::Transfer},
      {T::Mob,      C::Ch,   8,  S::LevelRelease},
      {T::Mob,      C::Ch,   10, S::LevelRelease},
      {T::Mob,      C::Ch,   12, S::Manufact},
      {T::Mob,      C::Ch,   14, S::LevelRelease},
      {T::Stair,    C::Spot, 7,  S::Transfer},
      {T::Mob,      C::Ch,   17, S::Heart},
      {T::Mob,      C::Ch,   18, S::ItemBox},
      {T::Mob,      C::Ch,   19, S::Cash},
      {T::Mob,      C::Ch,   20, S::Polishing},
      {T::Mob,      C::Ch,   21, S::Talk},
      {T::Mob,      C::Ch,   22, S::Develop},
      {T::Mob,      C::Ch,   23, S::Alchemy},
      {T::Mob,      C::Ch,   26, S::RingStock},
      {T::Minecar,  C::Spot, 0,  kNo},
      {T::Minecar,  C::Spot, 1,  kNo},
      {T::Mob,      C::Ch,   28, S::Manufact},
  };
  // clang-format on
  P::ArrivedActionTable map;
  for (const Row& row : kRows) {
    // The two prepare phases are empty because nothing in this table is built first. A row with
    // kNo, as for the two Minecar ids, still adds an entry: it has no action on arrival but keeps
    // the closing Jump.
    map.Add(PKey(row.type, row.category, row.id), PropsArrivedAction(kNo, row.exist, kNo, S::Jump));
  }
  return map;
}

// Maps an object to the items it makes, each given as an item type and a variant number. Fences
// are entered under their first Art piece only, since the later pieces come with it and make
// nothing themselves.
PropsData::GenerateItemTable BuildGenerateItems() {
  // The bridges of the island are variants 0 to 9 and those of the dungeon follow them.
  static constexpr int kIslandBridges = 10;
  // Their variants start after the island's: id 0 makes bridge variant 10 and id 5 makes variant
  // 15. Raising the island count shifts all of these.
  static constexpr int kDangeonBridges = 6;
  // Matches the four UndergroundElevator spots, ids 0 to 3, in the laboratory layout.
  static constexpr int kElevators = 4;
  // Lamp posts on the island: the n-th listed id makes lamp variant n.
  static constexpr int kLampIds[] = {7, 8, 10, 11, 13, 14, 16, 17, 19};

  P::GenerateItemTable map;
  // Takes the list by value so that it can be moved into the table, which lets each call below
  // stay a single line with a braced list.
  const auto add = [&map](T type, C category, int id, std::vector<PropsGenerateItem> items) {
    map.Add(PKey(type, category, id), P::Items(std::move(items)));
  };
  // clang-format off
  add(T::Tent_0,      C::Spot, 0, {{I::Tent, 0}});
  add(T::Anvil_0,     C::Spot, 0, {{I::Anvil, 0}});
  // The one object here with two items. As for Mob 2, 12 and 28, its arrival action is Manufact.
  add(T::Mob,         C::Ch,   1, {{I::Axe, 0}, {I::Pickaxe, 0}});
  add(T::Mob,         C::Ch,   2, {{I::Sword, 0}});
  add(T::FenceWood_0, C::Art,  0, {{I::FenceWood, 0}});
  // The variant follows the number in the fence type, so wood and iron each count from 0.
  add(T::FenceWood_1, C::Art,  0, {{I::FenceWood, 1}});
  add(T::FenceIron_0, C::Art,  0, {{I::FenceIron, 0}});
  add(T::FenceIron_1, C::Art,  0, {{I::FenceIron, 1}});
  add(T::FenceIron_2, C::Art,  0, {{I::FenceIron, 2}});
  add(T::Tent_2,      C::Spot, 0, {{I::Tent_underground, 0}});
  // clang-format on
  for (int id = 0; id < kIslandBridges; ++id) add(T::Bridge_0, C::Path, id, {{I::Bridge, id}});
  // Counts lamp variants apart from the object ids, which have gaps: id 7 makes variant 0, id 10
  // variant 2 and id 19 variant 8. New ids go at the end of the list, because one put in the
  // middle would renumber the lamps after it.
  int lamp = 0;
  for (int id : kLampIds) add(T::Lamp_0, C::Art, id, {{I::Lamp, lamp++}});
  add(T::Mob, C::Ch, 12, {{I::Protection, 0}});
  for (int id = 0; id < kDangeonBridges; ++id) add(T::Dangeon_Bridge, C::Path, id, {{I::Bridge, id + kIslandBridges}});
  add(T::Mob, C::Ch, 28, {{I::Protection, 0}});
  for (int id = 0; id < kElevators; ++id) add(T::UndergroundElevator, C::Spot, id, {{I::Elevator, id}});
  return map;
}

// Names the item for each character whose arrival action is LevelRelease. Mob 8, 10 and 14 are
// exactly the ids with that action in BuildArrivedActionCompMap, and a new one has to be entered
// in both places.
PropsData::LevelReleaseTable BuildLevelReleaseItems() {
  P::LevelReleaseTable map;
  map.Add(PKey(T::Mob, C::Ch, 8), I::Pickaxe);
  map.Add(PKey(T::Mob, C::Ch, 10), I::Axe);
  map.Add(PKey(T::Mob, C::Ch, 14), I::Sword);
  return map;
}

}  // namespace game
