/*
 * Checks the table of crafting materials against values written out by hand: its sizes, chosen
 * rows and the shape of the long tool tables. Rows are reached through ManufactConds::Find by
 * item, variant and level, and CellsOf turns a found row into plain pairs so that whole rows can
 * be compared at once. The two long-table tests take their limits from LongTables, and StageOf
 * tells them which stretch of levels a row belongs to. One test ties these rows to the crafting
 * lists of PropsData, so a station that makes something new needs an entry in both tables.
 */
#include "tables/manufact_conds.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "savedata/item.h"
#include "tables/props_data.h"

namespace game {
namespace {

using I = ItemType;
using Cells = std::vector<std::pair<I, int>>;

// A null row and a row without cells both come out as an empty list. A case written with {}, such
// as Boots with attr 9, therefore passes for either; a test that must tell them apart has to look
// at the pointer.
Cells CellsOf(const ManufactConds::Row* row) {
  Cells out;
  if (row)
    for (const Data::Item& need : *row) out.emplace_back(need.type, need.count);
  return out;
}

TEST(ManufactCondsTest, MapHoldsEveryStationsTableWithItsSizes) {
  const ManufactConds& t = ManufactConds::Get();
  EXPECT_EQ(t.CondMap.size(), 43u);
  // Counts cells, not rows, and skips the slots that hold no row. A single cell added or dropped
  // changes the sum even when no other test reads that row.
  std::size_t requirements = 0;
  for (const auto& [key, table] : t.CondMap)
    for (const auto& row : *table)
      if (row) requirements += row->size();
  EXPECT_EQ(requirements, 1541u);
  // The key joins an item with its variant, and the size counts the level slots, empty ones
  // included. Sword has 99 slots for levels 0 to 98, so level 99 below finds nothing; Axe has 40
  // and ends at level 39.
  const std::vector<std::pair<PKey, std::size_t>> sizes = {
      {PKey(I::Tent, 0), 1},    {PKey(I::Sword, 0), 99},   {PKey(I::Axe, 0), 40},        {PKey(I::Pickaxe, 0), 99},
      {PKey(I::Shovel, 0), 99}, {PKey(I::Boots, 0), 10},   {PKey(I::Protection, 0), 10}, {PKey(I::Bridge, 15), 1},
      {PKey(I::Lamp, 8), 1},    {PKey(I::Elevator, 3), 1}, {PKey(I::FenceIron, 2), 1}};
  for (const auto& [key, size] : sizes) {
    const ManufactConds::Table* const* table = t.CondMap.Find(key);
    // The next line dereferences the result twice, once for the map's value and once for the table
    // it points to, so a missing key has to end the test here.
    ASSERT_TRUE(table) << key.parts[0] << " " << key.parts[1];
    EXPECT_EQ((*table)->size(), size) << key.parts[0];
  }
  // Nothing makes a shovel or boots, and a tool at its final cap has no row.
  EXPECT_EQ(ManufactConds::Find(I::Shovel, 0, 0), nullptr);
  // An empty slot, not a missing table: Boots has ten slots above, and its level 9 row is read in
  // FixedRowsReadAsWritten.
  EXPECT_EQ(ManufactConds::Find(I::Boots, 0, 0), nullptr);
  EXPECT_EQ(ManufactConds::Find(I::Sword, 0, 99), nullptr);
  EXPECT_EQ(ManufactConds::Find(I::Axe, 0, 40), nullptr);
  // Here the variant is what has no row; the sizes above show Bridge with a table at variant 15.
  EXPECT_EQ(ManufactConds::Find(I::Bridge, 16, 0), nullptr);
}

// Joins two tables that are written separately: whatever a station lists, by item and variant,
// must have at least its level 0 row.
TEST(ManufactCondsTest, WhatEveryStationMakesHasItsMaterials) {
  std::size_t pairs = 0;
  for (const auto& [station, made] : PropsData::GenerateItems())
    for (const PropsGenerateItem& item : made) {
      ++pairs;
      EXPECT_NE(ManufactConds::Find(item.item, item.attr, 0), nullptr)
          << engine::NameOf(item.item) << " " << item.attr << " made at " << station.parts[0];
    }
  // Keeps the test from passing on nothing, since empty lists would run no check in the loops. The
  // floor is loose, so new stations do not disturb it.
  EXPECT_GT(pairs, 30u);
}

// Cells are compared position by position, so a row with the right materials in another column
// order fails too.
TEST(ManufactCondsTest, FixedRowsReadAsWritten) {
  struct Case {
    I item;
    int attr, level;
    Cells cells;
  };
  const std::vector<Case> cases = {
      {I::Tent, 0, 0, {{I::Wood, 3}}},
      {I::Anvil, 0, 0, {{I::Wood, 20}, {I::Rock, 15}, {I::Iron, 3}}},
      {I::FenceWood, 1, 0, {{I::Wood, 20}, {I::Rock, 5}}},
      {I::FenceIron, 2, 0, {{I::Wood, 30}, {I::Rock, 30}, {I::Iron, 15}, {I::Silver, 5}}},
      {I::Bridge, 7, 0, {{I::Wood, 25}, {I::Silver, 25}, {I::Ivy, 20}, {I::FairyItem, 12}}},
      {I::Bridge, 13, 0, {{I::Wood, 50}, {I::Ivy, 50}, {I::Bone_1, 40}, {I::Aquamarine, 10}}},
      {I::Lamp, 1, 0, {{I::Wood, 12}, {I::Ivy, 10}, {I::FairyItem, 3}}},
      {I::Elevator, 3, 0, {{I::Bone_0, 30}, {I::Bone_1, 30}, {I::Bone_2, 15}, {I::Mithril, 10}}},
      {I::Boots, 9, 0, {}},
      {I::Boots, 0, 9, {{I::Bone_0, 70}, {I::Bone_1, 70}, {I::Bone_2, 60}, {I::Mithril, 60}}},
      {I::Protection, 0, 0, {{I::Bone_2, 20}, {I::Mithril, 10}, {I::Ivy, 20}, {I::FairyItem, 15}}},
      {I::Axe, 0, 27, {{I::Aquamarine, 18}, {I::FossilizedBone, 8}, {I::BlackPearl, 14}, {I::Stalactites, 24}}},
      {I::Sword, 0, 0, {{I::Wood, 30}, {I::Rock, 5}}},
      {I::Sword, 0, 29, {{I::Bone_0, 28}, {I::Bone_1, 20}, {I::Bone_2, 20}, {I::Mithril, 20}}},
      {I::Sword, 0, 40, {{I::FairyItem, 34}, {I::Copper, 20}, {I::ShellFossils, 20}, {I::Ruby, 4}}},
      {I::Sword, 0, 98, {{I::FairyItem, 99}, {I::SilverPlus, 33}, {I::EssenceDeepRed, 33}, {I::EssenceGold, 33}}},
      {I::Pickaxe, 0, 8, {{I::Wood, 50}, {I::Rock, 50}, {I::Iron, 30}, {I::FairyItem, 3}}},
      {I::Pickaxe, 0, 21, {{I::Iron, 34}, {I::Silver, 34}, {I::Mithril, 34}, {I::CopperWire, 4}}},
      {I::Pickaxe, 0, 98, {{I::Aquamarine, 90}, {I::FossilizedBone, 90}, {I::Stalactites, 90}, {I::FairyItem, 80}}},
      {I::Shovel, 0, 1, {{I::Wood, 30}, {I::Rock, 10}, {I::Iron, 5}}},
      {I::Shovel, 0, 3, {{I::Wood, 30}, {I::Rock, 30}, {I::Ivy, 20}, {I::Steel, 4}}},
      {I::Shovel, 0, 98, {{I::Bone_1, 99}, {I::Bone_2, 99}, {I::Bone_3, 99}, {I::FairyItem, 99}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CellsOf(ManufactConds::Find(c.item, c.attr, c.level)), c.cells)
        << engine::NameOf(c.item) << " " << c.attr << " level " << c.level;
}

// The three long tables: the rows the design fixes, the stages the level caps cut them into, the materials each
// may ask for, and from which row each later material may be asked for.
struct LongTable {
  I tool;
  // The rise test leaves out a step when either of its two levels is in this set, so a fixed row
  // may jump or drop against its neighbours.
  std::set<int> fixed;
  std::vector<int> stage_starts;  // the first row read in each stage
  std::map<I, int> first_row;     // every material the table uses, with the first row that may ask for it
};

// What the first stage may ask for. Sword and Pickaxe take the whole set from row 0; Shovel starts
// with four of these and gets the bones and Mithril from row 3.
const std::set<I> kIsland = {I::Wood, I::Rock, I::Iron, I::Silver, I::Bone_0, I::Bone_1, I::Bone_2, I::Mithril};

// Gives the items of the set one common first row and adds them to the entries in more. emplace
// does not overwrite, so a material named in both keeps the row given in more.
std::map<I, int> From(const std::set<I>& items, int row, std::map<I, int> more) {
  for (I item : items) more.emplace(item, row);
  return more;
}

// Built on the first call and shared by both long-table tests. The rows on either side of a stage
// border are listed as fixed: Sword's stages start at 1, 30 and 40, and its fixed rows include 29
// and 30, 39 and 40. Moving a border means changing both lists.
const std::vector<LongTable>& LongTables() {
  static const std::vector<LongTable> tables = {
      {I::Sword,
       {0, 1, 29, 30, 39, 40, 98},
       {1, 30, 40},
       From(kIsland, 0, {{I::FairyItem, 30},      {I::Ivy, 32},         {I::Copper, 40},        {I::ShellFossils, 40},
                         {I::Ruby, 40},           {I::WhitePearl, 40},  {I::BlackPearl, 40},    {I::Aquamarine, 40},
                         {I::FossilizedBone, 40}, {I::Stalactites, 40}, {I::Bone_3, 40},        {I::EssenceSilver, 41},
                         {I::MonsterEssence, 41}, {I::PureSilver, 41},  {I::SilverPlus, 41},    {I::EssenceRainbow, 41},
                         {I::EssenceRed, 41},     {I::EssenceBlue, 41}, {I::EssenceGreen, 41},  {I::EssencePurple, 41},
                         {I::EssenceYellow, 41},  {I::EssenceGold, 41}, {I::EssenceDeepRed, 41}})},
      {I::Pickaxe,
       {0, 1, 7, 8, 20, 21, 98},
       {1, 8, 21},
       From(kIsland, 0,
            {{I::FairyItem, 8},
             {I::Ivy, 10},
             {I::CopperWire, 21},
             {I::Copper, 22},
             {I::ShellFossils, 22},
             {I::Ruby, 22},
             {I::WhitePearl, 22},
             {I::BlackPearl, 22},
             {I::Aquamarine, 22},
             {I::FossilizedBone, 22},
             {I::Stalactites, 22},
             {I::Bone_3, 22},
             {I::StoneBlock, 22},
             {I::EssenceGreen, 22},
             {I::MonsterEssencePlus, 22}})},
      {I::Shovel,
       {1, 2, 3, 98},
       {1, 3},
       From({I::Wood, I::Rock, I::Iron, I::Silver}, 0,
            {{I::Bone_0, 3},        {I::Bone_1, 3},         {I::Bone_2, 3},
             {I::Mithril, 3},       {I::FairyItem, 3},      {I::Ivy, 3},
             {I::Steel, 3},         {I::Copper, 3},         {I::ShellFossils, 3},
             {I::Ruby, 3},          {I::WhitePearl, 3},     {I::BlackPearl, 3},
             {I::Aquamarine, 3},    {I::FossilizedBone, 3}, {I::Stalactites, 3},
             {I::Bone_3, 3},        {I::EssenceSilver, 3},  {I::EssenceRainbow, 3},
             {I::EssenceRed, 3},    {I::EssenceBlue, 3},    {I::EssenceGreen, 3},
             {I::EssencePurple, 3}, {I::EssenceYellow, 3},  {I::EssenceGold, 3},
             {I::EssenceDeepRed, 3}})},
  };
  return tables;
}

// Counts the starts at or below the level and takes one off. For Sword, with starts 1, 30 and 40,
// level 0 gives -1, level 29 gives 0, level 30 gives 1 and level 98 gives 2.
int StageOf(const LongTable& t, int level) {
  int stage = -1;
  for (int start : t.stage_starts)
    if (level >= start) ++stage;
  return stage;
}

TEST(ManufactCondsTest, LongTablesAskOnlyForWhatCanBeHadByThen) {
  for (const LongTable& t : LongTables()) {
    SCOPED_TRACE(std::string(engine::NameOf(t.tool)));
    std::set<I> used;
    for (int level = 0; level < 99; ++level) {
      const Cells cells = CellsOf(ManufactConds::Find(t.tool, 0, level));
      // The first two rows may be shorter: Sword asks for two materials at level 0, and Shovel has
      // no row there, which CellsOf turns into an empty list.
      if (level >= 2) {
        EXPECT_EQ(cells.size(), 4u) << "level " << level;
      }
      std::set<I> in_row;
      for (const auto& [item, count] : cells) {
        // insert reports false for an item that is already in the set, which catches one material
        // filling two columns of the same row.
        EXPECT_TRUE(in_row.insert(item).second) << engine::NameOf(item) << " twice at level " << level;
        used.insert(item);
        EXPECT_GE(count, 2) << "level " << level;
        EXPECT_LE(count, 99) << "level " << level;
        const auto allowed = t.first_row.find(item);
        // An unlisted material has no first row to compare with, and the end iterator must not be
        // dereferenced on the next line.
        ASSERT_NE(allowed, t.first_row.end()) << engine::NameOf(item) << " at level " << level;
        // A lower bound only: a material listed from row 22 may make its first appearance later.
        EXPECT_GE(level, allowed->second) << engine::NameOf(item) << " asked for too early";
        // The first stage is played on the island: it asks for nothing else.
        if (StageOf(t, level) <= 0) {
          EXPECT_TRUE(kIsland.contains(item)) << engine::NameOf(item) << " at " << level;
        }
      }
    }
    // The other direction: a material listed in first_row that no level asks for fails here, so
    // the list cannot hold more than the table uses.
    std::set<I> palette;
    for (const auto& [item, row] : t.first_row) palette.insert(item);
    EXPECT_EQ(used, palette);
  }
}

// Compares counts by column, not by material, so two neighbouring rows may name different
// materials in a column as long as the number does not fall. Equal counts are allowed.
TEST(ManufactCondsTest, LongTablesRiseSmoothlyBetweenTheirFixedRows) {
  for (const LongTable& t : LongTables()) {
    SCOPED_TRACE(std::string(engine::NameOf(t.tool)));
    // Ends at 97, so that level + 1 is at most 98, the last row.
    for (int level = 1; level < 98; ++level) {
      // A new stage may start with lower counts, so steps across a border are left out along with
      // those that touch a fixed row. For Sword, 30 to 31 is skipped because 30 is fixed, while 31
      // to 32 is compared.
      if (t.fixed.contains(level) || t.fixed.contains(level + 1) || StageOf(t, level) != StageOf(t, level + 1))
        continue;
      const Cells now = CellsOf(ManufactConds::Find(t.tool, 0, level));
      const Cells next = CellsOf(ManufactConds::Find(t.tool, 0, level + 1));
      // Equal sizes keep next[column] in range in the loop below.
      ASSERT_EQ(now.size(), next.size());
      for (std::size_t column = 0; column < now.size(); ++column)
        EXPECT_LE(now[column].second, next[column].second) << "column " << column << " falls after level " << level;
    }
    // The last rows ask for the common materials by the eighty and more.
    const Cells last = CellsOf(ManufactConds::Find(t.tool, 0, 97));
    // last[0] may only be read when the row exists and has a cell.
    ASSERT_FALSE(last.empty());
    EXPECT_GE(last[0].second, 80);
  }
}

// The fixed rows already pin the tent's cost. This test gives the reason for it, so raising the
// cost in the table and in that case together still fails here.
TEST(ManufactCondsTest, TentTakesOnlyTheWoodOfTheBushesThatBringItOut) {
  // Digging out the three bushes in front of the tent's site gives one wood each; nothing more is needed.
  constexpr int kWoodFromThreeBushes = 3;
  const Cells tent = CellsOf(ManufactConds::Find(I::Tent, 0, 0));
  ASSERT_EQ(tent.size(), 1u);
  EXPECT_EQ(tent[0].first, I::Wood);
  EXPECT_LE(tent[0].second, kWoodFromThreeBushes);
}

}  // namespace
}  // namespace game
