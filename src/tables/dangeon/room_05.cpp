#include "tables/dangeon_rows.h"

namespace game {

// Room 5, the roost: the railhead and its front car, the great stones over the way up and the ruby gallery,
// and the stones and chests of the cavern.
std::vector<DangeonRow> DangeonRoomRows5() {
  using dangeon_grid::Block;
  using dangeon_grid::Join;
  using dangeon_grid::Node;
  using T = PropsType;
  using C = PropsCategory;
  // clang-format off
  return {
      {{T::MoveSpot_0, C::Spot, 12}, Join({Block(27, 44, 1, 1), Block(29, 44, 1, 1)}), {}, {Node(28, 43)}, Dir::None},
      {{T::MoveSpot_0, C::Spot, 13}, {}, {}, {Node(5, 74)}, Dir::None},
      {{T::Dangeon_Lamp_0, C::Art, 5}, Block(10, 66, 1, 1), {}, {}, Dir::None},
      {{T::Dangeon_BigStone, C::Obstacle, 4}, Block(4, 72, 3, 3), {}, {Node(3, 71)}, Dir::Right},
      {{T::Dangeon_BigStone, C::Obstacle, 5}, Block(16, 48, 3, 3), {}, {Node(19, 49)}, Dir::Left},
      {{T::Minecar, C::Spot, 1}, Block(2, 63, 3, 2), {}, {Node(5, 63)}, Dir::Left},
      {{T::Dangeon_Rock_0, C::Obstacle, 36}, Block(22, 63, 2, 2), {}, {Node(24, 63)}, Dir::Left},
      {{T::Dangeon_Rock_0, C::Obstacle, 37}, Block(20, 63, 2, 2), {}, {Node(22, 63)}, Dir::Left},
      {{T::Dangeon_Rock_0, C::Obstacle, 38}, Block(9, 59, 2, 2), {}, {Node(8, 59)}, Dir::Right},
      {{T::Dangeon_Rock_0, C::Obstacle, 39}, Block(27, 60, 2, 2), {}, {Node(29, 60)}, Dir::Left},
      {{T::Dangeon_Rock_0, C::Obstacle, 40}, Block(13, 56, 2, 2), {}, {Node(12, 57)}, Dir::Right},
      {{T::Dangeon_Rock_0, C::Obstacle, 41}, Block(15, 56, 2, 2), {}, {Node(14, 57)}, Dir::Right},
      // Behind the two stones west of the roost.
      {{T::Dangeon_Treasure_0, C::Reuse, 18}, Block(19, 63, 1, 1), {}, {Node(20, 63)}, Dir::Left},
      {{T::Dangeon_Treasure_0, C::Reuse, 19}, Block(17, 56, 1, 1), {}, {Node(16, 56)}, Dir::Right},
      {{T::Dangeon_Treasure_0, C::Reuse, 20}, Block(4, 47, 1, 1), {}, {Node(3, 47)}, Dir::Right},
      {{T::Dangeon_Treasure_0, C::Reuse, 21}, Block(24, 69, 1, 1), {}, {Node(25, 69)}, Dir::Left},
      {{T::Dangeon_Copper, C::Reuse, 2}, {}, {}, {Node(30, 62)}, Dir::Right},
      {{T::Dangeon_Mithril, C::Reuse, 2}, {}, {}, {Node(31, 63)}, Dir::Right},
      {{T::Ruby, C::Reuse, 0}, {}, {}, {Node(2, 50)}, Dir::Left},
      {{T::Ruby, C::Reuse, 1}, {}, {}, {Node(11, 51)}, Dir::Right},
      {{T::Ruby, C::Reuse, 2}, {}, {}, {Node(4, 52)}, Dir::Left},
      {{T::Dangeon_Gimmick_1, C::Obstacle, 50}, {}, {}, {Node(17, 69)}, Dir::None},
  };
  // clang-format on
}

}  // namespace game
