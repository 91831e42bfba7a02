// The heart store and the item-capacity store: their price tables, what a purchase takes and gives, and that a
// closing store takes no second answer.

#include <gtest/gtest.h>

#include "actors/touch_event.h"
#include "engine/render/sprite_renderer.h"
#include "savedata/item_data.h"
#include "ui/ui_heart.h"
#include "ui/ui_heart_store.h"
#include "ui/ui_item_max_store.h"
#include "ui/ui_manufact.h"
#include "ui_fixture.h"

namespace game {
namespace {

using Area = Manager::Area;

// Both stores answer through the same two counters, so a test can tell which callback ran and how
// often. Prepare leaves them alone: they add up over the cases of a loop.
class UIStoresTest : public testing::UITest {
 protected:
  // Call this before Open, so that the store comes up against these values. heart.min starts at 2,
  // below each maximum used here, which makes the refill after a purchase visible.
  void Prepare(Area area, int heart_max, int coins) {
    MakeScene(area);
    data_->property->heart.max = heart_max;
    data_->property->heart.min = 2;
    data_->property->SetCoin(coins);
  }
  template <class Store>
  Store* Open() {
    Store* store = Store::Show([this] { ++oks_; }, [this] { ++cancels_; });
    // The 0.2 s cover the opening, since the tests read and press the buttons right after this.
    Run(0.2f);
    return store;
  }
  int oks_ = 0;
  int cancels_ = 0;
};

TEST_F(UIStoresTest, HeartPricesFollowTheHeartMaximumAndTheArea) {
  struct Case {
    Area area;
    int heart_max;
    int price;
    int reward;
  };
  // The area matters as well as the maximum: 48 costs 45000 in UnderGround but 22500 in Dangeon_0.
  // The reward is a figure of its own, equal to the price in some rows and 283 against 850 on the
  // Island at 26.
  const Case cases[] = {
      {Area::Island, 8, 20, 20},
      {Area::Island, 14, 120, 60},
      {Area::UnderGround, 48, 45000, 4090},
      {Area::BaseCamp_0, 46, 15000, 15000},
      {Area::Dangeon_0, 48, 22500, 22500},
      {Area::Island, 26, 850, 283},
  };
  for (const Case& c : cases) {
    Prepare(c.area, c.heart_max, 0);
    UIHeartStore* store = Open<UIHeartStore>();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetPrice(), c.price) << c.heart_max;
    EXPECT_EQ(UIHeartStore::GetReward(), c.reward) << c.heart_max;
    store->OnCancel();
    Run(0.2f);
  }
}

TEST_F(UIStoresTest, CapacityStepsCostMoreFromTheSixthOn) {
  // Steps 0 to 4 cost 200 * (n + 1) and steps 5 to 9 cost 1000 * (n + 1), so the price jumps from
  // 1000 at n = 4 to 6000 at n = 5.
  const int expected[] = {200, 400, 600, 800, 1000, 6000, 7000, 8000, 9000, 10000};
  for (int n = 0; n < 10; ++n) EXPECT_EQ(UIItemMaxStore::PriceOf(n), expected[n]) << n;
}

TEST_F(UIStoresTest, AHeartBoughtWithTheExactCoinsPaysOnceHealsAndCallsBackOnce) {
  Prepare(Area::Island, 8, 20);
  UIHeartStore* store = Open<UIHeartStore>();
  ASSERT_TRUE(store && store->IsAffordable());
  ASSERT_TRUE(store->touch_ok->GetEnabled());
  // The event is raised directly, without asking GetEnabled first, so the store itself has to
  // ignore whatever follows the first answer. A purchase counted twice would leave heart.max at 12
  // instead of 10.
  store->touch_ok->ClickUp.Raise();
  store->touch_ok->ClickUp.Raise();  // a second tap while it scales out
  store->touch_cancel->ClickUp.Raise();
  EXPECT_EQ(data_->property->coin.Get(), 0);
  EXPECT_EQ(data_->property->heart.max, 10);
  EXPECT_EQ(oks_, 1);
  EXPECT_EQ(cancels_, 0);
  Run(3);
  EXPECT_FALSE(UIHeartStore::Instance());
  EXPECT_EQ(data_->property->heart.min, 10);
}

TEST_F(UIStoresTest, AStoreThePlayerCannotPayOrThatHasNothingLeftOnlyCancels) {
  struct Case {
    int heart_max;
    int coins;
    bool priced;
  };
  // 19 coins are one short of the price of 20 at maximum 8. At 48 the Island has nothing left to
  // sell, so no digit is drawn however many coins there are.
  for (const Case c : {Case{8, 19, true}, Case{48, 99999, false}}) {
    Prepare(Area::Island, c.heart_max, c.coins);
    UIHeartStore* store = Open<UIHeartStore>();
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->touch_ok->GetEnabled());
    EXPECT_FLOAT_EQ(store->b_ok->color().a, UICoinStore::kDisabledAlpha);
    EXPECT_EQ(store->num_sr[0]->sprite() != nullptr, c.priced);
    if (c.priced) {
      EXPECT_EQ(store->num_sr[0]->sprite()->name, "digit_red_2");
    }
    // Called past the disabled button: OnOK has to check for itself and leave the coins alone.
    store->OnOK();
    EXPECT_EQ(data_->property->coin.Get(), c.coins);
    store->touch_cancel->ClickUp.Raise();
    Run(0.2f);
  }
  EXPECT_EQ(oks_, 0);
  EXPECT_EQ(cancels_, 2);
}

TEST_F(UIStoresTest, ACapacityStepTakesItsPriceAndRaisesTheBonus) {
  Prepare(Area::BaseCamp_0, 8, 1000);
  // A bonus of 4 makes the next step cost PriceOf(4) = 1000, exactly the coins at hand.
  data_->item->item_count_bonus = 4;
  UIItemMaxStore* store = Open<UIItemMaxStore>();
  ASSERT_TRUE(store && store->IsAffordable());
  store->touch_ok->ClickUp.Raise();
  store->touch_ok->ClickUp.Raise();
  EXPECT_EQ(data_->property->coin.Get(), 0);
  EXPECT_EQ(data_->item->GetItemBonus(), 5);
  EXPECT_EQ(oks_, 1);
}

TEST_F(UIStoresTest, TheBackOfTheOpenScreensClosesTheManufactureScreenBeforeTheStoreAndAnswersWhenNoneIsOpen) {
  Prepare(Area::Island, 8, 500);
  EXPECT_FALSE(Manager::OnCloseUI());
  ASSERT_TRUE(Open<UIHeartStore>());
  int manufact_cancels = 0;
  ASSERT_TRUE(UIManufact::Show(
      ItemType::Anvil, 0, [](ItemType) {}, [&] { ++manufact_cancels; }));
  Run(0.2f);

  // One call closes one screen, the manufacture screen first, so cancels_ is still 0 here.
  EXPECT_TRUE(Manager::OnCloseUI());
  EXPECT_EQ(manufact_cancels, 1);
  EXPECT_EQ(cancels_, 0);
  Run(0.5f);
  EXPECT_FALSE(UIManufact::IsActive());
  EXPECT_TRUE(UIHeartStore::IsActive());

  EXPECT_TRUE(Manager::OnCloseUI());
  EXPECT_EQ(cancels_, 1);
  Run(0.5f);
  EXPECT_FALSE(UIHeartStore::IsActive());
  EXPECT_FALSE(Manager::OnCloseUI());
}

}  // namespace
}  // namespace game
