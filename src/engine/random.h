#pragma once

#include <cstdint>
#include <random>

namespace engine {

/// A seeded source of numbers that gives the same sequence on every machine: the engine maps the raw
/// 64-bit draws itself instead of using the standard distributions, whose results differ between libraries.
class Random {
 public:
  explicit Random(uint64_t seed = 1) : engine_(seed) {}
  void Seed(uint64_t seed) { engine_.seed(seed); }

  /// In [lo, hi); lo when hi <= lo.
  int Range(int lo, int hi);
  /// In [lo, hi], both ends included.
  float Range(float lo, float hi);
  /// In [0, 1], both ends included.
  float Value();
  uint64_t Next() { return engine_(); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace engine
