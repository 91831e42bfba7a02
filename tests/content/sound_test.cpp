/*
 * Drives the static Sound player inside a scripted game runtime and checks both what is heard and
 * what is stored. A test boots the runtime at first use, or with its own assets and language,
 * writes the stored switches it needs, and then creates the player through Sound::Init(). Game
 * time moves when a test steps the runtime, at 80 steps a second, so lengths, overlaps and fades
 * are measured in steps. The player, its effect counts and its listeners are reached through
 * static calls, which is why a fresh boot has to leave none of them behind.
 */
#include "content/sound.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/content.h"
#include "engine/enum.h"
#include "engine/host.h"
#include "game_runtime.h"
#include "savedata/data.h"
#include "savedata/setting.h"

namespace game {
namespace {

using testing::GameRuntime;

class SoundTest : public ::testing::Test {
 protected:
  // One runtime at a time: a test that needs another content or language boots again.
  void Boot(const engine::Assets* assets = nullptr, engine::Locale locale = {}) {
    // The old runtime is gone before the new host is built; emplace() alone would have its
    // arguments built first, with both alive for a moment.
    game_.reset();
    game_.emplace(std::make_unique<engine::ScriptedHost>(), assets, std::move(locale));
  }
  // Boots with the default content at first use, so a test that wants other assets or another
  // language calls Boot() itself beforehand.
  GameRuntime& game() {
    if (!game_) Boot();
    return *game_;
  }
  void Start() {
    game().Saved();
    Sound::Init();
    ASSERT_NE(Sound::instance(), nullptr);
  }
  // Source 0 carries the music and source 1 the effects. The player must exist already, since its
  // instance is dereferenced here.
  engine::AudioSource& music() { return *Sound::instance()->audio_source[0]; }
  // Steps until the music falls silent, at most `limit` seconds; the seconds it took, or -1.
  float SecondsUntilMusicStops(float limit) {
    // A limit of 5 gives 400 steps. Silence after the first step returns 1/80 = 0.0125, so 0 is
    // never a result, and the -1 of a timeout fails the callers' EXPECT_NEAR checks.
    for (int i = 1; i <= static_cast<int>(limit * 80); ++i) {
      game().Step();
      if (!Sound::IsPlayBgm()) return static_cast<float>(i) / 80;
    }
    return -1;
  }

