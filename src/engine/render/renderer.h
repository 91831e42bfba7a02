#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/fields.h"
#include "engine/math.h"
#include "engine/object.h"

namespace engine {

/// An RGBA8 picture that frames are drawn into, in a window or for a screenshot. Rows from the top.
class Canvas {
 public:
  Canvas() = default;
  Canvas(int width, int height) { Resize(width, height); }
  void Resize(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  /// Pixels as 0xAABBGGRR (byte order R, G, B, A).
  uint32_t* row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_; }
  const uint32_t* row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }
  std::vector<uint32_t>& pixels() { return pixels_; }
  const std::vector<uint32_t>& pixels() const { return pixels_; }
  void Fill(Color c);
  /// Writes a PNG; false with `error` filled when it cannot.
  bool SavePng(const std::string& path, std::string& error) const;

 private:
  int width_ = 0, height_ = 0;
  std::vector<uint32_t> pixels_;
};

class LightMap;
struct PixelMask;

/// What a renderer needs to draw itself for one camera.
struct DrawContext {
  Canvas& canvas;
  Affine world_to_pixel;  // world units to canvas pixels (y down)
  float pixels_per_unit;  // the camera's scale
  Rect clip_pixels;       // the camera's viewport on the canvas: x, y is its top left pixel
  class Camera* camera = nullptr;
  const LightMap* light = nullptr;                // set for lit cameras
  const std::vector<PixelMask>* masks = nullptr;  // the camera's active masks
  bool prepared = false;                          // every renderer's Prepare has run for this camera
};

/// Base of everything that draws: sprites, texts, particles, glows. The camera draws its renderers by
/// sorting layer, then order, then (at equal order) by creation.
class Renderer : public Component {
 public:
  int sorting_layer() const { return sorting_layer_; }
  void set_sorting_layer(int id);
  int order() const { return order_; }
  void set_order(int order);
  /// An unlit renderer ignores the light of a lit camera (screens, glows, what shines by itself).
  bool unlit() const { return unlit_; }
  void set_unlit(bool unlit);
  /// Called once for each camera that draws the renderer, before Draw: whatever drawing must make or cache
  /// (a text's picture) is made here.
  virtual void Prepare(const DrawContext& /*context*/) {}
  /// Draws into the context; must not change any game state. After Prepare (context.prepared) it only reads,
  /// and may run on several threads at once, each drawing another part of the canvas (its clip).
  virtual void Draw(DrawContext& context) = 0;
  /// The fields every renderer takes from content, appended to a component's own.
  static std::vector<FieldSpec> WithRendererFields(std::vector<FieldSpec> fields);
  /// World-space bounds, for culling and for measuring (texts answer this while inactive too).
  virtual Rect Bounds() const = 0;

 protected:
  void Configure(const Fields& fields) override;

 private:
  int sorting_layer_ = 0;
  int order_ = 0;
  bool unlit_ = false;
};

}  // namespace engine
