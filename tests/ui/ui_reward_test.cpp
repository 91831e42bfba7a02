/*
 * Checks the reward dialog: which kind of offer comes up, which items and amounts it lists, what
 * it pays and how it closes. The choosing functions are called directly on prepared save data. The
 * dialog itself is driven by click events, and the tests call its video callbacks by hand in place
 * of an advert. Its timer is static and outlives a single dialog, so a test that reads it sets it
 * first.
 */
#include "ui/ui_reward.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "actors/touch_event.h"
#include "engine/object.h"
#include "engine/render/sprite_renderer.h"
#include "savedata/enemy_managed.h"
#include "savedata/item_data.h"
#include "savedata/property.h"
#include "ui_fixture.h"

namespace game {
namespace {

using I = ItemType;
using Type = UIReward::Type;

class UIRewardTest : public testing::UITest {
 protected:
  void SetUp() override { MakeScene(); }
  /// Sets an item's count and lifetime total directly.
  void Give(I item, int count, int total) {
    // A negative count is taken as 0 when working out the difference. The fields are written after
    // AddItem, so count and total end exactly as asked whatever the call did to them, even for a
    // count of -1.
    data_->item->AddItem(item, count - std::max(data_->item->GetItemCount(item), 0));
    Data::Item& entry = data_->item->items[engine::Index(item)];
    entry.count = count;
    entry.total = total;
  }
  void SetDangeonLevel(int level) { data_->enemy_managed[engine::Index(Area::Dangeon_0)]->level = level; }
  void SetCounter(int n) {
    // Starts over with true, then counts up with false, so the counter does not depend on the case
    // before.
    data_->property->SetRewardCount(true);
    for (int i = 0; i < n; ++i) data_->property->SetRewardCount(false);
  }
  UIReward& Dialog() { return *UIReward::Instance(); }
  bool Shown(const engine::Handle<engine::Object>& o) const { return o && o->active_self(); }
  void Offer(Type type, int coin) {
    UIReward::Show(
        type, coin, [this] { ++oks_; }, [this] { ++cancels_; });
    Run(0.2f);
  }
  int oks_ = 0;
  int cancels_ = 0;
};

// With iron had, counter 0 gives items, or alchemy items once the dungeon has a level, 1 gives
// random items and 2 gives coins. The rows with a heart maximum of 48 show the coin turn becoming
// an items turn underground but not at the base camp.
TEST_F(UIRewardTest, TheButtonOffersCoinsUntilIronThenTakesTurnsOfThree) {
  struct Case {
    bool iron;
    int counter, heart, dungeon;
    Area area;
    Type type;
  };
  for (const Case& c : {
           Case{false, 1, 8, 0, Area::Island, Type::Present},
           Case{true, 0, 8, 0, Area::Island, Type::ItemsRandom},
           Case{true, 0, 8, 1, Area::Island, Type::ItemsAlchemy},
           Case{true, 1, 8, 1, Area::Island, Type::ItemsRandom},
           Case{true, 2, 8, 1, Area::Island, Type::Present},
           Case{true, 2, 48, 0, Area::UnderGround, Type::ItemsRandom},
           Case{true, 2, 48, 0, Area::BaseCamp_0, Type::Present},
       }) {
    Give(I::Iron, c.iron ? 1 : -1, c.iron ? 1 : 0);
    SetCounter(c.counter);
    data_->property->heart.max = c.heart;
    data_->property->area = c.area;
    SetDangeonLevel(c.dungeon);
    EXPECT_EQ(UIReward::GetRewardType(*data_), c.type) << c.counter << " " << c.heart << " " << c.dungeon;
  }
}

TEST_F(UIRewardTest, TheListTakesTheLeastHeldOfWhatWasEverHadWithAmountsCutToTheArea) {
  data_->property->area = Area::Island;
  Give(I::Mithril, 0, 0);    // never gathered: never offered, however few are held
  Give(I::Bone_2, 50, 123);  // 123 / 5 = 24, cut to 10 before the first boss
  Give(I::Silver, 3, 4);     // a total under 5 still gives 1
  Give(I::Rock, 99, 500);    // held most: left out while eight others hold less
  Give(I::Ruby, 1, 40);      // a dungeon item on the island: capped as the dungeon caps it
  // An amount is a fifth of the lifetime total, rounded down, at least 1 and at most the item's
  // maximum: Ruby 40 / 5 = 8, Silver 4 / 5 = 0 raised to 1, Rock 500 / 5 = 100 cut to 30. The
  // number held does not set the place in the list, as Bone_2 with 50 comes before Silver with 3.
  const std::vector<Data::Item> list = UIReward::SetRewardList(*data_, Type::ItemsRandom);
  std::vector<std::pair<I, int>> got;
  for (const Data::Item& item : list) got.emplace_back(item.type, item.count);
  const std::vector<std::pair<I, int>> want = {{I::Ruby, 8}, {I::Bone_2, 10}, {I::Silver, 1}, {I::Rock, 30}};
  EXPECT_EQ(got, want);

  for (I item : {I::FossilizedBone, I::Aquamarine, I::BlackPearl, I::WhitePearl, I::Bone_3, I::ShellFossils, I::Copper,
                 I::FairyItem, I::Stalactites})
    Give(item, 5, 10);
  const std::vector<Data::Item> full = UIReward::SetRewardList(*data_, Type::ItemsRandom);
  ASSERT_EQ(full.size(), UIReward::kListMax);
  EXPECT_EQ(full.front().type, I::FossilizedBone) << "equal counts go in the set's order";
  for (const Data::Item& item : full) EXPECT_NE(item.type, I::Rock);
}

// Wood goes from 30 to 50 on the island once the first boss is beaten, and to 60 in the dungeon at
// level 1. Each case sets all three inputs, since the save data carries over between them.
TEST_F(UIRewardTest, MaximaFollowTheAreaTheFirstBossAndTheDungeonLevel) {
  struct Case {
    Area area;
    bool boss;
    int dungeon;
    I item;
    int max;
  };
  for (const Case& c : {Case{Area::Island, false, 0, I::Wood, 30}, Case{Area::Island, true, 0, I::Wood, 50},
                        Case{Area::BaseCamp_0, false, 0, I::Wood, 30}, Case{Area::Dangeon_0, false, 1, I::Wood, 60},
                        Case{Area::Island, false, 0, I::Coal, 20}, Case{Area::BaseCamp_0, false, 0, I::Coal, 20}}) {
    data_->property->area = c.area;
    data_->property->SetHuntFirstBoss(c.boss ? 1 : 0);
    SetDangeonLevel(c.dungeon);
    EXPECT_EQ(UIReward::GetMax(*data_, c.item), c.max) << engine::NameOf(c.item) << " in " << engine::NameOf(c.area);
  }
}

TEST_F(UIRewardTest, AWatchedCoinOfferPaysOnceAndGivesPlayBack) {
  ASSERT_TRUE(UIReward::Instance());
  const int coins = data_->property->coin.Get();
  Offer(Type::Present, 123);
  EXPECT_TRUE(Shown(Dialog().contents));
  EXPECT_TRUE(Shown(Dialog().price_info->root));
  EXPECT_FALSE(Shown(Dialog().item_info->root));
  // Digits run from the highest place, so index 2 holds the 3 of 123.
  EXPECT_EQ(Dialog().price_info->num_sr[2]->sprite()->name, "digit_count_3");
  Dialog().touch_ok->ClickUp.Raise();
  // The second tap must not start a second payment. The contents are hidden at once, while the
  // veil is checked only after the dialog has had time to close.
  Dialog().touch_ok->ClickUp.Raise();
  EXPECT_FALSE(Shown(Dialog().contents));
  Dialog().OnVideoAdPlayed();
  EXPECT_EQ(data_->property->coin.Get(), coins + 123);
  EXPECT_EQ(oks_, 1);
  Run(0.2f);
  EXPECT_FALSE(Shown(Dialog().contents));
  EXPECT_FALSE(Dialog().film->object().active_self());
  EXPECT_EQ(cancels_, 0);
}

// Two taps and a direct call stand for one cancel. The timer is read before the next Run, as it
// could count again once frames pass.
TEST_F(UIRewardTest, ACancelCallsBackOnceAndRestartsTheButtonTimer) {
  UIReward::elapsed_time = 300;
  Offer(Type::ItemsRandom, 0);
  Dialog().touch_cancel->ClickUp.Raise();
  Dialog().touch_cancel->ClickUp.Raise();
  Dialog().OnCancel();
  EXPECT_EQ(cancels_, 1);
  EXPECT_EQ(UIReward::elapsed_time, 0);
  Run(0.2f);
  EXPECT_FALSE(Shown(Dialog().contents));
}

// The grant waits for the video to succeed, so a failure leaves the 3 wood as they were. The
// failure notice closes through its own button, and that counts as the cancel.
TEST_F(UIRewardTest, AFailedItemOfferGrantsNothingAndItsListIsGoneFromTheNextOffer) {
  Give(I::Wood, 3, 50);
  Give(I::Rock, 1, 20);
  Offer(Type::ItemsRandom, 0);
  ASSERT_TRUE(Shown(Dialog().item_info->root));
  ASSERT_EQ(Dialog().reward_items.size(), 2u);
  Dialog().touch_ok->ClickUp.Raise();
  Dialog().OnVideoAdFailedToPlay();
  Run(0.2f);
  ASSERT_TRUE(Shown(Dialog().failure));
  Dialog().b_failure->ClickUp.Raise();
  Run(0.2f);
  EXPECT_EQ(cancels_, 1);
  EXPECT_EQ(data_->item->GetItemCount(I::Wood), 3);
  EXPECT_FALSE(Shown(Dialog().failure));
  Offer(Type::Hint, 0);
  EXPECT_FALSE(Shown(Dialog().item_info->root));
  EXPECT_TRUE(Shown(Dialog().hint));
}

TEST_F(UIRewardTest, AWatchedItemOfferAddsTheListedItems) {
  Give(I::Wood, 3, 50);
  Offer(Type::ItemsRandom, 0);
  Dialog().touch_ok->ClickUp.Raise();
  Dialog().OnVideoAdPlayed();
  // 50 / 5 = 10 is under the maximum, so 3 held become 13.
  EXPECT_EQ(data_->item->GetItemCount(I::Wood), 13);
  EXPECT_TRUE(Dialog().reward_items.empty());
}

// At a heart maximum of 8 a whole second leaves the timer at 0; at 10 it counts. The coins depend
// on area and heart maximum together: 20 pays 110 underground but 55 at the base camp.
TEST_F(UIRewardTest, TheButtonWaitsForANinthHeartPointAndPaysTheRewardColumnOfTheArea) {
  data_->property->heart.max = 8;
  UIReward::elapsed_time = 0;
  Run(1);
  EXPECT_EQ(UIReward::elapsed_time, 0);
  data_->property->heart.max = 10;
  Run(1);
  EXPECT_GT(UIReward::elapsed_time, 0.9f);
  struct Case {
    Area area;
    int heart_max;
    int coins;
  };
  // The dungeon side pays its reward column, cut to 1000, never its price column.
  for (const Case c : {Case{Area::Island, 48, 4090}, Case{Area::UnderGround, 20, 110}, Case{Area::BaseCamp_0, 20, 55},
                       Case{Area::Dangeon_0, 48, 1000}}) {
    data_->property->area = c.area;
    data_->property->heart.max = c.heart_max;
    EXPECT_EQ(UIReward::ButtonCoins(*data_), c.coins) << engine::NameOf(c.area) << " " << c.heart_max;
  }
}

}  // namespace
}  // namespace game
