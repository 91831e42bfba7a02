/*
 * Drives the cash panel by raising its touch events and checks what is drawn, what is enabled and
 * what reaches the player's data. A typical test opens the panel on a new scene with given items,
 * picks a slot, changes the count and then sells or closes. The count is held between none and
 * what the player has, and further limited so that the total fits its digit cells. Prices and
 * sheets depend on the area. The last tests leave the panel aside and follow a payout from the
 * stored coins to the counter on screen.
 */
#include "ui/ui_cash.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/effect_flying.h"
#include "actors/touch_event.h"
#include "engine/object.h"
#include "engine/render/sprite_renderer.h"
#include "savedata/item.h"
#include "savedata/item_data.h"
#include "savedata/property.h"
#include "ui/ui_coin.h"
#include "ui_fixture.h"

namespace game {
namespace {

using bType = UICash::Sales::bType;
using I = ItemType;

class UICashTest : public testing::UITest {
 protected:
  /// Opens the panel on a new scene whose player holds `holding` of each item.
  UICash* Open(std::vector<std::pair<I, int>> holding, Area area = Area::Island) {
    // The scene comes first because it provides the data that the items are then added to.
    MakeScene(area);
    data_->item->item_count_bonus = Data::Item::BonusMax;  // room for 399 of each
    for (auto [item, count] : holding) data_->item->AddItem(item, count);
    UICash* panel = UICash::Show([this] { ++oks_; }, [this] { ++cancels_; });
    Run(0.1f);
    return panel;
  }
  void Hold(int count, I item = I::Wood) { data_->item->AddItem(item, count); }
  // The number drawn in a row of cells, from the first cell on; -1 for blank cells only.
  template <class Cells>
  static int Drawn(const Cells& cells) {
    // Starting at -1 keeps a blank row apart from a drawn 0. The leading digit comes first and
    // reading stops at the first blank cell: 5 then 0 gives 5, then 5 * 10 + 0 = 50.
    int value = -1;
    for (const auto& cell : cells) {
      const engine::Sprite* s = cell ? cell->sprite() : nullptr;
      if (!s) break;
      value = (value < 0 ? 0 : value * 10) + (s->name.back() - '0');
    }
    return value;
  }
  // Null when no slot on the panel has this type, which Pick turns into a test failure.
  UIItem::Item* Slot(UICash& panel, I type) {
    for (auto& item : panel.items)
      if (item->type == type) return item.get();
    return nullptr;
  }
  // A failed ASSERT leaves only this helper, so the calling test carries on after it; the same
  // goes for Press.
  void Pick(UICash& panel, I type) {
    UIItem::Item* slot = Slot(panel, type);
    ASSERT_TRUE(slot && slot->touch->GetEnabled());
    slot->touch->ClickUp.Raise();
  }
  // Raises the press and the release with no time between them, which makes one tap and so one
  // step of the count, never a hold.
  static void Press(UICash& panel, bType type) {
    TouchEvent* t = panel.sales->touch[engine::Index(type)].get();
    ASSERT_TRUE(t && t->GetEnabled()) << engine::NameOf(type);
    t->ClickDown.Raise();
    t->ClickUp.Raise();
  }
  // Listed in enum order, the order that the three expected rows below rely on.
  static std::vector<bool> Enabled(const UICash& panel) {
    std::vector<bool> out;
    for (bType t : engine::EnumValues<bType>()) out.push_back(panel.sales->IsButtonEnabled(t));
    return out;
  }

