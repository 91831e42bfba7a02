#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/store/store.h"
#include "savedata/aes.h"
#include "savedata/data.h"

namespace game::test {

// Test texts for the cipher: the process keeps the first ones it is given, so every test uses these.
inline constexpr std::string_view kIv = "TestVector-16chr";
inline constexpr std::string_view kKey = "TestKey-16-chars";

/// A saved state over a store in a fresh folder, with a clock that moves only when told and the warnings of the
/// run collected.
class SaveFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(AES::Init(kIv, kKey));
    char pattern[] = "/tmp/savedata_test.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    engine::SetLogHook([this](engine::LogLevel level, std::string_view line) {
      if (level != engine::LogLevel::Info) logged_.emplace_back(line);
    });
    OpenStore();
  }
  void TearDown() override {
    data_.reset();
    store_.reset();
    engine::SetLogHook({});
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  void OpenStore() {
    engine::OpenReport report;
    store_ = engine::Store::Open(folder_, report);
    ASSERT_TRUE(store_) << report.error;
  }
  /// A new saved state over the current store, loaded.
  Data& Load() {
    data_.reset();
    data_ = std::make_unique<Data>(Data::Services{store_.get(), &clock_, language_, culture_});
    data_->Init();
    return *data_;
  }
  /// Flushes, closes the store and the saved state, opens both again and loads: what a restart of the app does.
  Data& Restart() {
    if (data_) data_->Save();
    data_.reset();
    store_.reset();
    OpenStore();
    return Load();
  }
  /// Writes `value` enciphered under the key text, as the game would.
  void StoreCiphered(const std::string& key_text, std::string_view value) {
    store_->SetString(AES::Encrypt(key_text, kIv, kKey), AES::Encrypt(value, kIv, kKey));
  }
  bool HasCiphered(const std::string& key_text) const { return store_->Has(AES::Encrypt(key_text, kIv, kKey)); }
  std::string ReadCiphered(const std::string& key_text) const {
    std::optional<std::string> text;
    EXPECT_TRUE(AES::Decrypt(store_->GetString(AES::Encrypt(key_text, kIv, kKey)), kIv, kKey, text)) << key_text;
    return text.value_or("<absent>");
  }

  std::string folder_;
  std::unique_ptr<engine::Store> store_;
  engine::ManualClock clock_{engine::TicksFromDate(2026, 3, 14, 9, 30, 0)};
  std::string language_ = "en";
  std::string culture_ = "en-US";
  std::unique_ptr<Data> data_;
  std::vector<std::string> logged_;
};

}  // namespace game::test
