/*
 * Classifies a code point by script with a binary search over a sorted table of blocks, and turns
 * a script into the four-letter code for the shaper. Neither function keeps state, so calls may
 * come in any order. Characters are judged one at a time, without their neighbours: in the
 * Japanese 斧で、 the first is Han, the second Hiragana and the comma Common. Giving Common and
 * Inherited characters the script of the text around them is left to the caller.
 */
#include "engine/text/script.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// A block of consecutive code points with one script. Both ends belong to it, so a single
// character has equal ends, as U+0E3F does between the two Thai blocks. Blocks must not overlap,
// since the search looks at just one of them: a character that differs from its surroundings needs
// the block around it split, as U+0964 and U+0965 split Devanagari.
struct ScriptRange {
  char32_t first, last;
  Script script;
};

// Sorted by first code point; gaps are Other. Letters outside these blocks belong to scripts that no font
// of the game covers.
constexpr std::array kRanges = {
    ScriptRange{0x0000, 0x0040, Script::Common},      ScriptRange{0x0041, 0x005A, Script::Latin},
    ScriptRange{0x005B, 0x0060, Script::Common},      ScriptRange{0x0061, 0x007A, Script::Latin},
    ScriptRange{0x007B, 0x00A9, Script::Common},      ScriptRange{0x00AA, 0x00AA, Script::Latin},
    ScriptRange{0x00AB, 0x00B9, Script::Common},      ScriptRange{0x00BA, 0x00BA, Script::Latin},
    ScriptRange{0x00BB, 0x00BF, Script::Common},      ScriptRange{0x00C0, 0x00D6, Script::Latin},
    ScriptRange{0x00D7, 0x00D7, Script::Common},      ScriptRange{0x00D8, 0x00F6, Script::Latin},
    ScriptRange{0x00F7, 0x00F7, Script::Common},      ScriptRange{0x00F8, 0x02AF, Script::Latin},
    ScriptRange{0x02B0, 0x02FF, Script::Common},      ScriptRange{0x0300, 0x036F, Script::Inherited},
    ScriptRange{0x0370, 0x03FF, Script::Greek},       ScriptRange{0x0400, 0x0484, Script::Cyrillic},
    ScriptRange{0x0485, 0x0486, Script::Inherited},   ScriptRange{0x0487, 0x052F, Script::Cyrillic},
    ScriptRange{0x0900, 0x0963, Script::Devanagari},  ScriptRange{0x0964, 0x0965, Script::Common},
    ScriptRange{0x0966, 0x097F, Script::Devanagari},  ScriptRange{0x0E01, 0x0E3A, Script::Thai},
    ScriptRange{0x0E3F, 0x0E3F, Script::Common},      ScriptRange{0x0E40, 0x0E5B, Script::Thai},
    ScriptRange{0x1100, 0x11FF, Script::Hangul},      ScriptRange{0x1AB0, 0x1AFF, Script::Inherited},
    ScriptRange{0x1C80, 0x1C8F, Script::Cyrillic},    ScriptRange{0x1CD0, 0x1CFF, Script::Devanagari},
    ScriptRange{0x1D00, 0x1DBF, Script::Latin},       ScriptRange{0x1DC0, 0x1DFF, Script::Inherited},
    ScriptRange{0x1E00, 0x1EFF, Script::Latin},       ScriptRange{0x1F00, 0x1FFF, Script::Greek},
    ScriptRange{0x2000, 0x200B, Script::Common},      ScriptRange{0x200C, 0x200D, Script::Inherited},
    ScriptRange{0x200E, 0x20CF, Script::Common},      ScriptRange{0x20D0, 0x20FF, Script::Inherited},
    ScriptRange{0x2100, 0x2BFF, Script::Common},      ScriptRange{0x2C60, 0x2C7F, Script::Latin},
    ScriptRange{0x2DE0, 0x2DFF, Script::Cyrillic},    ScriptRange{0x2E00, 0x2E7F, Script::Common},
    ScriptRange{0x2E80, 0x2FDF, Script::Han},         ScriptRange{0x2FF0, 0x3004, Script::Common},
    ScriptRange{0x3005, 0x3005, Script::Han},         ScriptRange{0x3006, 0x3006, Script::Common},
    ScriptRange{0x3007, 0x3007, Script::Han},         ScriptRange{0x3008, 0x3020, Script::Common},
    ScriptRange{0x3021, 0x3029, Script::Han},         ScriptRange{0x302A, 0x302D, Script::Inherited},
    ScriptRange{0x302E, 0x302F, Script::Hangul},      ScriptRange{0x3030, 0x3037, Script::Common},
    ScriptRange{0x3038, 0x303B, Script::Han},         ScriptRange{0x303C, 0x303F, Script::Common},
    ScriptRange{0x3041, 0x3096, Script::Hiragana},    ScriptRange{0x3099, 0x309A, Script::Inherited},
    ScriptRange{0x309B, 0x309C, Script::Common},      ScriptRange{0x309D, 0x309F, Script::Hiragana},
    ScriptRange{0x30A0, 0x30A0, Script::Common},      ScriptRange{0x30A1, 0x30FA, Script::Katakana},
    ScriptRange{0x30FB, 0x30FC, Script::Common},      ScriptRange{0x30FD, 0x30FF, Script::Katakana},
    ScriptRange{0x3131, 0x318E, Script::Hangul},      ScriptRange{0x3190, 0x319F, Script::Common},
    ScriptRange{0x31F0, 0x31FF, Script::Katakana},    ScriptRange{0x3200, 0x32FF, Script::Common},
    ScriptRange{0x3300, 0x3357, Script::Katakana},    ScriptRange{0x3358, 0x33FF, Script::Common},
    ScriptRange{0x3400, 0x4DBF, Script::Han},         ScriptRange{0x4DC0, 0x4DFF, Script::Common},
    ScriptRange{0x4E00, 0x9FFF, Script::Han},         ScriptRange{0xA640, 0xA69F, Script::Cyrillic},
    ScriptRange{0xA720, 0xA721, Script::Common},      ScriptRange{0xA722, 0xA7FF, Script::Latin},
    ScriptRange{0xA8E0, 0xA8FF, Script::Devanagari},  ScriptRange{0xA960, 0xA97F, Script::Hangul},
    ScriptRange{0xAB30, 0xAB6F, Script::Latin},       ScriptRange{0xAC00, 0xD7FF, Script::Hangul},
    ScriptRange{0xF900, 0xFAFF, Script::Han},         ScriptRange{0xFB00, 0xFB06, Script::Latin},
    ScriptRange{0xFE00, 0xFE0F, Script::Inherited},   ScriptRange{0xFE10, 0xFE1F, Script::Common},
    ScriptRange{0xFE20, 0xFE2F, Script::Inherited},   ScriptRange{0xFE30, 0xFE6F, Script::Common},
    ScriptRange{0xFEFF, 0xFEFF, Script::Common},      ScriptRange{0xFF01, 0xFF20, Script::Common},
    ScriptRange{0xFF21, 0xFF3A, Script::Latin},       ScriptRange{0xFF3B, 0xFF40, Script::Common},
    ScriptRange{0xFF41, 0xFF5A, Script::Latin},       ScriptRange{0xFF5B, 0xFF65, Script::Common},
    ScriptRange{0xFF66, 0xFF6F, Script::Katakana},    ScriptRange{0xFF70, 0xFF70, Script::Common},
    ScriptRange{0xFF71, 0xFF9D, Script::Katakana},    ScriptRange{0xFF9E, 0xFF9F, Script::Common},
    ScriptRange{0xFFA0, 0xFFDC, Script::Hangul},      ScriptRange{0xFFE0, 0xFFFD, Script::Common},
    ScriptRange{0x1F000, 0x1FAFF, Script::Common},    ScriptRange{0x20000, 0x3FFFF, Script::Han},
    ScriptRange{0xE0100, 0xE01EF, Script::Inherited},
};

}  // namespace

