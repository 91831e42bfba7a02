#include "tables/dangeon_rows.h"

namespace game {

// Room 7, the den: the scrap heaps and dripstone, the column that shuts the book's alcove, and the hole that
// opens in the middle of the floor.
std::vector<DangeonRow> DangeonRoomRows7() {
  using dangeon_grid::Block;
  using dangeon_grid::Join;
  using dangeon_grid::Node;
  using T = PropsType;
  using C = PropsCategory;
  // clang-format off
  return {
      {{T::MoveSpot_0, C::Spot, 15}, {}, {}, {Node(95, 43)}, Dir::None},
      {{T::MoveSpot_0, C::Spot, 25}, {}, {}, {Node(67, 53)}, Dir::None},
      {{T::Transfer_Hole, C::Spot, 0}, {}, {}, {Node(82, 61)}, Dir::Right},
      {{T::Stalactites_0, C::Obstacle, 1}, Block(72, 67, 3, 5), {}, {Node(75, 68)}, Dir::Left},
      // In the alcove behind the column; the book never closes its nodes.
      {{T::Alchemy_Book, C::Item, 2}, Block(69, 69, 2, 2), {}, {Node(71, 69)}, Dir::Left},
      {{T::Stalactites_1, C::Reuse, 4}, Block(88, 69, 3, 2), {}, {Node(91, 69)}, Dir::Left},
      {{T::Stalactites_1, C::Reuse, 5}, Block(79, 47, 3, 2), {}, {Node(82, 47)}, Dir::Left},
      {{T::Dangeon_Scrap, C::Reuse, 8}, Block(77, 68, 6, 3), {}, {Node(83, 68)}, Dir::Left},
      {{T::Dangeon_Scrap, C::Reuse, 9}, Block(93, 58, 6, 3), {}, {Node(92, 59)}, Dir::Right},
      {{T::Dangeon_Scrap, C::Reuse, 10}, Block(68, 58, 6, 3), {}, {Node(74, 59)}, Dir::Left},
      {{T::Dangeon_Scrap, C::Reuse, 11}, Block(85, 48, 6, 3), {}, {Node(84, 49)}, Dir::Right},
      {{T::Dangeon_Scrap, C::Reuse, 12}, Block(91, 53, 6, 3), {}, {Node(90, 54)}, Dir::Right},
  };
  // clang-format on
}

}  // namespace game
