#include "tables/dangeon_rows.h"

namespace game {

// Room 22, the machine hall: the laboratory machine that spills coins, behind a door that opens once the hall
// in front of it is clear of monsters. The coliseum's first transfer sets down inside.
// Blocked nodes and work nodes are cells of the room as its map piece draws it.
std::vector<DangeonRow> DangeonRoomRows22() {
  using dangeon_grid::Block;
  using dangeon_grid::Join;
  using dangeon_grid::Node;
  using T = PropsType;
  using C = PropsCategory;
  // clang-format off
  return {
      // key                      blocked nodes, Prepare work, Exist work, facing
      {{T::MoveSpot_0, C::Spot, 48}, {}, {}, {Node(67, 164)}, Dir::None},
      {{T::Dangeon_Lamp_0, C::Art, 22}, {}, {}, {}, Dir::None},
      {{T::Dangeon_Treasure_0, C::Reuse, 22}, Block(76, 157, 3, 1), {}, {Node(79, 157)}, Dir::Left},
      {{T::Dangeon_Treasure_0, C::Reuse, 23}, Block(95, 157, 3, 1), {}, {Node(94, 157)}, Dir::Right},
      {{T::Alchemy_Book, C::Item, 5}, {}, {}, {Node(93, 166)}, Dir::None},
      {{T::Dangeon_Anonymous, C::Art, 11}, Block(84, 153, 5, 2), {}, {}, Dir::None},
      {{T::Lab_Machine, C::Art, 0}, Join({Block(80, 161, 12, 6), Block(82, 167, 8, 1)}), {}, {}, Dir::None},
      {{T::Lab_Box, C::Reuse, 6}, Block(76, 165, 3, 2), {}, {Node(79, 165)}, Dir::Left},
      {{T::Lab_Box, C::Reuse, 7}, Block(76, 161, 3, 2), {}, {Node(79, 161)}, Dir::Left},
      {{T::Lab_Box, C::Reuse, 8}, Block(95, 165, 3, 2), {}, {Node(94, 165)}, Dir::Right},
      {{T::Lab_Box, C::Reuse, 9}, Block(95, 161, 3, 2), {}, {Node(94, 161)}, Dir::Right},
      {{T::Lab_Certification, C::Spot, 5}, {}, {}, {Node(89, 152)}, Dir::Right},
      {{T::Increasing_Coins, C::Obstacle, 0}, {}, {}, {Node(79, 159)}, Dir::Right},
      {{T::Increasing_Coins, C::Obstacle, 1}, {}, {}, {Node(82, 159)}, Dir::Right},
      {{T::Increasing_Coins, C::Obstacle, 2}, {}, {}, {Node(85, 159)}, Dir::Right},
      {{T::Increasing_Coins, C::Obstacle, 3}, {}, {}, {Node(88, 159)}, Dir::Right},
      {{T::Increasing_Coins, C::Obstacle, 4}, {}, {}, {Node(93, 159)}, Dir::Left},
      {{T::Increasing_Coins, C::Obstacle, 5}, {}, {}, {Node(80, 157)}, Dir::Right},
      {{T::Increasing_Coins, C::Obstacle, 6}, {}, {}, {Node(83, 157)}, Dir::Right},
      {{T::Increasing_Coins, C::Obstacle, 7}, {}, {}, {Node(89, 157)}, Dir::Left},
      {{T::Increasing_Coins, C::Obstacle, 8}, {}, {}, {Node(92, 157)}, Dir::Left},
      {{T::Increasing_Coins, C::Obstacle, 9}, {}, {}, {Node(93, 159)}, Dir::Right},
  };
  // clang-format on
}

}  // namespace game
