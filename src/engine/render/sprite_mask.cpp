#include "engine/render/sprite_mask.h"

#include <algorithm>
#include <cmath>

#include "engine/fields.h"
#include "engine/runtime.h"

namespace engine {

namespace {

Rect BoundingBox(const Affine& m, Rect r) {
  const Vec2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x, r.y + r.h}),
                           m.Apply({r.x + r.w, r.y + r.h})};
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (const Vec2& p : corners) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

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
  return BoundingBox(object().WorldMatrix(), local);
}

PixelMask SpriteMask::ToPixels(const Affine& world_to_pixel) const {
  const Rect r = BoundingBox(world_to_pixel, WorldRect());
  // Edges round like the edges of sprites, so a mask cut to a sprite's outline matches it exactly.
  const auto round = [](float v) { return static_cast<int>(std::floor(v + 0.5f)); };
  return {round(r.x), round(r.y), round(r.x + r.w), round(r.y + r.h), back_order_, front_order_};
}

void SpriteMask::Configure(const Fields& fields) {
  size_ = fields.GetVec2("size", size_);
  offset_ = fields.GetVec2("offset", offset_);
  back_order_ = fields.GetInt("back_order", back_order_);
  front_order_ = fields.GetInt("front_order", front_order_);
}

void SpriteMask::OnEnable() { runtime().MarkVisualChange(); }
void SpriteMask::OnDisable() { runtime().MarkVisualChange(); }

}  // namespace engine
