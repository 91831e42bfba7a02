#include <memory>
#include <vector>

#include "tables/layout_rows.h"
#include "tables/props_data_tables.h"

namespace game {

namespace {

using T = PropsType;
using C = PropsCategory;
using S = PropsState;
using layout::kNobody;
using layout::Nodes;
using layout::Rule;

// One placed object of the base camp. Node ids are cells of the field grid, 32 to a row from the lower left; the
// camp's map draws the same cells. A few blocked nodes lie on rock or water beside the grid and close nothing.
struct Row {
  PKey key;
  Nodes blocked;  // closed while the object is in its category's blocking states
  Nodes prepare;  // where the hero stands to buy it
  Nodes exist;    // where a worker stands to use it, nearest first on a tie
  Dir dir;        // None: the worker turns toward it
};

// The princess comes out once the fog over her corner has lifted.
const std::vector<Rule>& Gone() {
  static const std::vector<Rule> rules = {
      {{{T::Mob, C::Ch, 21}}, S::Exist, {{T::Fog_1, C::Art, 0}}},
  };
  return rules;
}

// Nothing in the camp moves when another object comes into place.
const std::vector<Rule>& Placed() {
  static const std::vector<Rule> rules;
  return rules;
}

// Every object of the base camp that has a layout record, in the order the table is filled: the camp's people,
// the fog, the passage down, the drink, the bombs, the fairies' stands and jelly, the pots, the submarine, the
// lanterns, the anvil, the workshop and the tent.
const std::vector<Row>& BaseCampRows() {
  // clang-format off
  static const std::vector<Row> rows = {
      // key                               blocked nodes, Prepare work, Exist work, facing
      {{T::Mob, C::Ch, 17}, {336, 337, 338}, {}, {335}, Dir::None},
      {{T::Mob, C::Ch, 18}, {1480, 1481, 1482, 1512, 1513, 1514}, {}, {1483}, Dir::Left},
      {{T::Mob, C::Ch, 19}, {1414, 1415, 1446, 1447, 1479}, {}, {1416}, Dir::None},
      {{T::Mob, C::Ch, 20}, {601, 602, 603, 633, 634, 635}, {}, {600}, Dir::None},
      {{T::Mob, C::Ch, 21}, {622, 623}, {}, {620}, Dir::None},
      {{T::Mob, C::Ch, 22}, {1166, 1167, 1168}, {}, {1165, 1169}, Dir::None},
      {{T::Mob, C::Ch, 23}, {612, 613}, {}, {}, Dir::None},
      {{T::Mob, C::Ch, 24}, {1424, 1425, 1426}, {}, {1423}, Dir::None},
      {{T::Mob, C::Ch, 26}, {506, 507, 538, 539}, {}, {504}, Dir::None},
      {{T::Mob, C::Ch, 27}, {506, 507, 538, 539}, {}, {504}, Dir::None},
      {{T::Mob, C::Ch, 28}, {1274, 1306}, {}, {1272}, Dir::None},
      {{T::Fog_1, C::Art, 0}, {}, {}, {}, Dir::None},
      {{T::Fog_1, C::Art, 1}, {326, 358, 390, 422, 423, 454, 455, 486, 487, 488, 519, 520, 551, 552, 553, 554, 584, 585,
                               586, 587, 588, 280, 312, 313, 344, 345, 376, 377, 480, 408, 409, 439, 440, 441, 471, 472,
                               473, 502, 503, 504, 533, 534, 535, 564, 565, 567, 594, 595, 596, 597, 618, 619, 620, 621,
                               622, 623, 624, 625, 626, 627, 628, 629}, {}, {}, Dir::None},
      {{T::Anonymous, C::Art, 0}, {}, {}, {}, Dir::None},
      {{T::Anonymous, C::Art, 1}, {}, {}, {}, Dir::None},
      {{T::Anonymous, C::Art, 2}, {}, {}, {}, Dir::None},
      {{T::Anonymous, C::Art, 3}, {1553, 1585}, {}, {}, Dir::None},
      {{T::Anonymous, C::Art, 4}, {1519, 1520, 1521, 1522, 1523, 1553, 1558}, {}, {}, Dir::None},
      {{T::Dangeon_Exit, C::Spot, 0}, {}, {}, {1585}, Dir::None},
      {{T::RecoveryDrinkServer, C::Art, 0}, {592, 593, 624, 625}, {}, {}, Dir::None},
      {{T::RecoveryDrink, C::Reuse, 0}, {}, {}, {627}, Dir::Left},
      {{T::Bomb, C::Obstacle, 0}, {620, 621}, {}, {619}, Dir::Right},
      {{T::Bomb, C::Obstacle, 1}, {634, 635}, {}, {633}, Dir::Right},
      {{T::Bomb, C::Obstacle, 2}, {777}, {}, {776}, Dir::Right},
      {{T::Bomb, C::Obstacle, 3}, {1065}, {}, {1064}, Dir::Right},
      {{T::Bomb, C::Obstacle, 4}, {1169, 1170}, {}, {1167}, Dir::Right},
      {{T::Bomb, C::Obstacle, 5}, {1272, 1273}, {}, {1271}, Dir::Right},
      {{T::FairyStand, C::Art, 3}, {1485, 1486, 1517, 1518, 1519, 1520}, {}, {}, Dir::None},
      {{T::FairyStand, C::Art, 4}, {1492, 1493, 1522, 1523, 1524, 1525}, {}, {}, Dir::None},
      {{T::FairyItem, C::Reuse, 3}, {}, {}, {1487}, Dir::Left},
      {{T::FairyItem, C::Reuse, 4}, {}, {}, {1491}, Dir::Right},
      {{T::AlchemyMachine, C::Spot, 0}, {453, 454, 485, 486, 516, 517, 518}, {487}, {487}, Dir::Left},
      {{T::AlchemyMachine, C::Spot, 1}, {358, 359, 389, 390, 391, 421, 422, 423}, {392}, {392}, Dir::Left},
      {{T::AlchemyMachine, C::Spot, 2}, {265, 295, 296, 297, 298, 326, 327, 328, 329}, {299}, {299}, Dir::Left},
      {{T::AlchemyMachine, C::Spot, 3}, {676, 677, 708, 709, 741, 773}, {711}, {711}, Dir::Left},
      {{T::AlchemyMachine, C::Spot, 4}, {838, 839, 870, 871}, {840}, {840}, Dir::Left},
      {{T::AlchemyMachine, C::Spot, 5}, {934, 935, 966, 967, 988, 999}, {968}, {968}, Dir::Left},
      {{T::Submarine, C::Spot, 0}, {}, {}, {841}, Dir::Right},
      {{T::Lamp_1, C::Art, 0}, {411, 443}, {}, {}, Dir::None},
      {{T::Lamp_1, C::Art, 1}, {1274, 1306}, {}, {}, Dir::None},
      {{T::Lamp_1, C::Art, 2}, {}, {}, {}, Dir::None},
      {{T::Lamp_1, C::Art, 3}, {358, 390}, {}, {}, Dir::None},
      {{T::Anvil_1, C::Spot, 0}, {406, 407, 408, 409, 438, 439, 440, 441}, {}, {404}, Dir::Right},
      {{T::WaterBath_1, C::Art, 0}, {278, 279, 280, 310, 311, 312}, {}, {}, Dir::None},
      {{T::Barrel_1, C::Art, 0}, {281, 282, 313, 314}, {}, {}, Dir::None},
      {{T::Furnace_1, C::Art, 0}, {345, 346, 377, 378}, {}, {}, Dir::None},
      {{T::Tent_3, C::Spot, 0}, {1431, 1434, 1435, 1463, 1464, 1465, 1466, 1467, 1495, 1496, 1497, 1498}, {}, {1432}, Dir::None},
  };
  // clang-format on
  return rows;
}

}  // namespace

PropsData::MetaMap BuildMetaDataBasecampField0() {
  PropsData::MetaMap map;
  for (const Row& row : BaseCampRows()) {
    map.Add(row.key, std::make_shared<const PropsMeta>(layout::MakeMeta(row.key, row.blocked, row.prepare, row.exist,
                                                                        row.dir, kNobody, Placed(), Gone())));
  }
  return map;
}

}  // namespace game
