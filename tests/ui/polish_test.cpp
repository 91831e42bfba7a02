// The polisher's offer: its fee, what OK does after the polishing, where the ring goes, and that a player short of
// coins, or one who cancels, keeps everything.

#include <gtest/gtest.h>

#include <climits>

#include "actors/touch_event.h"
#include "engine/render/sprite_renderer.h"
#include "savedata/item_data.h"
#include "savedata/polish_data.h"
#include "ui/ui_polish.h"
#include "ui/ui_ring.h"
#include "ui_fixture.h"

namespace game {
namespace {

using Item = ItemType;
using Ring = Data::PolishData::Ring;

class PolishTest : public testing::UITest {
 protected:
  // Removing the rusty rings first leaves exactly one however often this is called, as in the test
  // that loops over two purses.
  void Prepare(int coins) {
    MakeScene(Manager::Area::Island);
    data_->property->SetCoin(coins);
    data_->item->DelItem(Item::DirtyRing, data_->item->GetItemCount(Item::DirtyRing));
    data_->item->AddItem(Item::DirtyRing, 1);
  }
  // The counters belong to the fixture and add up over all popups a test opens. The short run lets
  // the popup get going before a test acts on it.
  UIPolish* Open() {
    UIPolish* popup = UIPolish::Show([this] { ++oks_; }, [this] { ++cancels_; });
    Run(0.2f);
    return popup;
  }
  // A ring lives in two places, its slot record and the item count, and both must change together
  // or the later count checks are off.
  void Stock(int slot, const Ring& ring) {
    data_->polish->SetRing(ring, slot);
    data_->item->AddItem(Item::Ring, 1);
  }
  int oks_ = 0;
  int cancels_ = 0;
};

TEST_F(PolishTest, TheFeeGrowsTenCoinsAPolishUpToTwoThousand) {
  // The fee is 100 + 10 * count, so 189 gives 1990 and 190 reaches the cap. INT_MAX shows that the
  // cap must hold even where ten times the count would overflow an int.
  const std::pair<int, int> cases[] = {{0, 100},    {1, 110},     {5, 150},       {189, 1990},
                                       {190, 2000}, {5000, 2000}, {INT_MAX, 2000}};
  for (const auto& [count, fee] : cases) EXPECT_EQ(UIPolish::Fee(count), fee) << count;
}

TEST_F(PolishTest, TheFirstRingIsPaidForWhenItComesOutAndGoesIntoSlotZeroWorn) {
  Prepare(100);  // exactly the first fee
  UIPolish* popup = Open();
  ASSERT_TRUE(popup && popup->IsAffordable());
  EXPECT_EQ(popup->num_sr[0]->sprite()->name, "digit_count_1");
  popup->touch_ok->ClickUp.Raise();
  popup->touch_ok->ClickUp.Raise();  // a second tap while it scales out
  // The counter is told at once; the coins go, and OK answers, only once the ring is out.
  EXPECT_EQ(data_->property->coin.Get(), 100);
  // Two seconds in, the polishing is still running; the answer comes within the third.
  Run(2);
  EXPECT_EQ(oks_, 0);
  Run(1);
  // One answer for two taps: the second must neither call back nor charge again.
  EXPECT_EQ(oks_, 1);
  EXPECT_EQ(cancels_, 0);
  EXPECT_EQ(data_->property->coin.Get(), 0);
  EXPECT_EQ(data_->polish->GetCount(), 1);
  EXPECT_EQ(UIPolish::CurrentFee(), 110);
  EXPECT_EQ(data_->polish->eq_id, 0);
  const Data::PolishData::Ring& first = *data_->polish->GetRing(0);
  // Exact figures, so the first ring must not depend on chance.
  EXPECT_EQ((std::array{first.attack_p, first.speed_p, first.avoid_p, first.color}), (std::array{20, 120, 10, 10}));
  EXPECT_TRUE(data_->polish->GetDirtyRing().empty());
  EXPECT_NE(data_->polish->timer, Data::Ignore);
  EXPECT_EQ(data_->item->GetItemCount(Item::DirtyRing), 0);
  EXPECT_EQ(data_->item->GetItemCount(Item::Ring), 1);
}

TEST_F(PolishTest, ALaterRingTakesTheFirstFreeSlotAndLeavesTheWornOne) {
  Prepare(1000);
  Stock(0, Ring(10, 10, 10, 0));
  data_->polish->SetEquipmentID(0);
  // Stock does not count a polish, so it is counted here. One polish makes the fee 110, which
  // leaves 890 of the 1000 coins.
  data_->polish->SetCount();
  // Fixes the ring that will come out, so its attack of 300 can be recognised in slot 1.
  data_->polish->SetDirtyRing(Ring(300, 400, 50, 7));
  Open()->OnOK();
  Run(3);
  EXPECT_EQ(data_->property->coin.Get(), 890);
  EXPECT_EQ(data_->polish->eq_id, 0);
  EXPECT_EQ(data_->polish->GetRing(1)->attack_p, 300);
  EXPECT_EQ(data_->polish->GetRing(0)->attack_p, 10);
  EXPECT_EQ(data_->item->GetItemCount(Item::Ring), 2);
  EXPECT_EQ(oks_, 1);
}

TEST_F(PolishTest, WithEveryOpenSlotFullTheNewRingScreenDecidesAndNothingIsPaidYet) {
  Prepare(1000);
  Stock(0, Ring(10, 10, 10, 0));
  Stock(1, Ring(20, 20, 20, 1));
  data_->polish->SetEquipmentID(0);
  // Five polishes make the fee 100 + 50 = 150, and the sale price expected below is half of it.
  for (int i = 0; i < 5; ++i) data_->polish->SetCount();
  Open()->OnOK();
  Run(3);
  UIRing* screen = UIRing::Instance();
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->polich_fee, 150);
  EXPECT_EQ(screen->sell_coin, 75);
  // Coins and polish count stay put until the player has chosen on the ring screen.
  EXPECT_EQ(data_->property->coin.Get(), 1000);
  EXPECT_EQ(data_->polish->GetCount(), 5);
  EXPECT_EQ(oks_, 0);
  // Replacing answers the polish's OK, with the fee paid and the polish counted.
  screen->OnSelect(*screen->rings[1]);
  screen->OnOK();
  EXPECT_EQ(oks_, 1);
  EXPECT_EQ(data_->property->coin.Get(), 850);
  EXPECT_EQ(data_->polish->GetCount(), 6);
  // The new ring takes the place of the selected one, so the total stays at 2.
  EXPECT_EQ(data_->item->GetItemCount(Item::Ring), 2);
}

TEST_F(PolishTest, APlayerShortOfCoinsOrWhoCancelsKeepsCoinsRingsAndTheRustyRing) {
  // One coin below the first fee and exactly the fee: the first purse can't pay, the second can
  // but cancels.
  for (int coins : {99, 100}) {
    Prepare(coins);
    UIPolish* popup = Open();
    ASSERT_TRUE(popup);
    const bool short_of_coins = coins < 100;
    EXPECT_EQ(popup->touch_ok->GetEnabled(), !short_of_coins);
    EXPECT_EQ(popup->num_sr[0]->sprite()->name, short_of_coins ? "digit_red_1" : "digit_count_1");
    if (short_of_coins) {
      EXPECT_FLOAT_EQ(popup->b_ok->color().a, UICoinStore::kDisabledAlpha);
      // Called directly, past the disabled button, so the popup itself has to refuse.
      popup->OnOK();
    }
    popup->touch_cancel->ClickUp.Raise();
    Run(3);
    EXPECT_EQ(data_->property->coin.Get(), coins);
    EXPECT_EQ(data_->item->GetItemCount(Item::DirtyRing), 1);
    EXPECT_EQ(data_->item->GetItemCount(Item::Ring), 0);
    // The ring waiting to be polished outlives the cancel, along with its item.
    EXPECT_FALSE(data_->polish->GetDirtyRing().empty());
    EXPECT_EQ(data_->polish->GetCount(), 0);
  }
  EXPECT_EQ(oks_, 0);
  // One cancel from each purse; the refused OK in the first round adds to neither counter.
  EXPECT_EQ(cancels_, 2);
}

}  // namespace
}  // namespace game
