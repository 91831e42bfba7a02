#include "tables/dangeon_rows.h"

namespace game {

// Room 0, the old mine: the rockfall choking the tunnel between the gallery and the shaft's foot, broken from
// the west one stone after another, the loose stones over the veins and chests, and the great stone in the shaft.
std::vector<DangeonRow> DangeonRoomRows0() {
  using dangeon_grid::Block;
  using dangeon_grid::Join;
  using dangeon_grid::Node;
  using T = PropsType;
  using C = PropsCategory;
  // clang-format off
  return {
      {{T::MoveSpot_0, C::Spot, 6}, {}, {}, {Node(32, 12)}, Dir::Right},
      {{T::MoveSpot_0, C::Spot, 7}, {}, {}, {Node(28, 42)}, Dir::None},
      {{T::Dangeon_Lamp_0, C::Art, 0}, Block(19, 11, 1, 1), {}, {}, Dir::None},
      {{T::Dangeon_BigStone, C::Obstacle, 3}, Block(27, 36, 2, 4), {}, {Node(27, 35)}, Dir::Right},
      {{T::Dangeon_Tree_0, C::Obstacle, 31}, Block(23, 29, 2, 2), {}, {Node(25, 29)}, Dir::Left},
      {{T::Dangeon_Rock_0, C::Obstacle, 17}, Block(13, 27, 2, 2), {}, {Node(12, 27)}, Dir::Right},
      {{T::Dangeon_Rock_0, C::Obstacle, 18}, Block(15, 27, 2, 2), {}, {Node(14, 27)}, Dir::Right},
      {{T::Dangeon_Rock_0, C::Obstacle, 19}, Block(17, 27, 2, 2), {}, {Node(16, 27)}, Dir::Right},
      {{T::Dangeon_Rock_0, C::Obstacle, 20}, Block(19, 27, 2, 2), {}, {Node(18, 27)}, Dir::Right},
      {{T::Dangeon_Rock_0, C::Obstacle, 21}, Block(21, 27, 2, 2), {}, {Node(20, 27)}, Dir::Right},
      {{T::Dangeon_Rock_0, C::Obstacle, 15}, Block(4, 20, 2, 2), {}, {Node(3, 20)}, Dir::Right},
      {{T::Dangeon_Rock_0, C::Obstacle, 16}, Block(8, 15, 2, 1), {}, {Node(10, 15)}, Dir::Left},
      {{T::Dangeon_Rock_0, C::Obstacle, 22}, Block(10, 31, 2, 2), {}, {Node(9, 31)}, Dir::Right},
      {{T::Dangeon_Rock_0, C::Obstacle, 23}, Block(12, 31, 2, 2), {}, {Node(11, 31)}, Dir::Right},
      {{T::Dangeon_Rock_0, C::Obstacle, 24}, Block(14, 31, 2, 2), {}, {Node(13, 31)}, Dir::Right},
      {{T::Dangeon_Rock_0, C::Obstacle, 25}, Block(16, 31, 2, 2), {}, {Node(15, 31)}, Dir::Right},
      {{T::Dangeon_Rock_0, C::Obstacle, 26}, Block(19, 21, 2, 2), {}, {Node(21, 21)}, Dir::Left},
      {{T::Dangeon_Rock_0, C::Obstacle, 27}, Block(17, 21, 2, 2), {}, {Node(19, 21)}, Dir::Left},
      {{T::Dangeon_Rock_0, C::Obstacle, 28}, Block(15, 21, 2, 2), {}, {Node(17, 21)}, Dir::Left},
      {{T::Dangeon_Treasure_0, C::Reuse, 4}, Block(12, 21, 1, 1), {}, {Node(13, 21)}, Dir::Left},
      {{T::Dangeon_Treasure_0, C::Reuse, 5}, Block(19, 31, 1, 1), {}, {Node(18, 31)}, Dir::Right},
      {{T::Dangeon_iron, C::Reuse, 2}, {}, {}, {Node(21, 25)}, Dir::Right},
      {{T::Dangeon_silver, C::Reuse, 1}, {}, {}, {Node(19, 18)}, Dir::Right},
      {{T::Dangeon_silver, C::Reuse, 2}, {}, {}, {Node(30, 31)}, Dir::Right},
      {{T::Dangeon_Copper, C::Reuse, 0}, {}, {}, {Node(2, 24)}, Dir::Left},
      {{T::Dangeon_Copper, C::Reuse, 1}, {}, {}, {Node(19, 30)}, Dir::Right},
      {{T::Dangeon_Mithril, C::Reuse, 0}, {}, {}, {Node(14, 33)}, Dir::Right},
      {{T::Dangeon_Mithril, C::Reuse, 1}, {}, {}, {Node(30, 33)}, Dir::Right},
  };
  // clang-format on
}

}  // namespace game
