/*
 * Returns a new list of room 12's objects, built around twelve Dangeon_Gimmick_1 blocks set out as
 * a regular grid. Other objects are split between a stand that blocks cells and an item row that
 * has only a work node beside it. The numbers of such a pair need not agree: Dangeon_Stand 3 goes
 * by place with Monster_Fossil 1, and stand 4 with fossil 2, so match them by coordinates.
 */
#include "tables/dangeon_rows.h"

namespace game {

// Room 12: the rows of its objects, drawn in assets/maps/dangeon/room_12.yaml.
std::vector<DangeonRow> DangeonRoomRows12() {
  using T = PropsType;
  using C = PropsCategory;
  using dangeon_grid::Block;
  using dangeon_grid::Node;
  // Gimmicks 13 to 24 run four to a line, at x 74, 77, 81 and 84, with y falling from 97 to 93 to
  // 89; number 22 is thus the second of the third line, at (77, 89). Two neighbours share one work
  // node: 13 and 14 both use (76, 97), and only the facing, Left or Right, tells which is meant.
  // MoveSpot 27 at (69, 85) lies within the cells 67-69 that Dangeon_Anonymous 12 blocks.
  return {
      {{T::MoveSpot_0, C::Spot, 26}, {}, {}, {Node(98, 92)}, Dir::Right},
      {{T::MoveSpot_0, C::Spot, 27}, {}, {}, {Node(69, 85)}, Dir::Left},
      {{T::MoveSpot_0, C::Spot, 28}, {}, {}, {Node(76, 109)}, Dir::None},
      {{T::Dangeon_Anonymous, C::Art, 12}, Block(67, 85, 3, 1), {}, {}, Dir::None},
      {{T::Dangeon_Gimmick_1, C::Obstacle, 13}, Block(74, 97, 2, 2), {}, {Node(76, 97)}, Dir::Left},
      {{T::Dangeon_Gimmick_1, C::Obstacle, 14}, Block(77, 97, 2, 2), {}, {Node(76, 97)}, Dir::Right},
      {{T::Dangeon_Gimmick_1, C::Obstacle, 15}, Block(81, 97, 2, 2), {}, {Node(83, 97)}, Dir::Left},
      {{T::Dangeon_Gimmick_1, C::Obstacle, 16}, Block(84, 97, 2, 2), {}, {Node(83, 97)}, Dir::Right},
      {{T::Dangeon_Gimmick_1, C::Obstacle, 17}, Block(74, 93, 2, 2), {}, {Node(76, 93)}, Dir::Left},
      {{T::Dangeon_Gimmick_1, C::Obstacle, 18}, Block(77, 93, 2, 2), {}, {Node(76, 93)}, Dir::Right},
      {{T::Dangeon_Gimmick_1, C::Obstacle, 19}, Block(81, 93, 2, 2), {}, {Node(83, 93)}, Dir::Left},
      {{T::Dangeon_Gimmick_1, C::Obstacle, 20}, Block(84, 93, 2, 2), {}, {Node(83, 93)}, Dir::Right},
      {{T::Dangeon_Gimmick_1, C::Obstacle, 21}, Block(74, 89, 2, 2), {}, {Node(76, 89)}, Dir::Left},
      {{T::Dangeon_Gimmick_1, C::Obstacle, 22}, Block(77, 89, 2, 2), {}, {Node(76, 89)}, Dir::Right},
      {{T::Dangeon_Gimmick_1, C::Obstacle, 23}, Block(81, 89, 2, 2), {}, {Node(83, 89)}, Dir::Left},
      {{T::Dangeon_Gimmick_1, C::Obstacle, 24}, Block(84, 89, 2, 2), {}, {Node(83, 89)}, Dir::Right},
      {{T::Dangeon_Stand, C::Art, 1}, Block(75, 105, 3, 2), {}, {}, Dir::Left},
      {{T::Dangeon_Hint_Mob, C::Ch, 4}, Block(88, 100, 2, 2), {}, {Node(90, 100)}, Dir::Left},
      {{T::Dangeon_Transfer_Mob, C::Ch, 1}, Block(93, 98, 2, 2), {}, {Node(92, 98)}, Dir::Right},
      {{T::FairyStand, C::Art, 7}, Block(89, 82, 2, 2), {}, {}, Dir::None},
      {{T::FairyItem, C::Reuse, 7}, {}, {}, {Node(91, 83)}, Dir::Left},
      {{T::Dangeon_Treasure_0, C::Reuse, 30}, Block(83, 81, 2, 1), {}, {Node(85, 81)}, Dir::Left},
      {{T::Dangeon_Treasure_0, C::Reuse, 31}, Block(73, 99, 2, 1), {}, {Node(72, 99)}, Dir::Right},
      {{T::Dangeon_Stand, C::Art, 3}, Block(92, 94, 2, 2), {}, {}, Dir::Left},
      {{T::Monster_Fossil, C::Reuse, 1}, {}, {}, {Node(94, 94)}, Dir::Left},
      {{T::Dangeon_Stand, C::Art, 4}, Block(90, 87, 2, 2), {}, {}, Dir::Left},
      {{T::Monster_Fossil, C::Reuse, 2}, {}, {}, {Node(92, 87)}, Dir::Left},
      {{T::Dangeon_Lamp_0, C::Art, 15}, Block(86, 103, 1, 1), {}, {}, Dir::None},
  };
}

}  // namespace game
