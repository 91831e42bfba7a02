/*
 * Builds the object table of room 8 afresh on each call and returns it by value, keeping no state
 * between calls. A row joins a key of type, category and number to the cells the object blocks,
 * its Prepare work nodes, its Exist work nodes and a facing. The numbers run on across rooms, with
 * trees 32 to 40 here and 41 to 44 in room 9, so a new key has to be picked with the other rooms
 * in mind.
 */
#include "tables/dangeon_rows.h"

namespace game {

// Room 8: the rows of its objects, drawn in assets/maps/dangeon/room_08.yaml.
std::vector<DangeonRow> DangeonRoomRows8() {
  using T = PropsType;
  using C = PropsCategory;
  using dangeon_grid::Block;
  using dangeon_grid::Node;
  // Rocks 29, 30 and 31 stand end to end at y 48 over x 114-115, 112-113 and 110-111. The work
  // nodes of 30 and 31, (114, 48) and (112, 48), fall inside the rock to their right, so that
  // neighbour must be out of the way first. Tree 32 likewise covers (104, 67), the work node of
  // treasure 10. Moving one block can therefore uncover or shut another row's node.
  return {
      {{T::MoveSpot_0, C::Spot, 16}, {}, {}, {Node(132, 58)}, Dir::Right},
      {{T::MoveSpot_0, C::Spot, 17}, {}, {}, {Node(111, 73)}, Dir::None},
      {{T::Alchemy_Book, C::Item, 1}, Block(120, 60, 2, 2), {}, {Node(122, 60)}, Dir::Left},
      {{T::Dangeon_Anonymous, C::Art, 14}, {}, {}, {}, Dir::None},
      {{T::Dangeon_Tree_0, C::Obstacle, 32}, Block(104, 65, 2, 3), {}, {Node(106, 65)}, Dir::Left},
      {{T::Dangeon_Tree_0, C::Obstacle, 33}, Block(108, 67, 2, 3), {}, {Node(110, 67)}, Dir::Left},
      {{T::Dangeon_Tree_0, C::Obstacle, 34}, Block(103, 59, 2, 3), {}, {Node(105, 59)}, Dir::Left},
      {{T::Dangeon_Tree_0, C::Obstacle, 35}, Block(107, 61, 2, 3), {}, {Node(109, 61)}, Dir::Left},
      {{T::Dangeon_Tree_0, C::Obstacle, 36}, Block(104, 54, 2, 3), {}, {Node(106, 54)}, Dir::Left},
      {{T::Dangeon_Tree_0, C::Obstacle, 37}, Block(112, 56, 2, 3), {}, {Node(111, 56)}, Dir::Right},
      {{T::Dangeon_Tree_0, C::Obstacle, 38}, Block(113, 62, 2, 3), {}, {Node(112, 62)}, Dir::Right},
      {{T::Dangeon_Tree_0, C::Obstacle, 39}, Block(108, 51, 2, 3), {}, {Node(110, 51)}, Dir::Left},
      {{T::Dangeon_Tree_0, C::Obstacle, 40}, Block(125, 63, 2, 3), {}, {Node(127, 63)}, Dir::Left},
      {{T::Dangeon_Treasure_0, C::Reuse, 10}, Block(102, 67, 2, 1), {}, {Node(104, 67)}, Dir::Left},
      {{T::Dangeon_Rock_0, C::Obstacle, 29}, Block(114, 48, 2, 2), {}, {Node(116, 48)}, Dir::Left},
      {{T::Dangeon_Rock_0, C::Obstacle, 30}, Block(112, 48, 2, 2), {}, {Node(114, 48)}, Dir::Left},
      {{T::Dangeon_Rock_0, C::Obstacle, 31}, Block(110, 48, 2, 2), {}, {Node(112, 48)}, Dir::Left},
      {{T::Dangeon_Treasure_0, C::Reuse, 11}, Block(108, 48, 1, 1), {}, {Node(109, 48)}, Dir::Left},
      {{T::Dangeon_Rock_0, C::Obstacle, 32}, Block(125, 51, 2, 2), {}, {Node(127, 51)}, Dir::Left},
      {{T::Dangeon_Rock_0, C::Obstacle, 33}, Block(115, 52, 2, 1), {}, {Node(114, 52)}, Dir::Right},
      {{T::Dangeon_Rock_0, C::Obstacle, 34}, Block(126, 54, 1, 1), {}, {Node(127, 54)}, Dir::Left},
      {{T::Dangeon_BigStone, C::Obstacle, 1}, Block(121, 68, 3, 3), {}, {Node(120, 69)}, Dir::Right},
      {{T::Dangeon_Treasure_0, C::Reuse, 12}, Block(124, 71, 2, 1), {}, {Node(126, 71)}, Dir::Left},
      {{T::Dangeon_Lamp_0, C::Art, 7}, Block(113, 69, 1, 1), {}, {}, Dir::None},
      {{T::Dangeon_Lamp_0, C::Art, 8}, Block(127, 60, 1, 1), {}, {}, Dir::None},
  };
}

}  // namespace game
