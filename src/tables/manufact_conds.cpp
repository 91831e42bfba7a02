/*
 * Builds the material costs of everything that can be made or improved and answers lookups by
 * item, attribute and level. Small functions write the costs as literal rows, BuildManufactTable
 * turns them into tables, and the constructor stores those as members. CondMap then maps each item
 * and attribute to the address of its table, so the tables must exist before the map is filled and
 * must not move afterwards. Get holds the one shared instance, and Find reads through it.
 */
#include "tables/manufact_conds.h"

#include "tables/manufact_cond_build.h"

namespace game {
namespace {

using I = ItemType;
using Table = ManufactConds::Table;

// The outer braces hold the rows, the next the cells of one row, the innermost a material and its
// count. A single row means that only level 0 has a cost.
Table Tent() { return BuildManufactTable({{{I::Wood, 3}}}); }
Table Anvil() { return BuildManufactTable({{{I::Wood, 20}, {I::Rock, 15}, {I::Iron, 3}}}); }
Table FenceWood() { return BuildManufactTable({{{I::Wood, 20}, {I::Rock, 5}}}); }
Table FenceIron(int id) {
  // clang-format off
  switch (id) {
    case 0:  return BuildManufactTable({{{I::Wood, 30}, {I::Rock, 20}, {I::Iron, 5}}});
    case 1:  return BuildManufactTable({{{I::Wood, 30}, {I::Rock, 30}, {I::Iron, 10}}});
    // Reached by id 2, and by any other id without a case of its own.
    default: return BuildManufactTable({{{I::Wood, 30}, {I::Rock, 30}, {I::Iron, 15}, {I::Silver, 5}}});
  }
  // clang-format on
}
Table TentUnderground() { return BuildManufactTable({{{I::Ivy, 3}}}); }

// Bridges come in pairs that cost the same: 0 and 1, 2 and 3, and so on.
Table BridgeUnderground(int id) {
  // clang-format off
  switch (id / 2) {
    // The integer division makes the pairs: ids 4 and 5 both give 2 and share that cost.
    case 0:  return BuildManufactTable({{{I::Wood, 10}, {I::Iron, 10},    {I::Silver, 10}, {I::Ivy, 3}}});
    case 1:  return BuildManufactTable({{{I::Wood, 15}, {I::Iron, 15},    {I::Silver, 10}, {I::Ivy, 10}}});
    case 2:  return BuildManufactTable({{{I::Wood, 20}, {I::Iron, 20},    {I::Ivy, 15},    {I::FairyItem, 12}}});
    case 3:  return BuildManufactTable({{{I::Wood, 25}, {I::Silver, 25},  {I::Ivy, 20},    {I::FairyItem, 12}}});
    // Ids from 8 up all land here.
    default: return BuildManufactTable({{{I::Wood, 30}, {I::Mithril, 20}, {I::Ivy, 30},    {I::FairyItem, 20}}});
  }
  // clang-format on
}

Table LampUnderground(int id) {
  // clang-format off
  switch (id) {
    case 0:  return BuildManufactTable({{{I::Wood, 10}, {I::Ivy, 10}}});
    case 1:  return BuildManufactTable({{{I::Wood, 12}, {I::Ivy, 10},     {I::FairyItem, 3}}});
    case 2:  return BuildManufactTable({{{I::Wood, 15}, {I::Rock, 20},    {I::Ivy, 15}, {I::FairyItem, 6}}});
    case 3:  return BuildManufactTable({{{I::Wood, 20}, {I::Iron, 20},    {I::Ivy, 15}, {I::FairyItem, 10}}});
    case 4:  return BuildManufactTable({{{I::Wood, 25}, {I::Silver, 20},  {I::Ivy, 15}, {I::FairyItem, 12}}});
    case 5:  return BuildManufactTable({{{I::Wood, 30}, {I::Bone_0, 30},  {I::Ivy, 20}, {I::FairyItem, 15}}});
    case 6:  return BuildManufactTable({{{I::Wood, 35}, {I::Bone_1, 30},  {I::Ivy, 20}, {I::FairyItem, 20}}});
    case 7:  return BuildManufactTable({{{I::Wood, 40}, {I::Bone_2, 30},  {I::Ivy, 25}, {I::FairyItem, 25}}});
    default: return BuildManufactTable({{{I::Wood, 40}, {I::Mithril, 30}, {I::Ivy, 30}, {I::FairyItem, 30}}});
  }
  // clang-format on
}

Table BridgeDangeon(int id) {
  // clang-format off
  switch (id) {
    case 0:  return BuildManufactTable({{{I::Wood, 50}, {I::Ivy, 50}, {I::Iron, 40},       {I::Copper, 20}}});
    case 1:  return BuildManufactTable({{{I::Wood, 50}, {I::Ivy, 50}, {I::Silver, 40},     {I::Ruby, 20}}});
    case 2:  return BuildManufactTable({{{I::Wood, 50}, {I::Ivy, 50}, {I::Mithril, 40},    {I::ShellFossils, 20}}});
    case 3:  return BuildManufactTable({{{I::Wood, 50}, {I::Ivy, 50}, {I::Bone_1, 40},     {I::Aquamarine, 10}}});
    case 4:  return BuildManufactTable({{{I::Wood, 50}, {I::Ivy, 50}, {I::Bone_3, 30},     {I::FossilizedBone, 10}}});
    default: return BuildManufactTable({{{I::Wood, 50}, {I::Ivy, 50}, {I::WhitePearl, 20}, {I::BlackPearl, 20}}});
  }
  // clang-format on
}

Table LaboElevator(int id) {
  // clang-format off
  switch (id) {
    case 0:  return BuildManufactTable({{{I::Wood, 40},   {I::Rock, 40},   {I::Iron, 20},   {I::Silver, 20}}});
    case 1:  return BuildManufactTable({{{I::Wood, 50},   {I::Iron, 30},   {I::Silver, 30}, {I::Bone_0, 20}}});
    case 2:  return BuildManufactTable({{{I::Iron, 40},   {I::Silver, 40}, {I::Bone_0, 25}, {I::Bone_1, 20}}});
    default: return BuildManufactTable({{{I::Bone_0, 30}, {I::Bone_1, 30}, {I::Bone_2, 15}, {I::Mithril, 10}}});
  }
  // clang-format on
}

// Calls the builder with 0 to N - 1 and keeps each result at the index equal to its id. The
// constructor passes the same constant as N that bounds its loop over the array.
template <std::size_t N>
std::array<Table, N> Each(Table (*build)(int)) {
  std::array<Table, N> tables;
  for (std::size_t i = 0; i < N; ++i) tables[i] = build(static_cast<int>(i));
  return tables;
}

}  // namespace

Table BuildManufactTable(std::initializer_list<std::initializer_list<ManufactCondCell>> rows) {
  Table table;
  table.reserve(rows.size());
  for (const auto& cells : rows) {
    if (cells.size() == 0) {
      // An empty row still takes a slot, because Find indexes by level; skipping it would shift
      // every later level down by one.
      table.emplace_back(std::nullopt);
      continue;
    }
    ManufactConds::Row row;
    row.reserve(cells.size());
    // The cells of an initializer list are const, so each material and count is copied into a new
    // entry, whose last two values start at zero.
    for (const auto& [type, count] : cells) row.emplace_back(type, count, 0, 0);
    table.emplace_back(std::move(row));
  }
  return table;
}

ManufactConds::ManufactConds()
    : CondTent(Tent()),
      CondAnvil(Anvil()),
      CondAxe(BuildCondAxe()),
      CondPickAxe(BuildCondPickAxe()),
      CondShovel(BuildCondShovel()),
      CondBoots(BuildCondBoots()),
      CondSword(BuildCondSword()),
      CondFenceWood_0(FenceWood()),
      CondFenceWood_1(FenceWood()),
      CondFenceIron_0(FenceIron(0)),
      CondFenceIron_1(FenceIron(1)),
      CondFenceIron_2(FenceIron(2)),
      CondTentUnderground(TentUnderground()),
      CondBridgeUnderground(Each<kIslandBridges>(&BridgeUnderground)),
      CondLampUnderground(Each<kLamps>(&LampUnderground)),
      CondProtection(BuildCondProtection()),
      CondBridgeDangeon(Each<kDangeonBridges>(&BridgeDangeon)),
      CondLaboElevator(Each<kElevators>(&LaboElevator)) {
  // The map holds pointers to this object's own members, so a copy of the map would still point
  // into this instance.
  CondMap.Add(PKey(I::Tent, 0), &CondTent);
  CondMap.Add(PKey(I::Anvil, 0), &CondAnvil);
  CondMap.Add(PKey(I::Sword, 0), &CondSword);
  CondMap.Add(PKey(I::Axe, 0), &CondAxe);
  CondMap.Add(PKey(I::Pickaxe, 0), &CondPickAxe);
  CondMap.Add(PKey(I::Shovel, 0), &CondShovel);
  CondMap.Add(PKey(I::FenceWood, 0), &CondFenceWood_0);
  // Both wooden fences cost the same but have a table each, so one can change without the other.
  CondMap.Add(PKey(I::FenceWood, 1), &CondFenceWood_1);
  CondMap.Add(PKey(I::FenceIron, 0), &CondFenceIron_0);
  CondMap.Add(PKey(I::FenceIron, 1), &CondFenceIron_1);
  CondMap.Add(PKey(I::FenceIron, 2), &CondFenceIron_2);
  CondMap.Add(PKey(I::Boots, 0), &CondBoots);
  CondMap.Add(PKey(I::Tent_underground, 0), &CondTentUnderground);
  for (int i = 0; i < kIslandBridges; ++i) CondMap.Add(PKey(I::Bridge, i), &CondBridgeUnderground[i]);
  for (int i = 0; i < kLamps; ++i) CondMap.Add(PKey(I::Lamp, i), &CondLampUnderground[i]);
  CondMap.Add(PKey(I::Protection, 0), &CondProtection);
  // The dungeon's bridges follow the underground's in the attribute.
  for (int i = 0; i < kDangeonBridges; ++i) CondMap.Add(PKey(I::Bridge, kIslandBridges + i), &CondBridgeDangeon[i]);
  // An attribute is the index into its array here, whereas bridges of the dungeon are offset by
  // kIslandBridges: BridgeDangeon(1) is found under kIslandBridges + 1.
  for (int i = 0; i < kElevators; ++i) CondMap.Add(PKey(I::Elevator, i), &CondLaboElevator[i]);
}

const ManufactConds& ManufactConds::Get() {
  // Built on the first call and kept until the program ends, which keeps the pointers from Find
  // valid. The constructor must not call Get or Find, as that would re-enter this initialization.
  static const ManufactConds tables;
  return tables;
}

const ManufactConds::Row* ManufactConds::Find(ItemType item, int attr, int level) {
  // The map's values are pointers themselves, so a hit is a pointer to a pointer and needs two
  // dereferences.
  const Table* const* table = Get().CondMap.Find(PKey(item, attr));
  // The null test has to come first, since the size is read through the table. Negative levels are
  // turned away before the cast to an unsigned index below.
  if (!table || level < 0 || level >= static_cast<int>((*table)->size())) return nullptr;
  const std::optional<Row>& row = (**table)[static_cast<std::size_t>(level)];
  // A slot without a value gives null just like an unknown key or a level past the end, so callers
  // can't tell these apart: Boots at level 0 and at level 10 both give null.
  return row ? &*row : nullptr;
}

}  // namespace game
