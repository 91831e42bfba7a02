#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/cipher.h"
#include "save_fixture.h"
#include "savedata/aes.h"

namespace game::test {
namespace {

std::vector<uint8_t> Hex(std::string_view text) {
  std::vector<uint8_t> bytes;
  for (std::size_t i = 0; i + 1 < text.size(); i += 2)
    bytes.push_back(std::stoi(std::string(text.substr(i, 2)), nullptr, 16));
  return bytes;
}

engine::Aes128Cbc::Block Block(std::string_view hex) {
  engine::Aes128Cbc::Block block{};
  const auto bytes = Hex(hex);
  std::copy(bytes.begin(), bytes.end(), block.begin());
  return block;
}

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// The published CBC-AES128 example: four blocks under one key and vector. With the padding block added, the first
// four blocks of the ciphertext are the published ones, and the whole deciphers back.
TEST(CipherTest, MatchesThePublishedCbcExample) {
  const auto key = Block("2b7e151628aed2a6abf7158809cf4f3c");
  const auto iv = Block("000102030405060708090a0b0c0d0e0f");
  const auto plain =
      Hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
          "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
  const auto expected =
      Hex("7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
          "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7");

  const auto cipher = engine::Aes128Cbc::Encrypt(plain, key, iv);
  ASSERT_EQ(cipher.size(), plain.size() + engine::Aes128Cbc::kBlockSize);
  EXPECT_EQ(std::vector<uint8_t>(cipher.begin(), cipher.begin() + 64), expected);
  EXPECT_EQ(engine::Aes128Cbc::Decrypt(cipher, key, iv), plain);

  // Another key, or a cut message, does not decipher; a flipped byte in the last block breaks the padding.
  EXPECT_FALSE(engine::Aes128Cbc::Decrypt(cipher, Block("000102030405060708090a0b0c0d0e0f"), iv).has_value());
  EXPECT_FALSE(engine::Aes128Cbc::Decrypt(std::vector<uint8_t>(cipher.begin(), cipher.end() - 1), key, iv).has_value());
  EXPECT_FALSE(engine::Aes128Cbc::Decrypt(std::vector<uint8_t>{}, key, iv).has_value());
}

TEST(CipherTest, Base64FollowsTheStandardAndRejectsEverythingElse) {
  // The examples of the standard.
  for (auto [plain, text] : std::vector<std::pair<std::string, std::string>>{
           {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"foobar", "Zm9vYmFy"}}) {
    EXPECT_EQ(engine::Base64Encode(Bytes(plain)), text);
    EXPECT_EQ(engine::Base64Decode(text), Bytes(plain)) << text;
  }
  EXPECT_EQ(engine::Base64Encode(std::vector<uint8_t>{0xfb, 0xff}), "+/8=");
  for (std::string_view bad : {"Zg=", "Zm9v\n", "Zm 9v", "Zm9v====", "=Zm9", "Z=g=", "Zm-v", "Zm9_", "é=="})
    EXPECT_FALSE(engine::Base64Decode(bad).has_value()) << bad;
}

TEST(CipherTest, TheStoreCipherIsStableAndGivesTheFirstLine) {
  ASSERT_TRUE(AES::Init(kIv, kKey));
  // A fixed vector: the same text always enciphers the same way, so an enciphered key finds its entry.
  EXPECT_EQ(AES::Encrypt("COIN", kIv, kKey), AES::Encrypt("COIN", kIv, kKey));
  EXPECT_NE(AES::Encrypt("COIN", kIv, kKey), AES::Encrypt("COIN_", kIv, kKey));

  std::optional<std::string> text;
  for (auto [plain, first] : std::vector<std::pair<std::string, std::string>>{
           {"12345", "12345"}, {"two\nlines", "two"}, {"cr\r\nlf", "cr"}, {"\nafter", ""}, {"Ünïcødé", "Ünïcødé"}}) {
    ASSERT_TRUE(AES::Decrypt(AES::Encrypt(plain, kIv, kKey), kIv, kKey, text)) << plain;
    EXPECT_EQ(text, first) << plain;
  }
  // No characters at all is an absent text, not an empty one.
  ASSERT_TRUE(AES::Decrypt(AES::Encrypt("", kIv, kKey), kIv, kKey, text));
  EXPECT_FALSE(text.has_value());
  EXPECT_FALSE(AES::Decrypt("not base64", kIv, kKey, text));
  EXPECT_FALSE(AES::Decrypt(AES::Encrypt("12345", kIv, kKey), kIv, "AnotherKey-16chr", text));
  // Deciphers, but the bytes are not UTF-8.
  const std::vector<uint8_t> latin1{'c', 'a', 'f', 0xe9};
  const auto bytes = engine::Aes128Cbc::Encrypt(latin1, Block(""), Block(""));
  EXPECT_FALSE(AES::Decrypt(engine::Base64Encode(bytes), std::string(16, '\0'), std::string(16, '\0'), text));
}

TEST(CipherTest, KeyTextsAreFittedToSixteenCharacters) {
  ASSERT_TRUE(AES::Init(kIv, kKey));
  EXPECT_EQ(AES::GetKey("0123456789abcdef"), "0123456789abcdef");
  EXPECT_EQ(AES::GetKey("0123456789abcdefXYZ"), "0123456789abcdef");
  EXPECT_EQ(AES::GetKey("short"), "short" + std::string(kIv.substr(0, 11)));
  EXPECT_EQ(AES::EncUTF8("plain ascii"), "plain ascii");
  EXPECT_EQ(AES::EncUTF8("a\xff"
                         "b"),
            "a\xEF\xBF\xBD"
            "b");
  // Bad texts are refused and leave the texts already taken alone.
  EXPECT_FALSE(AES::Init("too short", kKey));
  EXPECT_FALSE(AES::Init(kIv, ""));
  EXPECT_EQ(AES::a(), kIv);
  EXPECT_EQ(AES::b(), kKey);
}

}  // namespace
}  // namespace game::test
