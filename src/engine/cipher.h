#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// AES with a 128-bit key in CBC mode and PKCS#7 padding.
class Aes128Cbc {
 public:
  static constexpr std::size_t kBlockSize = 16;
  using Block = std::array<uint8_t, kBlockSize>;

  /// The whole message, its last block padded: the result is 1 to 16 bytes longer than `plain`.
  static std::vector<uint8_t> Encrypt(std::span<const uint8_t> plain, const Block& key, const Block& iv);
  /// None when the length is not a whole number of blocks or the padding is wrong, as it is for a message
  /// enciphered under another key.
  static std::optional<std::vector<uint8_t>> Decrypt(std::span<const uint8_t> cipher, const Block& key,
                                                     const Block& iv);
};

/// Standard Base64 (RFC 4648 alphabet) with padding.
std::string Base64Encode(std::span<const uint8_t> bytes);
/// None for anything but a padded text of that alphabet: no blanks, no line breaks.
std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text);

}  // namespace engine
