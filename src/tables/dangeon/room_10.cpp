/*
 * Returns a new list of room 10's objects, mixing rows that close cells, rows that only offer a
 * work node and rows that have just a key. An empty list means no cells or no nodes for that
 * object, and Dir::None goes with the rows that name no side to face.
 */
#include "tables/dangeon_rows.h"

namespace game {

// Room 10: the rows of its objects, drawn in assets/maps/dangeon/room_10.yaml.
std::vector<DangeonRow> DangeonRoomRows10() {
  using T = PropsType;
  using C = PropsCategory;
  using dangeon_grid::Block;
  using dangeon_grid::Node;
  // Block takes a corner, then a width and a height: the big stone covers x 24-26, y 92-94, and is
  // worked from (23, 93), level with its middle cell. Walls 24 and 25 close x 13-16 and 21-24 at y
  // 85, leaving 17-20 open between them.
  return {
      {{T::MoveSpot_0, C::Spot, 21}, {}, {}, {Node(5, 76)}, Dir::None},
      {{T::MoveSpot_0, C::Spot, 22}, {}, {}, {Node(13, 106)}, Dir::None},
      {{T::MoveSpot_0, C::Spot, 37}, {}, {}, {Node(33, 93)}, Dir::Right},
      {{T::MoveSpot_0, C::Spot, 53}, {}, {}, {Node(28, 83)}, Dir::Right},
      {{T::Stalactites_0, C::Obstacle, 0}, Block(12, 99, 3, 4), {}, {Node(15, 99)}, Dir::Left},
      {{T::Stalactites_1, C::Reuse, 0}, Block(5, 89, 2, 3), {}, {Node(4, 89)}, Dir::Right},
      {{T::Stalactites_1, C::Reuse, 1}, Block(8, 103, 2, 3), {}, {Node(7, 103)}, Dir::Right},
      {{T::Stalactites_1, C::Reuse, 2}, Block(17, 99, 2, 3), {}, {Node(19, 99)}, Dir::Left},
      {{T::Stalactites_1, C::Reuse, 3}, Block(20, 96, 2, 3), {}, {Node(22, 96)}, Dir::Left},
      {{T::Dangeon_BigStone, C::Obstacle, 6}, Block(24, 92, 3, 3), {}, {Node(23, 93)}, Dir::Right},
      {{T::Dangeon_Wall, C::Art, 24}, Block(13, 85, 4, 1), {}, {}, Dir::None},
      {{T::Dangeon_Wall, C::Art, 25}, Block(21, 85, 4, 1), {}, {}, Dir::None},
      {{T::Dangeon_Hint_Mob, C::Ch, 1}, Block(16, 87, 2, 2), {}, {Node(18, 87)}, Dir::Left},
      {{T::Dangeon_Lamp_0, C::Art, 11}, Block(3, 95, 1, 1), {}, {}, Dir::None},
      {{T::Dangeon_Lamp_0, C::Art, 12}, Block(10, 102, 1, 1), {}, {}, Dir::None},
      {{T::Dangeon_Lamp_1, C::Art, 0}, {}, {}, {}, Dir::None},
      {{T::Dangeon_Lamp_1, C::Art, 1}, {}, {}, {}, Dir::None},
      {{T::Dangeon_Lamp_1, C::Art, 2}, {}, {}, {}, Dir::None},
      {{T::Dangeon_Lamp_1, C::Art, 3}, {}, {}, {}, Dir::None},
  };
}

}  // namespace game
