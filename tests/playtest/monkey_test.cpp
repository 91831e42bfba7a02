#include <gtest/gtest.h>

#include <filesystem>

#include "driver.h"
#include "monkey.h"

namespace playtest {
namespace {

class MonkeyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("saltwake-monkey-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  static Settings Game(uint64_t seed) {
    Settings settings;
    settings.seed = seed;
    settings.assets_folder = std::filesystem::path(SALTWAKE_PACK).parent_path().string();
    return settings;
  }
  MonkeyOptions Options(int64_t frames) const {
    MonkeyOptions options;
    options.frames = frames;
    options.out_folder = folder_.string();
    return options;
  }
  // What a run leaves: its frames and the state line at the end.
  std::string Play(uint64_t seed, int64_t frames) {
    Driver driver(Game(seed));
    EXPECT_TRUE(RunMonkey(driver, Options(frames)));
    return std::to_string(driver.frames()) + " " + driver.StateJson();
  }

  std::filesystem::path folder_;
};

// A failure is only worth its seed when the seed plays the same game again.
TEST_F(MonkeyTest, OneSeedPlaysOneGame) {
  const std::string first = Play(5, 4000);
  EXPECT_EQ(first, Play(5, 4000));
  EXPECT_NE(first, Play(6, 4000));
}

// The new game's opening takes no taps for a few seconds: with less patience than that, the monkey calls it a
// lock, and shows where.
TEST_F(MonkeyTest, ReportsTheTimeThePlayerCouldDoNothing) {
  Driver driver(Game(1));
  MonkeyOptions options = Options(20'000);
  options.stuck_after = 2;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(RunMonkey(driver, options));
  const std::string report = testing::internal::GetCapturedStderr();
  EXPECT_NE(report.find("the player could do nothing for 2 s"), std::string::npos) << report;
  EXPECT_NE(report.find("\"input\":false"), std::string::npos) << report;
  EXPECT_TRUE(std::filesystem::exists(folder_ / "monkey_1_stuck.png"));
}

}  // namespace
}  // namespace playtest
