/*
 * Drives the static bridge between the game and its native host, and the advert and sound code
 * behind it, against a scripted host, no host at all and the desktop host. A GameRuntime is built
 * around the host first, then Install picks real calls or debug answers; tests that follow adverts
 * to a result also call AdManager::Init before loading one. A host's answer reaches the game in a
 * later frame, so time is moved on with Step or Run between a request and its result.
 */
#include "platform/web_mediator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../content/game_runtime.h"
#include "content/sound.h"
#include "engine/host.h"
#include "platform/ad_manager.h"
#include "platform/app_version.h"
#include "platform/desktop_host.h"
#include "savedata/data.h"
#include "savedata/setting.h"

namespace game {
namespace {

using testing::GameRuntime;
using testing::LogLines;

using State = AdManager::State;

class WebMediatorTest : public ::testing::Test {
 protected:
  // A host that knows only the methods scripted on it; the network is reachable.
  explicit WebMediatorTest(bool with_host = true) {
    // The raw pointer is taken and the reply scripted before the host moves into the runtime,
    // which then owns it. Without a host the local unique_ptr destroys the object when the
    // constructor ends, so host_ has to be cleared or it would dangle.
    auto host = std::make_unique<engine::ScriptedHost>();
    host_ = host.get();
    host_->Script("isNetworkReachable", engine::HostReply::Bool(true));
    game_.emplace(with_host ? std::unique_ptr<engine::Host>(std::move(host)) : nullptr);
    if (!with_host) host_ = nullptr;
  }
  // Reads through host_, which is null in NoHostTest, so only tests with a scripted host may call
  // it; the same goes for Methods().
  int CallsOf(std::string_view method) const {
    int n = 0;
    for (const auto& c : host_->calls()) n += c.method == method;
    return n;
  }
  std::vector<std::string> Methods() const {
    std::vector<std::string> out;
    for (const auto& c : host_->calls()) out.push_back(c.method);
    return out;
  }

