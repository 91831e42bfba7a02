#include "tables/dangeon_rows.h"

namespace game {

// Room 24, the sea grotto: a beach by a cove of waves, shells and a pearl at the water, trees, and an
// overgrown way to the fairies' cove in the north-west; the transfer fairy waits by the stairs down.
// Blocked nodes and work nodes are cells of the room as its map piece draws it.
std::vector<DangeonRow> DangeonRoomRows24() {
  using dangeon_grid::Block;
  using dangeon_grid::Node;
  using T = PropsType;
  using C = PropsCategory;
  // clang-format off
  return {
      // key                      blocked nodes, Prepare work, Exist work, facing
      {{T::FairyItem, C::Reuse, 6}, {}, {}, {Node(152, 164)}, Dir::Left},
      {{T::FairyStand, C::Art, 6}, Block(150, 166, 2, 2), {}, {}, Dir::None},
      {{T::MoveSpot_0, C::Spot, 51}, {}, {}, {Node(133, 157)}, Dir::Left},
      {{T::MoveSpot_0, C::Spot, 52}, {}, {}, {Node(162, 143)}, Dir::None},
      {{T::Dangeon_Lamp_0, C::Art, 25}, {}, {}, {}, Dir::None},
      {{T::Dangeon_Ivy_0, C::Obstacle, 41}, Block(142, 165, 2, 2), {}, {Node(141, 165)}, Dir::Right},
      {{T::Dangeon_Ivy_0, C::Obstacle, 42}, Block(145, 165, 2, 2), {}, {Node(144, 165)}, Dir::Right},
      {{T::Dangeon_Ivy_0, C::Obstacle, 43}, Block(148, 165, 2, 2), {}, {Node(147, 165)}, Dir::Right},
      {{T::Shell_Fossils, C::Reuse, 2}, Block(158, 153, 3, 1), {}, {Node(157, 153)}, Dir::Right},
      {{T::Shell_Fossils, C::Reuse, 3}, Block(145, 151, 3, 1), {}, {Node(148, 151)}, Dir::Left},
      {{T::White_Pearl, C::Reuse, 0}, {}, {}, {Node(139, 149)}, Dir::Right},
      {{T::White_Pearl, C::Art, 0}, Block(140, 149, 4, 1), {}, {}, Dir::None},
      {{T::Dangeon_Tree_1, C::Reuse, 4}, Block(143, 157, 3, 2), {}, {Node(146, 157)}, Dir::Left},
      {{T::Dangeon_Tree_1, C::Reuse, 5}, Block(148, 157, 3, 2), {}, {Node(147, 157)}, Dir::Right},
      {{T::Dangeon_Tree_1, C::Reuse, 6}, Block(141, 153, 3, 2), {}, {Node(140, 153)}, Dir::Right},
      {{T::Dangeon_Ivy_1, C::Reuse, 8}, Block(139, 158, 2, 2), {}, {Node(138, 158)}, Dir::Right},
      {{T::Dangeon_Ivy_1, C::Reuse, 9}, Block(147, 147, 2, 2), {}, {Node(146, 147)}, Dir::Right},
      {{T::Dangeon_BigStone, C::Art, 0}, Block(160, 150, 5, 3), {}, {}, Dir::None},
      {{T::Dangeon_BigStone, C::Art, 1}, Block(151, 147, 5, 2), {}, {}, Dir::None},
      {{T::Dangeon_Transfer_Mob, C::Ch, 3}, Block(158, 148, 2, 2), {}, {Node(160, 148)}, Dir::Left},
  };
  // clang-format on
}

}  // namespace game
