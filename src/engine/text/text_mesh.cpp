/*
 * Holds a scene text's settings, measures its box and draws it from a coverage mask rendered for
 * its size on the canvas. Setters report a change to the runtime and drop the cached measurement
 * if the box may differ; LocalSize measures again on demand, and Bounds builds on it. Prepare
 * leaves the picture in drawn_ and texture_ and sets ready_, which Draw reads. Draw works out the
 * transform and pixel size anew, so they must equal those Prepare saw; it runs Prepare itself when
 * the context is not marked as prepared.
 */
#include "engine/text/text_mesh.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/fields.h"
#include "engine/runtime.h"

namespace engine {
namespace {

// A transform counts as upright and unstretched within these margins; the text is then drawn pixel for
// pixel from the mask rather than resampled.
constexpr float kUprightTolerance = 1e-3f;
constexpr float kSmallestDrawnEm = 1;  // pixels; below this a text is not legible, only noise

// A name's position is its enum value, so each name array must follow its enumeration's order:
// "middle_right" is found at 5 and becomes TextAnchor::MiddleRight. A string that matches no name
// gives the fallback, for which Configure passes the current value.
template <class E, size_t N>
E ParseChoice(const std::array<std::string_view, N>& names, std::string_view value, E fallback) {
  for (size_t i = 0; i < N; ++i)
    if (names[i] == value) return static_cast<E>(i);
  return fallback;
}

template <size_t N>
std::vector<std::string> ChoiceList(const std::array<std::string_view, N>& names) {
  return {names.begin(), names.end()};
}

/// Where the anchor lies across the text box: 0 left or top, 1/2 middle, 1 right or bottom.
Vec2 AnchorFraction(TextAnchor anchor) {
  // The anchors run row by row, three to a row: MiddleRight is 5, so column 2 and row 1 give (1,
  // 0.5).
  const int index = static_cast<int>(anchor);
  const int column = index % 3, row = index / 3;
  return {static_cast<float>(column) * 0.5f, static_cast<float>(row) * 0.5f};
}

}  // namespace

// The coverage goes into the top byte, so 0x80 becomes the texel 0x80FFFFFF. mask.alpha must hold
// width times height values, since Build is given those dimensions for the same buffer.
void TextureFromMask(const TextMask& mask, std::vector<uint32_t>& texels, Texture& texture) {
  constexpr uint32_t kWhite = 0x00FFFFFFu;
  constexpr int kAlphaShift = 24;
  texels.resize(mask.alpha.size());
  for (size_t i = 0; i < texels.size(); ++i) texels[i] = kWhite | static_cast<uint32_t>(mask.alpha[i]) << kAlphaShift;
  texture.Build(mask.width, mask.height, texels.data());
}

// The field names must match those that Configure reads. The choice lists come from the arrays it
// parses with, so a name offered here is understood there.
void TextMesh::Register(Registry& registry) {
  std::vector<FieldSpec> fields = {
      {"text", FieldKind::Text},
      {"face", FieldKind::Choice, false, ChoiceList(kFaceNames)},
      {"font", FieldKind::Text},
      {"character_size", FieldKind::Float},
      {"line_spacing", FieldKind::Float},
      {"color", FieldKind::Color},
      {"anchor", FieldKind::Choice, false, ChoiceList(kAnchorNames)},
      {"alignment", FieldKind::Choice, false, ChoiceList(kAlignmentNames)},
      {"mask", FieldKind::Choice, false, ChoiceList(kMaskNames)},
  };
  registry.Add<TextMesh>("TextMesh", WithRendererFields(std::move(fields)));
}

void TextMesh::Configure(const Fields& fields) {
  Renderer::Configure(fields);
  text_ = fields.GetText("text", text_);
  face_ = ParseChoice(kFaceNames, fields.GetText("face"), face_);
  font_ = fields.GetText("font", font_);
  character_size_ = fields.GetFloat("character_size", character_size_);
  line_spacing_ = fields.GetFloat("line_spacing", line_spacing_);
  color_ = fields.GetColor("color", color_);
  anchor_ = ParseChoice(kAnchorNames, fields.GetText("anchor"), anchor_);
  alignment_ = ParseChoice(kAlignmentNames, fields.GetText("alignment"), alignment_);
  mask_ = ParseChoice(kMaskNames, fields.GetText("mask"), mask_);
  measured_ = false;
}

// Pass true for the settings that go into the reference measurement: text, face and line spacing.
// The others alter the picture but not the cached size.
void TextMesh::Changed(bool layout) {
  if (layout) measured_ = false;
  runtime().MarkVisualChange();
}

void TextMesh::set_text(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Changed(true);
}

void TextMesh::set_face(FontFace face) {
  if (face == face_) return;
  face_ = face;
  Changed(true);
}

void TextMesh::set_font(std::string font) {
  if (font == font_) return;
  font_ = std::move(font);
  Changed(false);
}

void TextMesh::set_character_size(float size) {
  if (size == character_size_) return;
  character_size_ = size;
  // LocalSize applies the character size on each call, after the cached measurement, so that stays
  // good.
  Changed(false);
}

void TextMesh::set_line_spacing(float spacing) {
  if (spacing == line_spacing_) return;
  line_spacing_ = spacing;
  Changed(true);
}

void TextMesh::set_color(Color color) {
  if (color == color_) return;
  color_ = color;
  Changed(false);
}

void TextMesh::set_anchor(TextAnchor anchor) {
  if (anchor == anchor_) return;
  anchor_ = anchor;
  Changed(false);
}

void TextMesh::set_alignment(TextAlignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  Changed(false);
}

void TextMesh::set_mask(MaskMode mask) {
  if (mask == mask_) return;
  mask_ = mask;
  Changed(false);
}

Vec2 TextMesh::LocalSize() const {
  Fonts* fonts = runtime().fonts();
  if (!fonts || text_.empty()) return {};
  if (!measured_) {
    reference_size_ = fonts->Measure(text_, face_, Fonts::kReferencePixelSize, line_spacing_);
    measured_ = true;
  }
  // Measuring at one fixed pixel size and scaling afterwards keeps the box independent of the
  // camera's zoom.
  const float unit = character_size_ / Fonts::kReferencePixelSize;
  return {reference_size_.width * unit, reference_size_.height * unit};
}

Rect TextMesh::Bounds() const {
  const Vec2 size = LocalSize();
  const Affine world = object().WorldMatrix();
  const Vec2 fraction = AnchorFraction(anchor_);
  // Local y grows upwards and the text hangs down from top: a MiddleCenter text of 10 by 4 has
  // left -5 and top 2, and spans y from 2 to -2.
  const float left = -fraction.x * size.x, top = fraction.y * size.y;
  // Under rotation any of the four corners can be the extreme one, so all are transformed.
  const Vec2 corners[] = {world.Apply({left, top}), world.Apply({left + size.x, top}),
                          world.Apply({left, top - size.y}), world.Apply({left + size.x, top - size.y})};
  Vec2 lo = corners[0], hi = corners[0];
  for (const Vec2& p : corners) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void TextMesh::Prepare(const DrawContext& context) {
  // Cleared first, so that each early return below leaves Draw with nothing to do, while drawn_
  // and texture_ stay for reuse.
  ready_ = false;
  Fonts* fonts = runtime().fonts();
  if (!fonts || text_.empty() || color_.a <= 0 || character_size_ <= 0) return;
  const Affine to_pixel = context.world_to_pixel * object().WorldMatrix();
  // Pixels per em along the text's own axes: the camera's scale times the object's.
  const float em_x = character_size_ * Vec2(to_pixel.a, to_pixel.b).Length();
  const float em_y = character_size_ * Vec2(to_pixel.c, to_pixel.d).Length();
  if (em_x < kSmallestDrawnEm || em_y < kSmallestDrawnEm) return;
  // em_y is at least 1 here, so rounding cannot give 0, by which Draw would divide.
  const int pixel_size = std::min(static_cast<int>(std::lround(em_y)), Fonts::kMaxPixelSize);
  const auto mask = fonts->Render(text_, face_, pixel_size, line_spacing_, alignment_);
  if (mask->width == 0 || mask->height == 0) return;

  // Compares pointers, not pixels: the texture is rebuilt when Render returns another mask object.
  // Holding drawn_ keeps the old mask alive, so a new one cannot take its address and be mistaken
  // for it.
  if (mask != drawn_) {
    drawn_ = mask;
    TextureFromMask(*mask, texels_, texture_);
  }
  ready_ = true;
}

void TextMesh::Draw(DrawContext& context) {
  if (!context.prepared) Prepare(context);
  if (!ready_) return;
  const Affine to_pixel = context.world_to_pixel * object().WorldMatrix();
  const float em_x = character_size_ * Vec2(to_pixel.a, to_pixel.b).Length();
  const float em_y = character_size_ * Vec2(to_pixel.c, to_pixel.d).Length();
  const int pixel_size = std::min(static_cast<int>(std::lround(em_y)), Fonts::kMaxPixelSize);
  const TextMask* const mask = drawn_.get();

  const Vec2 fraction = AnchorFraction(anchor_);
  const float w = static_cast<float>(mask->width), h = static_cast<float>(mask->height);
  Paint paint;
  paint.tint = color_;
  paint.mask = mask_;
  paint.order = order();
  paint.lit = !unlit();
  // The negative d is the normal case, as world y grows upwards and canvas y downwards; a positive
  // one means the text is mirrored.
  const bool upright = std::fabs(to_pixel.b) < kUprightTolerance * std::fabs(to_pixel.a) &&
                       std::fabs(to_pixel.c) < kUprightTolerance * std::fabs(to_pixel.d) && to_pixel.a > 0 &&
                       to_pixel.d < 0 && std::fabs(em_x - em_y) < kUprightTolerance * em_y;
  if (upright && pixel_size == std::lround(em_y)) {
    // Drawn at its own size: whole-pixel placement keeps every glyph as the font rasterised it. The mask
    // differs from the exact em by under half a pixel.
    const Vec2 anchor = to_pixel.Apply({0, 0});
    // Rounds the mask's corner rather than the anchor: an UpperCenter mask 33 pixels wide at x
    // 100.4 would start at 83.9 and is placed at 84.
    const Affine pixel_space{1, 0, 0, -1, std::round(anchor.x - fraction.x * w), std::round(anchor.y - fraction.y * h)};
    DrawTexture(context, texture_, pixel_space, Rect{0, -h, w, h}, paint);
    return;
  }
  // Rotated, stretched, flipped or beyond the largest size: the mask goes through the full transform.
  const float unit = character_size_ / pixel_size;
  // The lower edge lies a full height below the object for an upper anchor, where fraction.y is 0,
  // and level with it for a lower one.
  DrawTexture(context, texture_, to_pixel,
              Rect{-fraction.x * w * unit, (fraction.y - 1) * h * unit, w * unit, h * unit}, paint);
}

}  // namespace engine
