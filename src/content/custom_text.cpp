/*
 * Styles the TextMesh on the same object and breaks its text into lines. Awake finds the mesh,
 * sizes it from the font table and may set a template text; SetText picks the font for the
 * player's language and has FairCopy wrap the string. Both line breakers measure by writing trial
 * strings into the mesh itself, so the final text has to be written after them.
 */
#include "content/custom_text.h"

#include <array>
#include <vector>

#include <fmt/format.h>

#include "content/text_data.h"
#include "core/data_holder.h"
#include "core/utils.h"
#include "engine/content.h"
#include "engine/fields.h"
#include "engine/runtime.h"
#include "engine/text/fonts.h"
#include "engine/text/text_mesh.h"
#include "engine/text/utf8.h"
#include "savedata/data.h"
#include "savedata/setting.h"

namespace game {
namespace {

struct FontSize {
  std::string_view font;
  float pixel_size;
  float unit;
};

// The screens' logical fonts: each is set at its pixel size, and `unit` is the height of one of its lines in the
// table's size units, whatever the font's own line height.
constexpr std::array<FontSize, 4> kFontSizes = {{
    {"PixelFontMini", 53, 0.00926f},
    {"QuillfenBold", 44, 0.01591f},
    {"QuillfenText", 32, 0.0156f},
    {"Quillfen", 32, 0.0159f},
}};

// World units per em for one size unit: "QuillfenText", the body text, comes out at the screens' smallest body
// size, 8 units per em, with the bold Latin face's line height of 44 pixels at 32 pixels.
constexpr float kWorldUnitsPerSizeUnit = 705;

// The line height of a face is the same for every text; a capital letter stands for all.
constexpr std::string_view kLineSample = "A";

// The player's language, from the settings of the saved state; without one the texts are laid out as Latin ones.
Lang PlayerLang() {
  const Data* data = DataHolder::Get();
  return data && data->setting ? data->setting->lang : Lang::None;
}

// These languages may break between any two characters; the others, Thai included, break only at
// spaces.
bool IsJaZh(Lang lang) { return lang == Lang::Ja || lang == Lang::Zh_cn || lang == Lang::Zh_tw; }

// Breaks that the source text itself ended with go as well, not only inserted ones.
void TrimTrailingBreaks(std::string& text) {
  while (!text.empty() && text.back() == '\n') text.pop_back();
}

}  // namespace

namespace {

// Taken from the enum itself, so the choices offered match the names that Configure parses.
std::vector<std::string> TemplateTextChoices() {
  std::vector<std::string> names;
  for (std::string_view name : engine::EnumNames<TemplateTextType>()) names.emplace_back(name);
  return names;
}

}  // namespace

void CustomText::Register(engine::Registry& registry) {
  using engine::FieldKind;
  registry.Add<CustomText>("CustomText", {
                                             {"order_in_layer", FieldKind::Int},
                                             {"mask", FieldKind::Bool},
                                             {"pixel_snap", FieldKind::Bool},
                                             {"sortingLayer", FieldKind::Text},
                                             {"valid_area", FieldKind::Bool},
                                             {"valid_width", FieldKind::Float},
                                             {"template_text", FieldKind::Choice, false, TemplateTextChoices()},
                                         });
}

// A taller line height gives a proportionally smaller size, which keeps the drawn line height the
// same: "QuillfenText" at 44 gives 0.0156 * (32 / 44) * 705, about 8, and at 88 about 4. A font
// outside the table gives no size, and Awake then leaves the mesh's own.
std::optional<float> CustomText::TableCharacterSize(std::string_view font, int line_height) {
  if (line_height <= 0) return std::nullopt;
  for (const FontSize& entry : kFontSizes)
    if (entry.font == font)
      return entry.unit * (entry.pixel_size / static_cast<float>(line_height)) * kWorldUnitsPerSizeUnit;
  return std::nullopt;
}

const char* CustomText::FontFor(Lang lang) { return lang == Lang::Th ? kThaiFont : kDefaultFont; }

void CustomText::Configure(const engine::Fields& fields) {
  order_in_layer = fields.GetInt("order_in_layer", order_in_layer);
  mask = fields.GetBool("mask", mask);
  pixel_snap = fields.GetBool("pixel_snap", pixel_snap);
  sortingLayer = fields.GetText("sortingLayer", sortingLayer);
  valid_area = fields.GetBool("valid_area", valid_area);
  valid_width = fields.GetFloat("valid_width", valid_width);
  if (fields.Has("template_text")) template_text = engine::ParseEnum<TemplateTextType>(fields.GetText("template_text"));
}

void CustomText::Awake() {
  Init();
  engine::TextMesh* mesh = text.get();
  engine::Fonts* fonts = runtime().fonts();
  if (!mesh || !fonts) return;
  for (const FontSize& entry : kFontSizes) {
    if (entry.font != mesh->font()) continue;
    const int line_height =
        fonts->Measure(kLineSample, mesh->face(), static_cast<int>(entry.pixel_size), 1).line_height;
    if (const auto size = TableCharacterSize(entry.font, line_height)) mesh->set_character_size(*size);
  }
  // The limit of -1 means none from the caller, so this text wraps only if valid_area is on and
  // valid_width is positive.
  if (template_text) SetText(TextData::GetTemplateText(*template_text), -1);
}

// Runs in full until a mesh is found, so without one each call reports the error again. The handle
// is filled by SetOrderInLayer, which is why it is tested a second time after that call.
void CustomText::Init() {
  if (text) return;
  SetOrderInLayer(order_in_layer);
  if (!text) {
    Utils::Error(fmt::format("{}: a CustomText needs a TextMesh on its object", object().Path()));
    return;
  }
  if (mask) SetShader();
  default_size = text->character_size();
}

void CustomText::SetOrderInLayer(int oil) {
  text = object().GetComponent<engine::TextMesh>();
  // A renderer that is already set is kept; only an empty handle falls back to the mesh.
  if (!renderer) renderer = engine::Handle<engine::Renderer>(text.get());
  if (!renderer) return;
  renderer->set_order(oil);
  order_in_layer = oil;
  if (sortingLayer.empty()) return;
  const int id = runtime().assets().SortingLayerId(sortingLayer);
  // A negative id stands for an unknown name. The order set above stays in force, and the renderer
  // keeps its layer.
  if (id < 0) {
    Utils::Warning(fmt::format("{}: no sorting layer '{}'", object().Path(), sortingLayer));
    return;
  }
  renderer->set_sorting_layer(id);
}

void CustomText::SetShader() {
  // The masking font shader: the text shows only inside the sprite masks of its camera, as in scrolling lists.
  shader_ = kShaderName;
  if (auto* mesh = object().GetComponent<engine::TextMesh>()) mesh->set_mask(engine::MaskMode::Inside);
}

void CustomText::SetText(const std::string& str, int area_limit) {
  Init();
  if (!text) return;
  SetFontType();
  const std::string shown = FairCopy(str, static_cast<float>(area_limit));
  text->set_text(shown);
}

// Runs for each text, so a changed language counts from the next one set. It comes before the
// wrapping because widths must be measured in the face that is shown.
void CustomText::SetFontType() {
  font_resource_ = FontFor(PlayerLang());
  // The font's own material replaces the renderer's, the masking shader included.
  shader_.clear();
  text->set_face(engine::FontFace::Bold);
}

std::string CustomText::FairCopy(const std::string& str, float area_size) {
  // A positive valid_width wins over the caller's limit, even with valid_area off: limit 200 and
  // width 120 wrap at 120, limit 200 and width 0 at 200. Limit -1 with valid_area off returns the
  // string untouched.
  if (!(area_size > 0 || (valid_area && valid_width > 0))) return str;
  const float width = valid_width > 0 ? valid_width : area_size;
  return IsJaZh(PlayerLang()) ? SetStr(*this, str, width) : SetStrSplit(*this, str, width);
}

// Leaves the candidate in the mesh, so callers must replace it afterwards. A text exactly as wide
// as the limit still fits.
bool CustomText::TooWide(const std::string& candidate, float width) {
  text->set_text(candidate);
  return GetTextSize().x > width;
}

// Adds one character at a time and breaks before the one that overflows: where three fit, "ABCDE"
// becomes "ABC\nDE". The whole result is measured each time, which works because the lines already
// broken fit.
std::string CustomText::SetStr(CustomText& text, const std::string& str, float size) {
  std::string result;
  for (size_t pos = 0; pos < str.size();) {
    // Steps over a whole UTF-8 character, so a break never lands between its bytes.
    const size_t end = engine::NextCharacter(str, pos);
    const std::string_view character(str.data() + pos, end - pos);
    if (text.TooWide(result + std::string(character), size)) result += '\n';
    result += character;
    pos = end;
  }
  TrimTrailingBreaks(result);
  text.text->set_text("");
  return result;
}

// Joins words while the last line fits: with room for nine equally wide characters, "red green
// blue" becomes "red green\nblue". A word wider than the limit is not split.
std::string CustomText::SetStrSplit(CustomText& text, const std::string& str, float size) {
  std::vector<std::string> words;
  for (size_t start = 0;;) {
    // Two spaces in a row yield an empty word, which keeps both spaces when the words are joined
    // again.
    const size_t space = str.find(' ', start);
    words.push_back(str.substr(start, space == std::string::npos ? std::string::npos : space - start));
    if (space == std::string::npos) break;
    start = space + 1;
  }
  if (words.size() < 2) return str;

  text.text->set_character_size(text.default_size);
  std::string result = words[0];
  size_t joined = 1;
  for (size_t i = 0; i + 1 < words.size() && joined < kMaxWords; ++i, ++joined) {
    // Only the part after the last break is measured, whether that break was inserted here or came
    // with the text.
    const size_t last_break = result.rfind('\n');
    const std::string line = last_break == std::string::npos ? result : result.substr(last_break + 1);
    if (text.TooWide(line + " " + words[i + 1], size))
      result += '\n';
    else if (result.empty() || result.back() != '\n')
      result += ' ';
    result += words[i + 1];
  }
  // Words beyond kMaxWords are not in the result; the warning carries the text as far as it was
  // joined.
  if (joined == kMaxWords) Utils::Warning(result);
  TrimTrailingBreaks(result);
  text.text->set_text("");
  return result;
}

// Dividing by the object's scale makes the size comparable with unscaled widths: bounds 300 wide
// at scale 1.5 count as 200. The x scale serves both axes, so the height assumes even scaling.
engine::Vec2 CustomText::GetTextSize() const {
  const engine::Rect bounds = renderer->Bounds();
  const float scale = object().lossy_scale().x;
  return {bounds.w / scale, bounds.h / scale};
}

// These setters do not call Init, so the mesh must have been found before, by Awake or SetText.
void CustomText::SetCharacterSize(float size) { text->set_character_size(size); }
void CustomText::SetLineSpace(float space) { text->set_line_spacing(space); }
void CustomText::SetColor(engine::Color color) { text->set_color(color); }
engine::Color CustomText::GetColor() const { return text->color(); }

void CustomText::SetAlpha(float alpha) {
  engine::Color color = text->color();
  color.a = alpha;
  text->set_color(color);
}

// The name in sortingLayer stays as it was, so a later SetOrderInLayer puts a named layer back.
void CustomText::SetSortingLayer(int layer) { renderer->set_sorting_layer(layer); }

}  // namespace game
