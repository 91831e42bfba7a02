#pragma once

#include <initializer_list>
#include <utility>

#include "tables/manufact_conds.h"

namespace game {

// The tables are written as rows of (material, count) pairs; an empty row is a step no station offers.
using ManufactCondCell = std::pair<ItemType, int>;
ManufactConds::Table BuildManufactTable(std::initializer_list<std::initializer_list<ManufactCondCell>> rows);

ManufactConds::Table BuildCondAxe();
ManufactConds::Table BuildCondPickAxe();
ManufactConds::Table BuildCondShovel();
ManufactConds::Table BuildCondBoots();
ManufactConds::Table BuildCondSword();
ManufactConds::Table BuildCondProtection();

}  // namespace game
