#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "content/template_text_type.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "savedata/lang.h"

namespace engine {
class Registry;
class Renderer;
class TextMesh;
}  // namespace engine

namespace game {

/// Puts the game's texts on the text mesh of its object: the face of the current language, and, given a width,
/// line breaks that make the text fit it (per character in Japanese and Chinese, per word elsewhere). It also
/// applies the sorting the template gives it and sizes the screens' logical fonts by a fixed table.
///
/// The two font resources the game asks for are the installed bold Noto faces. Both are the text mesh's bold
/// face: the engine's fonts pick, run by run, the first font of that face that has the run's letters, so Thai
/// is set in the Thai face, Hindi in the Devanagari face and Polish letters that the CJK face lacks in a Latin
/// one. The component therefore never names a font file.
///
/// Texts are drawn at the window's resolution, so there is no font texture to filter: `pixel_snap` keeps its
/// value from the template and changes nothing in drawing.
class CustomText : public engine::Component {
 public:
  static constexpr const char* kThaiFont = "Fonts/NotoSansThai-Black";
  static constexpr const char* kDefaultFont = "Fonts/NotoSansCJKjp-Black";
  static constexpr const char* kShaderName = "Custom/CustomFontShader";
  /// A text of more words than this is cut after them, with a warning.
  static constexpr int kMaxWords = 101;

  static void Register(engine::Registry& registry);

  /// The character size the table gives a logical font, in world units per em, for that font's line height in
  /// pixels at its table size; none for a font the table does not have.
  static std::optional<float> TableCharacterSize(std::string_view font, int line_height);
  /// The font resource a language's texts are set in.
  static const char* FontFor(Lang lang);

  void Configure(const engine::Fields& fields) override;
  /// Init, then the table's size for the text mesh's font.
  void Awake() override;

  /// Keeps the text mesh and renderer and records the character size; later calls return at once.
  void Init();
  void SetOrderInLayer(int oil);
  /// Texts inside masks: the text mesh's material takes the masking shader.
  void SetShader();
  /// `area_limit` is the wrapping width in the text's local units; -1 for none of the caller's own.
  void SetText(const std::string& str, int area_limit);
  /// The font of the current language on the text mesh.
  void SetFontType();
  std::string FairCopy(const std::string& str, float area_size);
  /// Wraps per character (one whole character at a time).
  static std::string SetStr(CustomText& text, const std::string& str, float size);
  /// Wraps per space-separated word.
  static std::string SetStrSplit(CustomText& text, const std::string& str, float size);
  /// The rendered size along x and y, each divided by the object's world scale along x.
  engine::Vec2 GetTextSize() const;
  void SetCharacterSize(float size);
  void SetLineSpace(float space);
  void SetColor(engine::Color color);
  engine::Color GetColor() const;
  void SetAlpha(float alpha);
  void SetSortingLayer(int layer);
  engine::Renderer* GetRenderer() const { return renderer.get(); }

  /// The font resource the last SetFontType chose; empty before.
  const std::string& font_resource() const { return font_resource_; }
  /// The shader of the text's material; empty for the plain one.
  const std::string& shader() const { return shader_; }

  engine::Handle<engine::TextMesh> text;
  int order_in_layer = 0;
  bool mask = false;
  bool pixel_snap = true;
  std::string sortingLayer;
  engine::Handle<engine::Renderer> renderer;
  bool valid_area = false;
  float valid_width = -1;
  float default_size = 0;
  /// A text the template carries, set in the current language when the object wakes.
  std::optional<TemplateTextType> template_text;

 private:
  bool TooWide(const std::string& candidate, float width);

  std::string font_resource_;
  std::string shader_;
};

}  // namespace game
