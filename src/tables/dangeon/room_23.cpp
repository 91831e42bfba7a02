#include "tables/dangeon_rows.h"

namespace game {

// Room 23, the guard hall: a monster room below a dais where the case with the ID card stands, shut off by a
// boulder; a rock closes a nook with a heap of scrap.
// Blocked nodes and work nodes are cells of the room as its map piece draws it.
std::vector<DangeonRow> DangeonRoomRows23() {
  using dangeon_grid::Block;
  using dangeon_grid::Node;
  using T = PropsType;
  using C = PropsCategory;
  // clang-format off
  return {
      // key                      blocked nodes, Prepare work, Exist work, facing
      {{T::MoveSpot_0, C::Spot, 49}, {}, {}, {Node(118, 142)}, Dir::None},
      {{T::MoveSpot_0, C::Spot, 50}, {}, {}, {Node(132, 157)}, Dir::Right},
      {{T::Dangeon_Lamp_0, C::Art, 24}, Block(111, 164, 2, 1), {}, {}, Dir::None},
      {{T::Dangeon_Rock_0, C::Obstacle, 42}, Block(128, 149, 1, 2), {}, {Node(127, 149)}, Dir::Right},
      {{T::Dangeon_Key_0, C::Item, 0}, Block(125, 167, 3, 2), {}, {Node(124, 167)}, Dir::Right},
      {{T::Dangeon_BigStone, C::Obstacle, 8}, Block(120, 164, 3, 3), {}, {Node(119, 165)}, Dir::Right},
      {{T::Dangeon_Scrap, C::Reuse, 4}, Block(106, 150, 6, 3), {}, {Node(113, 151)}, Dir::Left},
      {{T::Dangeon_Scrap, C::Reuse, 5}, Block(120, 146, 7, 2), {}, {Node(119, 147)}, Dir::Right},
      {{T::Dangeon_Scrap, C::Reuse, 6}, Block(110, 158, 6, 3), {}, {Node(109, 159)}, Dir::Right},
      {{T::Dangeon_Scrap, C::Reuse, 7}, Block(130, 148, 3, 5), {}, {Node(129, 150)}, Dir::Right},
  };
  // clang-format on
}

}  // namespace game
