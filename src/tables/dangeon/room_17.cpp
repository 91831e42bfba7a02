#include "tables/dangeon_rows.h"

namespace game {

// Room 17, the falls: a waterfall drops into a pool at the north of a pillared hall. A path climbs the east
// side and runs behind the falling water to the grotto where a book lies on its stand; taking it breaks five of
// the twelve pillars. The pillars stand in the same plan as the twelve blocks of the room below, and the broken
// ones stand where the blocks to break stand there.
// Blocked nodes and work nodes are cells of the room as its map piece draws it.
std::vector<DangeonRow> DangeonRoomRows17() {
  using dangeon_grid::Block;
  using dangeon_grid::Node;
  using T = PropsType;
  using C = PropsCategory;
  // clang-format off
  return {
      // key                      blocked nodes, Prepare work, Exist work, facing
      {{T::MoveSpot_0, C::Spot, 38}, {}, {}, {Node(76, 110)}, Dir::None},
      {{T::MoveSpot_0, C::Spot, 39}, {}, {}, {Node(68, 127)}, Dir::Left},
      {{T::Dangeon_Lamp_0, C::Art, 21}, Block(92, 126, 2, 1), {}, {}, Dir::None},
      {{T::Dangeon_Wall, C::Art, 10}, Block(68, 130, 4, 1), {}, {}, Dir::None},
      {{T::Dangeon_Wall, C::Art, 11}, Block(72, 130, 4, 1), {}, {}, Dir::None},
      {{T::Dangeon_Wall, C::Art, 12}, Block(76, 130, 4, 1), {}, {}, Dir::None},
      {{T::Dangeon_Wall, C::Art, 13}, Block(80, 130, 4, 1), {}, {}, Dir::None},
      {{T::Dangeon_Wall, C::Art, 14}, Block(72, 141, 4, 1), {}, {}, Dir::None},
      {{T::Dangeon_Wall, C::Art, 15}, Block(87, 130, 4, 1), {}, {}, Dir::None},
      {{T::Dangeon_Wall, C::Art, 16}, Block(76, 141, 4, 1), {}, {}, Dir::None},
      {{T::Dangeon_Wall, C::Art, 17}, Block(80, 141, 4, 1), {}, {}, Dir::None},
      {{T::Dangeon_Wall, C::Art, 18}, Block(91, 130, 4, 1), {}, {}, Dir::None},
      {{T::Dangeon_Wall, C::Art, 19}, Block(84, 141, 4, 1), {}, {}, Dir::None},
      {{T::Dangeon_Wall, C::Art, 20}, Block(95, 130, 4, 1), {}, {}, Dir::None},
      {{T::Dangeon_Wall, C::Art, 21}, Block(88, 141, 4, 1), {}, {}, Dir::None},
      {{T::Dangeon_Wall, C::Art, 31}, {}, {}, {}, Dir::None},
      {{T::Dangeon_Wall, C::Art, 32}, {}, {}, {}, Dir::None},
      {{T::Dangeon_Wall, C::Art, 33}, {}, {}, {}, Dir::None},
      {{T::Alchemy_Book, C::Item, 3}, {}, {}, {Node(78, 136)}, Dir::Left},
      {{T::Aquamarine, C::Reuse, 3}, {}, {}, {Node(73, 133)}, Dir::Left},
      {{T::Aquamarine, C::Reuse, 4}, {}, {}, {Node(73, 138)}, Dir::Left},
      {{T::Dangeon_Stand, C::Art, 2}, Block(74, 136, 3, 2), {}, {}, Dir::Left},
      {{T::Pillar_Ruby, C::Reuse, 2}, {}, {}, {Node(94, 133)}, Dir::Right},
      {{T::Pillar_Ruby, C::Reuse, 3}, {}, {}, {Node(94, 138)}, Dir::Right},
      {{T::Dangeon_Hint_Mob, C::Ch, 2}, Block(80, 113, 3, 1), {}, {Node(79, 113)}, Dir::Right},
  };
  // clang-format on
}

}  // namespace game