  int oks_ = 0;
  int cancels_ = 0;
};

// Fix, Minus, Plus, Minus_10, Plus_10.
const std::vector<bool> kOneOfMany = {true, false, true, false, true};
// Everything held is chosen, so both plus buttons are off.
const std::vector<bool> kAll = {true, true, false, true, false};
// With nothing chosen there is nothing to sell, so the sale button goes off along with both minus
// buttons.
const std::vector<bool> kNone = {false, false, true, false, true};

TEST_F(UICashTest, TheCountButtonsStopAtWhatIsHeldAndAtNoneAndTheTotalFollows) {
  UICash* panel = Open({{I::Silver, 5}});
  ASSERT_TRUE(panel);
  Pick(*panel, I::Silver);
  UICash::Sales& sales = *panel->sales;
  // A first pick starts at one, not at none; one silver at 10 coins draws a total of 10.
  EXPECT_EQ(sales.sales_count, 1);
  EXPECT_EQ(Drawn(sales.right_num), 5);
  EXPECT_EQ(Drawn(sales.num_sr), 10);
  EXPECT_EQ(Enabled(*panel), kOneOfMany);
  // 1 + 10 would be 11, but only 5 are held, so the count stops at 5 and the total at 50.
  Press(*panel, bType::Plus_10);
  EXPECT_EQ(sales.sales_count, 5);
  EXPECT_EQ(Drawn(sales.left_num), 5);
  EXPECT_EQ(Drawn(sales.num_sr), 50);
  EXPECT_EQ(Enabled(*panel), kAll);
  // 5 - 10 stops at 0 instead of going negative.
  Press(*panel, bType::Minus_10);
  EXPECT_EQ(sales.sales_count, 0);
  EXPECT_EQ(Drawn(sales.num_sr), 0);
  EXPECT_EQ(Enabled(*panel), kNone);
  EXPECT_FLOAT_EQ(sales.b_sr[engine::Index(bType::Fix)]->color().a, UICash::Sales::kDisabledAlpha);

  // Tapping the chosen slot again keeps the count; a tab change forgets the choice.
  Press(*panel, bType::Plus);
  Press(*panel, bType::Plus);
  Pick(*panel, I::Silver);
  EXPECT_EQ(sales.sales_count, 2);
  sales.ResetSelectItem();
  Pick(*panel, I::Silver);
  EXPECT_EQ(sales.sales_count, 1);
}

TEST_F(UICashTest, ASalePaysOnceClosesAndCallsOnlyTheSaleBack) {
  UICash* panel = Open({{I::Wood, 399}});
  ASSERT_TRUE(panel);
  const int coins = data_->property->coin.Get();
  Pick(*panel, I::Wood);
  for (int i = 0; i < 4; ++i) Press(*panel, bType::Plus_10);
  // Four presses bring the count only to 41, so the full stock is set directly. At 3 coins each on
  // the island, 399 wood pay 1197.
  panel->sales->sales_count = 399;
  TouchEvent* fix = panel->sales->touch[engine::Index(bType::Fix)].get();
  fix->ClickUp.Raise();
  fix->ClickUp.Raise();  // a second tap while the panel slides out
  // Closing after the sale, while the panel is on its way out, must not add a cancel call.
  panel->b_close->ClickUp.Raise();
  EXPECT_EQ(data_->property->coin.Get(), coins + 1197);
  EXPECT_EQ(data_->item->GetItemCount(I::Wood), 0);
  EXPECT_EQ(oks_, 1);
  EXPECT_EQ(cancels_, 0);
  Run(0.2f);
  EXPECT_FALSE(UICash::Instance());
}

TEST_F(UICashTest, TheCloseButtonCallsTheCancelBackOnce) {
  UICash* panel = Open({});
  ASSERT_TRUE(panel);
  panel->b_close->ClickUp.Raise();
  // The second close goes straight to the handler, which must ignore it too.
  panel->OnClose();
  EXPECT_EQ(cancels_, 1);
  EXPECT_EQ(oks_, 0);
}

TEST_F(UICashTest, AHeldCountButtonRepeatsOnlyAfterTheFirstPause) {
  struct Case {
    float seconds;
    int added;  // steps from the press and its release together
  };
  // A release within the first pause counts as a tap and adds 1. At 0.7 seconds the pause is over
  // but no repeat has come, and the release no longer adds anything, hence 0. Held for 2 seconds,
  // the repeats alone add 7.
  for (const Case& c : {Case{0.5f, 1}, Case{0.7f, 0}, Case{2.0f, 7}}) {
    UICash* panel = Open({{I::Rock, 99}});
    ASSERT_TRUE(panel);
    Pick(*panel, I::Rock);
    TouchEvent* plus = panel->sales->touch[engine::Index(bType::Plus)].get();
    plus->ClickDown.Raise();
    Run(c.seconds);
    plus->ClickUp.Raise();
    EXPECT_EQ(panel->sales->sales_count, 1 + c.added) << c.seconds;
    panel->OnClose();
    Run(0.2f);
  }
}

TEST_F(UICashTest, TheSheetsFollowTheAreaAndTheTabsNeedTheAlchemyBook) {
  struct Case {
    Area area;
    bool book;
    std::size_t slots;
  };
  // The book decides whether the second tab shows, while the area decides the slots: the island
  // has 20 with or without the book, the base camp 40.
  for (const Case& c :
       {Case{Area::Island, false, 20}, Case{Area::Island, true, 20}, Case{Area::BaseCamp_0, true, 40}}) {
    MakeScene(c.area);
    if (c.book) data_->item->AddItem(I::AlchemyBook, 1);
    UICash* panel = UICash::Show(nullptr, nullptr);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->items.size(), c.slots);
    EXPECT_EQ(panel->tabs[1]->active_self(), c.book);
    panel->OnClose();
    Run(0.2f);
  }
  // Changing the area in the data is enough to change the prices; no new scene or panel is needed.
  data_->property->area = Area::Island;
  EXPECT_EQ(UICash::UnitPrice(I::Coal), 0) << "the island buys no alchemy product";
  data_->property->area = Area::BaseCamp_0;
  EXPECT_EQ(UICash::UnitPrice(I::Wood), 1);
  EXPECT_EQ(UICash::UnitPrice(I::EssenceGold), 320);
}

TEST_F(UICashTest, TheCountNeverPricesASaleOverFiveDigits) {
  // The book is held because the second tab, where the essence is picked, needs it.
  UICash* panel = Open({{I::AlchemyBook, 1}, {I::EssenceGold, 399}}, Area::BaseCamp_0);
  ASSERT_TRUE(panel);
  panel->OnTab(1);
  Pick(*panel, I::EssenceGold);
  // 120 turns are far more than needed: from 1, the limit of 312 is reached on the 32nd press, and
  // the disabled button is skipped from then on.
  for (int i = 0; i < 120; ++i)
    if (panel->sales->IsButtonEnabled(bType::Plus_10)) Press(*panel, bType::Plus_10);
  EXPECT_EQ(panel->sales->sales_count, UICash::Sales::MAX_CASH / 320);
  // 312 * 320 = 99840 still fits five digits, while 313 * 320 = 100160 would not, although 399 are
  // held.
  EXPECT_EQ(Drawn(panel->sales->num_sr), 312 * 320);
}

TEST_F(UICashTest, CoinsFlownByAmount) {
  struct Case {
    int coin, flown;
  };
  // One sprite per ten coins, rounded down, but at least 5 and at most 20: 99 gives 9, 0 gives 5
  // and 5000 gives 20.
  for (const Case& c :
       {Case{0, 5}, Case{49, 5}, Case{50, 5}, Case{99, 9}, Case{150, 15}, Case{199, 19}, Case{200, 20}, Case{5000, 20}})
    EXPECT_EQ(UICash::FlyingCount(c.coin), c.flown) << c.coin;
}

TEST_F(UICashTest, APayoutIsStoredAtOnceAndTheCounterMovesOnceWhenTheFirstCoinLands) {
  MakeScene();
  data_->property->SetCoin(999990);
  UICoin* counter = UICoin::Instance();
  ASSERT_TRUE(counter);
  const int shown = counter->current;
  int actions = 0;
  UICash::CoinAction(20, [&] { ++actions; });
  // 999990 + 20 passes the most a player can hold, so the stored sum stops at 999999.
  EXPECT_EQ(data_->property->coin.Get(), 999999);
  Run(0.9f);
  EXPECT_EQ(actions, 0);
  // The counter has to be untouched until a coin lands, although the stored coins have already
  // changed.
  EXPECT_TRUE(counter->queue.empty() && !counter->update_coin);
  Run(3.0f);
  // A payout of 20 sends several coins, yet the action runs once and the counter gets the whole 20
  // in one go.
  EXPECT_EQ(actions, 1);
  EXPECT_EQ(counter->current, std::min(shown + 20, UICoin::kShownMax));
}

}  // namespace
}  // namespace game
