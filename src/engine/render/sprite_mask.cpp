/*
 * Turns a mask's local size and offset into a whole-pixel clip rectangle, going through a bounding
 * box in world space and another in pixel space, so a rotated object clips by an upright box
 * around its shape.
 */
#include "engine/render/sprite_mask.h"

#include <algorithm>
#include <cmath>

#include "engine/fields.h"
#include "engine/runtime.h"

namespace engine {

void SpriteMask::set_size(Vec2 size) {
  if (size == size_) return;
  size_ = size;
  runtime().MarkVisualChange();
}

void SpriteMask::set_offset(Vec2 offset) {
  if (offset == offset_) return;
  offset_ = offset;
  runtime().MarkVisualChange();
}

void SpriteMask::set_range(int back_order, int front_order) {
  back_order_ = back_order;
  front_order_ = front_order;
  runtime().MarkVisualChange();
}

Rect SpriteMask::WorldRect() const {
  const Rect local{offset_.x - size_.x / 2, offset_.y - size_.y / 2, size_.x, size_.y};
  return object().WorldMatrix().Bounds(local);
}

PixelMask SpriteMask::ToPixels(const Affine& world_to_pixel) const {
  const Rect r = world_to_pixel.Bounds(WorldRect());
  // Edges round like the edges of sprites, so a mask cut to a sprite's outline matches it exactly.
  const auto round = [](float v) { return static_cast<int>(std::floor(v + 0.5f)); };
  // Each edge is rounded, not the width: x = 0.4 and w = 1.2 give edges 0 and 2.
  return {round(r.x), round(r.y), round(r.x + r.w), round(r.y + r.h), back_order_, front_order_};
}

// Marks no visual change itself: Build configures components before it wakes them, and OnEnable
// then marks it.
void SpriteMask::Configure(const Fields& fields) {
  size_ = fields.GetVec2("size", size_);
  offset_ = fields.GetVec2("offset", offset_);
  back_order_ = fields.GetInt("back_order", back_order_);
  front_order_ = fields.GetInt("front_order", front_order_);
}

void SpriteMask::OnEnable() { runtime().MarkVisualChange(); }
void SpriteMask::OnDisable() { runtime().MarkVisualChange(); }

}  // namespace engine
