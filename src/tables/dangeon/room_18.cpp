#include "tables/dangeon_rows.h"

namespace game {

// Room 18, the bone pit: a cavern of scrap and bones where the monsters gather. The hole from the cave two rooms
// down lets the hero fall in by the west wall, where the second hole leads back up; a boulder shuts the
// north-east alcove and its heap.
// Blocked nodes and work nodes are cells of the room as its map piece draws it.
std::vector<DangeonRow> DangeonRoomRows18() {
  using dangeon_grid::Block;
  using dangeon_grid::Node;
  using T = PropsType;
  using C = PropsCategory;
  // clang-format off
  return {
      // key                      blocked nodes, Prepare work, Exist work, facing
      {{T::MoveSpot_0, C::Spot, 40}, {}, {}, {Node(116, 109)}, Dir::None},
      {{T::MoveSpot_0, C::Spot, 41}, {}, {}, {Node(118, 140)}, Dir::None},
      {{T::Dangeon_BigStone, C::Obstacle, 7}, Block(120, 131, 3, 3), {}, {Node(119, 132)}, Dir::Right},
      {{T::Dangeon_Scrap, C::Reuse, 0}, Block(103, 122, 6, 3), {}, {Node(110, 123)}, Dir::Left},
      {{T::Dangeon_Scrap, C::Reuse, 1}, Block(122, 121, 7, 3), {}, {Node(120, 122)}, Dir::Right},
      {{T::Dangeon_Scrap, C::Reuse, 2}, Block(103, 131, 6, 3), {}, {Node(110, 132)}, Dir::Left},
      {{T::Dangeon_Scrap, C::Reuse, 3}, Block(124, 132, 6, 3), {}, {Node(123, 133)}, Dir::Right},
      {{T::Transfer_Hole, C::Spot, 1}, {}, {}, {Node(106, 118)}, Dir::Left},
  };
  // clang-format on
}

}  // namespace game