  engine::ScriptedHost* host_ = nullptr;
  std::optional<GameRuntime> game_;
};

TEST_F(WebMediatorTest, InstallHandsTheHostItsConfigurationOncePerRun) {
  EXPECT_EQ(WebMediator::GetPrivacyPolicy(), "");
  EXPECT_FALSE(WebMediator::IsThereInstance());
  WebMediator::Install(false);
  WebMediator::Install(true);
  EXPECT_FALSE(WebMediator::no_native()) << "the first call sets the debug mode";
  // Two Install calls give one Init. This is an ASSERT because front() on an empty list would be
  // undefined.
  ASSERT_EQ(CallsOf("Init"), 1);
  const std::vector<std::string>& texts = host_->calls().front().args;
  ASSERT_EQ(texts.size(), 9u);
  EXPECT_EQ(texts.front(), "Saltwake");
  EXPECT_EQ(texts.back(), "AdManager");
  EXPECT_EQ(WebMediator::GetPrivacyPolicy(), "") << "no address is set, so nothing is opened";
  EXPECT_EQ(WebMediator::instance()->object().name(), "WebMediator");
}

TEST_F(WebMediatorTest, MissingHostMethodsAnswerFailureInALaterFrame) {
  WebMediator::Install(false);
  AdManager::Init(&game_->Saved());
  Sound::Init();

  EXPECT_TRUE(AdManager::LoadInterstitial());
  EXPECT_TRUE(AdManager::LoadVideo());
  EXPECT_EQ(AdManager::GetInterstitialState(), State::LOADING) << "never inside the call";
  EXPECT_EQ(AdManager::GetVideoState(), State::LOADING);
  game_->Step();
  EXPECT_EQ(AdManager::GetInterstitialState(), State::NONE);
  EXPECT_EQ(AdManager::GetVideoState(), State::NONE);

  int failed = 0;
  // The load has failed, so the play reports to its second callback, and just once. The counter is
  // captured by reference and must outlive the frame that brings the answer.
  AdManager::PlayVideo([] { FAIL() << "a video that cannot play gives no reward"; }, [&] { ++failed; });
  game_->Step();
  EXPECT_EQ(failed, 1);
  EXPECT_FLOAT_EQ(Sound::GetSeVolume(), 1.0f);
  EXPECT_FALSE(WebMediator::IsEEA());
  EXPECT_EQ(WebMediator::GetVersion(), "");
}

TEST_F(WebMediatorTest, TheDebugModeAnswersItselfAndCallsNoHost) {
  WebMediator::Install(true);
  AdManager::Init(&game_->Saved());
  LogLines log;

  EXPECT_TRUE(AdManager::LoadVideo());
  EXPECT_EQ(AdManager::GetVideoState(), State::LOAD_COMPLETED) << "the debug video load is answered at once";
  AdManager::LoadInterstitial();
  game_->Step();
  EXPECT_EQ(AdManager::GetInterstitialState(), State::LOADING) << "an interstitial is answered only after 0.1 s";
  // The single Step above is shorter than the delay, which is why the state was still LOADING;
  // running the whole delay on top of that frame passes it.
  game_->Run(WebMediator::kDebugAnswerDelay);
  EXPECT_EQ(AdManager::GetInterstitialState(), State::LOAD_COMPLETED);

  EXPECT_FALSE(WebMediator::IsEEA());
  EXPECT_EQ(WebMediator::GetVersion(), kAppVersion);
  WebMediator::SendAchievementsforAndroid(AchievementType::Rank_1);
  EXPECT_EQ(log.Count("native send Achievements : "), 1);
  // Even Init is missing from the list: the network check is the one call here that still reaches
  // the host.
  EXPECT_EQ(Methods(), std::vector<std::string>{"isNetworkReachable"});
}

TEST_F(WebMediatorTest, ADebugAnswerWithoutItsReceiverIsLoggedAndDropped) {
  WebMediator::Install(true);
  LogLines log;
  WebMediator::ShowRewardInterstitial();
  // AdManager::Init has not run, so the answer finds no receiver. The extra 0.05 s carries the run
  // past the moment the answer falls due.
  game_->Run(WebMediator::kDebugAnswerDelay + 0.05f);
  EXPECT_EQ(log.Count("rewardinterstitialAdEnded"), 1);
}

TEST_F(WebMediatorTest, AReportMailSendsItsPathsInOrder) {
  host_->Script("initFilePathData", engine::HostReply::Bool(true));
  host_->Script("addFilePathData", engine::HostReply::Bool(true));
  host_->Script("postReportMail", engine::HostReply::Bool(true));
  WebMediator::Install(false);
  WebMediator::PostReportMail({});
  WebMediator::PostReportMail({"a.log", "b.log"});
  const std::vector<std::string> expected = {
      "Init",          "initFilePathData", "postReportMail", "initFilePathData", "addFilePathData", "addFilePathData",
      "postReportMail"};
  EXPECT_EQ(Methods(), expected);
  // Calls 1 and 2 are the empty report, which adds no path; calls 3 to 6 are the second report, so
  // index 4 carries a.log and index 5 b.log.
  EXPECT_EQ(host_->calls()[5].args, std::vector<std::string>{"b.log"});
  EXPECT_FALSE(WebMediator::ChkAmazon());
}

class NoHostTest : public WebMediatorTest {
 protected:
  NoHostTest() : WebMediatorTest(false) {}
};

TEST_F(NoHostTest, WithoutAHostTheCallsThatIgnoreTheDebugModeDoNothing) {
  WebMediator::Install(true);
  LogLines log;
  WebMediator::DoTweet("hello", "shot.png");
  WebMediator::SaveGallery("shot.png");
  WebMediator::Quit();
  EXPECT_TRUE(log.lines.empty());
  EXPECT_FALSE(WebMediator::IsNetworkReachable());
  EXPECT_FALSE(AdManager::LoadVideo()) << "no scheduler yet";
}

// The desktop host behind the real bridge: no adverts, a video that counts as watched at once.
TEST(DesktopHostTest, AnswersTheBridgeWithTheDesktopsBehaviour) {
  GameRuntime game(std::make_unique<DesktopHost>());
  Data& data = game.Saved();
  WebMediator::Install(false);
  AdManager::Init(&data);
  Sound::Init();
  LogLines log;

  EXPECT_FALSE(WebMediator::IsEEA());
  EXPECT_EQ(WebMediator::GetVersion(), kAppVersion);
  EXPECT_TRUE(AdManager::LoadInterstitial());
  EXPECT_TRUE(AdManager::LoadVideo());
  game.Step();
  EXPECT_EQ(AdManager::GetInterstitialState(), State::NONE);
  EXPECT_EQ(AdManager::GetVideoState(), State::LOAD_COMPLETED);

  int rewards = 0;
  AdManager::PlayVideo([&] { ++rewards; }, [] { FAIL() << "the desktop video always plays"; });
  // The music is silenced inside the call, before any answer, and is back at 0.5 once the next
  // frame has brought the reward.
  EXPECT_FLOAT_EQ(Sound::GetBgmVolume(), 0.0f);
  game.Step();
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(data.setting->video_count, 1);
  EXPECT_FLOAT_EQ(Sound::GetBgmVolume(), 0.5f);

  WebMediator::SendAchievementsforAndroid(AchievementType::Escape_Successful);
  EXPECT_EQ(log.Count("saltwake.escape_successful"), 1);
  EXPECT_EQ(log.Count("has no method"), 0);
}

}  // namespace
}  // namespace game
