/*
 * Describes the underground field as data and turns it into a map of records found by key. Each
 * row gives an object's cells, and two rule lists say which objects change state once others are
 * gone or in place. Rows and rules are tied by key alone: the builder hands each row, with both
 * whole lists, to layout::MakeMeta. Progress can pass from one list to the other: breaking
 * Prison_0 0 brings FairyStand 0 out through Gone, and that stand brings FairyItem 0 out through
 * Placed. Rows and rules are built on first use, so the builder needs no earlier setup call.
 */
#include <memory>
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

// One placed object of the underground field. Node ids are cells of the field grid, 32 to a row from the lower
// left; the map draws the same cells. No object here sets a facing: the worker always turns toward it.
struct Row {
  // Type, category and number together name the object, and each key stands in one row. The number
  // counts within a type and category: Ivy_0 Obstacle 0 closes 184 and 185, while Ivy_0 Reuse 0 is
  // another plant that closes 348 and 349. Numbers need not start at zero, as Mob begins at 8 and
  // Stair is 7. The rules in Gone and Placed repeat these keys by hand and the compiler does not
  // compare them, so a renumbered object has to be changed in its row and in each rule that names
  // it, whether as target or as condition.
  PKey key;
  // An id is row * 32 + column, so one step right adds 1 and one step up adds 32. For Tent_2, 211
  // is 6 * 32 + 19, and its twelve cells are columns 19 to 22 of rows 6 to 8. Objects may claim
  // the same cells: GateKeeper 0, FallRock Obstacle 2 and DefensiveWall_0 3 list the same six, so
  // the removal of one does not prove them free. An empty list closes nothing. The bridges have
  // one, since the way across is held shut by the Anonymous rows on their span and opens when a
  // rule removes those.
  Nodes blocked;  // closed while the object is in its category's blocking states
  // Filled only for Tent_2 and the bridges, which are also the only keys that a rule puts into
  // Prepare. Cell and rule belong together. Bridge_0 0 is built from 268, a cell under Ivy_0
  // Obstacle 3, which is one of the ivies its rule names. Bridge_0 1 is built from 266, inside
  // Anonymous 1, and the finished Bridge_0 0 both removes that dead end and makes Bridge_0 1
  // buildable. The later pairs follow the same pattern, the second half's cell lying in the dead
  // end that the first half removes, so a moved cell must be checked against both rows.
  Nodes prepare;  // where the hero stands to build it
  // Empty for objects nobody works on in Exist, such as the lamps and the mist. The cells also set
  // an order of work that no rule states: Ivy_0 Obstacle 8 is cut from 657, which DefensiveWall_0
  // 0 covers, and Ivy_0 Obstacle 6 from 690, which Ivy_0 Obstacle 8 covers, so the wall goes
  // first, then ivy 8, then ivy 6. Two cells offer two sides: FallRock Obstacle 0 is reached from
  // 714 below or 810 above, while DefensiveWall_0 1 on the same cells lists just 714. Before
  // changing a cell, look for it in the blocked lists of other rows.
  Nodes exist;    // where a worker stands to use, cut or break it, nearest first on a tie
  layout::Crossing crossing;
};

