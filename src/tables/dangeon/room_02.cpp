#include "tables/dangeon_rows.h"

namespace game {

// Room 2, the entrance: the grove under the stairs with its path west, the tree across the way east, the lone
// tree worked from either side, and the fallen stone in the north cleft.
std::vector<DangeonRow> DangeonRoomRows2() {
  using dangeon_grid::Block;
  using dangeon_grid::Join;
  using dangeon_grid::Node;
  using T = PropsType;
  using C = PropsCategory;
  // clang-format off
  return {
      {{T::MoveSpot_0, C::Spot, 0}, {}, {}, {Node(84, 10)}, Dir::None},
      {{T::MoveSpot_0, C::Spot, 1}, {}, {}, {Node(66, 34)}, Dir::Left},
      {{T::MoveSpot_0, C::Spot, 2}, {}, {}, {Node(95, 39)}, Dir::None},
      {{T::MoveSpot_0, C::Spot, 3}, {}, {}, {Node(99, 20)}, Dir::Right},
      {{T::Dangeon_Lamp_0, C::Art, 2}, Block(79, 12, 1, 1), {}, {}, Dir::None},
      {{T::Dangeon_BigStone, C::Obstacle, 9}, Block(94, 38, 3, 3), {}, {Node(93, 38)}, Dir::Right},
      {{T::Dangeon_Tree_0, C::Obstacle, 0}, Block(66, 35, 2, 1), {}, {Node(68, 35)}, Dir::None},
      {{T::Dangeon_Tree_0, C::Obstacle, 1}, Block(71, 31, 2, 2), {}, {Node(70, 31)}, Dir::None},
      {{T::Dangeon_Tree_0, C::Obstacle, 2}, Block(73, 17, 2, 2), {}, {Node(75, 17)}, Dir::None},
      {{T::Dangeon_Tree_0, C::Obstacle, 3}, Block(76, 28, 2, 2), {}, {Node(78, 28)}, Dir::None},
      {{T::Dangeon_Tree_0, C::Obstacle, 4}, Block(80, 29, 2, 2), {}, {Node(80, 28)}, Dir::None},
      {{T::Dangeon_Tree_0, C::Obstacle, 5}, Block(84, 30, 2, 2), {}, {Node(84, 29)}, Dir::None},
      {{T::Dangeon_Tree_0, C::Obstacle, 6}, Block(88, 30, 2, 1), {}, {Node(88, 29)}, Dir::None},
      {{T::Dangeon_Tree_0, C::Obstacle, 7}, Block(92, 26, 2, 2), {}, {Node(91, 26)}, Dir::None},
      {{T::Dangeon_Tree_0, C::Obstacle, 8}, Block(95, 24, 2, 2), {}, {Node(94, 24)}, Dir::None},
      {{T::Dangeon_Tree_0, C::Obstacle, 9}, Block(94, 15, 2, 2), {}, {Node(93, 15)}, Dir::None},
      {{T::Dangeon_Tree_0, C::Obstacle, 10}, Block(89, 12, 2, 2), {}, {Node(88, 12)}, Dir::None},
      {{T::Dangeon_Tree_0, C::Obstacle, 11}, Block(77, 12, 2, 2), {}, {Node(79, 13)}, Dir::None},
      {{T::Dangeon_Tree_0, C::Obstacle, 12}, Block(71, 21, 2, 2), {}, {Node(71, 20)}, Dir::None},
      {{T::Dangeon_Tree_0, C::Obstacle, 13}, Join({Block(75, 20, 1, 1), Block(74, 21, 3, 1), Block(73, 22, 4, 1), Block(74, 23, 2, 1), Block(75, 24, 1, 1)}), {}, {Node(74, 20), Node(77, 20)}, Dir::None},
      {{T::Dangeon_Tree_0, C::Obstacle, 14}, Block(97, 19, 2, 3), {}, {Node(96, 20)}, Dir::None},
      {{T::Dangeon_Tree_0, C::Obstacle, 15}, Block(92, 32, 2, 2), {}, {Node(92, 31)}, Dir::None},
      {{T::Dangeon_Tree_0, C::Obstacle, 16}, Block(96, 33, 2, 2), {}, {Node(96, 32)}, Dir::None},
      {{T::Dangeon_Tree_0, C::Obstacle, 17}, Block(79, 24, 2, 2), {}, {Node(81, 24)}, Dir::None},
      {{T::Dangeon_Tree_0, C::Obstacle, 18}, Block(86, 24, 2, 2), {}, {Node(85, 24)}, Dir::None},
      {{T::Dangeon_Tree_0, C::Obstacle, 19}, Block(88, 20, 2, 2), {}, {Node(87, 20)}, Dir::None},
      {{T::Dangeon_Tree_0, C::Obstacle, 20}, Block(76, 18, 2, 2), {}, {Node(78, 18)}, Dir::None},
      {{T::Alchemy_Book, C::Item, 0}, {}, {}, {Node(91, 21)}, Dir::Left},
      {{T::Dangeon_Rock_1, C::Reuse, 0}, Block(80, 16, 2, 1), {}, {Node(82, 16)}, Dir::None},
      {{T::Dangeon_Rock_1, C::Reuse, 1}, Block(78, 15, 1, 1), {}, {Node(78, 14)}, Dir::None},
      {{T::Dangeon_Rock_1, C::Reuse, 2}, Block(86, 15, 2, 1), {}, {Node(86, 14)}, Dir::None},
      {{T::Dangeon_Tree_1, C::Reuse, 0}, Block(91, 17, 2, 2), {}, {Node(90, 17)}, Dir::None},
      {{T::Dangeon_Tree_1, C::Reuse, 1}, Block(93, 13, 2, 2), {}, {Node(92, 13)}, Dir::None},
      {{T::Dangeon_Tree_1, C::Reuse, 2}, Block(86, 17, 2, 2), {}, {Node(85, 18)}, Dir::None},
      {{T::Dangeon_Tree_1, C::Reuse, 3}, Block(73, 14, 2, 2), {}, {Node(75, 14)}, Dir::None},
  };
  // clang-format on
}

}  // namespace game
