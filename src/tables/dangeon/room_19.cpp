#include "tables/dangeon_rows.h"

namespace game {

// Room 19, the tide hall: the sea comes in under the rock and cuts the floor into five shores. Six bridges can be
// built over the gaps, each where a drift of debris lies in the water; two of them lead on north, the others to
// the pearls and the trees on the west shores.
// Blocked nodes and work nodes are cells of the room as its map piece draws it.
std::vector<DangeonRow> DangeonRoomRows19() {
  using dangeon_grid::Block;
  using dangeon_grid::Node;
  using T = PropsType;
  using C = PropsCategory;
  // clang-format off
  return {
      // key                      blocked nodes, Prepare work, Exist work, facing
      {{T::MoveSpot_0, C::Spot, 42}, {}, {}, {Node(150, 109)}, Dir::None},
      {{T::MoveSpot_0, C::Spot, 43}, {}, {}, {Node(162, 142)}, Dir::None},
      {{T::Dangeon_Lamp_0, C::Art, 23}, Block(148, 114, 2, 1), {}, {}, Dir::None},
      {{T::White_Pearl, C::Reuse, 1}, {}, {}, {Node(140, 123)}, Dir::Left},
      {{T::White_Pearl, C::Art, 1}, Block(136, 123, 4, 1), {}, {}, Dir::None},
      {{T::Dangeon_Tree_1, C::Reuse, 7}, Block(145, 124, 3, 2), {}, {Node(148, 124)}, Dir::Left},
      {{T::Dangeon_Tree_1, C::Reuse, 8}, Block(148, 137, 3, 2), {}, {Node(147, 138)}, Dir::Right},
      {{T::Dangeon_BigStone, C::Art, 2}, Block(137, 127, 6, 3), {}, {}, Dir::None},
      {{T::Dangeon_BigStone, C::Art, 3}, Block(158, 123, 6, 3), {}, {}, Dir::None},
      {{T::Dangeon_Bridge, C::Path, 0}, {}, {Node(157, 136)}, {}, Dir::Left},
      {{T::Dangeon_Bridge, C::Path, 1}, {}, {Node(156, 116)}, {}, Dir::None},
      {{T::Dangeon_Bridge, C::Path, 2}, {}, {Node(145, 130)}, {}, Dir::Right},
      {{T::Dangeon_Bridge, C::Path, 3}, {}, {Node(160, 130)}, {}, Dir::None},
      {{T::Dangeon_Bridge, C::Path, 4}, {}, {Node(154, 126)}, {}, Dir::Left},
      {{T::Dangeon_Bridge, C::Path, 5}, {}, {Node(146, 111)}, {}, Dir::None},
      {{T::Dangeon_Anonymous, C::Art, 0}, Block(152, 136, 5, 1), {}, {}, Dir::None},
      {{T::Dangeon_Anonymous, C::Art, 1}, Block(156, 117, 1, 5), {}, {}, Dir::None},
      {{T::Dangeon_Anonymous, C::Art, 2}, Block(145, 131, 1, 5), {}, {}, Dir::None},
      {{T::Dangeon_Anonymous, C::Art, 3}, Block(160, 131, 1, 5), {}, {}, Dir::None},
      {{T::Dangeon_Anonymous, C::Art, 4}, Block(149, 126, 5, 1), {}, {}, Dir::None},
      {{T::Dangeon_Anonymous, C::Art, 5}, Block(141, 111, 5, 1), {}, {}, Dir::None},
      {{T::Black_Pearl, C::Reuse, 0}, {}, {}, {Node(134, 112)}, Dir::Right},
      {{T::Black_Pearl, C::Reuse, 1}, {}, {}, {Node(142, 138)}, Dir::Left},
      {{T::Black_Pearl, C::Art, 0}, Block(135, 112, 4, 1), {}, {}, Dir::None},
      {{T::Black_Pearl, C::Art, 1}, Block(138, 138, 4, 1), {}, {}, Dir::None},
  };
  // clang-format on
}

}  // namespace game
