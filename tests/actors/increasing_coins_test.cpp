/*
 * Follows the dungeon's coin fountain, which drops a coin into an empty place for each period that
 * passes, and a popup that shows a collected part. The save data holds the state of each place and
 * the start time, and the fixture's helpers set or read both. Tests move the manual clock to stand
 * for time away, call CheckCreate for the catch-up or run past the one-second check, then look at
 * which coins are falling.
 */
#include "actors/increasing_coins.h"

#include <gtest/gtest.h>

#include <vector>

#include "../ui/ui_fixture.h"
#include "actors/effect_get_parts.h"
#include "actors/scattered_coin.h"
#include "engine/render/sprite_renderer.h"
#include "savedata/dangeon_data.h"
#include "savedata/dangeon_stage0.h"
#include "savedata/item_data.h"
#include "savedata/props_data.h"

namespace game {
namespace {

constexpr double kMinute = 60;

class IncreasingCoinsTest : public testing::UITest {
 protected:
  IncreasingCoinsTest() {
    MakeScene(Manager::Area::Dangeon_0);
    // The section is set before the fountain starts, because its checks run only while the hero is
    // in the fountain's own section.
    data_->dangeondata->SetCurrentSection(IncreasingCoins::kSection);
    fountain_ = engine::Object::Create("fountain")->AddComponent<IncreasingCoins>();
    fountain_->Init();
  }
  // Every place holds its coin but those listed.
  void Empty(std::initializer_list<int> places) {
    // All places are written, not just the listed ones, so a test does not depend on what the save
    // started with.
    for (int id = 0; id < IncreasingCoins::kPlaces; ++id)
      data_->dangeon_0->GetState(PropsType::Increasing_Coins, PropsCategory::Obstacle, id)->state = PropsState::Exist;
    for (int id : places)
      data_->dangeon_0->GetState(PropsType::Increasing_Coins, PropsCategory::Obstacle, id)->state =
          PropsState::NotExist;
  }
  // The places of the coins falling now, in the order they were made.
  std::vector<int> Falling() const {
    std::vector<int> out;
    engine::Object& m = manager_->object();
    // Falling coins are children of the manager's object and vanish once landed, so a finished
    // coin drops out of the list by itself.
    for (int i = 0; i < m.child_count(); ++i)
      if (const auto* coin = m.child(i)->GetComponent<ScatteredCoin>()) out.push_back(coin->id);
    return out;
  }
  int64_t Timer() const { return data_->dangeondata->GetCoinTime(); }

  IncreasingCoins* fountain_ = nullptr;
};

TEST_F(IncreasingCoinsTest, TimeAwayDropsOneCoinPerPeriodIntoTheLowestEmptyPlacesWithoutMovingTheTimer) {
  Empty({3, 5, 7});
  IncreasingCoins::SetStartTime();
  const int64_t started = Timer();
  // 25 minutes hold two whole periods, so two coins fall, into 3 and 5, and 7 stays empty.
  clock_->Advance(25 * kMinute);
  IncreasingCoins::CheckCreate();
  EXPECT_EQ(Falling(), (std::vector<int>{3, 5}));
  EXPECT_EQ(Timer(), started);
  EXPECT_TRUE(Logged(engine::LogLevel::Info, "product : 2"));
  // The next one-second check finds a period passed and drops into the lowest place still empty: the first two
  // coins have landed by then, but their places come back only through the dungeon.
  Run(1.05f);
  EXPECT_EQ(Falling(), (std::vector<int>{3}));
  // Unlike CheckCreate, the one-second check restarts the timer at the present moment, so what was
  // left of the 25 minutes is given up.
  EXPECT_EQ(Timer(), Data::NowTicks());
  // The coins land and go, and so does the spray.
  Run(1.2f);
  EXPECT_TRUE(Falling().empty());
  EXPECT_EQ(fountain_->object().child_count(), 0);
}

TEST_F(IncreasingCoinsTest, WithNoPlaceLeftTheTimerStopsAndNothingMoreDrops) {
  Empty({4});
  IncreasingCoins::SetStartTime();
  clock_->Advance(120 * kMinute);
  IncreasingCoins::CheckCreate();
  EXPECT_EQ(Falling(), (std::vector<int>{4}));
  // Data::Ignore in place of a time marks the timer as stopped.
  EXPECT_EQ(Timer(), Data::Ignore);
  Run(1.05f);
  EXPECT_TRUE(Falling().empty());
}

TEST_F(IncreasingCoinsTest, AClockSetBackDropsNothingUntilAWholePeriodHasPassed) {
  Empty({0});
  IncreasingCoins::SetStartTime();
  clock_->Advance(-30 * kMinute);
  IncreasingCoins::CheckCreate();
  Run(1.05f);
  EXPECT_TRUE(Falling().empty());
  // 40 - 30 puts the clock ten minutes past the recorded start, enough for one period.
  clock_->Advance(40 * kMinute);
  Run(1.05f);
  EXPECT_EQ(Falling(), (std::vector<int>{0}));
}

TEST_F(IncreasingCoinsTest, TheChecksWaitForTheFountainsSectionAndATakenCoinStartsTheTimerOnce) {
  Empty({2});
  IncreasingCoins::SetStartTime();
  const int64_t started = Timer();
  clock_->Advance(1);
  // A second start, one second later, must not move a timer that is already running.
  IncreasingCoins::SetStartTime();
  EXPECT_EQ(Timer(), started);
  data_->dangeondata->SetCurrentSection(21);
  clock_->Advance(11 * kMinute);
  Run(1.05f);
  EXPECT_TRUE(Falling().empty());
  EXPECT_FALSE(fountain_->IsWaitingplay());
  // The period is over, which shows that only the section kept the coin back.
  EXPECT_TRUE(fountain_->IsPassedTime());
}

TEST_F(IncreasingCoinsTest, SevenBooksRefillEveryEmptyPlaceWhileTheTimerIsStopped) {
  Empty({1, 6, 9});
  // Six books are one short of the seven needed, so nothing falls until the next one is added.
  data_->item->AddItem(ItemType::AlchemyBook, 6);
  IncreasingCoins::CheckCreate();
  EXPECT_TRUE(Falling().empty());
  data_->item->AddItem(ItemType::AlchemyBook, 1);
  IncreasingCoins::CheckCreate();
  EXPECT_EQ(Falling(), (std::vector<int>{1, 6, 9}));
}

TEST_F(IncreasingCoinsTest, APartPopupRisesToItsPlaceAndAReplacedOneCallsBackFirst) {
  std::vector<int> called;
  const engine::Sprite* part = assets_.sprite("icon_anvil");
  EffectGetParts* first = EffectGetParts::Show(&manager_->object(), {10, 40}, part, [&] { called.push_back(1); });
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->sr->sprite(), part);
  // The popup starts 5 below its place at 40 and has risen there within 0.2 seconds.
  EXPECT_FLOAT_EQ(first->object().local_position().y, 35);
  Run(0.2f);
  EXPECT_FLOAT_EQ(first->object().local_position().y, 40);
  // Only one popup exists at a time: showing the second ends the first, whose callback runs before
  // Show returns.
  EffectGetParts::Show(&manager_->object(), {10, 40}, part, [&] { called.push_back(2); });
  EXPECT_EQ(called, (std::vector<int>{1}));
  Run(1.8f);
  EXPECT_EQ(called, (std::vector<int>{1, 2}));
  EXPECT_FALSE(EffectGetParts::instance);
}

}  // namespace
}  // namespace game
