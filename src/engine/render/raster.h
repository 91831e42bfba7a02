#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math.h"
#include "engine/render/renderer.h"

namespace engine {

struct Sprite;

/// A picture ready to be drawn: straight RGBA8 rows from the top, with the span of each row that is not
/// fully clear, so that drawing skips the clear margins around the art.
struct Texture {
  int width = 0, height = 0;
  const uint32_t* pixels = nullptr;  // the sprite's own pixels, or `recoloured`
  std::vector<uint32_t> recoloured;
  std::vector<int> row_begin, row_end;  // per row: [begin, end) of texels with alpha; begin == end when empty
  std::vector<uint8_t> row_opaque;      // per row: every texel in [begin, end) fully opaque

  /// Wraps `source` (not copied; they must outlive the texture).
  void Build(int w, int h, const uint32_t* source);
};

/// Hue rotation (degrees) and contrast (1 leaves colours alone) applied to straight RGBA8 pixels.
void Recolour(const uint32_t* in, uint32_t* out, size_t count, float hue_degrees, float contrast);

/// The textures of sprites, shared by every renderer of a run: each sprite's own, and its recoloured
/// variants by (hue, contrast). Freed when the last renderer that holds it goes.
class TextureCache {
 public:
  static std::shared_ptr<TextureCache> Shared();
  const Texture* Get(const Sprite* sprite, float hue_degrees = 0, float contrast = 1);
  size_t size() const { return textures_.size(); }

 private:
  struct Key {
    const Sprite* sprite;
    float hue, contrast;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  std::unordered_map<Key, std::unique_ptr<Texture>, KeyHash> textures_;
};

enum class BlendMode { Normal, Add };
enum class MaskMode { None, Inside, Outside };

/// A rectangular mask as the camera sees it: canvas pixels, and the orders it applies to, (back, front].
struct PixelMask {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int back_order = 0, front_order = 0;
};

/// The light of a lit camera: ambient everywhere, plus glows. Only the rows and columns that glows reach
/// are kept per pixel. Factors are 0..255 per channel, packed like canvas pixels.
class LightMap {
 public:
  void Reset(int width, int height, Color ambient);
  /// A soft disc centred at `centre` (canvas pixels), `radius` pixels, of `color` times `intensity`.
  void AddGlow(Vec2 centre, float radius, Color color, float intensity);
  /// Lays out the glows added since Reset and paints them; call before drawing with the map.
  void Finish();
  /// Finish in parts: the layout once, then the rows [y0, y1) painted, parts of the map at once on several
  /// threads if need be. Every row must be painted before the next layout, which keeps the painted light when
  /// nothing about it has changed.
  void Layout();
  void Paint(int y0, int y1);
  bool has_glows() const { return !glows_.empty(); }
  uint32_t ambient() const { return ambient_; }
  /// Whether any glow touches the pixel rectangle [x0, x1) x [y0, y1).
  bool Touches(int x0, int y0, int x1, int y1) const;
  /// The light of canvas row y, indexed by column and valid in [x0, x1); null (and an empty range) where
  /// only the ambient light falls.
  const uint32_t* row(int y, int& x0, int& x1) const {
    if (y < band_y0_ || y >= band_y1_) {
      x0 = x1 = 0;
      return nullptr;
    }
    const size_t i = static_cast<size_t>(y - band_y0_);
    x0 = row_x0_[i];
    x1 = row_x1_[i];
    return rows_.data() + i * width_;
  }

 private:
  struct Glow {
    Vec2 centre;
    float radius;
    Color color;
    float intensity;
    int x0, y0, x1, y1;  // pixel bounds
    bool operator==(const Glow&) const = default;
  };
  int width_ = 0, height_ = 0;
  uint32_t ambient_ = 0xffffffffu;
  int band_y0_ = 0, band_y1_ = 0;
  std::vector<uint32_t> rows_;
  std::vector<int> row_x0_, row_x1_;
  std::vector<Glow> glows_;
  // What the rows hold: the glows, size and ambient light they were last painted with.
  std::vector<Glow> painted_;
  int painted_width_ = 0, painted_height_ = 0;
  uint32_t painted_ambient_ = 0;
  bool reuse_ = false;
};

/// How one picture is laid onto the canvas.
struct Paint {
  Color tint = Color::White();
  BlendMode blend = BlendMode::Normal;
  MaskMode mask = MaskMode::None;
  int order = 0;     // decides which masks apply
  bool lit = false;  // the renderer takes the camera's light
};

/// Draws the texels [src_x, src_x + src_w) x [src_y, src_y + src_h) of `texture` stretched over `local`, a
/// rectangle in the space that `local_to_pixel` maps to canvas pixels (y up; its top edge shows the top
/// texel row). Nearest sampling; edges land on whole pixels so neighbouring pieces meet without a gap.
void DrawTexture(const DrawContext& context, const Texture& texture, int src_x, int src_y, int src_w, int src_h,
                 const Affine& local_to_pixel, Rect local, const Paint& paint);

/// The same for a whole texture.
inline void DrawTexture(const DrawContext& context, const Texture& texture, const Affine& local_to_pixel, Rect local,
                        const Paint& paint) {
  DrawTexture(context, texture, 0, 0, texture.width, texture.height, local_to_pixel, local, paint);
}

/// A solid rectangle in the same manner.
void FillRect(const DrawContext& context, const Affine& local_to_pixel, Rect local, const Paint& paint);

}  // namespace engine
