#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// The code point stored for a byte sequence that is not valid UTF-8.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Reads the code point at `pos` and moves `pos` past it. A malformed, overlong or truncated sequence reads
/// as U+FFFD and moves by one byte, so every byte is consumed exactly once.
char32_t DecodeUtf8(std::string_view text, size_t& pos);

/// Appends `c` as UTF-8; a surrogate or an out-of-range value is written as U+FFFD.
void AppendUtf8(std::string& out, char32_t c);

/// The end of the character that starts at `pos`: one user-perceived character, so a base with its marks,
/// a Devanagari conjunct, a Hangul syllable of jamo or CR LF stays whole.
size_t NextCharacter(std::string_view text, size_t pos);

/// The longest start of `text` of at most `max_bytes` bytes that ends between characters.
std::string_view CutUtf8(std::string_view text, size_t max_bytes);

}  // namespace engine
