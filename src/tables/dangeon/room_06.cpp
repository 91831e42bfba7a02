#include "tables/dangeon_rows.h"

namespace game {

// Room 6, the coliseum: the arena's twenty-five stones, laid as the map lays the rooms, each worked from the
// lane beside it; the tribune with its master, herald, book and transfer pads.
std::vector<DangeonRow> DangeonRoomRows6() {
  using dangeon_grid::Block;
  using dangeon_grid::Join;
  using dangeon_grid::Node;
  using T = PropsType;
  using C = PropsCategory;
  // clang-format off
  return {
      {{T::MoveSpot_0, C::Spot, 14}, {}, {}, {Node(65, 53)}, Dir::None},
      {{T::Dangeon_Gimmick_1, C::Obstacle, 25}, Block(41, 49, 2, 2), {}, {Node(43, 49)}, Dir::Left},
      {{T::Dangeon_Gimmick_1, C::Obstacle, 26}, Block(44, 49, 2, 2), {}, {Node(43, 49)}, Dir::Right},
      {{T::Dangeon_Gimmick_1, C::Obstacle, 27}, Block(47, 49, 2, 2), {}, {Node(46, 49)}, Dir::Right},
      {{T::Dangeon_Gimmick_1, C::Obstacle, 28}, Block(50, 49, 2, 2), {}, {Node(52, 49)}, Dir::Left},
      {{T::Dangeon_Gimmick_1, C::Obstacle, 29}, Block(53, 49, 2, 2), {}, {Node(52, 49)}, Dir::Right},
      {{T::Dangeon_Gimmick_1, C::Obstacle, 30}, Block(41, 52, 2, 2), {}, {Node(43, 52)}, Dir::Left},
      {{T::Dangeon_Gimmick_1, C::Obstacle, 31}, Block(44, 52, 2, 2), {}, {Node(43, 52)}, Dir::Right},
      {{T::Dangeon_Gimmick_1, C::Obstacle, 32}, Block(47, 52, 2, 2), {}, {Node(46, 52)}, Dir::Right},
      {{T::Dangeon_Gimmick_1, C::Obstacle, 33}, Block(50, 52, 2, 2), {}, {Node(52, 52)}, Dir::Left},
      {{T::Dangeon_Gimmick_1, C::Obstacle, 34}, Block(53, 52, 2, 2), {}, {Node(52, 52)}, Dir::Right},
      {{T::Dangeon_Gimmick_1, C::Obstacle, 35}, Block(41, 55, 2, 2), {}, {Node(43, 55)}, Dir::Left},
      {{T::Dangeon_Gimmick_1, C::Obstacle, 36}, Block(44, 55, 2, 2), {}, {Node(43, 55)}, Dir::Right},
      {{T::Dangeon_Gimmick_1, C::Obstacle, 37}, Block(47, 55, 2, 2), {}, {Node(46, 55)}, Dir::Right},
      {{T::Dangeon_Gimmick_1, C::Obstacle, 38}, Block(50, 55, 2, 2), {}, {Node(52, 55)}, Dir::Left},
      {{T::Dangeon_Gimmick_1, C::Obstacle, 39}, Block(53, 55, 2, 2), {}, {Node(52, 55)}, Dir::Right},
      {{T::Dangeon_Gimmick_1, C::Obstacle, 40}, Block(41, 58, 2, 2), {}, {Node(43, 58)}, Dir::Left},
      {{T::Dangeon_Gimmick_1, C::Obstacle, 41}, Block(44, 58, 2, 2), {}, {Node(43, 58)}, Dir::Right},
      {{T::Dangeon_Gimmick_1, C::Obstacle, 42}, Block(47, 58, 2, 2), {}, {Node(46, 58)}, Dir::Right},
      {{T::Dangeon_Gimmick_1, C::Obstacle, 43}, Block(50, 58, 2, 2), {}, {Node(52, 58)}, Dir::Left},
      {{T::Dangeon_Gimmick_1, C::Obstacle, 44}, Block(53, 58, 2, 2), {}, {Node(52, 58)}, Dir::Right},
      {{T::Dangeon_Gimmick_1, C::Obstacle, 45}, Block(41, 61, 2, 2), {}, {Node(43, 61)}, Dir::Left},
      {{T::Dangeon_Gimmick_1, C::Obstacle, 46}, Block(44, 61, 2, 2), {}, {Node(43, 61)}, Dir::Right},
      {{T::Dangeon_Gimmick_1, C::Obstacle, 47}, Block(47, 61, 2, 2), {}, {Node(46, 61)}, Dir::Right},
      {{T::Dangeon_Gimmick_1, C::Obstacle, 48}, Block(50, 61, 2, 2), {}, {Node(52, 61)}, Dir::Left},
      {{T::Dangeon_Gimmick_1, C::Obstacle, 49}, Block(53, 61, 2, 2), {}, {Node(52, 61)}, Dir::Right},
      {{T::Battle_Mob, C::Ch, 0}, Block(48, 68, 2, 2), {}, {Node(50, 68)}, Dir::Left},
      {{T::Battle_Mob, C::Ch, 1}, Block(56, 64, 1, 3), {}, {Node(55, 64)}, Dir::Right},
      {{T::Alchemy_Book, C::Item, 6}, Block(44, 68, 2, 2), {}, {Node(44, 67)}, Dir::Left},
      {{T::Dangeon_Transfer, C::Spot, 0}, Block(38, 69, 4, 3), {}, {Node(39, 68)}, Dir::None},
      {{T::Dangeon_Transfer, C::Spot, 1}, Block(52, 69, 4, 3), {}, {Node(53, 68)}, Dir::None},
      {{T::Dangeon_Transfer, C::Spot, 2}, Block(57, 67, 4, 3), {}, {Node(58, 66)}, Dir::None},
      {{T::Dangeon_Lamp_0, C::Art, 6}, {}, {}, {}, Dir::None},
  };
  // clang-format on
}

}  // namespace game
