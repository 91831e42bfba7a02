/*
 * Turns the text of component fields into typed values and keeps the table of component types. The
 * number, flag, pair and colour getters share one path: take the field's first item, parse it, and
 * on failure log the source and return the fallback, while an absent field falls back silently.
 * Assets and objects are looked up by name through the context instead, which must be set by then.
 * The type table is searched linearly, and the first type registered under a name is kept.
 */
#include "engine/fields.h"

#include <charconv>

#include "engine/log.h"

namespace engine {
namespace {

struct PaletteEntry {
  char letter;
  uint32_t rgb;
};

// The palette of the art style sheet, by the letter a sprite grid uses for each colour.
constexpr PaletteEntry kPalette[] = {
    {'k', 0x1d1a2b}, {'K', 0x38344d}, {'s', 0x5c5f78}, {'S', 0x8b93a6}, {'l', 0xc3c9d1}, {'w', 0xfbf5e6},
    {'f', 0x17403f}, {'F', 0x24684a}, {'g', 0x46964c}, {'G', 0x7fbf55}, {'h', 0xc4e07a}, {'b', 0x43282b},
    {'B', 0x74452f}, {'t', 0xa96e3c}, {'T', 0xd6a562}, {'n', 0xf2d9a0}, {'d', 0x1b2f5e}, {'D', 0x23599a},
    {'c', 0x3392c4}, {'C', 0x6fd0dc}, {'i', 0xc9f3ee}, {'r', 0x7a2238}, {'R', 0xcf3f45}, {'o', 0xee8240},
    {'y', 0xf9c846}, {'Y', 0xfff0a0}, {'v', 0x41245e}, {'V', 0x7c45a8}, {'p', 0xd06bb8}, {'P', 0xf7b2cf},
    {'e', 0xc9825f}, {'E', 0xf5bd94},
};

// Strips spaces and tabs only, so a line break stays and makes a number malformed. The result is a
// view into the caller's text.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Succeeds only when the whole trimmed text is consumed: "12px" fails, and so does "3.5" when T is
// int. A value out of range for T fails as well.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
  text = Trim(text);
  // std::from_chars accepts a leading minus but not a plus.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

// Reads two characters without checking that they exist; the caller guarantees the length.
// Comparing `end` refuses a pair such as "1g", where parsing stops after one digit. "80" gives 128
// / 255, about 0.502.
bool ParseHexByte(std::string_view text, float& out) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + 2, value, 16);
  if (error != std::errc() || end != text.data() + 2) return false;
  out = static_cast<float>(value) / 255.0f;
  return true;
}

// Treats a field with no items like an absent one, and ignores items after the first.
const std::string* Single(const Fields& fields, std::string_view name) {
  const FieldValue* value = fields.Find(name);
  if (!value || value->items.empty()) return nullptr;
  return &value->items.front();
}

void Malformed(const Fields& fields, std::string_view name, std::string_view what) {
  const FieldValue* value = fields.Find(name);
  Logf(LogLevel::Error, "{}: field '{}' is not {}: '{}'", value ? value->source : std::string(), name, what,
       value && !value->items.empty() ? value->items.front() : std::string());
}

}  // namespace

bool ParseColor(std::string_view text, Color& out) {
  text = Trim(text);
  // A single character can only be a palette letter, and case matters: 'k' and 'K' are different
  // colours.
  if (text.size() == 1) {
    for (const auto& entry : kPalette) {
      if (entry.letter == text[0]) {
        out = Color::Hex(entry.rgb);
        return true;
      }
    }
    return false;
  }
  // These two lengths guarantee that the pairs read below, at offsets 1, 3, 5 and, for the longer
  // form, 7, are all present.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  // Parsing into a local leaves `out` untouched on failure. Without an alpha pair, the alpha stays
  // as a default Color has it.
  Color c;
  if (!ParseHexByte(text.substr(1), c.r) || !ParseHexByte(text.substr(3), c.g) || !ParseHexByte(text.substr(5), c.b))
    return false;
  if (text.size() == 9 && !ParseHexByte(text.substr(7), c.a)) return false;
  out = c;
  return true;
}

// When a name occurs twice, the first value wins. The pointer refers into `values` and lasts only
// until that vector changes.
const FieldValue* Fields::Find(std::string_view name) const {
  for (const auto& v : values)
    if (v.name == name) return &v;
  return nullptr;
}