  std::optional<GameRuntime> game_;
};

TEST_F(SoundTest, PlayerIsMadeOnceFromItsTemplateAndOutlivesSceneLoads) {
  Start();
  Sound* first = Sound::instance();
  Sound::Init();
  EXPECT_EQ(Sound::instance(), first);
  EXPECT_EQ(first->object().name(), "Sound");
  // With the switches on, music plays at 0.5 and effects at 1.0; the later volume checks build on
  // these two values.
  EXPECT_FLOAT_EQ(Sound::GetBgmVolume(), 0.5f);
  EXPECT_FLOAT_EQ(Sound::GetSeVolume(), 1.0f);
  EXPECT_EQ(first->state, BgmState::Stop);
  EXPECT_TRUE(first->audio_source[1]->loop()) << "the wave and crane loops repeat on the effects source";

  game().runtime().LoadScene("load");
  game().Step(2);
  EXPECT_EQ(Sound::instance(), first);
}

TEST_F(SoundTest, StartsAtTheStoredSwitches) {
  // Written before Start(), so that the player already finds the music switched off when it is
  // created.
  game().Saved().setting->SetBgm(0);
  Start();
  EXPECT_FLOAT_EQ(Sound::GetBgmVolume(), 0.0f);
  EXPECT_FLOAT_EQ(Sound::GetSeVolume(), 1.0f);
}

TEST_F(SoundTest, AnEffectPlaysOnceWithinItsLengthWhileOthersOverlap) {
  Start();
  Sound::PlaySe(SeType::Click_0);
  const float length = Sound::SePlayTime(SeType::Click_0);
  ASSERT_GT(length, 0.0f);
  Sound::PlaySe(SeType::Click_0);
  EXPECT_EQ(game().Playing(), 1);
  EXPECT_EQ(Sound::SePlayCount(SeType::Click_0), 1);

  Sound::PlaySe(SeType::Cancel_0);
  EXPECT_EQ(game().Playing(), 2);

  // Half way through, a further click is still dropped; once its length has passed it plays again.
  game().Run(length / 2);
  Sound::PlaySe(SeType::Click_0);
  EXPECT_EQ(Sound::SePlayCount(SeType::Click_0), 1);
  // The two halves add up to the click's length; the two extra steps leave room for rounding to
  // whole steps before the count must be back at 0.
  game().Run(length / 2 + 2 * engine::Runtime::kStep);
  EXPECT_EQ(Sound::SePlayCount(SeType::Click_0), 0);
  Sound::PlaySe(SeType::Click_0);
  EXPECT_EQ(Sound::SePlayCount(SeType::Click_0), 1);
}

TEST_F(SoundTest, EffectsAreCountedWhileTheirSwitchIsOff) {
  game().Saved().setting->SetSE(0);
  Start();
  Sound::PlaySe(SeType::Coin_0);
  EXPECT_EQ(Sound::SePlayCount(SeType::Coin_0), 1);
  // A muted effect is still started: the list holds one sound at volume 0 instead of being empty.
  EXPECT_EQ(game().audio().PlayingVolumes(), std::vector<float>{0.0f});
}

TEST_F(SoundTest, ClipNamesAreLowerCasedTheSameWayInEveryLanguage) {
  // Turkish lower-cases I to a dotless letter; clip names must not follow the device language.
  Boot(nullptr, {"tr", "tr-TR"});
  for (const SeType type : engine::EnumValues<SeType>()) {
    const engine::SoundData* clip = Sound::GetSe(type);
    ASSERT_NE(clip, nullptr) << engine::NameOf(type);
    EXPECT_GT(Sound::SePlayTime(type), 0.0f) << engine::NameOf(type);
  }
  for (const BgmType type : engine::EnumValues<BgmType>()) ASSERT_NE(Sound::GetBgm(type), nullptr);
  EXPECT_EQ(Sound::GetSe(SeType::Drum_0)->name, "se_drum_0");
  // Inner capitals are lowered without a separator, so GameOver_0 becomes se_gameover_0 and not
  // se_game_over_0.
  EXPECT_EQ(Sound::GetSe(SeType::GameOver_0)->name, "se_gameover_0");
  EXPECT_EQ(Sound::GetSe(SeType::AscendWater_0)->name, "se_ascendwater_0");
  EXPECT_EQ(Sound::GetBgm(BgmType::Field_0)->name, "bgm_field_0");
}

TEST_F(SoundTest, AMissingClipWarnsOnceAndStaysSilent) {
  engine::Assets sparse;
  sparse.AddTemplate(*testing::Pack().templ("Sound"));
  sparse.AddSound(*testing::Pack().sound("se_click_0"));
  Boot(&sparse);
  testing::LogLines log;
  Sound::Init();
  Sound::PlaySe(SeType::Cancel_0);
  // The second request comes in a later frame, so the single log line counted below shows that the
  // warning is held back across frames too.
  game().Step(2);
  Sound::PlaySe(SeType::Cancel_0);
  Sound::PlayBgm(BgmType::Boss_0, true, true);
  EXPECT_EQ(game().Playing(), 0);
  EXPECT_EQ(Sound::GetSe(SeType::Cancel_0), nullptr);
  EXPECT_EQ(log.Count("se_cancel_0"), 1);
  EXPECT_EQ(log.Count("bgm_boss_0"), 1);
  Sound::PlaySe(SeType::Click_0);
  EXPECT_EQ(game().Playing(), 1);
  // The fixture's runtime would outlive this function, but the assets it was given by address are
  // a local; it has to end while they still exist.
  game_.reset();
}

TEST_F(SoundTest, PlayBgmRestartsOnlyForAnotherTrackOrWhenForced) {
  Start();
  const float length = Sound::instance()->runtime().audio()->Clip(*Sound::GetBgm(BgmType::Field_0))->length;
  const float before_end = 2.0f;

  for (const bool force : {false, true}) {
    SCOPED_TRACE(force ? "forced" : "not forced");
    Sound::PlayBgm(BgmType::Field_0, false, true);
    EXPECT_EQ(Sound::instance()->state, BgmState::Play);
    // Leaves 2 s of the track. The second PlayBgm() then either lets those 2 s run out or, when
    // forced, starts the full length again.
    game().Run(length - before_end);
    Sound::PlayBgm(BgmType::Field_0, false, force);
    const float left = SecondsUntilMusicStops(length);
    if (force)
      EXPECT_NEAR(left, length, 0.05f) << "a forced track starts from the beginning";
    else
      EXPECT_NEAR(left, before_end, 0.05f) << "the same track goes on where it was";
  }

  Sound::PlayBgm(BgmType::Field_0, true, false);
  Sound::PlayBgm(BgmType::Boss_0, true, false);
  EXPECT_EQ(music().clip(), Sound::GetBgm(BgmType::Boss_0));
  EXPECT_TRUE(Sound::IsPlayBgm());
}

TEST_F(SoundTest, VolumeChangesReachEveryListenerAndOnlySavedOnesAreStored) {
  Start();
  std::vector<std::pair<float, float>> heard;
  Sound::VolumeChangeEvent::Token token;
  // Registration returns true because the player already exists; before its creation the same call
  // returns false.
  EXPECT_TRUE(Sound::SetVolumeChangeEvent([&](float b, float s) { heard.push_back({b, s}); }, token));

  Sound::SetBgm(0, true);
  EXPECT_EQ(game().StoredInt(Data::Prefix::BGM), 0);
  Sound::SetBgm(1, true);
  EXPECT_EQ(game().StoredInt(Data::Prefix::BGM), 1);
  EXPECT_FLOAT_EQ(Sound::GetBgmVolume(), 0.5f);
  Sound::SetSe(0, true);
  EXPECT_EQ(game().StoredInt(Data::Prefix::SE), 0);
  Sound::SetSe(1, true);

  // Pausing mutes music and effects one after the other, so listeners hear two changes, {0, 1} and
  // then {0, 0}.
  Sound::Pause();
  EXPECT_FLOAT_EQ(Sound::GetBgmVolume(), 0.0f);
  EXPECT_FLOAT_EQ(Sound::GetSeVolume(), 0.0f);
  EXPECT_EQ(game().StoredInt(Data::Prefix::BGM), 1) << "pausing never touches the stored switches";
  EXPECT_EQ(game().StoredInt(Data::Prefix::SE), 1);
  Sound::Resume();
  EXPECT_EQ(game().Saved().setting->bgm, 1);

  // The first four pairs come from the four switch calls, the next two from Pause() and the last
  // two from Resume(), which restores the music first.
  const std::vector<std::pair<float, float>> expected = {{0, 1}, {0.5f, 1}, {0.5f, 0}, {0.5f, 1},
                                                         {0, 1}, {0, 0},    {0.5f, 0}, {0.5f, 1}};
  EXPECT_EQ(heard, expected);

  Sound::RemoveVolumeChangeEvent(token);
  Sound::SetBgm(0, false);
  EXPECT_EQ(heard.size(), expected.size());
}

TEST_F(SoundTest, FadeOutLowersTheMusicThenStopsItAtTheSwitchVolume) {
  Start();
  Sound::PlayBgm(BgmType::Field_0, true, true);
  Sound::FadeOutBgm();
  // One second of fading takes 0.15 off the volume, from 0.5 to 0.35, with the track still
  // playing.
  game().Run(1);
  EXPECT_NEAR(Sound::GetBgmVolume(), 0.5f - 0.15f, 0.01f);
  EXPECT_TRUE(Sound::IsPlayBgm());
  // 0.5 at 0.15 a second lasts 3.33 s.
  const float rest = SecondsUntilMusicStops(5);
  EXPECT_NEAR(1 + rest, 0.5f / Sound::kFadeOutPerSecond, 0.05f);
  EXPECT_EQ(Sound::instance()->state, BgmState::Stop);
  // The volume is back at the switch's level once the track has stopped, so the fade does not
  // carry over to the next one.
  EXPECT_FLOAT_EQ(Sound::GetBgmVolume(), 0.5f);
}

TEST_F(SoundTest, LoopEffectIsTheSourcesOwnClipUntilStopped) {
  Start();
  Sound::PlayLoopSe(SeType::Ripples_0);
  Sound::PlaySe(SeType::Click_0);
  EXPECT_EQ(game().Playing(), 2);
  // Twice the length of the ripples outlasts the click and also takes the loop past its own end,
  // so what still sounds has repeated.
  game().Run(Sound::SePlayTime(SeType::Ripples_0) * 2);
  EXPECT_EQ(game().Playing(), 1) << "the waves go on after the click";
  Sound::StopLoopSe(Sound::Type::Se);
  EXPECT_EQ(game().Playing(), 0);
  EXPECT_EQ(Sound::instance()->audio_source[1]->clip(), nullptr);
}

TEST_F(SoundTest, InitListenersRunOnceAtCreation) {
  // Boots now, so that Start() finds a running game and does not boot one between the registration
  // of the listeners and the creation of the player.
  game();
  int calls = 0;
  Sound::SetNotificationInitEvent([&] { ++calls; });
  Sound::VolumeChangeEvent::Token token;
  EXPECT_FALSE(Sound::SetVolumeChangeEvent([](float, float) {}, token));
  Start();
  Sound::Init();
  EXPECT_EQ(calls, 1);
  Sound::SetNotificationInitEvent([&] { ++calls; });
  EXPECT_EQ(calls, 1) << "a listener added after creation is never called";
}

TEST_F(SoundTest, ANewRunStartsWithNothingLeftOver) {
  Start();
  Sound::PlaySe(SeType::Click_0);
  int calls = 0;
  Sound::VolumeChangeEvent::Token token;
  Sound::SetVolumeChangeEvent([&](float, float) { ++calls; }, token);
  Boot();
  EXPECT_EQ(Sound::instance(), nullptr);
  EXPECT_EQ(Sound::SePlayCount(SeType::Click_0), 0);
  Sound::Init();
  Sound::SetBgm(0, false);
  EXPECT_EQ(calls, 0);
  // Had the count of the first run survived, this click would be dropped as a second copy and
  // nothing would play.
  Sound::PlaySe(SeType::Click_0);
  EXPECT_EQ(game().Playing(), 1);
}

}  // namespace
}  // namespace game
