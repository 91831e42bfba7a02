/*
 * Holds a camera's settings and maps between world units and canvas pixels. Each setter ignores an
 * equal value and otherwise tells the runtime that the picture changed, as enabling and disabling
 * do. PixelsPerUnit picks one scale from the requested sizes; WorldToPixel and ViewRect both build
 * on it, so drawing, culling and the screen conversions agree.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/content.h"
#include "engine/fields.h"
#include "engine/runtime.h"

namespace engine {

void Camera::Changed() { runtime().MarkVisualChange(); }
void Camera::OnEnable() { Changed(); }
void Camera::OnDisable() { Changed(); }

void Camera::set_layer_mask(uint32_t mask) {
  if (mask == layer_mask_) return;
  layer_mask_ = mask;
  Changed();
}

void Camera::set_depth(int depth) {
  if (depth == depth_) return;
  depth_ = depth;
  Changed();
}

void Camera::set_size(float half_height) {
  if (half_height == size_) return;
  size_ = half_height;
  Changed();
}

void Camera::set_fit(Vec2 fit) {
  if (fit == fit_) return;
  fit_ = fit;
  Changed();
}

void Camera::set_background(Color color) {
  if (color == background_) return;
  background_ = color;
  Changed();
}

void Camera::set_clear(bool clear) {
  if (clear == clear_) return;
  clear_ = clear;
  Changed();
}

void Camera::set_lit(bool lit) {
  if (lit == lit_) return;
  lit_ = lit;
  Changed();
}

void Camera::set_ambient(Color color) {
  if (color == ambient_) return;
  ambient_ = color;
  Changed();
}

void Camera::set_least_light(float share) {
  // Clamped before the comparison, so that 1.5 on a camera already at 1 counts as no change.
  share = std::clamp(share, 0.0f, 1.0f);
  if (share == least_light_) return;
  least_light_ = share;
  Changed();
}

Color Camera::light() const {
  // Moves each channel from its own value towards 1: with a least light of 0.2, 0 becomes 0.2, 0.5
  // becomes 0.6 and 1 stays 1. Alpha is left alone.
  const auto raise = [this](float channel) { return least_light_ + (1 - least_light_) * channel; };
  return {raise(ambient_.r), raise(ambient_.g), raise(ambient_.b), ambient_.a};
}

float Camera::PixelsPerUnit(int width, int height) const {
  // Each request gives the scale at which it just fits; the smallest keeps them all in view.
  constexpr float kNone = 1e30f;
  float ppu = kNone;
  // On an 800 by 600 canvas, size 5 gives 600 / 10 = 60 and a fit width of 20 gives 800 / 20 = 40;
  // the result is 40.
  if (size_ > 0) ppu = std::min(ppu, height / (2 * size_));
  if (fit_.x > 0) ppu = std::min(ppu, width / fit_.x);
  if (fit_.y > 0) ppu = std::min(ppu, height / fit_.y);
  // Falls back to 1 when nothing is requested or the canvas has no extent, since ViewRect divides
  // by this scale and ScreenToWorld inverts it.
  return ppu == kNone || ppu <= 0 ? 1.0f : ppu;
}

Affine Camera::WorldToPixel(int width, int height) const {
  const float ppu = PixelsPerUnit(width, height);
  const Vec2 at = object().position().xy();
  // The negative scale turns y up into y down. At scale 40 on 800 by 600 with the camera at (2,
  // 1), the offsets are 320 and 340, so (2, 1) lands on the centre, (400, 300).
  return {ppu, 0, 0, -ppu, width * 0.5f - at.x * ppu, height * 0.5f + at.y * ppu};
}

Rect Camera::ViewRect(int width, int height) const {
  const float ppu = PixelsPerUnit(width, height);
  const Vec2 at = object().position().xy();
  const float w = width / ppu, h = height / ppu;
  return {at.x - w / 2, at.y - h / 2, w, h};
}

Vec2 Camera::ScreenToWorld(Vec2 pixel) const {
  return WorldToPixel(runtime().screen_width(), runtime().screen_height()).Inverse().Apply(pixel);
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
  return WorldToPixel(runtime().screen_width(), runtime().screen_height()).Apply(world);
}

// Assigns the fields directly, so no change is marked here. A missing field keeps its current
// value.
void Camera::Configure(const Fields& fields) {
  if (fields.Has("layers")) {
    // A given list replaces the mask, so an empty one shows no layer. Names whose index falls
    // outside 0 to 31 are passed over, as the mask has 32 bits.
    layer_mask_ = 0;
    for (const std::string& name : fields.GetList("layers")) {
      const int index = runtime().assets().LayerIndex(name);
      if (index >= 0 && index < 32) layer_mask_ |= 1u << index;
    }
  }
  depth_ = fields.GetInt("depth", depth_);
  size_ = fields.GetFloat("size", size_);
  fit_ = fields.GetVec2("fit", fit_);
  background_ = fields.GetColor("background", background_);
  clear_ = fields.GetBool("clear", clear_);
  lit_ = fields.GetBool("lit", lit_);
  least_light_ = std::clamp(fields.GetFloat("least_light", least_light_), 0.0f, 1.0f);
}

}  // namespace engine
