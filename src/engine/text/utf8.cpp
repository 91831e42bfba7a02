/*
 * Decodes and encodes UTF-8 and finds where a character as the reader sees it ends, so that text
 * can be cut without splitting one. NextCharacter decodes a first code point and keeps taking the
 * marks, Devanagari consonants and Hangul pieces that belong to it; CutUtf8 steps with it up to a
 * byte limit. Malformed input does not stop the walk, as a bad byte is consumed alone and read as
 * the replacement character.
 */
#include "engine/text/utf8.h"

namespace engine {
namespace {

bool InRange(char32_t c, char32_t lo, char32_t hi) { return c >= lo && c <= hi; }

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

/// Marks and joiners that never begin a character of their own.
bool IsExtend(char32_t c) {
  return InRange(c, 0x0300, 0x036F) || InRange(c, 0x0483, 0x0489) ||  // Latin, Greek, Cyrillic marks
         InRange(c, 0x0900, 0x0903) || InRange(c, 0x093A, 0x093C) || InRange(c, 0x093E, 0x094F) ||
         InRange(c, 0x0951, 0x0957) || InRange(c, 0x0962, 0x0963) ||  // Devanagari signs and vowel marks
         c == 0x0E31 || c == 0x0E33 || InRange(c, 0x0E34, 0x0E3A) || InRange(c, 0x0E47, 0x0E4E) ||  // Thai
         InRange(c, 0x1AB0, 0x1AFF) || InRange(c, 0x1DC0, 0x1DFF) || c == 0x200C || c == 0x200D ||
         InRange(c, 0x20D0, 0x20FF) || InRange(c, 0x302A, 0x302F) || InRange(c, 0x3099, 0x309A) ||
         InRange(c, 0xA8E0, 0xA8F1) || InRange(c, 0xFE00, 0xFE0F) || InRange(c, 0xFE20, 0xFE2F) ||
         InRange(c, 0x1F3FB, 0x1F3FF) || InRange(c, 0xE0100, 0xE01EF);
}

constexpr char32_t kVirama = 0x094D;

bool IsDevanagariConsonant(char32_t c) {
  return InRange(c, 0x0915, 0x0939) || InRange(c, 0x0958, 0x095F) || InRange(c, 0x0978, 0x097F);
}

enum class Jamo { None, Leading, Vowel, Trailing, Syllable, SyllableWithTrailing };

Jamo JamoOf(char32_t c) {
  if (InRange(c, 0x1100, 0x115F) || InRange(c, 0xA960, 0xA97C)) return Jamo::Leading;
  if (InRange(c, 0x1160, 0x11A7) || InRange(c, 0xD7B0, 0xD7C6)) return Jamo::Vowel;
  if (InRange(c, 0x11A8, 0x11FF) || InRange(c, 0xD7CB, 0xD7FB)) return Jamo::Trailing;
  if (InRange(c, 0xAC00, 0xD7A3)) {
    // Precomposed syllables come in blocks of 28: the first of each has no trailing consonant.
    constexpr char32_t kTrailingCount = 28;
    // U+AC00 and U+AC1C lie 0 and 28 past the start and have none; U+AC01 leaves a remainder of 1
    // and has one.
    return (c - 0xAC00) % kTrailingCount == 0 ? Jamo::Syllable : Jamo::SyllableWithTrailing;
  }
  return Jamo::None;
}

/// Whether two Hangul pieces belong to one syllable block.
bool JamoJoin(Jamo before, Jamo after) {
  // Pieces follow the order leading, vowel, trailing. A syllable without a trailing consonant can
  // still take one, but a vowel after a trailing consonant starts a new block.
  switch (before) {
    case Jamo::Leading:
      return after == Jamo::Leading || after == Jamo::Vowel || after == Jamo::Syllable ||
             after == Jamo::SyllableWithTrailing;
    case Jamo::Vowel:
    case Jamo::Syllable: return after == Jamo::Vowel || after == Jamo::Trailing;
    case Jamo::Trailing:
    case Jamo::SyllableWithTrailing: return after == Jamo::Trailing;
    case Jamo::None: return false;
  }
  return false;
}

}  // namespace

// Requires pos < text.size(). Moves pos by the whole sequence on success and by one byte on
// failure, so a loop over the text always advances. The bytes E2 82 AC build up 0x2, then 0x82,
// then U+20AC.
char32_t DecodeUtf8(std::string_view text, size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  int length = 0;
  char32_t c = 0;
  char32_t smallest = 0;  // below this the sequence is overlong
  if ((lead & 0xE0) == 0xC0) {
    length = 2, c = lead & 0x1F, smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, c = lead & 0x0F, smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, c = lead & 0x07, smallest = 0x10000;
  } else {
    ++pos;
    return kReplacementCharacter;
  }
  if (pos + length > text.size()) {
    ++pos;
    return kReplacementCharacter;
  }
  for (int i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[pos + i]);
    if (!IsContinuation(byte)) {
      ++pos;
      return kReplacementCharacter;
    }
    c = (c << 6) | (byte & 0x3F);
  }
  // The lead byte alone cannot rule these out: C0 80 decodes to 0, below its smallest value 0x80,
  // and F4 90 80 80 to 0x110000.
  if (c < smallest || c > 0x10FFFF || InRange(c, 0xD800, 0xDFFF)) {
    ++pos;
    return kReplacementCharacter;
  }
  pos += length;
  return c;
}

