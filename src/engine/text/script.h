#pragma once

#include <string_view>

namespace engine {

/// The writing systems that text runs are split by. Common characters (spaces, digits, punctuation) and
/// Inherited ones (combining marks) take the script of the text around them.
enum class Script {
  Common,
  Inherited,
  Latin,
  Greek,
  Cyrillic,
  Thai,
  Devanagari,
  Han,
  Hiragana,
  Katakana,
  Hangul,
  Other
};

Script ScriptOf(char32_t c);

/// The ISO 15924 code that the shaper is given for a run of this script.
std::string_view ScriptCode(Script script);

}  // namespace engine
