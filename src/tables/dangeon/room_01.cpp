#include "tables/dangeon_rows.h"

namespace game {

// Room 1, the mine-car hall: the fall of stones along the bottom drift, broken westward from the hall, the one
// along the upper drift, broken eastward from the workings, the side car and its lever.
std::vector<DangeonRow> DangeonRoomRows1() {
  using dangeon_grid::Block;
  using dangeon_grid::Join;
  using dangeon_grid::Node;
  using T = PropsType;
  using C = PropsCategory;
  // clang-format off
  return {
      {{T::MoveSpot_0, C::Spot, 4}, {}, {}, {Node(65, 34)}, Dir::Right},
      {{T::MoveSpot_0, C::Spot, 5}, {}, {}, {Node(33, 12)}, Dir::Left},
      {{T::Dangeon_Lamp_0, C::Art, 1}, Block(63, 16, 1, 1), {}, {}, Dir::None},
      {{T::Dangeon_Rock_0, C::Obstacle, 0}, Block(53, 11, 2, 2), {}, {Node(55, 12)}, Dir::Left},
      {{T::Dangeon_Rock_0, C::Obstacle, 1}, Join({Block(52, 11, 1, 1), Block(52, 12, 2, 1)}), {}, {Node(54, 12)}, Dir::Left},
      {{T::Dangeon_Rock_0, C::Obstacle, 2}, Block(50, 11, 2, 2), {}, {Node(52, 12)}, Dir::Left},
      {{T::Dangeon_Rock_0, C::Obstacle, 3}, Block(48, 11, 2, 2), {}, {Node(50, 12)}, Dir::Left},
      {{T::Dangeon_Rock_0, C::Obstacle, 4}, Block(48, 28, 2, 2), {}, {Node(47, 28)}, Dir::Right},
      {{T::Dangeon_Rock_0, C::Obstacle, 5}, Block(50, 28, 2, 2), {}, {Node(49, 28)}, Dir::Right},
      {{T::Dangeon_Rock_0, C::Obstacle, 6}, Block(52, 28, 2, 2), {}, {Node(51, 28)}, Dir::Right},
      {{T::Dangeon_Rock_0, C::Obstacle, 7}, Block(54, 28, 2, 2), {}, {Node(53, 28)}, Dir::Right},
      {{T::Dangeon_Rock_0, C::Obstacle, 8}, Block(43, 33, 2, 2), {}, {Node(45, 33)}, Dir::Left},
      {{T::Dangeon_Rock_0, C::Obstacle, 9}, Block(41, 33, 2, 2), {}, {Node(43, 33)}, Dir::Left},
      {{T::Dangeon_Rock_0, C::Obstacle, 10}, Block(39, 33, 2, 2), {}, {Node(41, 33)}, Dir::Left},
      {{T::Dangeon_Rock_0, C::Obstacle, 11}, Block(35, 22, 2, 2), {}, {Node(34, 22)}, Dir::Right},
      {{T::Dangeon_Rock_0, C::Obstacle, 12}, Block(44, 17, 2, 2), {}, {Node(46, 17)}, Dir::Left},
      {{T::Dangeon_Rock_0, C::Obstacle, 13}, Block(40, 17, 1, 2), {}, {Node(39, 17)}, Dir::Right},
      {{T::Dangeon_Rock_0, C::Obstacle, 14}, Block(63, 22, 2, 2), {}, {Node(65, 22)}, Dir::Left},
      {{T::Dangeon_Treasure_0, C::Reuse, 3}, Block(38, 33, 1, 1), {}, {Node(39, 33)}, Dir::Left},
      {{T::Dangeon_iron, C::Reuse, 0}, {}, {}, {Node(48, 22)}, Dir::Right},
      {{T::Dangeon_iron, C::Reuse, 1}, {}, {}, {Node(47, 31)}, Dir::Right},
      {{T::Dangeon_silver, C::Reuse, 0}, {}, {}, {Node(47, 13)}, Dir::Right},
      {{T::Dangeon_Rock_1, C::Reuse, 5}, Block(37, 26, 2, 1), {}, {Node(36, 26)}, Dir::Right},
      {{T::Dangeon_Rock_1, C::Reuse, 6}, Block(43, 25, 1, 2), {}, {Node(44, 25)}, Dir::Left},
      {{T::Minecar, C::Spot, 0}, Block(56, 11, 3, 2), {}, {Node(59, 12)}, Dir::Left},
      {{T::Lever, C::Spot, 0}, {}, {}, {Node(62, 14)}, Dir::Left},
  };
  // clang-format on
}

}  // namespace game
