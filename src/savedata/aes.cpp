/*
 * Turns texts into Base64 cipher text and back. Init stores two process-wide texts, and GetKey
 * uses the first to fill out a short key; the vector and key of a given call still come in as
 * arguments. Encrypt and Decrypt prepare both in the same way, which the round trip depends on.
 * The UTF-8 helpers decide which deciphered bytes count as text.
 */
#include "savedata/aes.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "core/utils.h"
#include "engine/cipher.h"

namespace game {

std::string AES::va_;
std::string AES::vb_;

namespace {

// An empty text passes, so Init tests the key for emptiness itself. Bytes from 0x80 up fail
// whether char is signed or not.
bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

// Text past the block size is dropped, and a short text leaves zero bytes at the end.
engine::Aes128Cbc::Block ToBlock(std::string_view text) {
  engine::Aes128Cbc::Block block{};
  std::copy_n(text.begin(), std::min(text.size(), block.size()), block.begin());
  return block;
}

std::span<const uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// The length of the valid UTF-8 sequence at `i`, 0 when there is none: no overlong forms, no surrogates,
// nothing above U+10FFFF.
std::size_t SequenceAt(std::string_view text, std::size_t i) {
  // Without the cast a signed char from 0x80 up would be negative and pass the one-byte test
  // below.
  const auto lead = static_cast<uint8_t>(text[i]);
  std::size_t length = 0;
  uint32_t code = 0;
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, code = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, code = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, code = lead & 0x07;
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<uint8_t>(text[i + k]);
    if ((next & 0xC0) != 0x80) return 0;
    code = (code << 6) | (next & 0x3F);
  }
  // Indexed by length. E2 82 AC gives 0x20AC, which is at least 0x800 and passes; C0 80 gives 0,
  // below 0x80, and is refused as overlong.
  static constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = SequenceAt(text, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

}  // namespace

bool AES::Init(std::string_view iv_text, std::string_view key_text) {
  if (iv_text.size() != kTextLength || !IsAscii(iv_text) || key_text.empty() || !IsAscii(key_text)) {
    Utils::Error("The cipher settings must be texts of printable ASCII, the vector 16 long.");
    return false;
  }
  if (va_.empty()) va_ = EncUTF8(iv_text);
  if (vb_.empty()) vb_ = EncUTF8(key_text);
  return true;
}

std::string AES::GetKey(std::string_view str) {
  if (str.size() >= kTextLength) return std::string(str.substr(0, kTextLength));
  std::string key(str);
  // The filler comes from the stored vector, not from the one passed to Encrypt or Decrypt, so
  // Init has to run first. A key of 3 characters takes the first 13 of the vector.
  key += std::string_view(va_).substr(0, kTextLength - str.size());
  return key;
}

std::string AES::Encrypt(std::string_view text, std::string_view iv, std::string_view key) {
  return engine::Base64Encode(engine::Aes128Cbc::Encrypt(Bytes(text), ToBlock(GetKey(key)), ToBlock(iv)));
}

bool AES::Decrypt(std::string_view cipher, std::string_view iv, std::string_view key,
                  std::optional<std::string>& text) {
  // Each failure returns before `text` is written, so the caller's old value stays.
  const auto bytes = engine::Base64Decode(cipher);
  if (!bytes) return false;
  const auto plain = engine::Aes128Cbc::Decrypt(*bytes, ToBlock(GetKey(key)), ToBlock(iv));
  if (!plain) return false;
  std::string decoded(plain->begin(), plain->end());
  if (!IsUtf8(decoded)) return false;
  if (decoded.empty()) {
    text.reset();
    return true;
  }
  // Without a line break find_first_of gives npos and the whole text is kept. A text that begins
  // with a break gives an empty string, not none.
  text = decoded.substr(0, decoded.find_first_of("\r\n"));
  return true;
}

std::string AES::EncUTF8(std::string_view src) {
  static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD, as a decoder puts for a bad byte
  std::string text;
  text.reserve(src.size());
  for (std::size_t i = 0; i < src.size();) {
    const std::size_t length = SequenceAt(src, i);
    if (length == 0) {
      text += kReplacement;
      // Only one byte is skipped, so a good character after a broken one survives: E2 82 41 gives
      // two replacements and then A.
      ++i;
    } else {
      text += src.substr(i, length);
      i += length;
    }
  }
  return text;
}

}  // namespace game
