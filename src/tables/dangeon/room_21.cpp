#include "tables/dangeon_rows.h"

namespace game {

// Room 21, the switch room: ten numbered culture switches in two rows. Set each to the colour of the cabinet
// with its number next door and the door in the north wall opens onto the store and the way to the machine.
// Blocked nodes and work nodes are cells of the room as its map piece draws it.
std::vector<DangeonRow> DangeonRoomRows21() {
  using dangeon_grid::Block;
  using dangeon_grid::Node;
  using T = PropsType;
  using C = PropsCategory;
  // clang-format off
  return {
      // key                      blocked nodes, Prepare work, Exist work, facing
      {{T::MoveSpot_0, C::Spot, 46}, {}, {}, {Node(66, 164)}, Dir::None},
      {{T::MoveSpot_0, C::Spot, 47}, {}, {}, {Node(33, 148)}, Dir::None},
      {{T::Dangeon_Treasure_0, C::Reuse, 24}, Block(45, 161, 3, 1), {}, {Node(48, 161)}, Dir::Left},
      {{T::Dangeon_Anonymous, C::Art, 10}, Block(55, 158, 5, 2), {}, {}, Dir::None},
      {{T::Lab_Box, C::Reuse, 4}, Block(45, 166, 3, 2), {}, {Node(44, 166)}, Dir::Right},
      {{T::Lab_Box, C::Reuse, 5}, Block(37, 166, 3, 2), {}, {Node(40, 166)}, Dir::Left},
      {{T::Lab_Certification, C::Spot, 4}, {}, {}, {Node(60, 156)}, Dir::Right},
      {{T::Lab_Culturemedium, C::Spot, 0}, {}, {}, {Node(40, 154)}, Dir::Right},
      {{T::Lab_Culturemedium, C::Spot, 1}, {}, {}, {Node(44, 154)}, Dir::Right},
      {{T::Lab_Culturemedium, C::Spot, 2}, {}, {}, {Node(48, 154)}, Dir::Right},
      {{T::Lab_Culturemedium, C::Spot, 3}, {}, {}, {Node(52, 154)}, Dir::Right},
      {{T::Lab_Culturemedium, C::Spot, 4}, {}, {}, {Node(56, 154)}, Dir::Right},
      {{T::Lab_Culturemedium, C::Spot, 5}, {}, {}, {Node(40, 149)}, Dir::Right},
      {{T::Lab_Culturemedium, C::Spot, 6}, {}, {}, {Node(44, 149)}, Dir::Right},
      {{T::Lab_Culturemedium, C::Spot, 7}, {}, {}, {Node(48, 149)}, Dir::Right},
      {{T::Lab_Culturemedium, C::Spot, 8}, {}, {}, {Node(52, 149)}, Dir::Right},
      {{T::Lab_Culturemedium, C::Spot, 9}, {}, {}, {Node(56, 149)}, Dir::Right},
      {{T::Dangeon_Hint_Mob, C::Ch, 3}, Block(59, 146, 3, 1), {}, {Node(62, 146)}, Dir::Left},
  };
  // clang-format on
}

}  // namespace game
