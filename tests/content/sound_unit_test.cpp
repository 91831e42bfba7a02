/*
 * Checks the component that gives a scene object a sound source of its own, together with the
 * static Sound player it depends on. A unit receives its settings right after creation, sets
 * itself up at its first frame and runs once the player exists; if the player comes later,
 * Sound::Init() gets the waiting unit going. From then on its volume follows the player's, and its
 * mode decides whether it loops, plays on request or repeats after a pause. The runtime belongs to
 * the fixture and moves on by steps of 1/80 s.
 */
#include "content/sound_unit.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/manager.h"
#include "core/utils.h"
#include "engine/audio/audio_source.h"
#include "engine/content.h"
#include "engine/host.h"
#include "engine/object.h"
#include "game_runtime.h"
#include "savedata/data.h"
#include "savedata/setting.h"

namespace game {
namespace {

using testing::GameRuntime;

class SoundUnitTest : public ::testing::Test {
 protected:
  SoundUnitTest() : game_(std::make_unique<engine::ScriptedHost>()) {}

  // A unit as a template would give it; it sets itself up at its first frame.
  SoundUnit* Unit(SoundUnit::Mode mode, Sound::Type type = Sound::Type::Se, bool auto_start = true) {
    auto* unit = engine::Object::Create("Unit")->AddComponent<SoundUnit>();
    // The settings must be in place before the first step, because the unit reads them when it
    // sets itself up.
    unit->CommonAudioSetting(type, auto_start, mode, Sound::GetSe(SeType::Click_0));
    return unit;
  }
  // The steps, counted from now, at which the unit's source starts sounding, over `seconds`.
  std::vector<int> StartsOver(const SoundUnit& unit, float seconds) {
    std::vector<int> starts;
    bool was = unit.IsPlay();
    for (int i = 1; i <= static_cast<int>(seconds * 80); ++i) {
      game_.Step();
      // Only a change from silent to sounding counts, so a source that restarts without a silent
      // step in between adds no entry.
      if (unit.IsPlay() && !was) starts.push_back(i);
      was = unit.IsPlay();
    }
    return starts;
  }