// The cave's progression when things are gone: cut ivy and broken stones make the bridges buildable, broken
// prisons let the fairies out and open the dead ends behind them, broken walls and the fallen gatekeeper light
// the way on.
const std::vector<Rule>& Gone() {
  // clang-format off
  static const std::vector<Rule> rules = {
      {{{T::Tent_2, C::Spot, 0}},
       S::Prepare, {{T::Ivy_0, C::Obstacle, 0}, {T::Ivy_0, C::Obstacle, 1}, {T::Ivy_0, C::Obstacle, 2}, {T::Ivy_0, C::Obstacle, 27}, {T::Ivy_0, C::Obstacle, 28}}},
      {{{T::Bridge_0, C::Path, 0}},
       S::Prepare, {{T::Ivy_0, C::Obstacle, 3}, {T::Ivy_0, C::Obstacle, 4}, {T::Ivy_0, C::Obstacle, 5}}},
      {{{T::Bridge_0, C::Path, 2}},
       S::Prepare, {{T::Ivy_0, C::Obstacle, 6}, {T::Ivy_0, C::Obstacle, 7}, {T::Ivy_0, C::Obstacle, 8}}},
      {{{T::Bridge_0, C::Path, 4}},
       S::Prepare, {{T::Ivy_0, C::Obstacle, 9}, {T::Ivy_0, C::Obstacle, 10}, {T::Ivy_0, C::Obstacle, 11}}},
      {{{T::Bridge_0, C::Path, 6}},
       S::Prepare, {{T::UnderGroundRock, C::Obstacle, 8}, {T::UnderGroundRock, C::Obstacle, 9}, {T::UnderGroundRock, C::Obstacle, 10}}},
      {{{T::Bridge_0, C::Path, 8}},
       S::Prepare, {{T::Ivy_0, C::Obstacle, 15}, {T::Ivy_0, C::Obstacle, 16}, {T::Ivy_0, C::Obstacle, 17}, {T::Ivy_0, C::Obstacle, 34}, {T::Ivy_0, C::Obstacle, 35}}},
      {{{T::FairyStand, C::Art, 0}},
       S::Exist, {{T::Prison_0, C::Obstacle, 0}}},
      {{{T::FairyStand, C::Art, 1}, {T::Fog_0, C::Art, 5}, {T::Lamp_0, C::Art, 12}},
       S::Exist, {{T::Prison_0, C::Obstacle, 1}}},
      {{{T::Anonymous, C::Obstacle, 3}},
       S::NotExist, {{T::Prison_0, C::Obstacle, 1}}},
      {{{T::Fog_0, C::Art, 8}, {T::Lamp_0, C::Art, 13}},
       S::Exist, {{T::Prison_0, C::Obstacle, 2}}},
      {{{T::Anonymous, C::Obstacle, 6}},
       S::NotExist, {{T::Prison_0, C::Obstacle, 2}}},
      {{{T::FairyStand, C::Art, 2}, {T::Fog_0, C::Art, 11}, {T::Lamp_0, C::Art, 14}},
       S::Exist, {{T::Prison_0, C::Obstacle, 3}}},
      {{{T::Anonymous, C::Obstacle, 9}},
       S::NotExist, {{T::Prison_0, C::Obstacle, 3}}},
      {{{T::Fog_0, C::Art, 3}, {T::Lamp_0, C::Art, 7}},
       S::Exist, {{T::DefensiveWall_0, C::Obstacle, 0}}},
      {{{T::Fog_0, C::Art, 6}, {T::Lamp_0, C::Art, 8}},
       S::Exist, {{T::DefensiveWall_0, C::Obstacle, 1}}},
      {{{T::Fog_0, C::Art, 9}, {T::Lamp_0, C::Art, 9}},
       S::Exist, {{T::DefensiveWall_0, C::Obstacle, 2}}},
      {{{T::Labo, C::Spot, 1}, {T::Ivy_0, C::Reuse, 6}, {T::Fog_0, C::Art, 12}, {T::Lamp_0, C::Art, 10}, {T::Lamp_0, C::Art, 11}},
       S::Exist, {{T::GateKeeper, C::Enemy, 0}}},
  };
  // clang-format on
  return rules;
}

