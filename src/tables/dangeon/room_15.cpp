/*
 * Returns a new list of room 15's objects, in which some rows block cells and are worked from
 * beside them, while others have only a node next to a separate Art row.
 */
#include "tables/dangeon_rows.h"

namespace game {

// Room 15: the rows of its objects, drawn in assets/maps/dangeon/room_15.yaml.
std::vector<DangeonRow> DangeonRoomRows15() {
  using T = PropsType;
  using C = PropsCategory;
  using dangeon_grid::Block;
  using dangeon_grid::Node;
  // Lab boxes 0 and 1 cover x 23-24 and 26-27, so the node of box 1, (25, 138), is the single free
  // column between them; widening box 0 would close it. FairyItem 8 is worked from (7, 127), just
  // right of its stand.
  return {
      {{T::MoveSpot_0, C::Spot, 34}, {}, {}, {Node(13, 108)}, Dir::None},
      {{T::MoveSpot_0, C::Spot, 35}, {}, {}, {Node(9, 141)}, Dir::None},
      {{T::Dangeon_Anonymous, C::Art, 6}, Block(11, 122, 5, 2), {}, {}, Dir::None},
      {{T::Lab_Certification, C::Spot, 0}, {Node(18, 122), Node(18, 123)}, {}, {Node(17, 122)}, Dir::Right},
      {{T::Dangeon_Anonymous, C::Art, 7}, Block(24, 135, 5, 2), {}, {}, Dir::None},
      {{T::Lab_Certification, C::Spot, 1}, {}, {}, {Node(30, 134)}, Dir::Left},
      {{T::Lab_Box, C::Reuse, 0}, Block(23, 138, 2, 2), {}, {Node(22, 138)}, Dir::Right},
      {{T::Lab_Box, C::Reuse, 1}, Block(26, 138, 2, 2), {}, {Node(25, 138)}, Dir::Right},
      {{T::Dangeon_Treasure_0, C::Reuse, 27}, Block(30, 138, 2, 1), {}, {Node(29, 138)}, Dir::Right},
      {{T::Dangeon_Treasure_0, C::Reuse, 26}, Block(5, 134, 2, 1), {}, {Node(7, 134)}, Dir::Left},
      {{T::FairyStand, C::Art, 8}, Block(5, 127, 2, 2), {}, {}, Dir::None},
      {{T::FairyItem, C::Reuse, 8}, {}, {}, {Node(7, 127)}, Dir::Left},
      {{T::Dangeon_Transfer_Mob, C::Ch, 2}, Block(26, 126, 2, 2), {}, {Node(28, 126)}, Dir::Left},
      {{T::Dangeon_Lamp_0, C::Art, 18}, Block(22, 121, 1, 1), {}, {}, Dir::None},
  };
}

}  // namespace game
