#pragma once

#include <climits>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/render/raster.h"

namespace engine {

/// A rectangle of `size` units around `offset`, following its object's transform, that clips the renderers
/// set to draw inside or outside masks. It applies to renderers whose order is above `back_order` and at
/// most `front_order`; without a range it applies to all.
class SpriteMask : public Component {
 public:
  Vec2 size() const { return size_; }
  void set_size(Vec2 size);
  Vec2 offset() const { return offset_; }
  void set_offset(Vec2 offset);
  int front_order() const { return front_order_; }
  int back_order() const { return back_order_; }
  void set_range(int back_order, int front_order);

  /// World-space rectangle (the bounding box when the object is rotated).
  Rect WorldRect() const;
  /// The rectangle on the canvas for a camera's world-to-pixel transform.
  PixelMask ToPixels(const Affine& world_to_pixel) const;

  void Configure(const Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vec2 size_{1, 1};
  Vec2 offset_;
  int back_order_ = INT_MIN, front_order_ = INT_MAX;
};

}  // namespace engine
