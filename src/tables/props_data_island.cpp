/*
 * Builds the records for the objects placed on the island field and files them in a map by object
 * key. Two rule lists hold the progression: one fires when listed objects are gone, the other when
 * they are in place. A table of rows supplies each object's cells, facing and crossing, and the
 * row's key ties it to the rules. Fence pieces after the first get no record of their own: they
 * point at one of five shared records. Those are made by a separate builder that has to run first,
 * because its result is an argument of the map builder.
 */
#include <memory>
#include <utility>
#include <vector>

#include "tables/layout_rows.h"
#include "tables/props_data_tables.h"

namespace game {

namespace {

using T = PropsType;
using C = PropsCategory;
using S = PropsState;
using layout::kEnemies;
using layout::kNobody;
using layout::Nodes;
using layout::Rule;
using MetaPtr = std::shared_ptr<const PropsMeta>;

// With this value no fixed direction is stored. Four rows override it, the first pieces of
// FenceWood_0, FenceIron_0, FenceWood_1 and FenceIron_1. For FenceWood_0 the hero's cell and the
// fence's blocked cell are both 680, so the two cells give no direction to turn in and the row has
// to name Dir::Right.
constexpr Dir kFace = Dir::None;  // the worker turns toward the object
// It stands last in a row because the member it fills is last in Row and defaults to false. Rows
// that leave it out therefore get a record of their own.
constexpr bool kPiece = true;     // a fence piece after the first: it holds its fence's shared record

// One placed object of the island field. Node ids are cells of the field grid, 32 to a row from the lower left.
struct Row {
  // Type, category and id together. Each key stands in one row, and the same key is what the rule
  // lists use, so renumbering an object here means changing each rule that names it, as a target
  // or as a condition.
  PKey key;
  // A cell id splits into row id / 32 and column id % 32, both from zero: 680 is row 21, column 8,
  // since 21 * 32 + 8 = 680. Several objects may list the same cell. Tree_1 obstacle 0 closes 169
  // while it stands, and Tent_0 lists 169 too; a Spot blocks only once it exists, so between the
  // removal of the obstacle and the finished tent neither of them closes that cell.
  Nodes blocked;  // closed while the object is in its category's blocking states
  // Filled in seven rows: Tent_0, Anvil_0 and the first piece of each fence. The cell may be one
  // that the object itself will close, as with 680 for FenceWood_0, because an Art object does not
  // block its cells until it is built. Path rows leave both work lists empty.
  Nodes prepare;  // where the hero stands to build it
  // These cells must stay out of the object's own blocked list, since both lists apply in the
  // Exist state. Tent_0 shows it: its bottom row closes 169, 170, 172 and 173 and leaves 171 free,
  // which is where the worker goes to use the tent. Two objects may share a cell, as Tree_0
  // obstacles 7 and 14 do with 813.
  Nodes exist;    // where a worker stands to use, cut, dig or break it, nearest first on a tie
  // A fixed direction has to agree with the cells of the row. FenceWood_1 is built from 1078,
  // column 22, while its blocked cells 1107 and 1138 lie in columns 19 and 18, hence Dir::Left.
  // FenceIron_2 is built from 1097, straight below the middle of its three cells, 1129, and keeps
  // kFace.
  Dir dir;
  // Says who may pass the blocked cells all the same. Ten rows use kEnemies: Path_2 ids 4 to 6,
  // Path_4 id 0, Path_5 ids 0 to 2, Path_6 id 0 and Rock_1 obstacles 1 and 2. The other rows that
  // get their own record use kNobody.
  layout::Crossing crossing;
  // When this is set, the map builder reads nothing but the key: cells, facing and crossing come
  // from the fence's shared record. A cell typed into a piece row would have no effect.
  bool piece = false;
};

// The island's progression when things are gone: cut trees, dug bushes and broken rocks open the trails behind
// them and bring out the tents, the villagers, the mines and the laboratory.
const std::vector<Rule>& Gone() {
  // clang-format off
  static const std::vector<Rule> rules = {
      {{{T::Tent_0, C::Spot, 0}},
       S::Prepare, {{T::Tree_1, C::Obstacle, 0}, {T::Tree_1, C::Obstacle, 1}, {T::Tree_1, C::Obstacle, 14}}},
      {{{T::Path_0, C::Path, 0}},
       S::Exist, {{T::Tree_1, C::Obstacle, 0}, {T::Tree_1, C::Obstacle, 1}, {T::Tree_1, C::Obstacle, 14}}},
      {{{T::Path_0, C::Path, 1}},
       S::Exist, {{T::Tree_1, C::Obstacle, 2}}},
      {{{T::Path_0, C::Path, 2}},
       S::Exist, {{T::Tree_1, C::Obstacle, 3}}},
      {{{T::Path_0, C::Path, 3}},
       S::Exist, {{T::Tree_1, C::Obstacle, 4}}},
      {{{T::Tent_1, C::Art, 0}, {T::Tent_1, C::Art, 1}, {T::Tent_1, C::Art, 2}},
       S::Exist, {{T::Tree_1, C::Obstacle, 5}, {T::Tree_1, C::Obstacle, 6}, {T::Tree_1, C::Obstacle, 7}, {T::Tree_1, C::Obstacle, 8}, {T::Tree_1, C::Obstacle, 9}, {T::Tree_1, C::Obstacle, 10}, {T::Tree_1, C::Obstacle, 11}, {T::Tree_1, C::Obstacle, 12}, {T::Tree_1, C::Obstacle, 13}}},
      {{{T::Path_6, C::Path, 0}},
       S::Exist, {{T::Tree_1, C::Obstacle, 15}}},
      {{{T::Mob, C::Ch, 3}},
       S::Exist, {{T::Tree_0, C::Obstacle, 0}, {T::Tree_0, C::Obstacle, 1}}},
      {{{T::Path_1, C::Path, 0}},
       S::Exist, {{T::Tree_0, C::Obstacle, 3}}},
      {{{T::Path_1, C::Path, 2}},
       S::Exist, {{T::Tree_0, C::Obstacle, 4}}},
      {{{T::Mob, C::Ch, 2}},
       S::Exist, {{T::Tree_0, C::Obstacle, 5}}},
      {{{T::Path_1, C::Path, 8}},
       S::Exist, {{T::Tree_0, C::Obstacle, 6}}},
      {{{T::Path_1, C::Path, 7}},
       S::Exist, {{T::Tree_0, C::Obstacle, 7}}},
      {{{T::Path_1, C::Path, 3}},
       S::Exist, {{T::Tree_0, C::Obstacle, 8}}},
      {{{T::Mine, C::Art, 0}},
       S::Exist, {{T::Tree_0, C::Obstacle, 9}, {T::Tree_0, C::Obstacle, 11}, {T::Tree_0, C::Obstacle, 12}, {T::Tree_0, C::Obstacle, 13}}},
      {{{T::Path_3, C::Path, 1}},
       S::Exist, {{T::Tree_0, C::Obstacle, 11}}},
      {{{T::Path_3, C::Path, 0}},
       S::Exist, {{T::Tree_0, C::Obstacle, 13}, {T::Rock_1, C::Obstacle, 3}}},
      {{{T::Path_2, C::Path, 0}},
       S::Exist, {{T::Tree_0, C::Obstacle, 14}}},
      {{{T::Path_2, C::Path, 1}},
       S::Exist, {{T::Tree_0, C::Obstacle, 15}}},
      {{{T::Rock_1, C::Reuse, 4}},
       S::Exist, {{T::Tree_0, C::Obstacle, 17}, {T::Rock_1, C::Obstacle, 1}}},
      {{{T::Path_2, C::Path, 2}},
       S::Exist, {{T::Tree_0, C::Obstacle, 18}}},
      {{{T::SilverMine, C::Art, 0}},
       S::Exist, {{T::Tree_0, C::Obstacle, 20}}},
      {{{T::FenceIron_2, C::Art, 0}, {T::FenceIron_2, C::Art, 1}, {T::FenceIron_2, C::Art, 2}, {T::FenceIron_2, C::Door, 0}},
       S::Prepare, {{T::Tree_0, C::Obstacle, 21}, {T::Tree_0, C::Obstacle, 25}, {T::Tree_0, C::Obstacle, 26}, {T::Tree_0, C::Obstacle, 29}}},
      {{{T::Path_4, C::Path, 2}},
       S::Exist, {{T::Tree_0, C::Obstacle, 22}}},
      {{{T::Path_4, C::Path, 1}},
       S::Exist, {{T::Tree_0, C::Obstacle, 23}}},
      {{{T::Path_5, C::Path, 0}},
       S::Exist, {{T::Tree_0, C::Obstacle, 24}}},
      {{{T::Path_5, C::Path, 1}},
       S::Exist, {{T::Tree_0, C::Obstacle, 25}}},
      {{{T::Labo, C::Spot, 0}},
       S::Exist, {{T::Tree_0, C::Obstacle, 27}, {T::Tree_0, C::Obstacle, 28}}},
      {{{T::Path_2, C::Path, 5}},
       S::Exist, {{T::Rock_1, C::Obstacle, 0}}},
      {{{T::Path_2, C::Path, 4}},
       S::Exist, {{T::Rock_1, C::Obstacle, 1}}},
      {{{T::Path_2, C::Path, 6}},
       S::Exist, {{T::Rock_1, C::Obstacle, 2}}},
  };
  // clang-format on
  return rules;
}

// The progression when things are in place: trails that open in a chain, what a new camp or station brings, and
// the fence pieces that stand once their first piece is built.
const std::vector<Rule>& Placed() {
  // clang-format off
  static const std::vector<Rule> rules = {
      {{{T::Path_1, C::Path, 1}},
       S::Exist, {{T::Path_1, C::Path, 0}}},
      {{{T::Path_1, C::Path, 4}},
       S::Exist, {{T::Path_1, C::Path, 3}}},
      {{{T::Path_1, C::Path, 5}},
       S::Exist, {{T::Path_1, C::Path, 4}}},
      {{{T::Path_2, C::Path, 3}},
       S::Exist, {{T::Path_2, C::Path, 2}}},
      {{{T::Path_4, C::Path, 0}},
       S::Exist, {{T::Path_2, C::Path, 6}}},
      {{{T::Path_4, C::Path, 3}},
       S::Exist, {{T::Path_4, C::Path, 2}}},
      {{{T::Path_5, C::Path, 2}},
       S::Exist, {{T::Path_5, C::Path, 1}}},
      {{{T::Mob, C::Ch, 0}, {T::Mob, C::Ch, 1}, {T::Rock_0, C::Reuse, 0}, {T::Rock_0, C::Reuse, 1}},
       S::Exist, {{T::Tent_1, C::Art, 0}}},
      {{{T::Mob, C::Ch, 4}, {T::Mob, C::Ch, 5}},
       S::Exist, {{T::Mob, C::Ch, 3}}},
      {{{T::Anvil_0, C::Spot, 0}},
       S::Prepare, {{T::Mob, C::Ch, 3}, {T::Mine, C::Art, 0}}},
      {{{T::WaterBath_0, C::Art, 0}, {T::Barrel_0, C::Art, 0}, {T::Furnace_0, C::Art, 0}},
       S::Exist, {{T::Anvil_0, C::Spot, 0}}},
      {{{T::Iron, C::Reuse, 0}},
       S::Exist, {{T::Mine, C::Art, 0}}},
      {{{T::Silver, C::Reuse, 0}},
       S::Exist, {{T::SilverMine, C::Art, 0}}},
      {{{T::Labo, C::Door, 0}},
       S::Exist, {{T::Labo, C::Spot, 0}}},
      {{{T::FenceWood_0, C::Art, 1}, {T::FenceWood_0, C::Art, 2}, {T::FenceWood_0, C::Art, 3}, {T::FenceWood_0, C::Art, 4}, {T::FenceWood_0, C::Art, 5}, {T::FenceWood_0, C::Door, 0}, {T::FenceWood_0, C::Door, 1}},
       S::Exist, {{T::FenceWood_0, C::Art, 0}}},
      {{{T::FenceIron_0, C::Art, 1}, {T::FenceIron_0, C::Art, 2}, {T::FenceIron_0, C::Art, 3}, {T::FenceIron_0, C::Art, 4}, {T::FenceIron_0, C::Art, 5}, {T::FenceIron_0, C::Door, 0}, {T::FenceIron_0, C::Door, 1}},
       S::Exist, {{T::FenceIron_0, C::Art, 0}}},
      {{{T::FenceWood_1, C::Art, 1}, {T::FenceWood_1, C::Art, 2}},
       S::Exist, {{T::FenceWood_1, C::Art, 0}}},
      {{{T::FenceIron_1, C::Art, 1}, {T::FenceIron_1, C::Art, 2}},
       S::Exist, {{T::FenceIron_1, C::Art, 0}}},
      {{{T::FenceIron_2, C::Art, 1}, {T::FenceIron_2, C::Art, 2}, {T::FenceIron_2, C::Door, 0}},
       S::Exist, {{T::FenceIron_2, C::Art, 0}}},
  };
  // clang-format on
  return rules;
}

// Joins one object's own data with the island's two rule lists, so that ordinary rows and shared
// fence records go through the same rules. The blocked list is taken by value and moved on. A
// caller that passes a list from the static table hands over a copy and the table keeps its
// contents for the next call.
PropsMeta MakeMeta(const PKey& key, Nodes blocked, const Nodes& prepare, const Nodes& exist, Dir dir,
                   layout::Crossing crossing) {
  // The order of the arguments matters because the compiler cannot check it: Placed() and Gone()
  // have the same type, and so do the two work lists. Swapping the rule lists would still build,
  // but an object meant to appear when a tree is cut would then wait for that tree to be in place.
  return layout::MakeMeta(key, std::move(blocked), prepare, exist, dir, crossing, Placed(), Gone());
}

// The record every piece of a fence but the first holds: it comes with the first piece, and the last fence also
// waits for its four trees.
MetaPtr SharedRecord(T fence) {
  // Piece 1 speaks for the whole fence, as each of the five fences has an Art piece with id 1. The
  // rules must therefore treat all later pieces of a fence alike and must list Art 1 among their
  // targets. A condition added for a door alone would not reach the shared record, which is looked
  // up under this key and no other.
  const PKey piece(fence, C::Art, 1);
  // The cell lists are empty because the first piece carries them for the whole fence. FenceWood_0
  // piece 0 closes 680, and its five further Art pieces and two doors close nothing themselves.
  // For FenceIron_2 this key is a target in both rule lists: the four trees bring Prepare and the
  // finished first piece brings Exist.
  return std::make_shared<const PropsMeta>(MakeMeta(piece, {}, {}, {}, kFace, kNobody));
}

}  // namespace

// Makes one immutable record per fence type. Each call allocates five new ones, so pieces share a
// record only when their map was built from the same returned set. Keep that set and pass it on
// rather than calling this again for each use.
PropsFenceRecords BuildFenceRecords() {
  // The values fill the result by position: the two wooden fences first, then the three iron ones.
  // All five have the same type, so a changed order would compile and give a fence the rules of
  // another.
  return {SharedRecord(T::FenceWood_0), SharedRecord(T::FenceWood_1), SharedRecord(T::FenceIron_0),
          SharedRecord(T::FenceIron_1), SharedRecord(T::FenceIron_2)};
}

// The row table is static, so it is built on the first call and reused afterwards, while every
// call returns a new map. Rows with no cells at all, such as the Labo door or Mob 4 and 5, still
// belong in it: their record carries the rule that brings them out. A new object needs a row here
// and, if it appears through progress, a target entry in one of the rule lists.
PropsData::MetaMap BuildMetaDataIslandField(const PropsFenceRecords& fences) {
  // clang-format off
  static const Row kRows[] = {
      // key                             blocked nodes, Prepare work, Exist work, facing, who else crosses
      {{T::Tent_0, C::Spot, 0}, {169, 170, 172, 173, 201, 202, 203, 204, 205, 233, 234, 235, 236, 237}, {206}, {171}, kFace, kNobody},
      {{T::WaterBath_0, C::Art, 0}, {176, 177, 178, 179, 180, 181}, {}, {}, kFace, kNobody},
      {{T::Barrel_0, C::Art, 0}, {145, 146, 147}, {}, {}, kFace, kNobody},
      {{T::Furnace_0, C::Art, 0}, {111, 112, 113, 114}, {}, {}, kFace, kNobody},
      {{T::Anvil_0, C::Spot, 0}, {273, 274, 275, 276}, {240}, {239}, kFace, kNobody},
      {{T::Tent_1, C::Art, 0}, {551, 552}, {}, {}, kFace, kNobody},
      {{T::Tent_1, C::Art, 1}, {547, 548, 549}, {}, {}, kFace, kNobody},
      {{T::Tent_1, C::Art, 2}, {483, 484, 515, 516}, {}, {}, kFace, kNobody},
      {{T::Shovel, C::Item, 0}, {}, {}, {112}, kFace, kNobody},
      {{T::Labo, C::Spot, 0}, {}, {}, {1518}, kFace, kNobody},
      {{T::Labo, C::Door, 0}, {}, {}, {}, kFace, kNobody},
      {{T::Path_0, C::Path, 0}, {164, 165, 166, 196, 197, 198, 199}, {}, {}, kFace, kNobody},
      {{T::Path_0, C::Path, 1}, {257, 258, 259, 260, 289, 290, 291, 292}, {}, {}, kFace, kNobody},
      {{T::Path_0, C::Path, 2}, {354, 355, 356, 357, 358, 387, 388, 389, 390}, {}, {}, kFace, kNobody},
      {{T::Path_0, C::Path, 3}, {578, 579, 580, 581, 582, 583, 584, 585}, {}, {}, kFace, kNobody},
      {{T::Path_1, C::Path, 0}, {652, 653}, {}, {}, kFace, kNobody},
      {{T::Path_1, C::Path, 1}, {621, 652, 653}, {}, {}, kFace, kNobody},
      {{T::Path_1, C::Path, 2}, {748, 749, 780, 781}, {}, {}, kFace, kNobody},
      {{T::Path_1, C::Path, 3}, {843, 844, 845, 875, 876, 877}, {}, {}, kFace, kNobody},
      {{T::Path_1, C::Path, 4}, {875, 876, 877}, {}, {}, kFace, kNobody},
      {{T::Path_1, C::Path, 5}, {907, 908, 909, 939, 940}, {}, {}, kFace, kNobody},
      {{T::Path_1, C::Path, 6}, {999, 1000, 1031, 1032, 1063, 1064}, {}, {}, kFace, kNobody},
      {{T::Path_1, C::Path, 7}, {814, 815, 816, 848, 849}, {}, {}, kFace, kNobody},
      {{T::Path_1, C::Path, 8}, {563, 564, 565, 566, 595, 596, 597, 598}, {}, {}, kFace, kNobody},
      {{T::Path_2, C::Path, 0}, {848, 849, 880, 881, 912, 913}, {}, {}, kFace, kNobody},
      {{T::Path_2, C::Path, 1}, {814, 815, 816, 848, 849, 880, 881, 912, 913, 944}, {}, {}, kFace, kNobody},
      {{T::Path_2, C::Path, 2}, {976, 1008, 1039, 1040, 1071}, {}, {}, kFace, kNobody},
      {{T::Path_2, C::Path, 3}, {976, 1008, 1039, 1040, 1071, 1103, 1134}, {}, {}, kFace, kNobody},
      {{T::Path_2, C::Path, 4}, {1093, 1125, 1157, 1189}, {}, {}, kFace, kEnemies},
      {{T::Path_2, C::Path, 5}, {806, 838, 870, 902, 934, 966}, {}, {}, kFace, kEnemies},
      {{T::Path_2, C::Path, 6}, {1287, 1288, 1289, 1290, 1291}, {}, {}, kFace, kEnemies},
      {{T::Path_3, C::Path, 0}, {725, 726, 727, 757, 758, 759}, {}, {}, kFace, kNobody},
      {{T::Path_3, C::Path, 1}, {821, 822, 823, 853, 854, 855, 856}, {}, {}, kFace, kNobody},
      {{T::Path_4, C::Path, 0}, {1260, 1261, 1292, 1293}, {}, {}, kFace, kEnemies},
      {{T::Path_4, C::Path, 1}, {904, 905, 937, 938}, {}, {}, kFace, kNobody},
      {{T::Path_4, C::Path, 2}, {873, 904, 905, 937}, {}, {}, kFace, kNobody},
      {{T::Path_4, C::Path, 3}, {873, 904, 905, 937, 938}, {}, {}, kFace, kNobody},
      {{T::Path_5, C::Path, 0}, {1325, 1326, 1327, 1358, 1359}, {}, {}, kFace, kEnemies},
      {{T::Path_5, C::Path, 1}, {1390, 1391, 1422, 1423, 1454, 1455}, {}, {}, kFace, kEnemies},
      {{T::Path_5, C::Path, 2}, {1422, 1423, 1454, 1455}, {}, {}, kFace, kEnemies},
      {{T::Path_6, C::Path, 0}, {1197, 1198, 1199}, {}, {}, kFace, kEnemies},
      {{T::Mob, C::Ch, 0}, {611, 612}, {}, {580, 581, 614, 646, 677}, kFace, kNobody},
      {{T::Mob, C::Ch, 1}, {518, 519}, {}, {517, 520, 486, 487}, kFace, kNobody},
      {{T::Mob, C::Ch, 2}, {}, {}, {1002, 1034, 1003}, kFace, kNobody},
      {{T::Mob, C::Ch, 3}, {}, {}, {525, 527, 558}, kFace, kNobody},
      {{T::Mob, C::Ch, 4}, {}, {}, {}, kFace, kNobody},
      {{T::Mob, C::Ch, 5}, {}, {}, {}, kFace, kNobody},
      {{T::Transfer, C::Ch, 1}, {}, {}, {175}, kFace, kNobody},
      {{T::Mine, C::Art, 0}, {}, {}, {}, kFace, kNobody},
      {{T::SilverMine, C::Art, 0}, {}, {}, {}, kFace, kNobody},
      {{T::Iron, C::Reuse, 0}, {}, {}, {1014}, kFace, kNobody},
      {{T::Silver, C::Reuse, 0}, {}, {}, {1194}, kFace, kNobody},
      {{T::Tree_0, C::Reuse, 0}, {}, {}, {336}, kFace, kNobody},
      {{T::Tree_0, C::Reuse, 1}, {}, {}, {361, 366, 393}, kFace, kNobody},
      {{T::Tree_0, C::Reuse, 2}, {}, {}, {292, 260}, kFace, kNobody},
      {{T::Tree_0, C::Reuse, 3}, {}, {}, {590}, kFace, kNobody},
      {{T::Tree_0, C::Reuse, 4}, {}, {}, {875}, kFace, kNobody},
      {{T::Tree_0, C::Reuse, 5}, {}, {}, {972}, kFace, kNobody},
      {{T::Tree_0, C::Reuse, 6}, {}, {}, {950}, kFace, kNobody},
      {{T::Tree_0, C::Reuse, 7}, {}, {}, {881}, kFace, kNobody},
      {{T::Tree_0, C::Reuse, 8}, {}, {}, {1161}, kFace, kNobody},
      {{T::Tree_0, C::Reuse, 9}, {}, {}, {1390}, kFace, kNobody},
      {{T::Tree_0, C::Reuse, 10}, {}, {}, {1287}, kFace, kNobody},
      {{T::Tree_0, C::Reuse, 11}, {}, {}, {776}, kFace, kNobody},
      {{T::Tree_0, C::Reuse, 12}, {}, {}, {873, 904}, kFace, kNobody},
      {{T::Tree_0, C::Reuse, 13}, {}, {}, {1170}, kFace, kNobody},
      {{T::Tree_0, C::Reuse, 14}, {}, {}, {1232}, kFace, kNobody},
      {{T::Tree_0, C::Reuse, 15}, {}, {}, {966}, kFace, kNobody},
      {{T::Tree_0, C::Reuse, 16}, {}, {}, {693, 725}, kFace, kNobody},
      {{T::Tree_1, C::Reuse, 0}, {}, {}, {168, 137}, kFace, kNobody},
      {{T::Tree_1, C::Reuse, 1}, {}, {}, {870}, kFace, kNobody},
      {{T::Tree_1, C::Reuse, 2}, {}, {}, {1157}, kFace, kNobody},
      {{T::Rock_0, C::Reuse, 0}, {}, {}, {613}, kFace, kNobody},
      {{T::Rock_0, C::Reuse, 1}, {}, {}, {648, 679}, kFace, kNobody},
      {{T::Rock_1, C::Reuse, 0}, {}, {}, {1045}, kFace, kNobody},
      {{T::Rock_1, C::Reuse, 1}, {}, {}, {593}, kFace, kNobody},
      {{T::Rock_1, C::Reuse, 2}, {}, {}, {774}, kFace, kNobody},
      {{T::Rock_1, C::Reuse, 3}, {}, {}, {1162}, kFace, kNobody},
      {{T::Rock_1, C::Reuse, 4}, {}, {}, {1232}, kFace, kNobody},
      {{T::Tree_0, C::Obstacle, 0}, {429, 430, 431, 460, 461, 462, 463, 464, 493, 494, 495}, {}, {528}, kFace, kNobody},
      {{T::Tree_0, C::Obstacle, 1}, {493, 494, 495, 524, 525, 526, 527, 528, 529, 558, 559, 560}, {}, {591}, kFace, kNobody},
      {{T::Tree_0, C::Obstacle, 2}, {334, 335, 365, 367, 368, 397, 398, 399}, {}, {336, 333}, kFace, kNobody},
      {{T::Tree_0, C::Obstacle, 3}, {621, 652, 653}, {}, {685}, kFace, kNobody},
      {{T::Tree_0, C::Obstacle, 4}, {}, {}, {717}, kFace, kNobody},
      {{T::Tree_0, C::Obstacle, 5}, {}, {}, {1003}, kFace, kNobody},
      {{T::Tree_0, C::Obstacle, 6}, {}, {}, {594}, kFace, kNobody},
      {{T::Tree_0, C::Obstacle, 7}, {}, {}, {813}, kFace, kNobody},
      {{T::Tree_0, C::Obstacle, 8}, {}, {}, {811}, kFace, kNobody},
      {{T::Tree_0, C::Obstacle, 9}, {}, {}, {693}, kFace, kNobody},
      {{T::Tree_0, C::Obstacle, 10}, {}, {}, {744}, kFace, kNobody},
      {{T::Tree_0, C::Obstacle, 11}, {}, {}, {790}, kFace, kNobody},
      {{T::Tree_0, C::Obstacle, 12}, {}, {}, {663, 662}, kFace, kNobody},
      {{T::Tree_0, C::Obstacle, 13}, {}, {}, {695}, kFace, kNobody},
      {{T::Tree_0, C::Obstacle, 14}, {}, {}, {813}, kFace, kNobody},
      {{T::Tree_0, C::Obstacle, 15}, {}, {}, {811}, kFace, kNobody},
      {{T::Tree_0, C::Obstacle, 16}, {}, {}, {578}, kFace, kNobody},
      {{T::Tree_0, C::Obstacle, 17}, {}, {}, {902, 904}, kFace, kNobody},
      {{T::Tree_0, C::Obstacle, 18}, {}, {}, {944}, kFace, kNobody},
      {{T::Tree_0, C::Obstacle, 19}, {}, {}, {165}, kFace, kNobody},
      {{T::Tree_0, C::Obstacle, 20}, {}, {}, {1159}, kFace, kNobody},
      {{T::Tree_0, C::Obstacle, 21}, {}, {}, {1195}, kFace, kNobody},
      {{T::Tree_0, C::Obstacle, 22}, {}, {}, {1001}, kFace, kNobody},
      {{T::Tree_0, C::Obstacle, 23}, {}, {}, {907}, kFace, kNobody},
      {{T::Tree_0, C::Obstacle, 24}, {}, {}, {1263}, kFace, kNobody},
      {{T::Tree_0, C::Obstacle, 25}, {}, {}, {1327}, kFace, kNobody},
      {{T::Tree_0, C::Obstacle, 26}, {}, {}, {1066}, kFace, kNobody},
      {{T::Tree_0, C::Obstacle, 27}, {}, {}, {1486}, kFace, kNobody},
      {{T::Tree_0, C::Obstacle, 28}, {}, {}, {1487}, kFace, kNobody},
      {{T::Tree_0, C::Obstacle, 29}, {}, {}, {1097, 1064}, kFace, kNobody},
      {{T::Tree_0, C::Obstacle, 30}, {}, {}, {1202}, kFace, kNobody},
      {{T::Tree_1, C::Obstacle, 0}, {169, 170, 201, 202, 233, 234}, {}, {168}, kFace, kNobody},
      {{T::Tree_1, C::Obstacle, 1}, {172, 173, 204, 205, 236, 237}, {}, {174}, kFace, kNobody},
      {{T::Tree_1, C::Obstacle, 2}, {228, 257, 258, 259, 260, 289, 290, 291, 292}, {}, {197}, kFace, kNobody},
      {{T::Tree_1, C::Obstacle, 3}, {353, 354, 355, 356, 357, 358, 387, 388, 389, 390}, {}, {322}, kFace, kNobody},
      {{T::Tree_1, C::Obstacle, 4}, {578, 579, 580, 581, 582, 583, 584, 585}, {}, {550}, kFace, kNobody},
      {{T::Tree_1, C::Obstacle, 5}, {518, 519, 549, 550, 551}, {}, {486}, kFace, kNobody},
      {{T::Tree_1, C::Obstacle, 6}, {}, {}, {483}, kFace, kNobody},
      {{T::Tree_1, C::Obstacle, 7}, {}, {}, {515}, kFace, kNobody},
      {{T::Tree_1, C::Obstacle, 8}, {}, {}, {547}, kFace, kNobody},
      {{T::Tree_1, C::Obstacle, 9}, {}, {}, {453, 484}, kFace, kNobody},
      {{T::Tree_1, C::Obstacle, 10}, {}, {}, {455, 487}, kFace, kNobody},
      {{T::Tree_1, C::Obstacle, 11}, {}, {}, {520, 487}, kFace, kNobody},
      {{T::Tree_1, C::Obstacle, 12}, {}, {}, {520}, kFace, kNobody},
      {{T::Tree_1, C::Obstacle, 13}, {}, {}, {552}, kFace, kNobody},
      {{T::Tree_1, C::Obstacle, 14}, {145, 146, 147, 176, 177, 178, 179, 180, 181}, {}, {175}, kFace, kNobody},
      {{T::Tree_1, C::Obstacle, 15}, {}, {}, {1166}, kFace, kNobody},
      {{T::Rock_1, C::Obstacle, 0}, {807, 808, 839}, {}, {775}, kFace, kNobody},
      {{T::Rock_1, C::Obstacle, 1}, {998, 1030, 1062}, {}, {966}, kFace, kEnemies},
      {{T::Rock_1, C::Obstacle, 2}, {1221, 1253, 1285, 1286}, {}, {1189}, kFace, kEnemies},
      {{T::Rock_1, C::Obstacle, 3}, {}, {}, {694}, kFace, kNobody},
      {{T::FenceWood_0, C::Art, 0}, {680}, {680}, {}, Dir::Right, kNobody},
      {{T::FenceWood_0, C::Art, 1}, {}, {}, {}, kFace, kNobody, kPiece},
      {{T::FenceWood_0, C::Art, 2}, {}, {}, {}, kFace, kNobody, kPiece},
      {{T::FenceWood_0, C::Art, 3}, {}, {}, {}, kFace, kNobody, kPiece},
      {{T::FenceWood_0, C::Art, 4}, {}, {}, {}, kFace, kNobody, kPiece},
      {{T::FenceWood_0, C::Art, 5}, {}, {}, {}, kFace, kNobody, kPiece},
      {{T::FenceWood_0, C::Door, 0}, {}, {}, {}, kFace, kNobody, kPiece},
      {{T::FenceWood_0, C::Door, 1}, {}, {}, {}, kFace, kNobody, kPiece},
      {{T::FenceIron_0, C::Art, 0}, {680}, {680}, {}, Dir::Right, kNobody},
      {{T::FenceIron_0, C::Art, 1}, {}, {}, {}, kFace, kNobody, kPiece},
      {{T::FenceIron_0, C::Art, 2}, {}, {}, {}, kFace, kNobody, kPiece},
      {{T::FenceIron_0, C::Art, 3}, {}, {}, {}, kFace, kNobody, kPiece},
      {{T::FenceIron_0, C::Art, 4}, {}, {}, {}, kFace, kNobody, kPiece},
      {{T::FenceIron_0, C::Art, 5}, {}, {}, {}, kFace, kNobody, kPiece},
      {{T::FenceIron_0, C::Door, 0}, {}, {}, {}, kFace, kNobody, kPiece},
      {{T::FenceIron_0, C::Door, 1}, {}, {}, {}, kFace, kNobody, kPiece},
      {{T::FenceWood_1, C::Art, 0}, {1107, 1138}, {1078}, {}, Dir::Left, kNobody},
      {{T::FenceWood_1, C::Art, 1}, {}, {}, {}, kFace, kNobody, kPiece},
      {{T::FenceWood_1, C::Art, 2}, {}, {}, {}, kFace, kNobody, kPiece},
      {{T::FenceIron_1, C::Art, 0}, {1107, 1138}, {1078}, {}, Dir::Left, kNobody},
      {{T::FenceIron_1, C::Art, 1}, {}, {}, {}, kFace, kNobody, kPiece},
      {{T::FenceIron_1, C::Art, 2}, {}, {}, {}, kFace, kNobody, kPiece},
      {{T::FenceIron_2, C::Art, 0}, {1128, 1129, 1130}, {1097}, {}, kFace, kNobody},
      {{T::FenceIron_2, C::Art, 1}, {}, {}, {}, kFace, kNobody, kPiece},
      {{T::FenceIron_2, C::Art, 2}, {}, {}, {}, kFace, kNobody, kPiece},
      {{T::FenceIron_2, C::Door, 0}, {}, {}, {}, kFace, kNobody, kPiece},
      {{T::TreasureBox, C::Spot, 0}, {77, 78, 79}, {}, {141, 142}, kFace, kNobody},
  };
  // clang-format on
  PropsData::MetaMap map;
  // The rows are read by const reference, so the lists in the static table cannot be moved out by
  // accident. Row order carries no meaning for the records, because each one depends only on its
  // own row, the rule lists and the fence set.
  for (const Row& row : kRows) {
    // Of the fence rows, 21 take this branch: seven each for FenceWood_0 and FenceIron_0, two each
    // for FenceWood_1 and FenceIron_1, and three for FenceIron_2. Together they use just five
    // records.
    if (row.piece) {
      // The first part of a key is its type, stored as a plain number, so it is cast back to
      // choose the fence. The category and id play no part, which is why Art 3 and Door 1 of
      // FenceWood_0 end up with the same record. The piece flag belongs only on the five fence
      // types that BuildFenceRecords covers.
      map.Add(row.key, fences.Of(static_cast<T>(row.key.parts[0])));
      // Without this the piece would go on to the code below and be added a second time, with a
      // separate record built from its empty columns.
      continue;
    }
    // Every other row gets a record of its own, even if its columns equal those of another row:
    // the first pieces of FenceWood_0 and FenceIron_0 have the same cells and facing but different
    // keys, and so different rules. The record is const from here on; state that changes during
    // play has to be kept elsewhere.
    map.Add(row.key, std::make_shared<const PropsMeta>(
                         MakeMeta(row.key, row.blocked, row.prepare, row.exist, row.dir, row.crossing)));
  }
  // The map shares ownership of its records, so the fence records stay alive through it even after
  // the caller drops the set that was passed in.
  return map;
}

}  // namespace game
