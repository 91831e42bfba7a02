#include "tables/dangeon_rows.h"

namespace game {

// Room 20, the culture laboratory: an antechamber from the stairs, a double door that opens to the ID card,
// and behind it the laboratory with ten culture cabinets along the north wall, each lit red or green and
// numbered. Their colours are the answer to the switches next door; the cabinets stand out of numeric order.
// Blocked nodes and work nodes are cells of the room as its map piece draws it.
std::vector<DangeonRow> DangeonRoomRows20() {
  using dangeon_grid::Block;
  using dangeon_grid::Node;
  using T = PropsType;
  using C = PropsCategory;
  // clang-format off
  return {
      // key                      blocked nodes, Prepare work, Exist work, facing
      {{T::MoveSpot_0, C::Spot, 44}, {}, {}, {Node(9, 142)}, Dir::None},
      {{T::MoveSpot_0, C::Spot, 45}, {}, {}, {Node(32, 148)}, Dir::None},
      {{T::Dangeon_Treasure_0, C::Reuse, 25}, Block(26, 163, 3, 1), {}, {Node(29, 163)}, Dir::Left},
      {{T::Dangeon_Anonymous, C::Art, 8}, Block(8, 153, 5, 2), {}, {}, Dir::None},
      {{T::Dangeon_Anonymous, C::Art, 9}, Block(13, 153, 5, 2), {}, {}, Dir::None},
      {{T::Lab_Box, C::Reuse, 2}, Block(25, 156, 3, 2), {}, {Node(24, 156)}, Dir::Right},
      {{T::Lab_Box, C::Reuse, 3}, Block(18, 156, 3, 2), {}, {Node(21, 156)}, Dir::Left},
      {{T::Lab_Certification, C::Spot, 2}, {}, {}, {Node(18, 151)}, Dir::Right},
      {{T::Lab_Culturemedium, C::Art, 0}, Block(11, 166, 4, 2), {}, {}, Dir::None},
      {{T::Lab_Culturemedium, C::Art, 1}, Block(26, 166, 4, 2), {}, {}, Dir::None},
      {{T::Lab_Culturemedium, C::Art, 2}, Block(19, 159, 4, 2), {}, {}, Dir::None},
      {{T::Lab_Culturemedium, C::Art, 3}, Block(3, 166, 4, 2), {}, {}, Dir::None},
      {{T::Lab_Culturemedium, C::Art, 4}, Block(9, 159, 4, 2), {}, {}, Dir::None},
      {{T::Lab_Culturemedium, C::Art, 5}, Block(22, 166, 4, 2), {}, {}, Dir::None},
      {{T::Lab_Culturemedium, C::Art, 6}, Block(24, 159, 4, 2), {}, {}, Dir::None},
      {{T::Lab_Culturemedium, C::Art, 7}, Block(7, 166, 4, 2), {}, {}, Dir::None},
      {{T::Lab_Culturemedium, C::Art, 8}, Block(4, 159, 4, 2), {}, {}, Dir::None},
      {{T::Lab_Culturemedium, C::Art, 9}, Block(18, 166, 4, 2), {}, {}, Dir::None},
      {{T::Lab_Culturemedium, C::Art, 10}, {}, {}, {}, Dir::None},
      {{T::Lab_Culturemedium, C::Art, 11}, {}, {}, {}, Dir::None},
      {{T::Lab_Culturemedium, C::Art, 12}, {}, {}, {}, Dir::None},
      {{T::Lab_Culturemedium, C::Art, 13}, {}, {}, {}, Dir::None},
  };
  // clang-format on
}

}  // namespace game
