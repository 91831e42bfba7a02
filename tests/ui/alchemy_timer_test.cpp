// The alchemy pots' production over the local clock: what a badge's set-up pays out, what each bar end pays, the
// bursts that follow a settlement, the rebuild on the return from the background, and a clock set back.

#include <gtest/gtest.h>

#include <string>

#include "actors/scattered_item.h"
#include "alchemy_fixture.h"
#include "engine/animator.h"
#include "engine/clock.h"
#include "engine/object.h"
#include "savedata/alchemy_data.h"
#include "savedata/item_data.h"
#include "savedata/prefix.h"
#include "savedata/property.h"
#include "ui/alchemy_timer.h"
#include "ui/ui_progress.h"
#include "world/props_spot.h"

namespace game {
namespace {

using I = ItemType;

using AlchemyTimerTest = testing::AlchemyScene;

TEST_F(AlchemyTimerTest, ASetUpPaysTheUnitsThatFinishedSinceTheStartAndCountsTheRestFromThere) {
  // 20 units of coal, 10 s each, left for 95 s.
  data_->alchemy->SetMachine(0, I::Coal, 20);
  game_.clock().Advance(95);
  PropsSpot* pot = MakePot(0);
  AlchemyTimer* badge = Badge(0);
  ASSERT_TRUE(badge);
  EXPECT_EQ(Held(I::Coal), 9);
  EXPECT_EQ(Machine(0).rest_value, 11);
  EXPECT_EQ(Machine(0).start_time, game_.clock().NowTicks());
  ASSERT_TRUE(badge->progress);
  EXPECT_FLOAT_EQ(badge->progress->elapsed_time, 5);
  EXPECT_EQ(Digits(badge), "11");
  EXPECT_FALSE(pot->touch->object().active_self());
  // The first burst comes at once, then one every 0.2 s; the digits count down with them.
  EXPECT_EQ(Bursts(), 1);
  Pass(0.21);
  EXPECT_EQ(Bursts(), 2);
  // The bar of the unit in the pot ends 5 s later with one more unit.
  Pass(5);
  EXPECT_EQ(Held(I::Coal), 10);
  EXPECT_EQ(Machine(0).rest_value, 10);
  EXPECT_EQ(Digits(Badge(0)), "10");
  // The stored entries follow the record.
  EXPECT_EQ(Data::GetInt(Data::Prefix::ALCHEMY_REST_VALUE, -9, {0}), 10);
}

TEST_F(AlchemyTimerTest, APotLeftLongerThanItsRunEndsAtOnceAndItsBadgeGoesAfterTheBursts) {
  data_->alchemy->SetMachine(2, I::Steel, 3);
  game_.clock().Advance(3600);
  PropsSpot* pot = MakePot(2);
  EXPECT_EQ(Held(I::Steel), 3);
  EXPECT_FALSE(data_->alchemy->IsAlchemyTime(2));
  EXPECT_EQ(Data::GetLong(Data::Prefix::ALCHEMY_START_TIME, -9, {2}), -1);
  ASSERT_TRUE(Badge(2));
  EXPECT_FALSE(Badge(2)->progress);
  Pass(0.3);
  ASSERT_TRUE(Badge(2));  // the third burst is still to come
  Pass(0.4);
  EXPECT_FALSE(Badge(2));
  EXPECT_TRUE(pot->touch->object().active_self());
  EXPECT_EQ(pot->animator ? pot->animator->current_state() : std::string(PropsSpot::kAlchemyWait),
            std::string(PropsSpot::kAlchemyWait));
  EXPECT_EQ(Held(I::Steel), 3);
}

TEST_F(AlchemyTimerTest, ARunOfOneUnitEndsWithItsBarAndFreesThePot) {
  PropsSpot* pot = MakePot(1);
  data_->alchemy->SetMachine(1, I::CopperWire, 1);  // 30 s
  AlchemyTimer::Show(&pot->object(), 1);
  Pass(29.5);
  EXPECT_EQ(Held(I::CopperWire), 0);
  ASSERT_TRUE(Badge(1));
  Pass(0.6);
  EXPECT_EQ(Held(I::CopperWire), 1);
  EXPECT_FALSE(data_->alchemy->IsAlchemyTime(1));
  EXPECT_FALSE(Badge(1));
  EXPECT_TRUE(pot->touch->object().active_self());
}

TEST_F(AlchemyTimerTest, TheReturnFromTheBackgroundPaysWhatFinishedThereExactlyOnce) {
  PropsSpot* pot = MakePot(3);
  data_->alchemy->SetMachine(3, I::Sand, 10);
  AlchemyTimer::Show(&pot->object(), 3);
  Pass(4);
  manager_->OnApplicationPause(true);
  game_.clock().Advance(36);  // 40 s after the start: four units
  manager_->OnApplicationPause(false);
  EXPECT_EQ(Held(I::Sand), 4);
  EXPECT_EQ(Machine(3).rest_value, 6);
  ASSERT_TRUE(Badge(3));
  // A second return without time passing, and a return reported without a departure, pay nothing more.
  manager_->OnApplicationPause(true);
  manager_->OnApplicationPause(false);
  manager_->OnApplicationPause(false);
  EXPECT_EQ(Held(I::Sand), 4);
  // The stored record reads back as the record: a reload settles nothing twice.
  data_->alchemy->Init();
  EXPECT_EQ(Machine(3).rest_value, 6);
  Pass(10.1);
  EXPECT_EQ(Held(I::Sand), 5);
  // The rebuild leaves a pot without a badge alone.
  MakePot(4);
  manager_->CheckAlchemy();
  EXPECT_FALSE(Badge(4));
}

TEST_F(AlchemyTimerTest, AClockSetBackPaysNothingEarlyAndLosesNoUnit) {
  data_->alchemy->SetMachine(5, I::Coal, 2);
  const int64_t start = Machine(5).start_time;
  game_.clock().Advance(-30);
  MakePot(5);
  ASSERT_TRUE(Badge(5));
  EXPECT_EQ(Held(I::Coal), 0);
  EXPECT_EQ(Machine(5).rest_value, 2);
  EXPECT_EQ(Machine(5).start_time, start);
  EXPECT_FLOAT_EQ(Badge(5)->progress->elapsed_time, -30);
  // The unit ends once the clock passes the stored start and a unit's time.
  Pass(39.5);
  EXPECT_EQ(Held(I::Coal), 0);
  Pass(0.6);
  EXPECT_EQ(Held(I::Coal), 1);
  Pass(10.1);
  EXPECT_EQ(Held(I::Coal), 2);
  EXPECT_FALSE(data_->alchemy->IsAlchemyTime(5));
}

TEST_F(AlchemyTimerTest, UnitsBeyondTheInventoryCapAreCutOff) {
  data_->item->AddItem(I::Thread, 98);
  data_->alchemy->SetMachine(0, I::Thread, 5);
  game_.clock().Advance(50);
  MakePot(0);
  EXPECT_EQ(Held(I::Thread), Data::ItemData::GetMax(0));
  EXPECT_FALSE(data_->alchemy->IsAlchemyTime(0));
}

}  // namespace
}  // namespace game
