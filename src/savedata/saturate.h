#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/clock.h"

namespace game {

/// a + b, held inside the range of a 32-bit integer.
constexpr int SaturatingAdd(int a, int64_t b) {
  const int64_t sum = static_cast<int64_t>(a) +
                      std::clamp<int64_t>(b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// Whole seconds from `start` to `now` (local-clock ticks), held inside the range of a 32-bit integer.
constexpr int PassedSeconds(int64_t now, int64_t start) {
  int64_t difference = 0;
  if (__builtin_sub_overflow(now, start, &difference))
    difference = now < start ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
  return static_cast<int>(std::clamp<int64_t>(difference / engine::Clock::kTicksPerSecond,
                                              std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace game
