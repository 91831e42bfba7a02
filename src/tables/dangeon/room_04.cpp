#include "tables/dangeon_rows.h"

namespace game {

// Room 4, the river: the five stones of the sign's V, the current over the ford, the boulder and its wedges,
// and the chests, shells and pearls of the north bank.
std::vector<DangeonRow> DangeonRoomRows4() {
  using dangeon_grid::Block;
  using dangeon_grid::Join;
  using dangeon_grid::Node;
  using T = PropsType;
  using C = PropsCategory;
  // clang-format off
  return {
      {{T::MoveSpot_0, C::Spot, 10}, {}, {}, {Node(134, 11)}, Dir::Left},
      {{T::MoveSpot_0, C::Spot, 11}, {}, {}, {Node(149, 39)}, Dir::Right},
      {{T::Dangeon_Gimmick_1, C::Obstacle, 0}, Block(140, 20, 2, 2), {}, {Node(139, 20)}, Dir::Right},
      {{T::Dangeon_Gimmick_1, C::Obstacle, 1}, Block(143, 17, 2, 2), {}, {Node(145, 17)}, Dir::Left},
      {{T::Dangeon_Gimmick_1, C::Obstacle, 2}, Block(147, 14, 2, 2), {}, {Node(146, 14)}, Dir::Right},
      {{T::Dangeon_Gimmick_1, C::Obstacle, 3}, Block(151, 17, 2, 2), {}, {Node(153, 17)}, Dir::Left},
      {{T::Dangeon_Gimmick_1, C::Obstacle, 4}, Block(154, 20, 2, 2), {}, {Node(153, 20)}, Dir::Right},
      {{T::Dangeon_Hint_Mob, C::Ch, 0}, Block(138, 14, 2, 1), {}, {Node(137, 14)}, Dir::Right},
      {{T::Dangeon_Gimmick_0, C::Art, 0}, {}, {}, {}, Dir::None},
      {{T::Dangeon_Gimmick_0, C::Art, 1}, Block(149, 29, 2, 3), {}, {}, Dir::None},
      {{T::Dangeon_Gimmick_0, C::Art, 2}, {}, {}, {}, Dir::None},
      {{T::Dangeon_Gimmick_0, C::Art, 3}, Block(145, 33, 1, 1), {}, {}, Dir::None},
      {{T::Dangeon_Gimmick_0, C::Art, 4}, {}, {}, {}, Dir::None},
      {{T::Dangeon_Gimmick_0, C::Art, 5}, {}, {}, {}, Dir::None},
      {{T::Dangeon_Gimmick_0, C::Art, 6}, {}, {}, {}, Dir::None},
      {{T::Dangeon_Treasure_0, C::Reuse, 6}, {}, {}, {Node(142, 33)}, Dir::Left},
      {{T::Dangeon_Treasure_0, C::Reuse, 7}, {}, {}, {Node(153, 36)}, Dir::Left},
      {{T::Dangeon_Treasure_0, C::Reuse, 8}, {}, {}, {Node(155, 33)}, Dir::Right},
      {{T::Dangeon_Treasure_0, C::Reuse, 9}, {}, {}, {Node(160, 33)}, Dir::Left},
      {{T::Shell_Fossils, C::Reuse, 4}, Block(138, 32, 2, 2), {}, {Node(140, 32)}, Dir::Left},
      {{T::Shell_Fossils, C::Reuse, 5}, Block(161, 32, 2, 2), {}, {Node(160, 32)}, Dir::Right},
      {{T::White_Pearl, C::Art, 4}, Block(155, 36, 2, 2), {}, {}, Dir::None},
      {{T::White_Pearl, C::Reuse, 4}, {}, {}, {Node(154, 37)}, Dir::Right},
      {{T::Black_Pearl, C::Art, 4}, Block(145, 37, 2, 1), {}, {}, Dir::None},
      {{T::Black_Pearl, C::Reuse, 4}, {}, {}, {Node(147, 37)}, Dir::Left},
      {{T::Dangeon_Lamp_0, C::Art, 4}, {}, {}, {}, Dir::None},
  };
  // clang-format on
}

}  // namespace game
