/*
 * Boots the game on a save folder of the test's own and checks the scene, music, notices and
 * stored values it ends up with. The fixture fills the options that go to Boot, so whatever a test
 * wants found at start must be in the folder before that call. After Boot no time passes by
 * itself: tests step frames by hand or work on the store directly. Reopening the same save comes
 * only after the earlier game has been shut down.
 */
#include "shell/game_process.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/sound.h"
#include "engine/audio/audio_source.h"
#include "engine/content.h"
#include "engine/runtime.h"
#include "engine/store/store.h"
#include "shell/notice.h"

namespace shell {
namespace {

class GameProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("saltwake-shell-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A run that was cut short never reached TearDown, so its leftovers are removed before the
    // folder is made anew.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    options_.assets_folder = std::filesystem::path(SALTWAKE_PACK).parent_path().string();
    options_.save_folder = folder_.string();
    options_.audio = false;
    options_.seed = 7;
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Only root objects are looked at, and each match adds one because the comparison yields 0 or 1.
  int SlipsOnScreen(GameProcess& game) {
    int slips = 0;
    for (engine::Object* root : game.runtime().Roots()) slips += root->name() == "notice";
    return slips;
  }

  std::filesystem::path folder_;
  Options options_;
};

TEST_F(GameProcessTest, BootsIntoTheTitleScene) {
  GameProcess game;
  std::string error;
  ASSERT_TRUE(game.Boot(options_, error)) << error;
  EXPECT_EQ(game.runtime().scene_name(), "load");
  EXPECT_TRUE(game.notices().empty());
  EXPECT_EQ(SlipsOnScreen(game), 0);
}

TEST_F(GameProcessTest, TheTitleGivesWayToTheSavedAreaAndItsMusicAfterTheOpening) {
  GameProcess game;
  std::string error;
  ASSERT_TRUE(game.Boot(options_, error)) << error;
  // The frame count is cut down to a whole number, so a run never lasts longer than asked.
  const auto run = [&game](float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / engine::Runtime::kStep); ++i) game.Step();
  };
  run(1);
  ASSERT_EQ(game.runtime().scene_name(), "map_0");
  // A new game opens with its opening line; the island's music waits for its end.
  EXPECT_FALSE(game::Sound::IsPlayBgm());
  run(7);
  EXPECT_TRUE(game::Sound::IsPlayBgm());
  const engine::SoundData* playing = game::Sound::instance()->audio_source[0]->clip();
  ASSERT_NE(playing, nullptr);
  EXPECT_EQ(playing->name, "bgm_field_0");
}

TEST_F(GameProcessTest, AnUnreadableSaveIsKeptAsideAndThePlayerIsTold) {
  const std::string garbage = "not a save at all";
  // The unnamed stream closes at the end of this statement, so the bytes are in the file before
  // Boot opens it.
  std::ofstream(folder_ / "save.db") << garbage;
  GameProcess game;
  std::string error;
  ASSERT_TRUE(game.Boot(options_, error)) << error;
  ASSERT_EQ(game.notices().size(), 1u);
  EXPECT_NE(game.notices()[0].find("could not be read"), std::string::npos);
  EXPECT_EQ(SlipsOnScreen(game), 1);
  int kept = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test; the ending of the name is left open.
    if (entry.path().filename().string().rfind("save.db.unreadable-", 0) != 0) continue;
    std::ifstream in(entry.path());
    std::string content((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(content, garbage);
    ++kept;
  }
  // Without this count the test would pass on a folder where no copy was kept.
  EXPECT_EQ(kept, 1);
  // The slip goes away by itself.
  for (int i = 0; i < static_cast<int>((NoticeTimer::kSeconds + 1) / engine::Runtime::kStep); ++i) game.Step();
  EXPECT_EQ(SlipsOnScreen(game), 0);
}

TEST_F(GameProcessTest, ASecondCopyOnTheSameSaveIsRefused) {
  GameProcess first, second;
  std::string error;
  ASSERT_TRUE(first.Boot(options_, error)) << error;
  EXPECT_FALSE(second.Boot(options_, error));
  EXPECT_NE(error.find("already running"), std::string::npos) << error;
}

TEST_F(GameProcessTest, AFailedFlushIsToldOnceAndKeptForTheNextTry) {
  GameProcess game;
  std::string error;
  ASSERT_TRUE(game.Boot(options_, error)) << error;
  // A folder where the save file belongs cannot be written to, whoever runs the game.
  std::filesystem::remove(folder_ / "save.db");
  std::filesystem::create_directory(folder_ / "save.db");
  game.store().SetInt("COIN", 5);
  EXPECT_EQ(game.store().Flush(), engine::FlushResult::Failed);
  // The second failure must add no second notice.
  EXPECT_EQ(game.store().Flush(), engine::FlushResult::Failed);
  ASSERT_EQ(game.notices().size(), 1u);
  EXPECT_NE(game.notices()[0].find("cannot be saved"), std::string::npos);
  std::filesystem::remove(folder_ / "save.db");
  // Nothing was set since the failures, so Written shows that the 5 was still pending.
  EXPECT_EQ(game.store().Flush(), engine::FlushResult::Written);
  EXPECT_EQ(game.notices().size(), 1u);
  game.Shutdown(true);
  engine::OpenReport report;
  auto reopened = engine::Store::Open(folder_.string(), report);
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened->GetInt("COIN"), 5);
}

TEST_F(GameProcessTest, AKillLosesOnlyWhatWasNotFlushed) {
  std::string error;
  {
    GameProcess game;
    ASSERT_TRUE(game.Boot(options_, error)) << error;
    game.store().SetInt("COIN", 1);
    game.store().Flush();
    game.store().SetInt("COIN", 2);
    // Ending with false leaves the pending 2 unwritten, so the next boot finds the flushed 1. The
    // block then destroys this game before another boots on the folder.
    game.Shutdown(false);
  }
  GameProcess game;
  ASSERT_TRUE(game.Boot(options_, error)) << error;
  EXPECT_EQ(game.store().GetInt("COIN"), 1);
}

}  // namespace
}  // namespace shell