  GameRuntime game_;
};

TEST_F(SoundUnitTest, AnAutoStartingLoopStartsAtSetUpAndRepeats) {
  Sound::Init();
  SoundUnit* unit = Unit(SoundUnit::Mode::Loop);
  game_.Step();
  ASSERT_TRUE(unit->running);
  EXPECT_TRUE(unit->IsPlay());
  EXPECT_TRUE(unit->audiosource->loop());
  // The source must not start by itself: whether and when it sounds is up to the unit, which may
  // still have to wait for the player.
  EXPECT_FALSE(unit->audiosource->play_on_awake());
  game_.Run(Sound::SePlayTime(SeType::Click_0) * 3);
  EXPECT_TRUE(unit->IsPlay());
}

TEST_F(SoundUnitTest, AUnitMadeBeforeThePlayerWaitsForItAndDropsEarlyRequests) {
  SoundUnit* unit = Unit(SoundUnit::Mode::Loop);
  game_.Step();
  EXPECT_FALSE(unit->running);
  // The request is dropped, not queued: the coin does not sound now, and what plays after Init()
  // below is the unit's auto start.
  unit->PlaySe(SeType::Coin_0);
  EXPECT_EQ(game_.Playing(), 0);

  game_.Saved().setting->SetSE(0);
  Sound::Init();
  // No step lies between Init() and these checks, so the waiting unit is set running within the
  // call itself.
  EXPECT_TRUE(unit->running);
  EXPECT_TRUE(unit->IsPlay()) << "the auto start happens when the player appears";
  EXPECT_FLOAT_EQ(unit->audiosource->volume(), 0.0f);
}

TEST_F(SoundUnitTest, OnlyAMusicUnitFollowsTheMusicVolume) {
  Sound::Init();
  struct Case {
    Sound::Type type;
    float volume;
  };
  // A unit of type None gets the effects volume, just like Se; Bgm alone gets the music's 0.5.
  for (const Case c : {Case{Sound::Type::Bgm, 0.5f}, Case{Sound::Type::Se, 1.0f}, Case{Sound::Type::None, 1.0f}}) {
    SCOPED_TRACE(engine::ToInt(c.type));
    SoundUnit* unit = Unit(SoundUnit::Mode::OneShot, c.type, false);
    game_.Step();
    EXPECT_FLOAT_EQ(unit->audiosource->volume(), c.volume);
    Sound::Pause();
    EXPECT_FLOAT_EQ(unit->audiosource->volume(), 0.0f);
    Sound::Resume();
    EXPECT_FLOAT_EQ(unit->audiosource->volume(), c.volume);
  }
}

TEST_F(SoundUnitTest, ATimerUnitPlaysEveryIntervalFromItsLastPlay) {
  Sound::Init();
  SoundUnit* unit = Unit(SoundUnit::Mode::Timer);
  unit->timer = 3;
  // 10 s are 800 steps. Starts fall near steps 240, 480 and 720, and a fourth at 960 lies outside
  // the window.
  const std::vector<int> starts = StartsOver(*unit, 10);
  ASSERT_TRUE(unit->behaviour);
  ASSERT_EQ(starts.size(), 3u) << "at 3, 6 and 9 s, and not at once despite the auto start";
  EXPECT_NEAR(starts[0], 3 * 80, 2);
  EXPECT_NEAR(starts[1] - starts[0], 3 * 80, 1);
  EXPECT_NEAR(starts[2] - starts[1], 3 * 80, 1);
}

TEST_F(SoundUnitTest, ARandomUnitDrawsAFreshPauseBeforeEachPlay) {
  Sound::Init();
  SoundUnit* unit = Unit(SoundUnit::Mode::Random);
  unit->timer = 2;
  unit->timer_max = 5;
  std::vector<int> starts = StartsOver(*unit, 60);
  // With pauses of at most 5 s, 60 s hold at least 60 / 5 = 12 starts.
  ASSERT_GE(starts.size(), 12u);
  // Step 1, at which the unit sets itself up, stands in as the first start, so that the opening
  // pause is measured as well.
  starts.insert(starts.begin(), 1);
  std::vector<int> gaps;
  for (size_t i = 1; i < starts.size(); ++i) gaps.push_back(starts[i] - starts[i - 1]);
  for (const int gap : gaps) {
    EXPECT_GE(gap, 2 * 80 - 1);
    EXPECT_LE(gap, 5 * 80 + 1);
  }
  // Pauses may spread over 3 s, or 240 steps; a difference of more than 80 among a dozen or more
  // draws rules out a fixed pause.
  EXPECT_GT(*std::max_element(gaps.begin(), gaps.end()) - *std::min_element(gaps.begin(), gaps.end()), 80)
      << "the pauses are drawn anew, not fixed";
}

TEST_F(SoundUnitTest, ItsOwnEffectsOverlapWithoutTheOneCopyRule) {
  Sound::Init();
  SoundUnit* unit = Unit(SoundUnit::Mode::OneShot, Sound::Type::Se, false);
  game_.Step();
  // The same two calls on Sound::PlaySe() would leave one copy playing, since that drops a repeat
  // within the clip's length.
  unit->PlaySe(SeType::Complete_0);
  unit->PlaySe(SeType::Complete_0);
  EXPECT_EQ(game_.Playing(), 2);
}

TEST_F(SoundUnitTest, ADestroyedUnitTakesItsListenersWithIt) {
  const int before = Sound::ListenerCount();
  SoundUnit* waiting = Unit(SoundUnit::Mode::Loop);
  game_.Step();
  EXPECT_EQ(Sound::ListenerCount(), before + 2) << "the volume listener and the init listener";
  const engine::Handle<SoundUnit> gone(waiting);
  waiting->object().Destroy();
  game_.Step();
  EXPECT_EQ(Sound::ListenerCount(), before);

  Sound::Init();
  SoundUnit* unit = Unit(SoundUnit::Mode::Loop);
  game_.Step();
  // With the player already there, the unit keeps the volume listener alone and has no creation to
  // wait for.
  EXPECT_EQ(Sound::ListenerCount(), before + 1);
  SoundUnit::Release(unit);
  game_.Step();
  EXPECT_EQ(Sound::ListenerCount(), before);
  // Releasing a handle whose unit is already destroyed, or a null one, must do nothing.
  SoundUnit::Release(gone);
  SoundUnit::Release(nullptr);
  // A volume listener left behind would now be called for a unit that no longer exists.
  Sound::SetBgm(0, false);
}

TEST_F(SoundUnitTest, UseMakesANamedUnitUnderItsOwner) {
  Sound::Init();
  engine::Object* bar = engine::Object::Create("Bar");
  SoundUnit* unit = SoundUnit::Use(bar, "doing", SeType::Doing_0, false, SoundUnit::Mode::OneShot);
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(bar->Find("doing"), &unit->object());
  EXPECT_EQ(unit->audiosource->clip(), Sound::GetSe(SeType::Doing_0));
  // The second argument turns looping on for this play, although the unit was made as a one-shot.
  unit->Play(SeType::Doing_0, true);
  EXPECT_TRUE(unit->IsPlay());
  EXPECT_TRUE(unit->audiosource->loop());
}

TEST_F(SoundUnitTest, UnitsAreMadeUnderTheScenesManager) {
  SoundUnit* loose = SoundUnit::Create();
  ASSERT_NE(loose, nullptr);
  EXPECT_EQ(loose->object().parent(), nullptr) << "without a manager a unit stands at the top of the scene";

  // A manager that is not set up yet: only its object counts here.
  engine::Object* scene_manager = engine::Object::Create("Manager");
  // Switched off before the component is added, so that Manager does not run its own set-up here.
  scene_manager->SetActive(false);
  Manager::SetInstance(scene_manager->AddComponent<Manager>());
  SoundUnit* placed = SoundUnit::Create();
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->object().parent(), scene_manager);
  EXPECT_EQ(placed->object().name(), "sound_unit");

  // No step has run, so the unit is set up by hand before its source is used.
  placed->Init();
  placed->SetDistance(Utils::MinMax(3, 40));
  EXPECT_FLOAT_EQ(placed->audiosource->min_distance(), 3.0f);
  EXPECT_FLOAT_EQ(placed->audiosource->max_distance(), 40.0f);
}

}  // namespace
}  // namespace game
