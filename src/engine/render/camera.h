#pragma once

#include <cstdint>

#include "engine/math.h"
#include "engine/object.h"

namespace engine {

/// Looks at the world from its object's position and draws the renderers on its render layers. Cameras
/// draw in depth order, each over the last. The scale keeps a requested world area in view for any canvas
/// shape; the rest of the canvas shows more of the world, over the background colour.
class Camera : public Component {
 public:
  /// Bit n set: the camera draws objects on render layer n.
  uint32_t layer_mask() const { return layer_mask_; }
  void set_layer_mask(uint32_t mask);
  int depth() const { return depth_; }
  void set_depth(int depth);
  /// Half the height of world that must stay in view; 0 leaves the choice to `fit`.
  float size() const { return size_; }
  void set_size(float half_height);
  /// A world width and height, centred on the camera, that must stay in view; 0 on an axis asks nothing.
  Vec2 fit() const { return fit_; }
  void set_fit(Vec2 fit);
  Color background() const { return background_; }
  void set_background(Color color);
  bool clear() const { return clear_; }
  void set_clear(bool clear);
  /// A lit camera multiplies the world it draws, and its background, by the ambient colour plus the glows of its
  /// lamps.
  bool lit() const { return lit_; }
  void set_lit(bool lit);
  Color ambient() const { return ambient_; }
  void set_ambient(Color color);
  /// The share of full light a lit camera lets through however dark its ambient, from 0 to 1: by night the world
  /// is still seen dimly, and a lamp's glow still shows against it.
  float least_light() const { return least_light_; }
  void set_least_light(float share);
  /// The light the camera lays on the world away from any glow: the ambient colour raised by `least_light`.
  Color light() const;

  /// Canvas pixels per world unit for a canvas of that size: the largest scale that keeps `size` and
  /// `fit` in view.
  float PixelsPerUnit(int width, int height) const;
  /// World units (y up) to canvas pixels (y down, from the top left), the camera at the canvas centre.
  Affine WorldToPixel(int width, int height) const;
  /// The world rectangle the canvas shows.
  Rect ViewRect(int width, int height) const;
  /// Between canvas pixels and the world, for the runtime's current screen size.
  Vec2 ScreenToWorld(Vec2 pixel) const;
  Vec2 WorldToScreen(Vec2 world) const;

  void Configure(const Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Changed();
  uint32_t layer_mask_ = 0xffffffffu;
  int depth_ = 0;
  float size_ = 5;
  Vec2 fit_;
  Color background_ = Color::Black();
  bool clear_ = true;
  bool lit_ = false;
  Color ambient_ = Color::White();
  float least_light_ = 0;
};

}  // namespace engine
