/*
 * Draws a number from the current runtime's random source, or returns the lower bound when no
 * runtime exists.
 */
#include "savedata/obfuscation_int.h"

#include "engine/random.h"
#include "engine/runtime.h"

namespace game {

int Data::ObfuscationInt::Enc() {
  static constexpr int kLow = 145419015;
  static constexpr int kHigh = 960411421;
  engine::Runtime* runtime = engine::Runtime::current();
  return runtime ? runtime->random().Range(kLow, kHigh) : kLow;
}

}  // namespace game