// The progression when things are in place: each finished bridge half makes the next one buildable or brings out
// the prison, the lamp, the fairies and the ivy on the far side, and takes away the dead end it spans; the tent
// lights the camp and opens its west side; a fairy's stand brings her jelly.
const std::vector<Rule>& Placed() {
  // clang-format off
  static const std::vector<Rule> rules = {
      {{{T::Bridge_0, C::Path, 1}},
       S::Prepare, {{T::Bridge_0, C::Path, 0}}},
      {{{T::Anonymous, C::Obstacle, 1}},
       S::NotExist, {{T::Bridge_0, C::Path, 0}}},
      {{{T::Ivy_0, C::Reuse, 1}, {T::Prison_0, C::Obstacle, 0}, {T::Fog_0, C::Art, 2}, {T::Mob, C::Ch, 8}, {T::Mob, C::Ch, 9}, {T::Lamp_0, C::Art, 0}},
       S::Exist, {{T::Bridge_0, C::Path, 1}}},
      {{{T::Anonymous, C::Obstacle, 2}},
       S::NotExist, {{T::Bridge_0, C::Path, 1}}},
      {{{T::Bridge_0, C::Path, 3}},
       S::Prepare, {{T::Bridge_0, C::Path, 2}}},
      {{{T::Anonymous, C::Obstacle, 4}},
       S::NotExist, {{T::Bridge_0, C::Path, 2}}},
      {{{T::Ivy_0, C::Reuse, 2}, {T::Ivy_0, C::Reuse, 3}, {T::Ivy_0, C::Reuse, 7}, {T::Prison_0, C::Obstacle, 1}, {T::Fog_0, C::Art, 4}, {T::Mob, C::Ch, 10}, {T::Mob, C::Ch, 11}, {T::Lamp_0, C::Art, 1}},
       S::Exist, {{T::Bridge_0, C::Path, 3}}},
      {{{T::Anonymous, C::Obstacle, 5}},
       S::NotExist, {{T::Bridge_0, C::Path, 3}}},
      {{{T::Bridge_0, C::Path, 5}},
       S::Prepare, {{T::Bridge_0, C::Path, 4}}},
      {{{T::Anonymous, C::Obstacle, 7}},
       S::NotExist, {{T::Bridge_0, C::Path, 4}}},
      {{{T::Ivy_0, C::Reuse, 4}, {T::Prison_0, C::Obstacle, 2}, {T::Fog_0, C::Art, 7}, {T::Mob, C::Ch, 12}, {T::Mob, C::Ch, 13}, {T::Lamp_0, C::Art, 2}},
       S::Exist, {{T::Bridge_0, C::Path, 5}}},
      {{{T::Anonymous, C::Obstacle, 8}},
       S::NotExist, {{T::Bridge_0, C::Path, 5}}},
      {{{T::Bridge_0, C::Path, 7}},
       S::Prepare, {{T::Bridge_0, C::Path, 6}}},
      {{{T::Anonymous, C::Obstacle, 10}},
       S::NotExist, {{T::Bridge_0, C::Path, 6}}},
      {{{T::Ivy_0, C::Reuse, 5}, {T::Prison_0, C::Obstacle, 3}, {T::Fog_0, C::Art, 10}, {T::Mob, C::Ch, 14}, {T::Mob, C::Ch, 15}, {T::Lamp_0, C::Art, 3}},
       S::Exist, {{T::Bridge_0, C::Path, 7}}},
      {{{T::Anonymous, C::Obstacle, 11}},
       S::NotExist, {{T::Bridge_0, C::Path, 7}}},
      {{{T::Bridge_0, C::Path, 9}},
       S::Prepare, {{T::Bridge_0, C::Path, 8}}},
      {{{T::Anonymous, C::Obstacle, 12}},
       S::NotExist, {{T::Bridge_0, C::Path, 8}}},
      {{{T::Prison_0, C::Obstacle, 4}, {T::Mob, C::Ch, 16}, {T::Lamp_0, C::Art, 4}},
       S::Exist, {{T::Bridge_0, C::Path, 9}}},
      {{{T::Fog_0, C::Art, 13}, {T::Anonymous, C::Obstacle, 13}},
       S::NotExist, {{T::Bridge_0, C::Path, 9}}},
      {{{T::Fog_0, C::Art, 1}, {T::Lamp_0, C::Art, 6}},
       S::Exist, {{T::Tent_2, C::Spot, 0}}},
      {{{T::Anonymous, C::Obstacle, 0}},
       S::NotExist, {{T::Tent_2, C::Spot, 0}}},
      {{{T::FairyItem, C::Reuse, 0}},
       S::Exist, {{T::FairyStand, C::Art, 0}}},
      {{{T::FairyItem, C::Reuse, 1}},
       S::Exist, {{T::FairyStand, C::Art, 1}}},
      {{{T::FairyItem, C::Reuse, 2}},
       S::Exist, {{T::FairyStand, C::Art, 2}}},
  };
  // clang-format on
  return rules;
}

