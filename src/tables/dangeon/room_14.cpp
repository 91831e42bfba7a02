/*
 * Returns a new list of room 14's objects, where ivy screens pearls and treasures. A pearl takes
 * two rows with the same type and number: the Art row blocks its cells and the Reuse row holds the
 * work node, so the category is what keeps the keys apart. Ivy numbers do not follow the row
 * order, since 31 comes before 30, so check the whole list, and the other rooms, before taking a
 * new one.
 */
#include "tables/dangeon_rows.h"

namespace game {

// Room 14: the rows of its objects, drawn in assets/maps/dangeon/room_14.yaml.
std::vector<DangeonRow> DangeonRoomRows14() {
  using T = PropsType;
  using C = PropsCategory;
  using dangeon_grid::Block;
  using dangeon_grid::Node;
  // Treasure 15 covers x 153-154 at y 100 and is worked from (155, 100), which ivy 30 covers;
  // treasures 16 and 17 depend on ivy 32 and 33 in the same way. The nodes of those ivies keep
  // clear of the treasure's own cells: ivy 32 is worked from (136, 86), as (136, 84) belongs to
  // treasure 16. Ivy 28 is worked from (158, 82), inside ivy 26, so 26 comes first. The six cells
  // written out for ivy 27 fill the same area as Block(157, 83, 2, 3).
  return {
      {{T::MoveSpot_0, C::Spot, 32}, {}, {}, {Node(149, 76)}, Dir::None},
      {{T::MoveSpot_0, C::Spot, 33}, {}, {}, {Node(150, 108)}, Dir::None},
      {{T::Dangeon_Ivy_0, C::Obstacle, 19}, Block(139, 96, 2, 2), {}, {Node(141, 96)}, Dir::Left},
      {{T::Dangeon_Ivy_0, C::Obstacle, 20}, Block(139, 98, 2, 2), {}, {Node(141, 98)}, Dir::Left},
      {{T::Dangeon_Ivy_0, C::Obstacle, 21}, Block(139, 100, 2, 2), {}, {Node(141, 100)}, Dir::Left},
      {{T::White_Pearl, C::Art, 3}, Block(136, 98, 2, 2), {}, {}, Dir::None},
      {{T::White_Pearl, C::Reuse, 3}, {}, {}, {Node(138, 98)}, Dir::Left},
      {{T::Dangeon_Ivy_0, C::Obstacle, 22}, Block(159, 96, 2, 2), {}, {Node(158, 96)}, Dir::Right},
      {{T::Dangeon_Ivy_0, C::Obstacle, 23}, Block(159, 98, 2, 2), {}, {Node(158, 98)}, Dir::Right},
      {{T::Dangeon_Ivy_0, C::Obstacle, 24}, Block(159, 100, 2, 2), {}, {Node(158, 100)}, Dir::Right},
      {{T::White_Pearl, C::Art, 2}, Block(163, 98, 2, 2), {}, {}, Dir::None},
      {{T::White_Pearl, C::Reuse, 2}, {}, {}, {Node(162, 98)}, Dir::Right},
      {{T::Dangeon_Ivy_0, C::Obstacle, 25}, Block(157, 79, 2, 2), {}, {Node(156, 79)}, Dir::Right},
      {{T::Dangeon_Ivy_0, C::Obstacle, 26}, Block(157, 81, 2, 2), {}, {Node(156, 81)}, Dir::Right},
      {{T::Dangeon_Ivy_0, C::Obstacle, 27},
       {Node(157, 83), Node(158, 83), Node(157, 84), Node(158, 84), Node(157, 85), Node(158, 85)},
       {},
       {Node(156, 83)},
       Dir::Right},
      {{T::Dangeon_Ivy_0, C::Obstacle, 28}, Block(159, 80, 1, 5), {}, {Node(158, 82)}, Dir::Right},
      {{T::Black_Pearl, C::Art, 2}, Block(162, 83, 2, 2), {}, {}, Dir::None},
      {{T::Black_Pearl, C::Reuse, 2}, {}, {}, {Node(161, 83)}, Dir::Right},
      {{T::Black_Pearl, C::Art, 3}, Block(162, 80, 2, 1), {}, {}, Dir::None},
      {{T::Black_Pearl, C::Reuse, 3}, {}, {}, {Node(164, 80)}, Dir::Left},
      {{T::Dangeon_Ivy_0, C::Obstacle, 29}, Block(141, 104, 2, 2), {}, {Node(143, 104)}, Dir::Left},
      {{T::Dangeon_Ivy_0, C::Obstacle, 31}, Block(141, 106, 2, 2), {}, {Node(143, 106)}, Dir::Left},
      {{T::Alchemy_Book, C::Item, 4}, Block(138, 105, 2, 2), {}, {Node(137, 105)}, Dir::Right},
      {{T::Dangeon_Treasure_0, C::Reuse, 15}, Block(153, 100, 2, 1), {}, {Node(155, 100)}, Dir::Left},
      {{T::Dangeon_Ivy_0, C::Obstacle, 30}, Block(155, 99, 2, 2), {}, {Node(154, 99)}, Dir::Right},
      {{T::Dangeon_Treasure_0, C::Reuse, 16}, Block(135, 84, 2, 1), {}, {Node(137, 84)}, Dir::Left},
      {{T::Dangeon_Ivy_0, C::Obstacle, 32}, Block(137, 84, 2, 2), {}, {Node(136, 86)}, Dir::Right},
      {{T::Dangeon_Treasure_0, C::Reuse, 17}, Block(152, 79, 2, 1), {}, {Node(154, 79)}, Dir::Left},
      {{T::Dangeon_Ivy_0, C::Obstacle, 33}, Block(154, 79, 2, 2), {}, {Node(153, 81)}, Dir::Right},
      {{T::Dangeon_Ivy_0, C::Obstacle, 34}, Block(143, 90, 2, 2), {}, {Node(142, 90)}, Dir::Right},
      {{T::Dangeon_Ivy_0, C::Obstacle, 35}, Block(143, 94, 2, 2), {}, {Node(142, 94)}, Dir::Right},
      {{T::Dangeon_Ivy_0, C::Obstacle, 36}, Block(145, 98, 2, 2), {}, {Node(144, 98)}, Dir::Right},
      {{T::Dangeon_Ivy_0, C::Obstacle, 37}, Block(157, 90, 2, 2), {}, {Node(156, 90)}, Dir::Right},
      {{T::Dangeon_Ivy_0, C::Obstacle, 38}, Block(156, 94, 2, 2), {}, {Node(155, 94)}, Dir::Right},
      {{T::Dangeon_Ivy_0, C::Obstacle, 39}, Block(145, 86, 2, 2), {}, {Node(144, 86)}, Dir::Right},
      {{T::Dangeon_Ivy_0, C::Obstacle, 40}, Block(154, 85, 2, 2), {}, {Node(153, 85)}, Dir::Right},
      {{T::Dangeon_Lamp_0, C::Art, 17}, Block(146, 103, 1, 1), {}, {}, Dir::None},
  };
}

}  // namespace game
