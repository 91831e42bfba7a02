/*
 * Returns a new list of room 13's objects, chiefly ivy in layers. An outer patch often covers the
 * work node of the patch behind it, which sets the order in which they can be reached. Two shell
 * fossils lie beyond the deepest layers on the right, so the positions of patches, nodes and
 * fossils depend on one another.
 */
#include "tables/dangeon_rows.h"

namespace game {

// Room 13: the rows of its objects, drawn in assets/maps/dangeon/room_13.yaml.
std::vector<DangeonRow> DangeonRoomRows13() {
  using T = PropsType;
  using C = PropsCategory;
  using dangeon_grid::Block;
  using dangeon_grid::Node;
  // Ivy 8 covers x 122-123, y 80-81, and ivy 11 behind it is worked from (123, 80), a cell inside
  // ivy 8, so 8 has to go before 11; 9 and 12, and 10 and 13, pair up likewise. In the lower group
  // at x 120, ivy 14 covers the node of 17 and ivy 15 that of 18, while 16 covers neither. On the
  // left, ivy 4 covers the node of 5. Each fossil lists three cells of a two by two square,
  // leaving the upper right one open.
  return {
      {{T::MoveSpot_0, C::Spot, 29}, {}, {}, {Node(111, 76)}, Dir::None},
      {{T::MoveSpot_0, C::Spot, 30}, {}, {}, {Node(116, 106)}, Dir::None},
      {{T::MoveSpot_0, C::Spot, 31}, {}, {}, {Node(99, 92)}, Dir::Left},
      {{T::Dangeon_Ivy_0, C::Obstacle, 4}, Block(103, 91, 2, 3), {}, {Node(105, 92)}, Dir::Left},
      {{T::Dangeon_Ivy_0, C::Obstacle, 5}, Block(101, 91, 2, 3), {}, {Node(103, 92)}, Dir::Left},
      {{T::Dangeon_Ivy_0, C::Obstacle, 6}, Block(106, 85, 2, 2), {}, {Node(108, 85)}, Dir::Left},
      {{T::Dangeon_Ivy_0, C::Obstacle, 7}, Block(108, 99, 2, 2), {}, {Node(110, 99)}, Dir::Left},
      {{T::Dangeon_Ivy_0, C::Obstacle, 8}, Block(122, 80, 2, 2), {}, {Node(121, 80)}, Dir::Right},
      {{T::Dangeon_Ivy_0, C::Obstacle, 9}, Block(122, 82, 2, 2), {}, {Node(121, 82)}, Dir::Right},
      {{T::Dangeon_Ivy_0, C::Obstacle, 10}, Block(122, 84, 2, 2), {}, {Node(121, 84)}, Dir::Right},
      {{T::Dangeon_Ivy_0, C::Obstacle, 11}, Block(124, 80, 2, 2), {}, {Node(123, 80)}, Dir::Right},
      {{T::Dangeon_Ivy_0, C::Obstacle, 12}, Block(124, 82, 2, 2), {}, {Node(123, 82)}, Dir::Right},
      {{T::Dangeon_Ivy_0, C::Obstacle, 13}, Block(124, 84, 2, 2), {}, {Node(123, 84)}, Dir::Right},
      {{T::Dangeon_Ivy_0, C::Obstacle, 14}, Block(120, 96, 2, 2), {}, {Node(119, 96)}, Dir::Right},
      {{T::Dangeon_Ivy_0, C::Obstacle, 15}, Block(120, 98, 2, 2), {}, {Node(119, 98)}, Dir::Right},
      {{T::Dangeon_Ivy_0, C::Obstacle, 16}, Block(120, 100, 2, 2), {}, {Node(119, 100)}, Dir::Right},
      {{T::Dangeon_Ivy_0, C::Obstacle, 17}, Block(122, 96, 2, 3), {}, {Node(121, 96)}, Dir::Right},
      {{T::Dangeon_Ivy_0, C::Obstacle, 18}, Block(122, 99, 2, 3), {}, {Node(121, 99)}, Dir::Right},
      {{T::Shell_Fossils, C::Reuse, 0}, {Node(128, 82), Node(129, 82), Node(128, 83)}, {}, {Node(127, 82)}, Dir::Right},
      {{T::Shell_Fossils, C::Reuse, 1}, {Node(126, 98), Node(127, 98), Node(126, 99)}, {}, {Node(125, 98)}, Dir::Right},
      {{T::Dangeon_Ivy_1, C::Reuse, 4}, Block(104, 97, 2, 2), {}, {Node(106, 97)}, Dir::Left},
      {{T::Dangeon_Ivy_1, C::Reuse, 5}, Block(108, 81, 2, 2), {}, {Node(110, 81)}, Dir::Left},
      {{T::Dangeon_Ivy_1, C::Reuse, 6}, {}, {}, {Node(105, 87)}, Dir::Right},
      {{T::Dangeon_Ivy_1, C::Reuse, 7}, {}, {}, {Node(120, 87)}, Dir::Left},
      {{T::Dangeon_BigStone, C::Obstacle, 2}, Block(115, 103, 3, 3), {}, {Node(114, 104)}, Dir::Right},
      {{T::Dangeon_Lamp_0, C::Art, 16}, Block(113, 81, 1, 1), {}, {}, Dir::None},
  };
}

}  // namespace game
