#include <gtest/gtest.h>

#include <memory>

#include "content/sound.h"
#include "core/data_holder.h"
#include "engine/host.h"
#include "game_runtime.h"
#include "platform/ad_manager.h"
#include "savedata/data.h"
#include "savedata/setting.h"

namespace game {
namespace {

// The sound player and the advert scheduler keep the player's switches and watched videos in the holder's saved
// state, so they survive the reload of every scene change.
TEST(SoundSavedStateTest, TheSwitchesAndTheVideoCountAreStoredAndReadBackAfterAReload) {
  testing::GameRuntime game(std::make_unique<engine::ScriptedHost>());
  Data& data = game.Saved();
  Sound::Init();
  AdManager* ads = AdManager::Init(&data);
  Sound::SetBgm(0, true);
  Sound::SetSe(0, false);
  ads->videoAdPlayed();

  DataHolder::Clear();
  EXPECT_EQ(&game.Saved(), &data) << "one saved state serves the whole run";
  EXPECT_EQ(data.setting->bgm, 0);
  EXPECT_EQ(data.setting->se, 1) << "a change that is not saved is not stored";
  EXPECT_EQ(data.setting->video_count, 1);

  // The reloaded record is the one the player reads now.
  data.setting->SetSE(0);
  Sound::Resume();
  EXPECT_FLOAT_EQ(Sound::GetSeVolume(), 0.0f);
  EXPECT_FLOAT_EQ(Sound::GetBgmVolume(), 0.0f);
}

}  // namespace
}  // namespace game
