#pragma once

#include "core/sorted.h"
#include "engine/math.h"

namespace game {

/// An object of the manager's per-frame loop that can walk toward a point.
class Updater : public Sorted {
 public:
  /// Walking speed in local units a second: the hero's, with boots and ring.
  virtual float GetBaseSpeed() const;
  /// Called by the manager's registry once a frame.
  virtual void _Update() {}
  /// Called by the manager's registry after the frame's pass.
  virtual void _LateUpdate() {}

  /// One frame's step of the own object toward `pos`; a `speed` of 0 walks at the base speed.
  bool MoveTowards(engine::Vec2 pos, float margin, float speed);
  /// One frame's step of `t` toward `pos`, rounded to hundredths; true within `margin` of it.
  bool MoveTowards(engine::Object& t, engine::Vec2 pos, float margin, float base_speed);

  engine::Vec2 prev_pos;
};

}  // namespace game
