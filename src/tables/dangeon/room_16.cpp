#include "tables/dangeon_rows.h"

namespace game {

// Room 16, the river cellar: the stream from the falls next door runs along the north of the hall and down its
// west side behind a low embankment. Stepping stones cross it to a ledge where ivy hides a niche with an
// aquamarine. A dead end: the only way out is east to the falls; the coliseum's transfer sets down here too.
// Blocked nodes and work nodes are cells of the room as its map piece draws it.
std::vector<DangeonRow> DangeonRoomRows16() {
  using dangeon_grid::Block;
  using dangeon_grid::Node;
  using T = PropsType;
  using C = PropsCategory;
  // clang-format off
  return {
      // key                      blocked nodes, Prepare work, Exist work, facing
      {{T::MoveSpot_0, C::Spot, 36}, {}, {}, {Node(64, 127)}, Dir::None},
      {{T::Dangeon_Lamp_0, C::Art, 19}, Block(46, 131, 2, 1), {}, {}, Dir::None},
      {{T::Dangeon_Lamp_0, C::Art, 20}, Block(52, 131, 2, 1), {}, {}, Dir::None},
      {{T::Dangeon_Ivy_0, C::Obstacle, 44}, Block(53, 138, 2, 3), {}, {Node(52, 139)}, Dir::Right},
      {{T::Dangeon_Ivy_0, C::Obstacle, 45}, Block(42, 138, 2, 3), {}, {Node(44, 139)}, Dir::Left},
      {{T::Dangeon_Ivy_0, C::Obstacle, 46}, Block(45, 138, 2, 3), {}, {Node(47, 139)}, Dir::Left},
      {{T::Dangeon_Wall, C::Art, 3}, Block(38, 141, 4, 1), {}, {}, Dir::None},
      {{T::Dangeon_Wall, C::Art, 4}, Block(42, 141, 4, 1), {}, {}, Dir::None},
      {{T::Dangeon_Wall, C::Art, 5}, Block(46, 141, 4, 1), {}, {}, Dir::None},
      {{T::Dangeon_Wall, C::Art, 6}, Block(50, 141, 4, 1), {}, {}, Dir::None},
      {{T::Dangeon_Wall, C::Art, 7}, Block(54, 141, 4, 1), {}, {}, Dir::None},
      {{T::Dangeon_Wall, C::Art, 8}, Block(58, 141, 4, 1), {}, {}, Dir::None},
      {{T::Dangeon_Wall, C::Art, 9}, Block(62, 141, 4, 1), {}, {}, Dir::None},
      {{T::Aquamarine, C::Reuse, 0}, {}, {}, {Node(41, 139)}, Dir::Left},
      {{T::Aquamarine, C::Reuse, 2}, {}, {}, {Node(55, 140)}, Dir::Right},
      {{T::Pillar_Ruby, C::Reuse, 0}, {}, {}, {Node(40, 128)}, Dir::Left},
      {{T::Pillar_Ruby, C::Reuse, 1}, {}, {}, {Node(57, 138)}, Dir::Right},
  };
  // clang-format on
}

}  // namespace game
