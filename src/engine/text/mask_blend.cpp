/*
 * Tints a coverage mask with one colour and blends it into a canvas through an affine transform,
 * inside a clip rectangle. BlendMask first cuts the clip to the canvas, then takes one of two
 * paths. A transform that only shifts by whole pixels copies coverage one to one; any other walks
 * the canvas pixels under the transformed mask and maps each centre back to read interpolated
 * coverage through Sample. Both paths end in Over, which changes one pixel in place.
 */
#include "engine/text/mask_blend.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/renderer.h"
#include "engine/text/fonts.h"

namespace engine {
namespace {

constexpr int kOpaque = 255;
constexpr float kShiftTolerance = 1e-4f;

// Clamping first keeps the result within 0 to 255, the range Over's integer arithmetic counts on;
// 0.5 becomes 128.
int ToByte(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * kOpaque)); }

struct Ink {
  int r, g, b, a;
};

/// Straight-alpha "over": the canvas keeps unpremultiplied colours, as sprites do.
void Over(uint32_t& pixel, const Ink& ink, int coverage) {
  const int a = (coverage * ink.a + kOpaque / 2) / kOpaque;
  // Besides saving work, this keeps out_a at 255 or more, so mix never divides by zero, even on a
  // clear canvas.
  if (a == 0) return;
  const int dr = pixel & 0xFF, dg = (pixel >> 8) & 0xFF, db = (pixel >> 16) & 0xFF;
  const int da = static_cast<int>(pixel >> 24);
  const int kept = da * (kOpaque - a);   // the canvas's share, times 255
  const int out_a = a * kOpaque + kept;  // times 255
  // Weights each colour by its share of the final alpha. White ink with a = 128 on opaque black:
  // kept = 255 * 127 = 32385, out_a = 65025, and the channel becomes 128. On a clear canvas kept
  // is 0 and the ink's colour comes out unchanged.
  auto mix = [&](int src, int dst) { return (src * a * kOpaque + dst * kept + out_a / 2) / out_a; };
  pixel = static_cast<uint32_t>(mix(ink.r, dr)) | static_cast<uint32_t>(mix(ink.g, dg)) << 8 |
          static_cast<uint32_t>(mix(ink.b, db)) << 16 | static_cast<uint32_t>((out_a + kOpaque / 2) / kOpaque) << 24;
}

float Sample(const TextMask& mask, float s, float t) {
  // Pixel centres sit at half coordinates.
  s -= 0.5f, t -= 0.5f;
  // Floor, not a cast alone: s = -0.25 must give s0 = -1 and fs = 0.75, where truncation would
  // give 0 and a negative weight.
  const int s0 = static_cast<int>(std::floor(s)), t0 = static_cast<int>(std::floor(t));
  const float fs = s - s0, ft = t - t0;
  // Texels outside the mask count as clear, so transformed edges fade out instead of repeating the
  // border.
  auto at = [&](int x, int y) -> float {
    return x < 0 || y < 0 || x >= mask.width || y >= mask.height ? 0.0f : mask.at(x, y);
  };
  const float top = at(s0, t0) * (1 - fs) + at(s0 + 1, t0) * fs;
  const float bottom = at(s0, t0 + 1) * (1 - fs) + at(s0 + 1, t0 + 1) * fs;
  return top * (1 - ft) + bottom * ft;
}

}  // namespace

void BlendMask(Canvas& canvas, const TextMask& mask, const Affine& mask_to_canvas, Color color, Rect clip) {
  if (mask.width <= 0 || mask.height <= 0) return;
  const Ink ink{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  if (ink.a == 0) return;
  const int clip_x0 = std::max(0, static_cast<int>(std::lround(clip.x)));
  const int clip_y0 = std::max(0, static_cast<int>(std::lround(clip.y)));
  // The far edge is rounded as a sum, not as a rounded width: x = 10.4 with w = 5.2 spans 10 to
  // 16.
  const int clip_x1 = std::min(canvas.width(), static_cast<int>(std::lround(clip.x + clip.w)));
  const int clip_y1 = std::min(canvas.height(), static_cast<int>(std::lround(clip.y + clip.h)));
  if (clip_x0 >= clip_x1 || clip_y0 >= clip_y1) return;

  const Affine& m = mask_to_canvas;
  const bool shift_only = std::fabs(m.a - 1) < kShiftTolerance && std::fabs(m.d - 1) < kShiftTolerance &&
                          std::fabs(m.b) < kShiftTolerance && std::fabs(m.c) < kShiftTolerance &&
                          std::fabs(m.tx - std::round(m.tx)) < kShiftTolerance &&
                          std::fabs(m.ty - std::round(m.ty)) < kShiftTolerance;
  if (shift_only) {
    const int ox = static_cast<int>(std::lround(m.tx)), oy = static_cast<int>(std::lround(m.ty));
    const int y0 = std::max(clip_y0, oy), y1 = std::min(clip_y1, oy + mask.height);
    const int x0 = std::max(clip_x0, ox), x1 = std::min(clip_x1, ox + mask.width);
    for (int y = y0; y < y1; ++y) {
      uint32_t* row = canvas.row(y);
      for (int x = x0; x < x1; ++x)
        if (const int coverage = mask.at(x - ox, y - oy)) Over(row[x], ink, coverage);
    }
    return;
  }

  // The canvas pixels the transformed mask can touch, then each one's centre mapped back into the mask.
  const Vec2 corners[] = {m.Apply({0, 0}), m.Apply({static_cast<float>(mask.width), 0}),
                          m.Apply({0, static_cast<float>(mask.height)}),
                          m.Apply({static_cast<float>(mask.width), static_cast<float>(mask.height)})};
  float lo_x = corners[0].x, hi_x = corners[0].x, lo_y = corners[0].y, hi_y = corners[0].y;
  for (const Vec2& p : corners) {
    lo_x = std::min(lo_x, p.x), hi_x = std::max(hi_x, p.x);
    lo_y = std::min(lo_y, p.y), hi_y = std::max(hi_y, p.y);
  }
  const int x0 = std::max(clip_x0, static_cast<int>(std::floor(lo_x)));
  const int x1 = std::min(clip_x1, static_cast<int>(std::ceil(hi_x)));
  const int y0 = std::max(clip_y0, static_cast<int>(std::floor(lo_y)));
  const int y1 = std::min(clip_y1, static_cast<int>(std::ceil(hi_y)));
  if (x0 >= x1 || y0 >= y1) return;
  const float det = m.a * m.d - m.b * m.c;
  // Must come before Inverse, which has no meaning for a zero determinant.
  if (std::fabs(det) < 1e-12f) return;  // squashed to a line: nothing to see
  const Affine back = m.Inverse();
  for (int y = y0; y < y1; ++y) {
    uint32_t* row = canvas.row(y);
    for (int x = x0; x < x1; ++x) {
      const Vec2 p = back.Apply({x + 0.5f, y + 0.5f});
      const int coverage = static_cast<int>(std::lround(Sample(mask, p.x, p.y)));
      if (coverage > 0) Over(row[x], ink, coverage);
    }
  }
}

}  // namespace engine
