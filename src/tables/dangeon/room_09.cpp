/*
 * Returns a new list of room 9's objects, in which what looks like one thing on the map may be
 * split over two rows: an Art row that blocks cells and a second row that carries the work node.
 * The two are tied by place, so they have to be moved together. Numbers repeat between types, as
 * with Dangeon_Gimmick_0 and Dangeon_Gimmick_1, which both use 9 to 12, so a number means nothing
 * without its type and category.
 */
#include "tables/dangeon_rows.h"

namespace game {

// Room 9: the rows of its objects, drawn in assets/maps/dangeon/room_09.yaml.
std::vector<DangeonRow> DangeonRoomRows9() {
  using T = PropsType;
  using C = PropsCategory;
  using dangeon_grid::Block;
  using dangeon_grid::Node;
  // FairyStand 5 closes x 162-163, y 60-61, while FairyItem 5 blocks nothing and is worked from
  // (164, 60), the cell just right of the stand. Dangeon_Gimmick_0 11 closes (136, 58) in the same
  // way, next to the work node (137, 58) of Dangeon_Gimmick_1 12. MoveSpot 20 at (133, 58) faces
  // Left, one cell from room 8's spot 16 at (132, 58), because rooms share one coordinate grid.
  return {
      {{T::Dangeon_Gimmick_0, C::Art, 11}, {Node(136, 58)}, {}, {}, Dir::None},
      {{T::Dangeon_Gimmick_1, C::Obstacle, 12}, {}, {}, {Node(137, 58)}, Dir::Left},
      {{T::Dangeon_Rock_0, C::Obstacle, 35}, Block(142, 57, 2, 3), {}, {Node(144, 58)}, Dir::Left},
      {{T::Dangeon_Gimmick_1, C::Obstacle, 9}, Block(141, 62, 2, 2), {}, {Node(143, 62)}, Dir::Left},
      {{T::Dangeon_Gimmick_1, C::Obstacle, 10}, Block(146, 57, 2, 2), {}, {Node(145, 57)}, Dir::Right},
      {{T::Dangeon_Gimmick_1, C::Obstacle, 11}, Block(141, 53, 2, 2), {}, {Node(143, 53)}, Dir::Left},
      {{T::Dangeon_Gimmick_0, C::Art, 7}, Block(140, 65, 3, 1), {}, {}, Dir::None},
      {{T::Dangeon_Gimmick_0, C::Art, 8}, Block(143, 65, 3, 1), {}, {}, Dir::None},
      {{T::Dangeon_Gimmick_0, C::Art, 9}, Block(140, 51, 3, 1), {}, {}, Dir::None},
      {{T::Dangeon_Gimmick_0, C::Art, 10}, Block(143, 51, 3, 1), {}, {}, Dir::None},
      {{T::Dangeon_Tree_0, C::Obstacle, 41}, Block(155, 61, 2, 3), {}, {Node(154, 61)}, Dir::Right},
      {{T::Dangeon_Tree_0, C::Obstacle, 42}, Block(159, 64, 2, 3), {}, {Node(158, 64)}, Dir::Right},
      {{T::Dangeon_Tree_0, C::Obstacle, 43}, Block(160, 55, 2, 3), {}, {Node(162, 55)}, Dir::Left},
      {{T::Dangeon_Tree_0, C::Obstacle, 44}, Block(155, 53, 2, 3), {}, {Node(157, 53)}, Dir::Left},
      {{T::Dangeon_BigStone, C::Obstacle, 0}, Block(148, 70, 3, 3), {}, {Node(151, 71)}, Dir::Left},
      {{T::Dangeon_Treasure_0, C::Reuse, 13}, Block(161, 69, 2, 1), {}, {Node(163, 69)}, Dir::Left},
      {{T::Dangeon_Treasure_0, C::Reuse, 14}, Block(143, 67, 2, 1), {}, {Node(142, 67)}, Dir::Right},
      {{T::FairyStand, C::Art, 5}, Block(162, 60, 2, 2), {}, {}, Dir::None},
      {{T::FairyItem, C::Reuse, 5}, {}, {}, {Node(164, 60)}, Dir::Left},
      {{T::Dangeon_Transfer_Mob, C::Ch, 0}, Block(153, 48, 2, 2), {}, {Node(155, 48)}, Dir::Left},
      {{T::Dangeon_Lamp_0, C::Art, 9}, Block(147, 46, 1, 1), {}, {}, Dir::None},
      {{T::Dangeon_Lamp_0, C::Art, 10}, Block(152, 67, 1, 1), {}, {}, Dir::None},
      {{T::MoveSpot_0, C::Spot, 18}, {}, {}, {Node(149, 42)}, Dir::None},
      {{T::MoveSpot_0, C::Spot, 19}, {}, {}, {Node(149, 74)}, Dir::None},
      {{T::MoveSpot_0, C::Spot, 20}, {}, {}, {Node(133, 58)}, Dir::Left},
      {{T::Dangeon_Gimmick_0, C::Art, 12}, {}, {}, {}, Dir::None},
  };
}

}  // namespace game
