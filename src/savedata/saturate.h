#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

/// a + b, held inside the range of a 32-bit integer.
constexpr int SaturatingAdd(int a, int64_t b) {
  const int64_t sum = static_cast<int64_t>(a) +
                      std::clamp<int64_t>(b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace game
