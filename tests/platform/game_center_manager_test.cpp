/*
 * Checks what reaches the host when achievements are reported and when the player is signed in,
 * using a scripted host and, for the failing case, the desktop host. Reports go out at once and do
 * not depend on the sign-in, whose answers come back as messages in later frames. The log is
 * checked along with the calls, because it must show the outcome of a sign-in but not the access
 * code.
 */
#include "platform/game_center_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../content/game_runtime.h"
#include "engine/enum.h"
#include "engine/host.h"
#include "platform/desktop_host.h"
#include "platform/web_mediator.h"

namespace game {
namespace {

using testing::GameRuntime;
using testing::LogLines;

class GameCenterManagerTest : public ::testing::Test {
 protected:
  GameCenterManagerTest() {
    auto host = std::make_unique<engine::ScriptedHost>();
    host_ = host.get();
    host_->Script("Init", engine::HostReply::Bool(true));
    host_->Script("sendAchievementsforAndroid", engine::HostReply::Bool(true));
    game_.emplace(std::move(host));
    WebMediator::Install(false);
  }
  // Arguments are kept in call order with repeats included, so a report sent twice or out of turn
  // makes the comparison fail.
  std::vector<std::vector<std::string>> Sent() const {
    std::vector<std::vector<std::string>> out;
    for (const auto& c : host_->calls())
      if (c.method == "sendAchievementsforAndroid") out.push_back(c.args);
    return out;
  }
  int CallsOf(std::string_view method) const {
    int n = 0;
    for (const auto& c : host_->calls()) n += c.method == method;
    return n;
  }

  engine::ScriptedHost* host_ = nullptr;
  std::optional<GameRuntime> game_;
};

TEST_F(GameCenterManagerTest, EveryReportReachesTheHostWithItsCodeAndTestNever) {
  GameCenterManager::Init();
  LogLines log;
  // Three equal reports must give three calls, since the manager does not filter repeats. The
  // second argument does not alter what is sent either: Polish_Lv999 goes out for both true and
  // false.
  for (int i = 0; i < 3; ++i) GameCenterManager::SendAchievement(AchievementType::Sword_Lv41, false);
  GameCenterManager::SendAchievement(AchievementType::Polish_Lv999, true);
  GameCenterManager::SendAchievement(AchievementType::Polish_Lv999, false);
  GameCenterManager::SendAchievement(AchievementType::Test, false);
  GameCenterManager::SendAchievement(AchievementType::Max, false);

  const std::vector<std::string> sword = {"saltwake.sword_lv41"}, polish = {"saltwake.polish_lv999"};
  const std::vector<std::vector<std::string>> expected = {sword, sword, sword, polish, polish};
  EXPECT_EQ(Sent(), expected);
  EXPECT_EQ(log.Count("Achivement!!!! :Sword_Lv41"), 3);
  EXPECT_EQ(GameCenterManager::AchivementCode(AchievementType::Test), "");
  // Relies on Test standing behind all real achievements in the enum. A new value placed before it
  // fails here until it has a code.
  for (int i = 0; i < engine::ToInt(AchievementType::Test); ++i)
    EXPECT_NE(GameCenterManager::AchivementCode(static_cast<AchievementType>(i)), "") << i;
}

TEST_F(GameCenterManagerTest, OneSilentSignInPerRunWhoseSecretIsNeverLogged) {
  host_->Script("signInSilently", engine::HostReply::Bool(true),
                {{"GameCenterManager", "silentSignInAnswered", "Success"}});
  host_->Script("requestServerAccessCode", engine::HostReply::Text("one-time-4711"),
                {{"GameCenterManager", "serverAccessCode", "one-time-4711"}});
  LogLines log;
  GameCenterManager* first = GameCenterManager::Init();
  GPGS* gpgs = GPGS::Init();
  GameCenterManager::SendAchievement(AchievementType::Arrival_Island, false);
  EXPECT_EQ(Sent().size(), 1u) << "a report does not wait for the sign-in";
  // Two frames, because the answers are chained: the first brings the silent sign-in's result, and
  // the access code follows from it.
  game_->Step(2);
  // A repeated Init returns the existing objects and must not start another sign-in, which the
  // call counts below confirm.
  EXPECT_EQ(GameCenterManager::Init(), first);
  EXPECT_EQ(GPGS::Init(), gpgs);
  EXPECT_EQ(CallsOf("signInSilently"), 1);
  EXPECT_EQ(CallsOf("requestServerAccessCode"), 1);
  EXPECT_EQ(log.Count("Login"), 1);
  EXPECT_EQ(log.Count("one-time-4711"), 0);
}

TEST(GameCenterDesktopTest, SignInFailsByName) {
  GameRuntime game(std::make_unique<DesktopHost>());
  LogLines log;
  GameCenterManager::Init();
  GameCenterManager::ManualLoginGooglePlayGames();
  EXPECT_EQ(log.Count("Login"), 0) << "answers come in a later frame";
  game.Step();
  // The shorter text also matches the longer line, so of the two failed attempts, one from Init
  // and one by hand, exactly one names the reason.
  EXPECT_EQ(log.Count("Login Unsuccessful"), 2);
  EXPECT_EQ(log.Count("Login Unsuccessful : NoGamesService"), 1);
}

}  // namespace
}  // namespace game