// Finds the last block that starts at or before the code point, then checks that it reaches that
// far. For U+0041 the search stops at the block starting at U+005B, and the one before it, U+0041
// to U+005A, gives Latin. For U+05D0 it stops at U+0900; the block before that ends at U+052F, so
// the answer is Other.
Script ScriptOf(char32_t c) {
  // The search must go past a block whose first code point equals the one sought, so that the step
  // back below returns to that block; lower_bound would stop on it.
  const auto it = std::upper_bound(kRanges.begin(), kRanges.end(), c,
                                   [](char32_t value, const ScriptRange& r) { return value < r.first; });
  // The table starts at 0, so no code point ends up here now; the check keeps the step back valid
  // should the first block ever start higher.
  if (it == kRanges.begin()) return Script::Other;
  const ScriptRange& range = *(it - 1);
  // The space after the last block is a gap as well: U+10FFFF steps back to the block ending at
  // U+E01EF and gives Other.
  return c <= range.last ? range.script : Script::Other;
}

// The views point at string literals, so they stay valid for the life of the program. The switch
// has no default, which lets a compiler warn when a new Script value has no case here.
std::string_view ScriptCode(Script script) {
  switch (script) {
    case Script::Latin: return "Latn";
    case Script::Greek: return "Grek";
    case Script::Cyrillic: return "Cyrl";
    case Script::Thai: return "Thai";
    case Script::Devanagari: return "Deva";
    case Script::Han: return "Hani";
    case Script::Hiragana: return "Hira";
    case Script::Katakana: return "Kana";
    case Script::Hangul: return "Hang";
    case Script::Common: return "Zyyy";
    case Script::Inherited: return "Zinh";
    case Script::Other: return "Zzzz";  // shaped by the generic rules
  }
  // Reached only by a value outside the enumeration, such as one cast from an integer.
  return "Zzzz";
}

}  // namespace engine