// Every object of the underground field that has a layout record, in the order the table is filled: the
// camp, the laboratory's way in, the fairies' jelly and stands, the gatekeeper, the stones, the falling rocks,
// the ivy, the prisons, the mist, the walls, the story characters, the bridges, the dead ends, the lamps and
// the stair the hero comes down.
const std::vector<Row>& UndergroundRows() {
  // clang-format off
  static const std::vector<Row> rows = {
      // key                                  blocked nodes, Prepare work, Exist work, who else crosses
      {{T::Tent_2, C::Spot, 0}, {211, 212, 213, 214, 243, 244, 245, 246, 275, 276, 277, 278}, {215}, {180, 181}, kNobody},
      {{T::Labo, C::Spot, 1}, {1412, 1413, 1444, 1445}, {}, {}, kEnemies},
      {{T::FairyItem, C::Reuse, 0}, {}, {}, {260}, kNobody},
      {{T::FairyItem, C::Reuse, 1}, {}, {}, {763}, kNobody},
      {{T::FairyItem, C::Reuse, 2}, {}, {}, {1371}, kNobody},
      {{T::FairyStand, C::Art, 0}, {258, 259, 290, 291}, {}, {}, kNobody},
      {{T::FairyStand, C::Art, 1}, {732, 733, 734, 764, 765, 766, 796, 797, 798}, {}, {}, kNobody},
      {{T::FairyStand, C::Art, 2}, {1340, 1341, 1342, 1372, 1373, 1374}, {}, {}, kNobody},
      {{T::GateKeeper, C::Enemy, 0}, {1321, 1322, 1323, 1353, 1354, 1355}, {}, {}, kEnemies},
      {{T::UnderGroundRock, C::Obstacle, 0}, {517, 518}, {}, {516}, kEnemies},
      {{T::UnderGroundRock, C::Obstacle, 1}, {519}, {}, {520}, kEnemies},
      {{T::UnderGroundRock, C::Obstacle, 2}, {521, 522}, {}, {553}, kEnemies},
      {{T::UnderGroundRock, C::Obstacle, 3}, {523, 524, 525}, {}, {555}, kEnemies},
      {{T::UnderGroundRock, C::Obstacle, 4}, {805, 806, 807, 808}, {}, {804}, kEnemies},
      {{T::UnderGroundRock, C::Obstacle, 5}, {814, 815}, {}, {846}, kEnemies},
      {{T::UnderGroundRock, C::Obstacle, 6}, {933, 934}, {}, {901}, kEnemies},
      {{T::UnderGroundRock, C::Obstacle, 7}, {935, 936}, {}, {903}, kEnemies},
      {{T::UnderGroundRock, C::Obstacle, 8}, {1266, 1298, 1235, 1234}, {}, {1202}, kEnemies},
      {{T::UnderGroundRock, C::Obstacle, 9}, {1394, 1426, 1457, 1458}, {}, {1490}, kEnemies},
      {{T::UnderGroundRock, C::Obstacle, 10}, {1330, 1362}, {}, {1298}, kEnemies},
      {{T::UnderGroundRock, C::Obstacle, 11}, {1029, 1030}, {}, {1061}, kEnemies},
      {{T::UnderGroundRock, C::Obstacle, 12}, {1031, 1032}, {}, {1063}, kEnemies},
      {{T::UnderGroundRock, C::Obstacle, 13}, {1038, 1039, 1040}, {}, {1072}, kEnemies},
      {{T::UnderGroundRock, C::Obstacle, 14}, {1104, 1136, 1168}, {}, {1135}, kEnemies},
      {{T::UnderGroundRock, C::Obstacle, 15}, {1221, 1222, 1223, 1224}, {}, {1189}, kEnemies},
      {{T::UnderGroundRock, C::Obstacle, 16}, {1317, 1318}, {}, {1349}, kEnemies},
      {{T::UnderGroundRock, C::Obstacle, 17}, {1326, 1358}, {}, {1327}, kEnemies},
      {{T::UnderGroundRock, C::Obstacle, 18}, {1544, 1545, 1546}, {}, {1512}, kEnemies},
      {{T::UnderGroundRock, C::Obstacle, 19}, {1547, 1548}, {}, {1515}, kEnemies},
      {{T::UnderGroundRock, C::Obstacle, 20}, {985, 986}, {}, {984}, kEnemies},
      {{T::UnderGroundRock, C::Obstacle, 21}, {526, 527}, {}, {495}, kEnemies},
      {{T::UnderGroundRock, C::Obstacle, 22}, {939, 940, 941, 942}, {}, {907}, kEnemies},
      {{T::FallRock, C::Obstacle, 0}, {745, 746, 747, 777, 778, 779}, {}, {714, 810}, kEnemies},
      {{T::FallRock, C::Obstacle, 1}, {970, 971, 1002, 1003}, {}, {938, 1034}, kEnemies},
      {{T::FallRock, C::Obstacle, 2}, {1321, 1322, 1323, 1353, 1354, 1355}, {}, {1290, 1386}, kEnemies},
      {{T::FallRock, C::Art, 0}, {431, 432, 463, 464}, {}, {}, kNobody},
      {{T::Ivy_0, C::Obstacle, 0}, {184, 185}, {}, {216}, kEnemies},
      {{T::Ivy_0, C::Obstacle, 1}, {307, 339}, {}, {308}, kEnemies},
      {{T::Ivy_0, C::Obstacle, 2}, {309, 310}, {}, {311}, kEnemies},
      {{T::Ivy_0, C::Obstacle, 3}, {236, 237, 268, 269}, {}, {238}, kEnemies},
      {{T::Ivy_0, C::Obstacle, 4}, {300, 301, 332, 333}, {}, {302}, kEnemies},
      {{T::Ivy_0, C::Obstacle, 5}, {172, 173, 204, 205}, {}, {174}, kEnemies},
      {{T::Ivy_0, C::Obstacle, 6}, {785, 786, 817, 818, 849, 850, 753, 721, 722}, {}, {690}, kEnemies},
      {{T::Ivy_0, C::Obstacle, 7}, {627, 628, 659, 660}, {}, {626}, kEnemies},
      {{T::Ivy_0, C::Obstacle, 8}, {629, 630, 661, 662, 658, 690}, {}, {657}, kEnemies},
      {{T::Ivy_0, C::Obstacle, 9}, {978, 1010, 945, 946, 944}, {}, {912}, kEnemies},
      {{T::Ivy_0, C::Obstacle, 10}, {1074, 1106, 1138, 1171}, {}, {1042}, kEnemies},
      {{T::Ivy_0, C::Obstacle, 11}, {1171, 1172, 1173, 1203, 1204, 1205, 1206}, {}, {1170}, kEnemies},
      {{T::Ivy_0, C::Obstacle, 12}, {645, 677, 678, 679, 680}, {}, {613}, kEnemies},
      {{T::Ivy_0, C::Obstacle, 13}, {517, 518, 519, 549, 550, 581}, {}, {548}, kEnemies},
      {{T::Ivy_0, C::Obstacle, 14}, {517, 518, 519, 549}, {}, {551}, kEnemies},
      {{T::Ivy_0, C::Obstacle, 15}, {1486, 1518}, {}, {1485}, kEnemies},
      {{T::Ivy_0, C::Obstacle, 16}, {1516, 1517}, {}, {1484}, kEnemies},
      {{T::Ivy_0, C::Obstacle, 17}, {1390, 1422}, {}, {1389}, kEnemies},
      {{T::Ivy_0, C::Obstacle, 18}, {805, 806, 807, 808, 837, 838}, {}, {836}, kEnemies},
      {{T::Ivy_0, C::Obstacle, 19}, {805, 806, 807, 808, 837, 838}, {}, {869}, kEnemies},
      {{T::Ivy_0, C::Obstacle, 20}, {805, 806, 807, 837}, {}, {839}, kEnemies},
      {{T::Ivy_0, C::Obstacle, 21}, {805, 806, 807, 808}, {}, {804}, kEnemies},
      {{T::Ivy_0, C::Obstacle, 22}, {805, 806, 807, 838}, {}, {870}, kEnemies},
      {{T::Ivy_0, C::Obstacle, 23}, {559, 591}, {}, {590}, kEnemies},
      {{T::Ivy_0, C::Obstacle, 24}, {1029, 1030, 1031, 1062}, {}, {1094}, kEnemies},
      {{T::Ivy_0, C::Obstacle, 25}, {1030, 1031, 1032, 1033}, {}, {1064}, kEnemies},
      {{T::Ivy_0, C::Obstacle, 26}, {1200, 1231, 1232}, {}, {1199}, kEnemies},
      {{T::Ivy_0, C::Obstacle, 27}, {280, 281}, {}, {248}, kEnemies},
      {{T::Ivy_0, C::Obstacle, 28}, {247, 279}, {}, {248}, kEnemies},
      {{T::Ivy_0, C::Obstacle, 29}, {1030, 1031, 1032, 1033}, {}, {1065}, kEnemies},
      {{T::Ivy_0, C::Obstacle, 30}, {1035, 1066, 1067, 1098, 1099, 1100}, {}, {1131}, kEnemies},
      {{T::Ivy_0, C::Obstacle, 31}, {1324, 1356, 1388, 1420, 1421}, {}, {1292}, kEnemies},
      {{T::Ivy_0, C::Obstacle, 32}, {1317, 1318, 1319}, {}, {1320}, kEnemies},
      {{T::Ivy_0, C::Obstacle, 33}, {517, 518, 519, 550}, {}, {582}, kEnemies},
      {{T::Ivy_0, C::Obstacle, 34}, {1451, 1452, 1483, 1484}, {}, {1482}, kEnemies},
      {{T::Ivy_0, C::Obstacle, 35}, {1388, 1389, 1420}, {}, {1387}, kEnemies},
      {{T::Ivy_0, C::Obstacle, 36}, {1035, 1066, 1067, 1098, 1099, 1100, 1101, 1130, 1132}, {}, {1097}, kEnemies},
      {{T::Ivy_0, C::Obstacle, 37}, {1035, 1066, 1067, 1098, 1099, 1100, 1101}, {}, {1133}, kEnemies},
      {{T::Ivy_0, C::Obstacle, 38}, {805, 806, 807, 808, 837, 838}, {}, {809}, kEnemies},
      {{T::Ivy_0, C::Obstacle, 39}, {517, 518, 519, 549, 550, 581}, {}, {580}, kEnemies},
      {{T::Ivy_0, C::Obstacle, 40}, {1544, 1545, 1546}, {}, {1512}, kEnemies},
      {{T::Ivy_0, C::Obstacle, 41}, {985, 986, 1017}, {}, {1018}, kEnemies},
      {{T::Ivy_0, C::Obstacle, 42}, {806, 807, 808, 840}, {}, {841}, kEnemies},
      {{T::Ivy_0, C::Reuse, 0}, {348, 349}, {}, {316}, kEnemies},
      {{T::Ivy_0, C::Reuse, 1}, {364, 365, 396, 397}, {}, {366}, kEnemies},
      {{T::Ivy_0, C::Reuse, 2}, {985, 986, 1017, 1049, 1081}, {}, {1016}, kEnemies},
      {{T::Ivy_0, C::Reuse, 3}, {806, 807, 808, 840}, {}, {872}, kEnemies},
      {{T::Ivy_0, C::Reuse, 4}, {1093, 1125, 1126, 1157}, {}, {1092}, kEnemies},
      {{T::Ivy_0, C::Reuse, 5}, {1324, 1356, 1388, 1420}, {}, {1419}, kEnemies},
      {{T::Ivy_0, C::Reuse, 6}, {1351, 1352, 1383, 1384}, {}, {1350}, kEnemies},
      {{T::Ivy_0, C::Reuse, 7}, {521, 522, 523, 554}, {}, {586}, kEnemies},
      {{T::Prison_0, C::Obstacle, 0}, {166, 198, 230, 231, 262, 263, 294, 295, 326, 358}, {}, {264}, kNobody},
      {{T::Prison_0, C::Obstacle, 1}, {698, 730, 762, 794, 826, 858, 859, 860, 861, 862, 699, 700, 701, 702}, {}, {761}, kNobody},
      {{T::Prison_0, C::Obstacle, 2}, {987, 1019, 1051, 1083, 1115, 1147}, {}, {1050}, kNobody},
      {{T::Prison_0, C::Obstacle, 3}, {1274, 1306, 1338, 1370, 1402, 1435, 1436}, {}, {1337}, kNobody},
      {{T::Prison_0, C::Obstacle, 4}, {1500, 1501, 1502, 1532, 1533, 1534}, {}, {1468}, kNobody},
      {{T::Fog_0, C::Art, 0}, {}, {}, {}, kNobody},
      {{T::Fog_0, C::Art, 1}, {}, {}, {}, kNobody},
      {{T::Fog_0, C::Art, 2}, {}, {}, {}, kNobody},
      {{T::Fog_0, C::Art, 3}, {}, {}, {}, kNobody},
      {{T::Fog_0, C::Art, 4}, {}, {}, {}, kNobody},
      {{T::Fog_0, C::Art, 5}, {}, {}, {}, kNobody},
      {{T::Fog_0, C::Art, 6}, {}, {}, {}, kNobody},
      {{T::Fog_0, C::Art, 7}, {}, {}, {}, kNobody},
      {{T::Fog_0, C::Art, 8}, {}, {}, {}, kNobody},
      {{T::Fog_0, C::Art, 9}, {}, {}, {}, kNobody},
      {{T::Fog_0, C::Art, 10}, {}, {}, {}, kNobody},
      {{T::Fog_0, C::Art, 11}, {}, {}, {}, kNobody},
      {{T::Fog_0, C::Art, 12}, {}, {}, {}, kNobody},
      {{T::Fog_0, C::Art, 13}, {}, {}, {}, kNobody},
      {{T::DefensiveWall_0, C::Obstacle, 0}, {592, 593, 624, 625, 656, 657}, {}, {623}, kNobody},
      {{T::DefensiveWall_0, C::Obstacle, 1}, {745, 746, 747, 777, 778, 779}, {}, {714}, kEnemies},
      {{T::DefensiveWall_0, C::Obstacle, 2}, {970, 971, 1002, 1003}, {}, {938}, kEnemies},
      {{T::DefensiveWall_0, C::Obstacle, 3}, {1321, 1322, 1323, 1353, 1354, 1355}, {}, {1290}, kEnemies},
      {{T::Transfer, C::Ch, 0}, {314, 315, 346, 347}, {}, {317}, kNobody},
      {{T::Mob, C::Ch, 8}, {321, 322, 353, 354}, {}, {}, kNobody},
      {{T::Mob, C::Ch, 9}, {324, 325, 356}, {}, {}, kNobody},
      {{T::Mob, C::Ch, 10}, {827}, {}, {}, kNobody},
      {{T::Mob, C::Ch, 11}, {828, 829, 830, 795}, {}, {}, kNobody},
      {{T::Mob, C::Ch, 12}, {1070, 1071, 1102, 1103}, {}, {1069}, kNobody},
      {{T::Mob, C::Ch, 13}, {1197, 1198, 1229, 1230}, {}, {}, kNobody},
      {{T::Mob, C::Ch, 14}, {1272, 1273, 1304, 1305}, {}, {}, kNobody},
      {{T::Mob, C::Ch, 15}, {1401, 1433, 1434}, {}, {}, kNobody},
      {{T::Mob, C::Ch, 16}, {1497, 1498, 1499, 1529, 1530, 1531, 1561, 1562, 1563}, {}, {1466}, kNobody},
      {{T::Bridge_0, C::Path, 0}, {}, {268}, {}, kNobody},
      {{T::Bridge_0, C::Path, 1}, {}, {266}, {}, kNobody},
      {{T::Bridge_0, C::Path, 2}, {}, {754}, {}, kNobody},
      {{T::Bridge_0, C::Path, 3}, {}, {756}, {}, kNobody},
      {{T::Bridge_0, C::Path, 4}, {}, {1042}, {}, kNobody},
      {{T::Bridge_0, C::Path, 5}, {}, {1045}, {}, kNobody},
      {{T::Bridge_0, C::Path, 6}, {}, {1330}, {}, kNobody},
      {{T::Bridge_0, C::Path, 7}, {}, {1333}, {}, kNobody},
      {{T::Bridge_0, C::Path, 8}, {}, {1486}, {}, kNobody},
      {{T::Bridge_0, C::Path, 9}, {}, {1488}, {}, kNobody},
      {{T::Anonymous, C::Obstacle, 0}, {177, 178, 209, 210, 241, 242, 273, 274, 305, 306, 337, 338, 369, 370, 371, 401, 402}, {}, {}, kNobody},
      {{T::Anonymous, C::Obstacle, 1}, {234, 235, 266, 267, 298, 299}, {}, {}, kNobody},
      {{T::Anonymous, C::Obstacle, 2}, {232, 233, 264, 265, 296, 297}, {}, {}, kNobody},
      {{T::Anonymous, C::Obstacle, 3}, {889, 890, 891, 892, 893, 894, 921, 922, 923, 924, 925, 926, 954, 955, 956, 957, 958}, {}, {}, kEnemies},
      {{T::Anonymous, C::Obstacle, 4}, {755, 756, 787, 788}, {}, {}, kNobody},
      {{T::Anonymous, C::Obstacle, 5}, {757, 758, 789, 790}, {}, {}, kNobody},
      {{T::Anonymous, C::Obstacle, 6}, {988, 989, 990, 1020, 1021, 1022, 1052, 1053, 1054, 1084, 1085, 1086, 1116, 1117, 1118, 1148, 1149, 1150, 1176, 1177, 1178, 1179, 1180, 1181, 1182, 1209, 1210, 1211, 1212, 1213, 1214}, {}, {}, kEnemies},
      {{T::Anonymous, C::Obstacle, 7}, {1043, 1044, 1045, 1075, 1076, 1077}, {}, {}, kNobody},
      {{T::Anonymous, C::Obstacle, 8}, {1046, 1047, 1048, 1078, 1079, 1080}, {}, {}, kNobody},
      {{T::Anonymous, C::Obstacle, 9}, {1275, 1276, 1277, 1278, 1307, 1308, 1309, 1310, 1339, 1371, 1403, 1404, 1340, 1341, 1342, 1372, 1373, 1374}, {}, {}, kEnemies},
      {{T::Anonymous, C::Obstacle, 10}, {1331, 1332, 1333, 1363, 1364, 1365}, {}, {}, kNobody},
      {{T::Anonymous, C::Obstacle, 11}, {1334, 1335, 1336, 1366, 1367, 1368}, {}, {}, kNobody},
      {{T::Anonymous, C::Obstacle, 12}, {1455, 1456, 1487, 1488}, {}, {}, kNobody},
      {{T::Anonymous, C::Obstacle, 13}, {1457, 1458, 1489, 1490}, {}, {}, kNobody},
      {{T::Lamp_0, C::Art, 0}, {164, 165, 196, 197}, {}, {}, kNobody},
      {{T::Lamp_0, C::Art, 1}, {721, 753, 785, 817}, {}, {}, kNobody},
      {{T::Lamp_0, C::Art, 2}, {916, 917, 918, 919}, {}, {}, kNobody},
      {{T::Lamp_0, C::Art, 3}, {1240, 1241, 1242, 1243}, {}, {}, kNobody},
      {{T::Lamp_0, C::Art, 4}, {1437, 1438, 1469, 1470}, {}, {}, kNobody},
      {{T::Lamp_0, C::Art, 5}, {312, 313, 344, 345}, {}, {}, kNobody},
      {{T::Lamp_0, C::Art, 6}, {340, 341, 342, 372, 373, 374}, {}, {}, kNobody},
      {{T::Lamp_0, C::Art, 7}, {653, 654, 655, 685, 686, 687}, {}, {}, kNobody},
      {{T::Lamp_0, C::Art, 8}, {812, 813, 844, 845}, {}, {}, kNobody},
      {{T::Lamp_0, C::Art, 9}, {1036, 1037, 1068}, {}, {}, kNobody},
      {{T::Lamp_0, C::Art, 10}, {1415, 1447}, {}, {}, kNobody},
      {{T::Lamp_0, C::Art, 11}, {1325, 1357}, {}, {}, kNobody},
      {{T::Lamp_0, C::Art, 12}, {892, 893, 894, 924, 925, 926}, {}, {}, kNobody},
      {{T::Lamp_0, C::Art, 13}, {1084, 1085, 1086, 1116, 1117, 1118}, {}, {}, kNobody},
      {{T::Lamp_0, C::Art, 14}, {1373, 1374, 1405, 1406, 1404, 1403}, {}, {}, kNobody},
      {{T::Stair, C::Spot, 7}, {}, {}, {221}, kNobody},
  };
  // clang-format on
  return rows;
}

}  // namespace

