/*
 * Returns a new list of room 11's objects, most of them fitted tightly against each other. Walls
 * and ivy alternate to form one closed front, and a lever stands in a bay behind it. Because
 * neighbours share edges, changing the width or position of one block opens a gap or makes an
 * overlap in the line.
 */
#include "tables/dangeon_rows.h"

namespace game {

// Room 11: the rows of its objects, drawn in assets/maps/dangeon/room_11.yaml.
std::vector<DangeonRow> DangeonRoomRows11() {
  using T = PropsType;
  using C = PropsCategory;
  using dangeon_grid::Block;
  using dangeon_grid::Node;
  // At y 85 ivy 47 covers x 41-43, wall 0 covers 44, ivy 48 covers 45-47, and so on to ivy 50 at
  // 53-55, so nothing is open from 41 to 55. The ivy is worked from y 84, under its middle cell,
  // so its facing cannot be read off from the node's side. Lever 1 fills x 49-50 behind ivy 49,
  // and its node (51, 87) uses the one column left before wall 2. Fossil 0 lists three cells by
  // hand because its shape is no rectangle.
  return {
      {{T::MoveSpot_0, C::Spot, 23}, {}, {}, {Node(63, 85)}, Dir::Right},
      {{T::MoveSpot_0, C::Spot, 24}, {}, {}, {Node(34, 93)}, Dir::None},
      {{T::MoveSpot_0, C::Spot, 54}, {}, {}, {Node(37, 83)}, Dir::Left},
      {{T::Dangeon_Wall, C::Art, 0}, Block(44, 85, 1, 4), {}, {}, Dir::None},
      {{T::Dangeon_Wall, C::Art, 1}, Block(48, 85, 1, 4), {}, {}, Dir::None},
      {{T::Dangeon_Wall, C::Art, 2}, Block(52, 85, 1, 4), {}, {}, Dir::None},
      {{T::Dangeon_Ivy_0, C::Obstacle, 47}, Block(41, 85, 3, 1), {}, {Node(42, 84)}, Dir::Right},
      {{T::Dangeon_Ivy_0, C::Obstacle, 48}, Block(45, 85, 3, 1), {}, {Node(46, 84)}, Dir::Right},
      {{T::Dangeon_Ivy_0, C::Obstacle, 49}, Block(49, 85, 3, 1), {}, {Node(50, 84)}, Dir::Left},
      {{T::Dangeon_Ivy_0, C::Obstacle, 50}, Block(53, 85, 3, 1), {}, {Node(54, 84)}, Dir::Right},
      {{T::Lever, C::Spot, 1}, Block(49, 86, 2, 3), {}, {Node(51, 87)}, Dir::Left},
      {{T::Dangeon_Ivy_0, C::Obstacle, 51}, Block(58, 89, 2, 2), {}, {Node(60, 89)}, Dir::Left},
      {{T::Dangeon_Anonymous, C::Art, 13}, Block(46, 95, 4, 2), {}, {}, Dir::None},
      {{T::Dangeon_Wall, C::Art, 29}, Block(44, 95, 2, 2), {}, {}, Dir::None},
      {{T::Dangeon_Wall, C::Art, 30}, Block(50, 95, 2, 2), {}, {}, Dir::None},
      {{T::Dangeon_Wall, C::Art, 26}, Block(39, 95, 4, 1), {}, {}, Dir::None},
      {{T::Dangeon_Stand, C::Art, 0}, Block(47, 103, 2, 2), {}, {}, Dir::None},
      {{T::Monster_Fossil, C::Reuse, 0},
       {Node(46, 100), Node(47, 100), Node(46, 101)},
       {},
       {Node(45, 100)},
       Dir::Right},
      {{T::Aquamarine, C::Reuse, 1}, Block(49, 100, 1, 3), {}, {Node(48, 100)}, Dir::Right},
      {{T::Dangeon_Treasure_0, C::Reuse, 28}, Block(45, 105, 1, 1), {}, {Node(46, 105)}, Dir::Left},
      {{T::Dangeon_Treasure_0, C::Reuse, 29}, Block(50, 105, 2, 1), {}, {Node(52, 105)}, Dir::Left},
      {{T::Dangeon_Lamp_0, C::Art, 13}, Block(37, 94, 1, 1), {}, {}, Dir::None},
      {{T::Dangeon_Lamp_0, C::Art, 14}, Block(56, 94, 1, 1), {}, {}, Dir::None},
      {{T::Dangeon_Lamp_1, C::Art, 4}, {}, {}, {}, Dir::None},
      {{T::Dangeon_Lamp_1, C::Art, 5}, {}, {}, {}, Dir::None},
      {{T::Dangeon_Lamp_1, C::Art, 6}, {}, {}, {}, Dir::None},
      {{T::Dangeon_Lamp_1, C::Art, 7}, {}, {}, {}, Dir::None},
      {{T::Dangeon_Wall, C::Art, 27}, {}, {}, {}, Dir::None},
      {{T::Dangeon_Wall, C::Art, 28}, {}, {}, {}, Dir::None},
  };
}

}  // namespace game
