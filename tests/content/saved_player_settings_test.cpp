/*
 * Checks that SavedPlayerSettings writes through to the saved state, and that values stored there
 * come back after a restart.
 */
#include "content/saved_player_settings.h"

#include <gtest/gtest.h>

#include <memory>

#include "../savedata/save_fixture.h"
#include "content/sound.h"
#include "engine/host.h"
#include "game_runtime.h"
#include "savedata/setting.h"

namespace game {
namespace {

using SavedPlayerSettingsTest = test::SaveFixture;

TEST_F(SavedPlayerSettingsTest, TheSwitchesAndTheVideoCountSurviveARestart) {
  Load();
  // The callback looks data_ up at each call, so the same settings object follows the state that
  // Restart puts in place.
  auto settings = std::make_shared<SavedPlayerSettings>([this] { return data_.get(); });
  {
    testing::GameRuntime game(std::make_unique<engine::ScriptedHost>());
    Sound::Init(settings);
    Sound::SetBgm(0, true);
    Sound::SetSe(0, false);
    settings->PlayedVideo();
  }
  Data& data = Restart();
  EXPECT_EQ(data.setting->bgm, 0);
  EXPECT_EQ(data.setting->se, 1) << "a change that is not saved is not stored";
  EXPECT_EQ(data.setting->video_count, 1);
  EXPECT_EQ(settings->bgm(), 0) << "read from the reloaded state";
  data_.reset();
  EXPECT_EQ(settings->bgm(), Data::On);
  // With no state to write to, this call just has to return.
  settings->SetBgm(0);
}

}  // namespace
}  // namespace game