bool Fields::GetBool(std::string_view name, bool fallback) const {
  const std::string* item = Single(*this, name);
  if (!item) return fallback;
  const std::string_view t = Trim(*item);
  // The words are matched in lower case only, so "True" is logged as malformed and yields the
  // fallback.
  if (t == "true" || t == "1" || t == "yes" || t == "on") return true;
  if (t == "false" || t == "0" || t == "no" || t == "off") return false;
  Malformed(*this, name, "a flag");
  return fallback;
}

int Fields::GetInt(std::string_view name, int fallback) const {
  const std::string* item = Single(*this, name);
  if (!item) return fallback;
  int value = 0;
  if (ParseNumber(*item, value)) return value;
  Malformed(*this, name, "a whole number");
  return fallback;
}

float Fields::GetFloat(std::string_view name, float fallback) const {
  const std::string* item = Single(*this, name);
  if (!item) return fallback;
  float value = 0;
  if (ParseNumber(*item, value)) return value;
  Malformed(*this, name, "a number");
  return fallback;
}

std::string Fields::GetText(std::string_view name, std::string fallback) const {
  if (const std::string* item = Single(*this, name)) return *item;
  return fallback;
}

Vec2 Fields::GetVec2(std::string_view name, Vec2 fallback) const {
  const std::string* item = Single(*this, name);
  if (!item) return fallback;
  const std::string_view text = Trim(*item);
  // Splits at the first blank or comma, and the loop below drops what remains of the separator:
  // "4, 5" splits at the comma, then loses the space. "1 2 3" is malformed, because "2 3" is not
  // one number.
  const size_t gap = text.find_first_of(" \t,");
  Vec2 v;
  if (gap != std::string_view::npos) {
    std::string_view second = text.substr(gap + 1);
    while (!second.empty() && (second.front() == ',' || second.front() == ' ')) second.remove_prefix(1);
    if (ParseNumber(text.substr(0, gap), v.x) && ParseNumber(second, v.y)) return v;
  }
  Malformed(*this, name, "a pair of numbers");
  return fallback;
}

Color Fields::GetColor(std::string_view name, Color fallback) const {
  const std::string* item = Single(*this, name);
  if (!item) return fallback;
  Color c;
  if (ParseColor(*item, c)) return c;
  Malformed(*this, name, "a colour");
  return fallback;
}

// This and the lookups below pass the item on untrimmed and log nothing themselves; an absent
// field or an unset context gives null.
const Sprite* Fields::GetSprite(std::string_view name) const {
  const std::string* item = Single(*this, name);
  return item && context ? context->FindSprite(*item) : nullptr;
}

const Clip* Fields::GetClip(std::string_view name) const {
  const std::string* item = Single(*this, name);
  return item && context ? context->FindClip(*item) : nullptr;
}

const TemplateData* Fields::GetTemplate(std::string_view name) const {
  const std::string* item = Single(*this, name);
  return item && context ? context->FindTemplate(*item) : nullptr;
}

const SoundData* Fields::GetSound(std::string_view name) const {
  const std::string* item = Single(*this, name);
  return item && context ? context->FindSound(*item) : nullptr;
}

Object* Fields::GetObject(std::string_view name) const {
  const std::string* item = Single(*this, name);
  return item && context ? context->FindObject(*item) : nullptr;
}

const std::vector<std::string>& Fields::GetList(std::string_view name) const {
  // Gives absent fields an empty list that outlives the call, since the result is a reference.
  static const std::vector<std::string> kNone;
  const FieldValue* value = Find(name);
  return value ? value->items : kNone;
}

Registry& Registry::Get() {
  // A constant table of the component types, filled once at start; it holds no game state.
  static Registry registry;
  return registry;
}

void Registry::Add(ComponentType type) {
  // A repeated name is logged and dropped, so the type registered first stays in force.
  if (Find(type.name)) {
    Logf(LogLevel::Error, "component type '{}' is registered twice", type.name);
    return;
  }
  types_.push_back(std::move(type));
}

// The pointer refers into the vector, so a later Add may invalidate it; look types up again after
// registering more.
const ComponentType* Registry::Find(std::string_view name) const {
  for (const auto& t : types_)
    if (t.name == name) return &t;
  return nullptr;
}

// Tells whether some registered type answers the method, not whether the components of a
// particular object do.
bool Registry::KnowsEvent(std::string_view method) const {
  for (const auto& t : types_)
    for (const auto& e : t.events)
      if (e == method) return true;
  return false;
}

}  // namespace engine
