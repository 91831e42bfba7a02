/*
 * Drives the advert manager against a scripted host and checks its states, its pacing timer, and
 * what an advert does to the scene and the sound. A request changes the state at once, while the
 * host's answer arrives as a message in the next frame, so the tests step the game between asking
 * and checking. The clock can also be moved without running frames, which separates waiting for
 * the timer from waiting for an answer. Scene, save and manager are shared through the fixture,
 * and a test may script a host method again to change its answer.
 */
#include "platform/ad_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "../content/game_runtime.h"
#include "content/sound.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "engine/clock.h"
#include "engine/host.h"
#include "platform/web_mediator.h"
#include "savedata/data.h"
#include "savedata/setting.h"

namespace game {
namespace {

using testing::GameRuntime;
using State = AdManager::State;

// Held as a double so that dividing by it keeps the fractions of a second.
constexpr double kTicks = static_cast<double>(engine::Clock::kTicksPerSecond);

// A host whose adverts load and show as the script says; answers come in the next frame.
class AdManagerTest : public ::testing::Test {
 protected:
  AdManagerTest() {
    auto host = std::make_unique<engine::ScriptedHost>();
    // The raw pointer is taken before ownership moves into the runtime; it stays usable for
    // scripting and counting calls as long as game_ holds the host.
    host_ = host.get();
    const engine::HostReply ok = engine::HostReply::Bool(true);
    host_->Script("Init", ok);
    host_->Script("isNetworkReachable", ok);
    host_->Script("loadInterstitial", ok, {{"AdManager", "interstitialAdLoaded", ""}});
    host_->Script("showInterstitial", ok, {{"AdManager", "interstitialAdShowed", ""}});
    host_->Script("loadVideo", ok, {{"AdManager", "videoAdLoaded", ""}});
    host_->Script("showVideo", ok, {{"AdManager", "videoAdPlayed", ""}});
    game_.emplace(std::move(host));
    WebMediator::Install(false);
    data_ = &game_->Saved();
    Sound::Init();
    manager_ = AdManager::Init(data_);
    // The scene's manager, not set up: its frame loop is what an advert pauses.
    engine::Object* scene = engine::Object::Create("Manager");
    scene->SetActive(false);
    scene_ = scene->AddComponent<Manager>();
    Manager::SetInstance(scene_);
    // Starts out running, so a false seen later can only come from an advert's pause.
    scene_->running = true;
  }
  int CallsOf(std::string_view method) const {
    int n = 0;
    for (const auto& c : host_->calls()) n += c.method == method;
    return n;
  }
  // Both values become doubles before the subtraction. The timer is unsigned and may be zero or
  // already past, and subtracting the integers would wrap around instead of giving a negative
  // result.
  double SecondsToTimer() {
    return (static_cast<double>(manager_->interstitial.timer) - static_cast<double>(game_->clock().NowTicks())) /
           kTicks;
  }
  // Moves the time only; no frame runs, so no host answer is delivered by it.
  void PassClock(double seconds) { game_->clock().Advance(seconds); }
  // Loaded and shown as far as the timer lets it; true when the advert was shown.
  bool LoadAndShow(int& closed) {
    // The first call finds nothing loaded and only starts the load; the step brings the answer,
    // and the second call shows the advert. Its callback runs in the last step, so one round adds
    // one to closed, not two.
    AdManager::ShowInterstitial([&] { ++closed; });
    game_->Step();
    const bool shown = AdManager::ShowInterstitial([&] { ++closed; });
    game_->Step();
    return shown;
  }

