#pragma once

#include <memory>

#include "engine/math.h"
#include "engine/render/raster.h"
#include "engine/render/renderer.h"

namespace engine {

struct Sprite;

enum class DrawMode { Simple, Sliced, Tiled };

/// Draws one sprite at its object's transform: tinted, flipped about its pivot, optionally as a resizable
/// frame (sliced: borders kept, middle stretched; tiled: borders kept, middle repeated) of `size` units,
/// recoloured by hue and contrast, clipped by masks.
class SpriteRenderer : public Renderer {
 public:
  SpriteRenderer();
  ~SpriteRenderer() override;

  const Sprite* sprite() const { return sprite_; }
  void set_sprite(const Sprite* sprite);
  Color color() const { return color_; }
  void set_color(Color color);
  void set_alpha(float alpha);
  bool flip_x() const { return flip_x_; }
  void set_flip_x(bool flip);
  bool flip_y() const { return flip_y_; }
  void set_flip_y(bool flip);
  DrawMode draw_mode() const { return draw_mode_; }
  void set_draw_mode(DrawMode mode);
  /// The frame's size in world units for sliced and tiled drawing; the sprite's own size until set.
  Vec2 size() const;
  void set_size(Vec2 size);
  MaskMode mask() const { return mask_; }
  void set_mask(MaskMode mask);
  BlendMode blend() const { return blend_; }
  void set_blend(BlendMode blend);
  /// Degrees around the colour wheel.
  float hue() const { return hue_; }
  void set_hue(float degrees);
  /// 1 leaves colours alone; above 1 pushes them away from mid grey.
  float contrast() const { return contrast_; }
  void set_contrast(float contrast);

  void Draw(DrawContext& context) override;
  Rect Bounds() const override;
  void Configure(const Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Rect LocalRect() const;
  Affine LocalToWorld() const;
  void Retexture();
  void Changed();

  std::shared_ptr<TextureCache> cache_;
  const Sprite* sprite_ = nullptr;
  const Texture* texture_ = nullptr;
  Color color_ = Color::White();
  bool flip_x_ = false, flip_y_ = false;
  DrawMode draw_mode_ = DrawMode::Simple;
  Vec2 size_;
  bool size_set_ = false;
  MaskMode mask_ = MaskMode::None;
  BlendMode blend_ = BlendMode::Normal;
  float hue_ = 0, contrast_ = 1;
};

}  // namespace engine
