#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/content.h"
#include "engine/fields.h"
#include "engine/runtime.h"

namespace engine {

namespace {

// One piece of a frame along one axis: where it goes (local units) and which texels it shows.
struct Segment {
  float start, length;
  int texel, texels;
};

// Splits [start, start + length) into the low border, the middle and the high border. Borders keep their
// texel size unless the frame is smaller than both together, when they shrink alike; the middle stretches,
// or repeats at one texel per unit from the low edge, the last copy cut short.
void AxisSegments(float start, float length, int texels, int low, int high, bool tile, std::vector<Segment>& out) {
  out.clear();
  if (length <= 0 || texels <= 0) return;
  low = std::clamp(low, 0, texels);
  high = std::clamp(high, 0, texels - low);
  const float squeeze = low + high > length ? length / static_cast<float>(low + high) : 1.0f;
  const float low_len = low * squeeze, high_len = high * squeeze;
  if (low > 0) out.push_back({start, low_len, 0, low});
  const float mid_start = start + low_len, mid_len = length - low_len - high_len;
  const int mid_texels = texels - low - high;
  if (mid_len > 0 && mid_texels > 0) {
    if (!tile) {
      out.push_back({mid_start, mid_len, low, mid_texels});
    } else {
      for (float at = 0; at < mid_len; at += mid_texels) {
        const float piece = std::min(static_cast<float>(mid_texels), mid_len - at);
        const int shown = std::clamp(static_cast<int>(std::ceil(piece - 1e-3f)), 1, mid_texels);
        out.push_back({mid_start + at, piece, low, shown});
      }
    }
  }
  if (high > 0) out.push_back({start + length - high_len, high_len, texels - high, high});
}

DrawMode ParseDrawMode(const std::string& s) {
  return s == "sliced" ? DrawMode::Sliced : s == "tiled" ? DrawMode::Tiled : DrawMode::Simple;
}
MaskMode ParseMaskMode(const std::string& s) {
  return s == "inside" ? MaskMode::Inside : s == "outside" ? MaskMode::Outside : MaskMode::None;
}

}  // namespace

SpriteRenderer::SpriteRenderer() : cache_(TextureCache::Shared()) {}
SpriteRenderer::~SpriteRenderer() = default;

void SpriteRenderer::Changed() { runtime().MarkVisualChange(); }
void SpriteRenderer::OnEnable() { Changed(); }
void SpriteRenderer::OnDisable() { Changed(); }

void SpriteRenderer::Retexture() { texture_ = cache_->Get(sprite_, hue_, contrast_); }

void SpriteRenderer::set_sprite(const Sprite* sprite) {
  if (sprite == sprite_) return;
  sprite_ = sprite;
  Retexture();
  Changed();
}

void SpriteRenderer::set_color(Color color) {
  if (color == color_) return;
  color_ = color;
  Changed();
}

void SpriteRenderer::set_alpha(float alpha) {
  Color c = color_;
  c.a = alpha;
  set_color(c);
}

void SpriteRenderer::set_flip_x(bool flip) {
  if (flip == flip_x_) return;
  flip_x_ = flip;
  Changed();
}

void SpriteRenderer::set_flip_y(bool flip) {
  if (flip == flip_y_) return;
  flip_y_ = flip;
  Changed();
}

void SpriteRenderer::set_draw_mode(DrawMode mode) {
  if (mode == draw_mode_) return;
  draw_mode_ = mode;
  Changed();
}

Vec2 SpriteRenderer::size() const {
  if (size_set_ || !sprite_) return size_;
  return {static_cast<float>(sprite_->width), static_cast<float>(sprite_->height)};
}

void SpriteRenderer::set_size(Vec2 size) {
  if (size_set_ && size == size_) return;
  size_ = size;
  size_set_ = true;
  Changed();
}

void SpriteRenderer::set_mask(MaskMode mask) {
  if (mask == mask_) return;
  mask_ = mask;
  Changed();
}

void SpriteRenderer::set_blend(BlendMode blend) {
  if (blend == blend_) return;
  blend_ = blend;
  Changed();
}

void SpriteRenderer::set_hue(float degrees) {
  if (degrees == hue_) return;
  hue_ = degrees;
  Retexture();
  Changed();
}

void SpriteRenderer::set_contrast(float contrast) {
  if (contrast == contrast_) return;
  contrast_ = contrast;
  Retexture();
  Changed();
}

Rect SpriteRenderer::LocalRect() const {
  if (!sprite_) return {};
  const float w = static_cast<float>(sprite_->width), h = static_cast<float>(sprite_->height);
  if (draw_mode_ == DrawMode::Simple) return {-sprite_->pivot.x, -sprite_->pivot.y, w, h};
  // A frame keeps the pivot at the same fraction of its size.
  const Vec2 s = size();
  return {-sprite_->pivot.x / w * s.x, -sprite_->pivot.y / h * s.y, s.x, s.y};
}

Affine SpriteRenderer::LocalToWorld() const {
  // Flips mirror about the pivot, which is the object's origin.
  return object().WorldMatrix() * Affine{flip_x_ ? -1.0f : 1.0f, 0, 0, flip_y_ ? -1.0f : 1.0f, 0, 0};
}

Rect SpriteRenderer::Bounds() const {
  if (!sprite_) return {};
  return LocalToWorld().Bounds(LocalRect());
}

void SpriteRenderer::Draw(DrawContext& context) {
  if (!texture_ || color_.a <= 0) return;
  const Affine to_pixel = context.world_to_pixel * LocalToWorld();
  Paint paint;
  paint.tint = color_;
  paint.blend = blend_;
  paint.mask = mask_;
  paint.order = order();
  paint.lit = !unlit();
  const Rect rect = LocalRect();
  if (draw_mode_ == DrawMode::Simple) {
    DrawTexture(context, *texture_, to_pixel, rect, paint);
    return;
  }
  const bool tile = draw_mode_ == DrawMode::Tiled;
  // Borders are left, right, bottom, top; texel rows count from the top, local y from the bottom.
  std::vector<Segment> columns, rows;
  AxisSegments(rect.x, rect.w, texture_->width, sprite_->slice[0], sprite_->slice[1], tile, columns);
  AxisSegments(rect.y, rect.h, texture_->height, sprite_->slice[2], sprite_->slice[3], tile, rows);
  for (const Segment& row : rows)
    for (const Segment& column : columns) {
      const int texel_row = texture_->height - row.texel - row.texels;
      // A cut tile shows the texels nearest its low edge: the left ones, and the bottom ones.
      DrawTexture(context, *texture_, column.texel, texel_row, column.texels, row.texels, to_pixel,
                  {column.start, row.start, column.length, row.length}, paint);
    }
}

void SpriteRenderer::Configure(const Fields& fields) {
  Renderer::Configure(fields);
  sprite_ = fields.GetSprite("sprite");
  color_ = fields.GetColor("color", color_);
  flip_x_ = fields.GetBool("flip_x", flip_x_);
  flip_y_ = fields.GetBool("flip_y", flip_y_);
  draw_mode_ = ParseDrawMode(fields.GetText("draw_mode", "simple"));
  if (fields.Has("size")) {
    size_ = fields.GetVec2("size");
    size_set_ = true;
  }
  mask_ = ParseMaskMode(fields.GetText("mask", "none"));
  hue_ = fields.GetFloat("hue", hue_);
  contrast_ = fields.GetFloat("contrast", contrast_);
  blend_ = fields.GetText("blend", "normal") == "add" ? BlendMode::Add : BlendMode::Normal;
  Retexture();
}

}  // namespace engine