// Runs as the initialiser of meta_data_underground_field while PropsData::Tables is being built.
// It takes no other table, unlike BuildMetaDataIslandField, which needs the fence records first,
// so its place among the members is not tied to theirs. The member meta_data_underground then
// points at the stored map from its Field slot and leaves Popup and Dangeon null, which means code
// going through the regions has to allow for null there. The caller owns the result, and the map
// must stay in place for as long as that pointer is used. Each further call would make a new set
// of records from the same rows.
PropsData::MetaMap BuildMetaDataUndergroundField() {
  // Entries come only from the loop below, so an object without a row gets no record here even if
  // a rule names it. That is why the mist has rows with three empty lists: Fog_0 1 closes no cell
  // and is never worked on, yet the finished Tent_2 brings it out together with Lamp_0 6, and that
  // rule needs a key with a record behind it. Some rows are no rule's target, for instance Fog_0
  // 0, Lamp_0 5 and Ivy_0 Reuse 0. They are entered in the same way, but neither rule list changes
  // their state.
  PropsData::MetaMap map;
  // The rows are read in place and not copied. UndergroundRows(), Placed() and Gone() each hold a
  // function-local static, which the language builds once, on the first call, even when threads
  // race for it, so this loop can also run during static initialisation. A new object takes a row
  // with an unused key, and a rule as well if its state follows other objects. A new bridge half
  // takes more: its own row with a Prepare cell, an Anonymous row for the cells it spans, a rule
  // that makes it buildable and a rule that removes the dead end once it exists.
  for (const Row& row : UndergroundRows()) {
    // The order of arguments needs care. The three cell lists share one type and so do the two
    // rule lists, so swapped arguments still compile. With Placed() and Gone() exchanged, the rule
    // that makes Bridge_0 0 buildable would look for Ivy_0 Obstacle 3, 4 and 5 in place instead of
    // cut. Both lists are passed whole for each row because a row carries no rules, and the key is
    // what links it to them. Dir::None is the same for the whole field, which is why Row has no
    // facing member. The record is const, so holders of this pointer cannot change it through it.
    map.Add(row.key, std::make_shared<const PropsMeta>(layout::MakeMeta(row.key, row.blocked, row.prepare, row.exist,
                                                                        Dir::None, row.crossing, Placed(), Gone())));
  }
  // Returning the local by value lets the caller's member be built in place or moved into, as the
  // map's type allows, without running the rows again. The records are held by shared pointers, so
  // one that someone else still holds outlives the map. Nothing here checks the rows or reports an
  // error: a mistyped cell number passes straight into its record. If an allocation fails in the
  // loop, the exception leaves the function and the local map is destroyed, so the caller never
  // receives a partly filled one.
  return map;
}

}  // namespace game
