#pragma once

#include "engine/object.h"

namespace game {

/// Base of most of the game's own scene components.
class MyMono : public engine::Component {
 public:
  /// The step of the tweens: the frame's game time in hundredths of a second.
  static float DeltaTime();

  /// A destroyed component takes its timed routines with it.
  void OnDestroy() override;
};

}  // namespace game
