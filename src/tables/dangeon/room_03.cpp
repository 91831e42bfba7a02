#include "tables/dangeon_rows.h"

namespace game {

// Room 3, the groves: three groves round the pillar, each hiding a chest that stands where its trees were, and
// the ivy curtain over the low way out, cut from the west.
std::vector<DangeonRow> DangeonRoomRows3() {
  using dangeon_grid::Block;
  using dangeon_grid::Join;
  using dangeon_grid::Node;
  using T = PropsType;
  using C = PropsCategory;
  // clang-format off
  return {
      {{T::MoveSpot_0, C::Spot, 8}, {}, {}, {Node(100, 20)}, Dir::Left},
      {{T::MoveSpot_0, C::Spot, 9}, {}, {}, {Node(133, 11)}, Dir::Right},
      {{T::Dangeon_Lamp_0, C::Art, 3}, Block(104, 23, 1, 1), {}, {}, Dir::None},
      {{T::Dangeon_Tree_0, C::Obstacle, 21}, Block(106, 31, 2, 2), {}, {Node(105, 31)}, Dir::Right},
      {{T::Dangeon_Tree_0, C::Obstacle, 22}, Block(106, 34, 2, 2), {}, {Node(105, 34)}, Dir::Right},
      {{T::Dangeon_Tree_0, C::Obstacle, 23}, Block(109, 33, 2, 2), {}, {Node(108, 34)}, Dir::Right},
      // Behind the north-west grove: worked from where tree 21 stood.
      {{T::Dangeon_Treasure_0, C::Reuse, 0}, Block(108, 32, 1, 1), {}, {Node(107, 32)}, Dir::Right},
      {{T::Dangeon_Tree_0, C::Obstacle, 24}, Block(124, 33, 2, 2), {}, {Node(123, 33)}, Dir::Right},
      {{T::Dangeon_Tree_0, C::Obstacle, 25}, Block(124, 31, 2, 2), {}, {Node(123, 31)}, Dir::Right},
      {{T::Dangeon_Tree_0, C::Obstacle, 26}, Block(127, 34, 2, 2), {}, {Node(126, 35)}, Dir::Right},
      {{T::Dangeon_Tree_0, C::Obstacle, 27}, Block(127, 31, 2, 2), {}, {Node(129, 31)}, Dir::Left},
      // In the middle of the north-east grove.
      {{T::Dangeon_Treasure_0, C::Reuse, 1}, Block(127, 33, 1, 1), {}, {Node(126, 33)}, Dir::Right},
      {{T::Dangeon_Tree_0, C::Obstacle, 28}, Block(106, 15, 2, 2), {}, {Node(108, 15)}, Dir::Left},
      {{T::Dangeon_Tree_0, C::Obstacle, 29}, Block(103, 17, 2, 2), {}, {Node(105, 18)}, Dir::Right},
      {{T::Dangeon_Tree_0, C::Obstacle, 30}, Block(109, 17, 2, 2), {}, {Node(108, 17)}, Dir::Right},
      // In the south-west grove, against the wall.
      {{T::Dangeon_Treasure_0, C::Reuse, 2}, Block(105, 14, 1, 1), {}, {Node(104, 15)}, Dir::Right},
      {{T::Dangeon_Ivy_0, C::Obstacle, 0}, Block(126, 10, 1, 3), {}, {Node(125, 11)}, Dir::Right},
      {{T::Dangeon_Ivy_0, C::Obstacle, 1}, Block(127, 10, 1, 3), {}, {Node(126, 11)}, Dir::Right},
      {{T::Dangeon_Ivy_0, C::Obstacle, 2}, Block(128, 10, 1, 3), {}, {Node(127, 11)}, Dir::Right},
      {{T::Dangeon_Ivy_0, C::Obstacle, 3}, Block(111, 36, 3, 1), {}, {Node(110, 35)}, Dir::Right},
      {{T::Dangeon_Ivy_1, C::Reuse, 0}, Block(111, 40, 3, 1), {}, {Node(112, 39)}, Dir::Right},
      {{T::Dangeon_Ivy_1, C::Reuse, 1}, Block(115, 40, 3, 1), {}, {Node(116, 39)}, Dir::Right},
      {{T::Dangeon_Ivy_1, C::Reuse, 2}, Block(119, 40, 3, 1), {}, {Node(120, 39)}, Dir::Right},
      {{T::Dangeon_Ivy_1, C::Reuse, 3}, Block(111, 31, 1, 3), {}, {Node(110, 31)}, Dir::Right},
      {{T::Dangeon_Rock_1, C::Reuse, 3}, Block(121, 17, 2, 1), {}, {Node(123, 17)}, Dir::Left},
      {{T::Dangeon_Rock_1, C::Reuse, 4}, Block(111, 17, 2, 1), {}, {Node(113, 17)}, Dir::Left},
  };
  // clang-format on
}

}  // namespace game
