#pragma once

namespace game {

/// A pair of whole numbers: a grid size, a base coordinate, or a cell's column and row.
struct Vec2Int {
  int x = 0;
  int y = 0;
  constexpr bool operator==(const Vec2Int&) const = default;
};

}  // namespace game
