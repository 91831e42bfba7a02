#include "engine/math.h"

#include <algorithm>

#include <numbers>

namespace engine {

Affine Affine::Inverse() const {
  const float det = a * d - b * c;
  // A collapsed transform (a scale of 0) has no inverse; the zero transform sends every point to the
  // origin, which no caller mistakes for a real position.
  if (det == 0) return {0, 0, 0, 0, 0, 0};
  const float inv = 1.0f / det;
  const float ia = d * inv, ib = -b * inv, ic = -c * inv, id = a * inv;
  return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Affine Affine::Node(Vec2 position, float rotation_degrees, Vec2 scale) {
  float cs = 1, sn = 0;
  if (rotation_degrees != 0) {
    // Quarter turns are common in content and must stay exact (cos 90 is not 0 in float).
    const float turns = rotation_degrees / 90.0f;
    if (turns == std::floor(turns)) {
      switch (((static_cast<int>(turns) % 4) + 4) % 4) {
        case 0: cs = 1, sn = 0; break;
        case 1: cs = 0, sn = 1; break;
        case 2: cs = -1, sn = 0; break;
        default: cs = 0, sn = -1; break;
      }
    } else {
      const float radians = rotation_degrees * (std::numbers::pi_v<float> / 180.0f);
      cs = std::cos(radians);
      sn = std::sin(radians);
    }
  }
  return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
}

Rect Affine::Bounds(Rect r) const {
  const Vec2 corners[4] = {Apply({r.x, r.y}), Apply({r.x + r.w, r.y}), Apply({r.x, r.y + r.h}),
                           Apply({r.x + r.w, r.y + r.h})};
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (const Vec2& p : corners) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
