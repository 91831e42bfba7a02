#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/render/raster.h"
#include "engine/render/renderer.h"
#include "engine/text/fonts.h"

namespace engine {

class Registry;

/// The mask as a texture for the renderer's drawing: white texels whose alpha is the coverage, kept in
/// `texels`, so that a paint's tint colours it.
void TextureFromMask(const TextMask& mask, std::vector<uint32_t>& texels, Texture& texture);

/// Which point of the laid-out text sits on the object's position.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

/// A text in the scene: laid out by the runtime's Fonts and drawn at the canvas's own resolution, so it is
/// sharp at any window size. Its size is given in world units per em and follows the object's scale.
class TextMesh : public Renderer {
 public:
  // The names content writes for the choices, in enumeration order.
  static constexpr std::array<std::string_view, 2> kFaceNames = {"bold", "regular"};
  static constexpr std::array<std::string_view, 9> kAnchorNames = {"upper_left",  "upper_center",  "upper_right",
                                                                   "middle_left", "middle_center", "middle_right",
                                                                   "lower_left",  "lower_center",  "lower_right"};
  static constexpr std::array<std::string_view, 3> kAlignmentNames = {"left", "center", "right"};
  static constexpr std::array<std::string_view, 3> kMaskNames = {"none", "inside", "outside"};
  /// The smallest body text of the screens.
  static constexpr float kDefaultCharacterSize = 8;

  /// Adds the component type and its fields to the registry.
  static void Register(Registry& registry);

  void Configure(const Fields& fields) override;

  const std::string& text() const { return text_; }
  void set_text(std::string text);
  FontFace face() const { return face_; }
  void set_face(FontFace face);
  /// The logical font the content names (such as a bitmap font of the screens); the game reads it.
  const std::string& font() const { return font_; }
  void set_font(std::string font);
  /// World units per em: the height of the text's em square at scale 1.
  float character_size() const { return character_size_; }
  void set_character_size(float size);
  /// 1 is the fonts' own distance between lines.
  float line_spacing() const { return line_spacing_; }
  void set_line_spacing(float spacing);
  Color color() const { return color_; }
  void set_color(Color color);
  TextAnchor anchor() const { return anchor_; }
  void set_anchor(TextAnchor anchor);
  TextAlignment alignment() const { return alignment_; }
  void set_alignment(TextAlignment alignment);
  /// How the camera's sprite masks cut the text, as for sprites (texts in scrolling panels).
  MaskMode mask() const { return mask_; }
  void set_mask(MaskMode mask);

  /// The laid-out size in the object's local units (before its scale); zero without fonts or text.
  Vec2 LocalSize() const;
  /// World rectangle of the laid-out text; answered at once, also while inactive. At scale 0 it is an empty
  /// rectangle at the object's position.
  Rect Bounds() const override;
  /// Lays the text out at the camera's scale and turns it into a picture, so that drawing only reads.
  void Prepare(const DrawContext& context) override;
  void Draw(DrawContext& context) override;

 private:
  void Changed(bool layout);

  std::string text_;
  FontFace face_ = FontFace::Bold;
  std::string font_;
  float character_size_ = kDefaultCharacterSize;
  float line_spacing_ = 1;
  Color color_ = Color::White();
  TextAnchor anchor_ = TextAnchor::UpperLeft;
  TextAlignment alignment_ = TextAlignment::Left;
  MaskMode mask_ = MaskMode::None;

  // The size at the reference pixel size, kept until the text, face or spacing changes.
  mutable bool measured_ = false;
  mutable TextSize reference_size_;

  // The mask last drawn, as a white picture whose alpha is the coverage; the paint's tint colours it.
  std::shared_ptr<const TextMask> drawn_;
  std::vector<uint32_t> texels_;
  Texture texture_;
  bool ready_ = false;  // the last Prepare left a picture to draw
};

}  // namespace engine