void AppendUtf8(std::string& out, char32_t c) {
  // Surrogates and values past U+10FFFF have no valid UTF-8 form.
  if (c > 0x10FFFF || InRange(c, 0xD800, 0xDFFF)) c = kReplacementCharacter;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Returns the end of the character that starts at pos, which must not lie inside a sequence. For
// क्ष, which is U+0915, U+094D, U+0937, the virama sets after_virama, the second consonant joins,
// and the result is pos + 9.
size_t NextCharacter(std::string_view text, size_t pos) {
  if (pos >= text.size()) return text.size();
  const char32_t first = DecodeUtf8(text, pos);
  if (first == '\r' && pos < text.size() && text[pos] == '\n') return pos + 1;
  if (first < 0x20 || first == 0x7F) return pos;  // control characters stand alone

  // A Devanagari consonant, a virama and the next consonant form one conjunct.
  const bool consonant_base = IsDevanagariConsonant(first);
  bool after_virama = false;
  Jamo last_jamo = JamoOf(first);
  while (pos < text.size()) {
    // Decoding moves a copy, so pos stays in front of a code point that turns out not to belong.
    size_t next = pos;
    const char32_t c = DecodeUtf8(text, next);
    const Jamo jamo = JamoOf(c);
    if (IsExtend(c)) {
      // Other marks leave the flag set, so a joiner between virama and consonant does not split
      // the conjunct.
      if (c == kVirama) after_virama = true;
      last_jamo = Jamo::None;
    } else if (consonant_base && after_virama && IsDevanagariConsonant(c)) {
      // A third consonant needs a virama of its own to join.
      after_virama = false;
      last_jamo = Jamo::None;
    } else if (jamo != Jamo::None && JamoJoin(last_jamo, jamo)) {
      last_jamo = jamo;
    } else {
      break;
    }
    pos = next;
  }
  return pos;
}

// The result is a view into the same memory as text. For n, e and U+0301, 4 bytes in all, a limit
// of 3 gives just n, as the e and its accent stay together. If the first character alone exceeds
// the limit, the result is empty.
std::string_view CutUtf8(std::string_view text, size_t max_bytes) {
  if (text.size() <= max_bytes) return text;
  size_t end = 0;
  for (size_t next = NextCharacter(text, 0); next <= max_bytes && end < text.size(); next = NextCharacter(text, end))
    end = next;
  return text.substr(0, end);
}

}  // namespace engine
