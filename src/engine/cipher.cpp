#include "engine/cipher.h"

#include <openssl/evp.h>

#include <memory>

namespace engine {

namespace {

struct ContextFree {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextFree>;

// One pass of the cipher over `input`; none when OpenSSL refuses, which for deciphering means bad padding.
std::optional<std::vector<uint8_t>> Run(bool encrypt, std::span<const uint8_t> input, const Aes128Cbc::Block& key,
                                        const Aes128Cbc::Block& iv) {
  Context context(EVP_CIPHER_CTX_new());
  if (!context) return std::nullopt;
  if (EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
    return std::nullopt;
  std::vector<uint8_t> output(input.size() + Aes128Cbc::kBlockSize);
  int written = 0;
  if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1)
    return std::nullopt;
  int last = 0;
  if (EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1) return std::nullopt;
  const int total = written + last;
  output.resize(static_cast<std::size_t>(total));
  return output;
}

bool IsBase64Letter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::vector<uint8_t> Aes128Cbc::Encrypt(std::span<const uint8_t> plain, const Block& key, const Block& iv) {
  // Enciphering with a valid key never fails; an empty result would only come from an allocation failure.
  return Run(true, plain, key, iv).value_or(std::vector<uint8_t>{});
}

std::optional<std::vector<uint8_t>> Aes128Cbc::Decrypt(std::span<const uint8_t> cipher, const Block& key,
                                                       const Block& iv) {
  if (cipher.empty() || cipher.size() % kBlockSize != 0) return std::nullopt;
  return Run(false, cipher, key, iv);
}

std::string Base64Encode(std::span<const uint8_t> bytes) {
  // Four letters for every three bytes, and the terminating zero EVP_EncodeBlock writes.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  const int length =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text) {
  // EVP_DecodeBlock skips blanks and does not report padding, so the form is checked here first.
  if (text.size() % 4 != 0) return std::nullopt;
  std::size_t padding = 0;
  if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
  for (std::size_t i = 0; i < text.size() - padding; ++i) {
    if (!IsBase64Letter(text[i])) return std::nullopt;
  }
  std::vector<uint8_t> bytes(text.size() / 4 * 3);
  const int length =
      EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (length < 0 || static_cast<std::size_t>(length) < padding) return std::nullopt;
  bytes.resize(static_cast<std::size_t>(length) - padding);
  return bytes;
}

}  // namespace engine
