/*
 * Reads colours written as hex text into packed 32-bit values and gathers them by letter.
 * LoadPalette reports bad entries and keeps the rest, so the result may lack letters; the first
 * use of a letter stays.
 */
#include "palette.h"

#include <charconv>

namespace bake {

bool ParseHexColor(const std::string& text, uint32_t& out) {
  constexpr size_t kRgb = 7, kRgba = 9;
  if ((text.size() != kRgb && text.size() != kRgba) || text[0] != '#') return false;
  uint32_t value = 0;
  const auto [ptr, ec] = std::from_chars(text.data() + 1, text.data() + text.size(), value, 16);
  // from_chars stops at the first character that is no hex digit, so the whole text must have been
  // used.
  if (ec != std::errc() || ptr != text.data() + text.size()) return false;
  // "#ff8000" gets an opaque alpha and is 0xff8000ff here; turning the byte order round below
  // gives 0xff0080ff.
  if (text.size() == kRgb) value = (value << 8) | 0xff;
  const uint32_t r = value >> 24, g = (value >> 16) & 0xff, b = (value >> 8) & 0xff, a = value & 0xff;
  out = r | (g << 8) | (b << 16) | (a << 24);
  return true;
}

Palette LoadPalette(const SourceFile& file, Diagnostics& diag) {
  Palette palette;
  const YAML::Node root = LoadYaml(file, diag);
  if (!root) return palette;
  if (!root.IsMap()) {
    diag.Error(Where(file, root), "the palette is a map of letter to colour");
    return palette;
  }
  for (const auto& entry : root) {
    const std::string letter = entry.first.Scalar();
    uint32_t color = 0;
    if (letter.size() != 1)
      diag.Error(Where(file, entry.first), "a palette key is one letter, not '" + letter + "'");
    else if (!entry.second.IsScalar() || !ParseHexColor(entry.second.Scalar(), color))
      diag.Error(Where(file, entry.second), "a colour is \"#rrggbb\" or \"#rrggbbaa\"");
    else if (!palette.emplace(letter[0], color).second)
      diag.Error(Where(file, entry.first), "letter '" + letter + "' is defined twice");
  }
  return palette;
}

}  // namespace bake
