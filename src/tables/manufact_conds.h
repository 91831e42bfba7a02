#pragma once

#include <array>
#include <optional>
#include <vector>

#include "savedata/item.h"
#include "savedata/pkey.h"
#include "tables/ordered_map.h"

namespace game {

/// What it costs in materials to make an item at a station and to raise a tool by one level at the anvil. A
/// table is indexed by the level the item has now: row 0 makes the item, row L raises a tool from L to L + 1.
/// `CondMap` answers the table of an (item, attribute) pair; the attribute tells apart the stations that make the
/// same item (fences, bridges, lamps, elevators). Built once on first use and never changed.
struct ManufactConds {
  /// The materials of one step, top row first: up to four (type, count) records, no type twice.
  using Row = std::vector<Data::Item>;
  /// Rows by level; a tool no station makes has no row 0.
  using Table = std::vector<std::optional<Row>>;
  using Map = OrderedMap<PKey, const Table*, PKeyHash>;

  static constexpr int kIslandBridges = 10;
  static constexpr int kLamps = 9;
  static constexpr int kDangeonBridges = 6;
  static constexpr int kElevators = 4;

  static const ManufactConds& Get();
  /// The row of (item, attr) at `level`; null when the pair has no table or the table no such row.
  static const Row* Find(ItemType item, int attr, int level);

  Table CondTent;
  Table CondAnvil;
  Table CondAxe;
  Table CondPickAxe;
  Table CondShovel;
  Table CondBoots;
  Table CondSword;
  Table CondFenceWood_0;
  Table CondFenceWood_1;
  Table CondFenceIron_0;
  Table CondFenceIron_1;
  Table CondFenceIron_2;
  Table CondTentUnderground;
  std::array<Table, kIslandBridges> CondBridgeUnderground;
  std::array<Table, kLamps> CondLampUnderground;
  Table CondProtection;
  std::array<Table, kDangeonBridges> CondBridgeDangeon;
  std::array<Table, kElevators> CondLaboElevator;
  /// Filled last, once every table above stands.
  Map CondMap;

 private:
  ManufactConds();
};

}  // namespace game
