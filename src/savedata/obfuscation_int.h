#pragma once

#include "savedata/data.h"

namespace game {

/// The holder of the coin count.
class Data::ObfuscationInt {
 public:
  /// The argument plays no part in the value, which starts at 0.
  explicit ObfuscationInt(int) {}
  int Get() const { return val; }
  void Set(int value) { val = value; }

  /// A number in [145419015, 960411421) from the run's random source.
  static int Enc();
  static bool ChkBuild() { return false; }

 private:
  int val = 0;
};

}  // namespace game
