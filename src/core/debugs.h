#pragma once

#include "engine/object.h"

namespace game {

/// A developer aid: every two seconds of real time it logs where its object stands and how large the screen is.
class Debugs : public engine::Component {
 public:
  static constexpr float kInterval = 2;
  /// The mark that starts every line, so that the lines can be found in the log.
  static constexpr const char* kTag = "[Debugs]";

  void Awake() override { SetFrameCalls(true); }
  void Update() override;

  float elapsed_time = 0;
};

/// A marker that developers put on scene objects to find them; it does nothing by itself.
class DebugObject : public engine::Component {};

}  // namespace game