  engine::ScriptedHost* host_ = nullptr;
  std::optional<GameRuntime> game_;
  Data* data_ = nullptr;
  AdManager* manager_ = nullptr;
  Manager* scene_ = nullptr;
};

TEST_F(AdManagerTest, TheFirstInterstitialWaitsARandomDelayThatSceneLoadsDoNotRestart) {
  const double first = SecondsToTimer();
  EXPECT_GE(first, 30);
  EXPECT_LE(first, 299);
  // Ten seconds on, a second Init must return the same manager with exactly ten seconds less to
  // wait. A fresh roll would show up as a different remainder.
  PassClock(10);
  EXPECT_EQ(AdManager::Init(data_), manager_);
  EXPECT_DOUBLE_EQ(SecondsToTimer(), first - 10);

  // A timer of 0 means not set, which is why the Init that follows rolls a new delay of at least
  // 30 seconds.
  AdManager::IgnoreInterstitialTimer();
  EXPECT_EQ(manager_->interstitial.timer, 0u);
  AdManager::Init(data_);
  EXPECT_GE(SecondsToTimer(), 30) << "a scene start after the timer was cleared sets it again";
}

TEST_F(AdManagerTest, InterstitialsArePacedByTheTimer) {
  int closed = 0;
  EXPECT_FALSE(AdManager::ShowInterstitial([&] { ++closed; }));
  EXPECT_EQ(CallsOf("loadInterstitial"), 0) << "before the timer nothing is even loaded";
  EXPECT_EQ(AdManager::GetInterstitialState(), State::NONE);

  // The first delay is at most 299 seconds, so 300 is past it whatever was rolled.
  PassClock(300);
  // False means only that nothing was shown: with the timer run out, the same call starts a load.
  EXPECT_FALSE(AdManager::ShowInterstitial([&] { ++closed; }));
  EXPECT_EQ(AdManager::GetInterstitialState(), State::LOADING);
  game_->Step();
  EXPECT_EQ(AdManager::GetInterstitialState(), State::LOAD_COMPLETED);
  bool paused_in_callback = false;
  EXPECT_TRUE(AdManager::ShowInterstitial([&] {
    ++closed;
    paused_in_callback = !scene_->running;
  }));
  EXPECT_EQ(AdManager::GetInterstitialState(), State::PLAYING);
  EXPECT_FALSE(scene_->running) << "the game stands still under the advert";
  game_->Step();
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(paused_in_callback) << "the caller is called back before the game goes on";
  EXPECT_TRUE(scene_->running);
  EXPECT_EQ(AdManager::GetInterstitialState(), State::NONE);

  EXPECT_TRUE(AdManager::LoadInterstitial());
  EXPECT_FALSE(AdManager::LoadInterstitial()) << "only from NONE";
  game_->Step();
  // The wait counts from the advert that has just closed. The refused call keeps the loaded
  // advert, so the later one can show it without another load.
  PassClock(AdManager::Interstitial::TIME_LIMIT - 1);
  EXPECT_FALSE(AdManager::ShowInterstitial([&] { ++closed; })) << "a loaded advert still waits out the 300 s";
  EXPECT_EQ(AdManager::GetInterstitialState(), State::LOAD_COMPLETED);
  PassClock(1);
  EXPECT_TRUE(AdManager::ShowInterstitial([&] { ++closed; }));
  game_->Step();
  EXPECT_EQ(closed, 2);
}

TEST_F(AdManagerTest, AFailedShowLeavesTheTimerSoTheNextMayFollowAtOnce) {
  host_->Script("showInterstitial", engine::HostReply::Bool(true), {{"AdManager", "interstitialAdFailedToShow", ""}});
  PassClock(300);
  int closed = 0;
  EXPECT_TRUE(LoadAndShow(closed));
  EXPECT_EQ(closed, 1) << "the caller is called back after a failed show too";
  // No time passes between the two rounds. Had the failed show set the timer, this call would be
  // refused.
  EXPECT_TRUE(LoadAndShow(closed));
  EXPECT_EQ(closed, 2);
}

// LoadVideo answers true from NONE, LOADING and LOAD_COMPLETED and false while PLAYING, yet the
// host is asked only once. Answers that do not fit the current state are ignored.
TEST_F(AdManagerTest, VideoStatesFollowTheirTable) {
  EXPECT_TRUE(AdManager::LoadVideo());
  EXPECT_TRUE(AdManager::LoadVideo()) << "LOADING: true, nothing asked";
  game_->Step();
  EXPECT_TRUE(AdManager::IsVideoLoadCompleted());
  EXPECT_TRUE(AdManager::LoadVideo());
  EXPECT_EQ(CallsOf("loadVideo"), 1);

  manager_->videoAdFailedToLoad();
  EXPECT_EQ(AdManager::GetVideoState(), State::LOAD_COMPLETED) << "a load answer outside LOADING changes nothing";

  int rewards = 0;
  AdManager::PlayVideo([&] { ++rewards; }, [] { FAIL(); });
  EXPECT_FALSE(scene_->running);
  EXPECT_FALSE(AdManager::LoadVideo());
  // A late load answer during play must not pull the state back to LOAD_COMPLETED.
  manager_->videoAdLoaded();
  EXPECT_EQ(AdManager::GetVideoState(), State::PLAYING);
  EXPECT_FLOAT_EQ(Sound::GetBgmVolume(), 0.0f);
  EXPECT_FLOAT_EQ(Sound::GetSeVolume(), 0.0f);
  game_->Step();
  EXPECT_EQ(rewards, 1);
  EXPECT_TRUE(scene_->running);
  EXPECT_EQ(data_->setting->video_count, 1);
  EXPECT_FLOAT_EQ(Sound::GetBgmVolume(), 0.5f);
  EXPECT_FLOAT_EQ(Sound::GetSeVolume(), 1.0f);

  host_->Script("showVideo", engine::HostReply::Bool(true), {{"AdManager", "videoAdFailedToPlay", ""}});
  int failures = 0;
  AdManager::PlayVideo([] { FAIL(); }, [&] { ++failures; });
  game_->Step();
  EXPECT_EQ(failures, 1);
  EXPECT_TRUE(scene_->running);
  // The cached save is dropped, so the count is read through Saved() again and not through data_,
  // which was taken before.
  DataHolder::Clear();
  EXPECT_EQ(game_->Saved().setting->video_count, 1) << "the watched video is stored, the failed one not counted";
}

TEST_F(AdManagerTest, NoNetworkNoVideo) {
  host_->Script("isNetworkReachable", engine::HostReply::Bool(false));
  EXPECT_FALSE(AdManager::LoadVideo());
  EXPECT_EQ(AdManager::GetVideoState(), State::NONE);
  EXPECT_TRUE(manager_->loadVideo()) << "the message form skips the network test";
}

TEST_F(AdManagerTest, AShowThatIsNeverAnsweredEndsAsAFailureAfterItsTimeOut) {
  // The host accepts both shows but has no message to send, so only the manager's own time-out can
  // end them.
  host_->Script("showVideo", engine::HostReply::Bool(true));
  host_->Script("showInterstitial", engine::HostReply::Bool(true));
  int rewards = 0, failures = 0, closed = 0;
  // No load comes first: PlayVideo goes ahead from NONE.
  AdManager::PlayVideo([&] { ++rewards; }, [&] { ++failures; });
  PassClock(300);
  EXPECT_TRUE(LoadAndShow(closed));

  // The 300 seconds put on the clock above do not count towards the time-out, which advances with
  // the frames that are run. One second short of it both adverts are still open and the sound is
  // still off.
  game_->Run(AdManager::kShowTimeout - 1);
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(closed, 0);
  EXPECT_FLOAT_EQ(Sound::GetSeVolume(), 0.0f);
  game_->Run(1.1f);
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(AdManager::GetVideoState(), State::NONE);
  EXPECT_EQ(AdManager::GetInterstitialState(), State::NONE);
  EXPECT_FLOAT_EQ(Sound::GetSeVolume(), 1.0f);

  // The host's answer after all that is too late to give the reward as well.
  game_->runtime().PostMessage("AdManager", "videoAdPlayed", "");
  game_->Step();
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(data_->setting->video_count, 0);
}

}  // namespace
}  // namespace game
