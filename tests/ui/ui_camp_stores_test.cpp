// The base camp's coin stores: the ring stock slots, the alchemy pots and the heart drink. Their prices, what a
// purchase stores and when, the keeper's words, and the drink adverts' new day.

#include <gtest/gtest.h>

#include "actors/touch_event.h"
#include "alchemy_fixture.h"
#include "content/custom_text.h"
#include "engine/clock.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_mesh.h"
#include "savedata/polish_data.h"
#include "savedata/prefix.h"
#include "savedata/props_data_base_camp0.h"
#include "story/ui_serif.h"
#include "ui/ui_machine_store.h"
#include "ui/ui_recovery_store.h"
#include "ui/ui_ring_stock_store.h"
#include "world/props_reuse.h"

namespace game {
namespace {

// Fixture for the stores opened in the alchemy scene. Both counters run on through a whole test,
// because each store opened binds its callbacks to the same two, so an expected count is the sum
// over the stores opened so far.
class UICampStoresTest : public testing::AlchemyScene {
 protected:
  // The arguments go ahead of the two callbacks, which is how the pot store gets its id while the
  // other two take none. The 0.2 seconds let the store finish opening before a test presses
  // anything.
  template <class Store, class... Args>
  Store* Open(Args... args) {
    Store* store = Store::Show(
        args..., [this] { ++oks_; }, [this] { ++cancels_; });
    Pass(0.2);
    return store;
  }
  /// The price as drawn: one cell per digit.
  static std::string Price(const UICoinStore* store) {
    // Takes the last character of each sprite's name, so red digits read like plain ones:
    // "digit_red_5" gives 5. Cells without a sprite are skipped, and the leading digit comes
    // first.
    std::string out;
    for (const auto& cell : store->num_sr)
      if (cell && cell->sprite()) out += cell->sprite()->name.back();
    return out;
  }
  // Reads the pot's state from the saved records, not from the pot in the scene, so the two can be
  // compared while they differ. A result of -9 means that no record was found.
  int StoredPot(int id) const {
    return Data::GetInt(Data::Prefix::PROPS_STATE, -9,
                        {engine::ToInt(Area::BaseCamp_0), engine::ToInt(Region::Field),
                         engine::ToInt(Type::AlchemyMachine), engine::ToInt(Category::Spot), id});
  }
  int oks_ = 0;
  int cancels_ = 0;
};

TEST_F(UICampStoresTest, TheThirdRingSlotIsCheapTheLastTwoDearAndASixthIsNotSold) {
  struct Case {
    int open;
    const char* price;  // as drawn; empty when nothing is sold
  };
  // The count of open slots picks the price: with 2 open the third costs 1000, with 3 or 4 open
  // the next costs 10000, and with 5 open no price is drawn.
  for (const Case& c : {Case{2, "1000"}, Case{3, "10000"}, Case{4, "10000"}, Case{5, ""}}) {
    SCOPED_TRACE(c.open);
    data_->polish->stock_open = c.open;
    // More than the highest price, so whether OK is enabled depends on the slot count alone.
    data_->property->SetCoin(99999);
    UIRingStockStore* store = Open<UIRingStockStore>();
    ASSERT_TRUE(store);
    EXPECT_EQ(Price(store), c.price);
    EXPECT_EQ(store->touch_ok->GetEnabled(), c.open < 5);
    EXPECT_TRUE(UI::GetUISelif());  // the keeper asks while the store is open
    store->OnCancel();
    EXPECT_FALSE(UI::GetUISelif());
    Pass(0.2);
  }
}

TEST_F(UICampStoresTest, ABoughtRingSlotIsTheNextOneAndHoldsAnEmptyRing) {
  for (const int open : {2, 4}) {
    SCOPED_TRACE(open);
    data_->polish->stock_open = open;
    // The purse holds exactly the price, so a balance of 0 shows that the whole of it was taken.
    data_->property->SetCoin(UIRingStockStore::PriceFor(open));
    UIRingStockStore* store = Open<UIRingStockStore>();
    store->touch_ok->ClickUp.Raise();
    store->touch_ok->ClickUp.Raise();  // a second tap while it scales out
    EXPECT_EQ(data_->property->coin.Get(), 0);
    EXPECT_EQ(data_->polish->GetRingStock(), open + 1);
    // The saved count has to match the one in memory; the -9 fallback would expose a record that
    // was never written.
    EXPECT_EQ(Data::GetInt(Data::Prefix::RING_STOCK_OPEN, -9, {}), open + 1);
    // Rings are indexed from zero, so the old count is the index of the new slot: with 2 open, the
    // bought ring is at index 2.
    ASSERT_TRUE(data_->polish->GetRing(open).has_value());
    const Data::PolishData::Ring& ring = *data_->polish->GetRing(open);
    // An empty ring has -1 in all three stats and colour 0. A stat of 0 would not pass for empty
    // here.
    EXPECT_EQ(ring.attack_p, -1);
    EXPECT_EQ(ring.speed_p, -1);
    EXPECT_EQ(ring.avoid_p, -1);
    EXPECT_EQ(ring.color, 0);
    // The purchase must leave no write pending, neither the coins nor the slot.
    EXPECT_FALSE(game_.store().dirty());
    Pass(0.2);
  }
  // Two purchases of two taps each give two calls, not four.
  EXPECT_EQ(oks_, 2);
}

TEST_F(UICampStoresTest, PotsCostMoreDownTheRowAndTheFirstIsFreeEvenWithoutCoins) {
  const int prices[] = {0, 500, 1000, 5000, 10000, 15000};
  for (int id = 0; id < 6; ++id) EXPECT_EQ(UIMachineStore::MachinePrice()[id], prices[id]) << id;
  data_->property->SetCoin(0);
  UIMachineStore* store = Open<UIMachineStore>(0);
  // A free pot still draws a single 0, unlike the sold-out ring store, which draws nothing.
  EXPECT_EQ(Price(store), "0");
  EXPECT_TRUE(store->IsAffordable());
  store->OnCancel();
  Pass(0.2);
  // One coin short of the fourth pot's price, the closest failing balance.
  data_->property->SetCoin(4999);
  store = Open<UIMachineStore>(3);
  EXPECT_EQ(Price(store), "5000");
  EXPECT_EQ(store->num_sr[0]->sprite()->name, "digit_red_5");
  EXPECT_FALSE(store->touch_ok->GetEnabled());
  // Calls the handler directly, past the disabled button, so the refusal has to come from the
  // handler's own check.
  store->OnOK();
  EXPECT_EQ(data_->property->coin.Get(), 4999);
  EXPECT_EQ(oks_, 0);
}

TEST_F(UICampStoresTest, ABoughtPotIsKeptWithItsCoinsAtOnceAndAppearsHalfASecondLater) {
  PropsSpot* pot = MakePot(2, State::Prepare);
  data_->property->SetCoin(1500);
  UIMachineStore* store = Open<UIMachineStore>(2);
  ASSERT_TRUE(store->IsAffordable());
  store->touch_ok->ClickUp.Raise();
  store->touch_ok->ClickUp.Raise();
  // Coins and pot are in the save together; the pot in the scene waits for the store to go.
  EXPECT_EQ(data_->property->coin.Get(), 500);
  // The save already says Exist while the scene's pot is still at Prepare, so a game closed during
  // the wait keeps both the payment and the pot.
  EXPECT_EQ(StoredPot(2), engine::ToInt(State::Exist));
  EXPECT_FALSE(game_.store().dirty());
  EXPECT_EQ(pot->GetState(), State::Prepare);
  // The two waits bracket the half second: at 0.45 the pot is unchanged, at 0.55 it has appeared.
  Pass(0.45);
  EXPECT_EQ(pot->GetState(), State::Prepare);
  Pass(0.1);
  EXPECT_EQ(pot->GetState(), State::Exist);
  EXPECT_TRUE(pot->touch->object().active_self());
  EXPECT_EQ(oks_, 1);
}

TEST_F(UICampStoresTest, TheDrinkCostsAHundredAndAHundredMorePerBook) {
  struct Case {
    int books;
    const char* price;
  };
  // 100 plus 100 for each book held: seven books give 100 + 700 = 800.
  for (const Case& c : {Case{0, "100"}, Case{7, "800"}}) {
    // Clears any books left from the turn before, so that the count is exactly the one in the
    // case.
    data_->item->DelItem(ItemType::AlchemyBook, 99);
    data_->item->AddItem(ItemType::AlchemyBook, c.books);
    UIRecoveryStore* store = Open<UIRecoveryStore>();
    EXPECT_EQ(Price(store), c.price);
    EXPECT_TRUE(UI::GetUISelif());
    store->OnCancel();
    Pass(0.2);
  }
}

TEST_F(UICampStoresTest, ABoughtDrinkStartsItsWaitAndWithoutOneNothingIsTaken) {
  data_->property->SetCoin(300);
  UIRecoveryStore* store = Open<UIRecoveryStore>();
  // With no drink to start, the store still reports OK but must leave the coins alone.
  store->touch_ok->ClickUp.Raise();
  EXPECT_EQ(data_->property->coin.Get(), 300);  // this scene has no drink
  EXPECT_EQ(oks_, 1);
  Pass(0.2);

  engine::Object* o = engine::Object::Create("recovery_drink_0", root_);
  engine::Object::Create("sr_0", o)->AddComponent<engine::SpriteRenderer>();
  auto* drink = o->AddComponent<PropsReuse>();
  // The drink's identity and grid are filled in before it is registered with the manager and
  // initialised.
  drink->type = Type::RecoveryDrink;
  drink->category = Category::Reuse;
  drink->id = 0;
  drink->astar = grid_.get();
  PropsManager::AddProps(Region::Field, drink);
  drink->Init(Area::BaseCamp_0, Region::Field, pm_);
  store = Open<UIRecoveryStore>();
  store->touch_ok->ClickUp.Raise();
  // No books are held, so the price is 100 and 300 becomes 200.
  EXPECT_EQ(data_->property->coin.Get(), 200);
  ASSERT_TRUE(drink->timer);
  // The timer keeps the moment of purchase, not the moment the wait ends.
  EXPECT_EQ(drink->timer->time, game_.clock().NowTicks());
  EXPECT_FALSE(game_.store().dirty());
}

TEST_F(UICampStoresTest, ThePrincesssWaitingWordsCountDownTheDrinkBeingBrewed) {
  engine::Object* o = engine::Object::Create("recovery_drink_0", root_);
  engine::Object::Create("sr_0", o)->AddComponent<engine::SpriteRenderer>();
  auto* drink = o->AddComponent<PropsReuse>();
  drink->type = Type::RecoveryDrink;
  drink->category = Category::Reuse;
  drink->id = 0;
  drink->astar = grid_.get();
  PropsManager::AddProps(Region::Field, drink);
  drink->Init(Area::BaseCamp_0, Region::Field, pm_);
  // The start is set 100 seconds back. The full wait is 12 hours, so 12:00:00 less 00:01:40 leaves
  // 11:58:20.
  data_->props_basecamp0->timer_recoverydrink_0->time = game_.clock().NowTicks() - 100 * engine::Clock::kTicksPerSecond;
  UISerif* serif = UISerif::Show(&UI::Instance()->object(), UISerif::Type::WithTimer,
                                 UISerif::TextType::PrincessDrinkMovie, 150, nullptr, nullptr);
  ASSERT_TRUE(serif);
  EXPECT_EQ(serif->timer_text->text->text(), "11:58:20");
  // Now 120 seconds have gone, which leaves 11:58:00; the short pass gives the text a chance to
  // redraw.
  game_.clock().Advance(20);
  Pass(0.1);
  EXPECT_EQ(serif->timer_text->text->text(), "11:58:00");
}

TEST_F(UICampStoresTest, OnlyANewDayOfTheMonthBringsTheDrinkAdvertsBack) {
  struct Case {
    int64_t stored;
    int64_t now;
    bool reset;
  };
  // Only the day number counts. From 5 November to 5 December a month has passed but the day is
  // still 5, so nothing resets; two minutes across midnight, from the 5th to the 6th, do reset.
  for (const Case& c :
       {Case{engine::TicksFromDate(2026, 11, 5, 10), engine::TicksFromDate(2026, 12, 5, 9), false},
        Case{engine::TicksFromDate(2026, 12, 5, 23, 59), engine::TicksFromDate(2026, 12, 6, 0, 1), true}}) {
    Data::PropsDataBaseCamp0& camp = *data_->props_basecamp0;
    camp.start_drink_ads_time = c.stored;
    // Starting from none left makes a refill visible.
    camp.drink_ads_count = 0;
    game_.clock().Set(c.now);
    UIRecoveryStore::CheckDayPassed();
    // A reset also moves the stored time to now, which makes it the base for the next comparison;
    // without a reset the old time stays.
    EXPECT_EQ(camp.start_drink_ads_time, c.reset ? c.now : c.stored);
    EXPECT_EQ(camp.GetDrinkAdsCount(), c.reset ? Data::PropsDataBaseCamp0::Drink_Ads_Max : 0);
  }
}

}  // namespace
}  // namespace game
