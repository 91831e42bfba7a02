#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The cipher of the stored settings: AES-128-CBC with PKCS#7 padding under one fixed key and vector, so that the
/// same text always enciphers to the same Base64 text and an enciphered key is a stable lookup key.
class AES {
 public:
  static constexpr std::size_t kTextLength = 16;

  /// Takes the vector and key texts once per process; a text already taken is kept. False, with an error that
  /// names neither text, when the vector is not 16 ASCII characters or the key is not ASCII.
  static bool Init(std::string_view iv_text, std::string_view key_text);
  static bool ready() { return !va_.empty() && !vb_.empty(); }

  static std::string Encrypt(std::string_view text, std::string_view iv, std::string_view key);
  /// False when `cipher` is not Base64, does not decipher under the vector and key, or is not UTF-8. Otherwise
  /// `text` is the first line of the plain text, or none for a plain text of no characters.
  static bool Decrypt(std::string_view cipher, std::string_view iv, std::string_view key,
                      std::optional<std::string>& text);
  /// The key fitted to 16 characters: cut, or completed with the first characters of the vector.
  static std::string GetKey(std::string_view str);
  static const std::string& a() { return va_; }
  static const std::string& b() { return vb_; }
  /// The text after a round trip through UTF-8: unchanged for valid text.
  static std::string EncUTF8(std::string_view src);

 private:
  static std::string va_;
  static std::string vb_;
};

}  // namespace game
