#include "engine/random.h"

#include <limits>

namespace engine {

int Random::Range(int lo, int hi) {
  if (hi <= lo) return lo;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - static_cast<int64_t>(lo));
  // Rejecting the top partial block keeps every value equally likely.
  const uint64_t limit = std::numeric_limits<uint64_t>::max() - std::numeric_limits<uint64_t>::max() % span;
  uint64_t draw = engine_();
  while (draw >= limit) draw = engine_();
  return static_cast<int>(static_cast<int64_t>(lo) + static_cast<int64_t>(draw % span));
}

float Random::Value() {
  // 24 bits fill a float's mantissa exactly; dividing by the largest draw includes 1.
  constexpr uint32_t kMax = (1u << 24) - 1;
  const auto draw = static_cast<uint32_t>(engine_() >> 40);
  return static_cast<float>(draw) / static_cast<float>(kMax);
}

float Random::Range(float lo, float hi) { return lo + (hi - lo) * Value(); }

}  // namespace engine
