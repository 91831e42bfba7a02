// The alchemy screen: which recipes the books open, the quantity selector's limits and buttons, what Fix takes
// and starts, and that a closing screen takes no second answer.

#include <gtest/gtest.h>

#include "actors/selector.h"
#include "actors/touch_event.h"
#include "alchemy_fixture.h"
#include "content/custom_text.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_mesh.h"
#include "savedata/alchemy_data.h"
#include "savedata/item_data.h"
#include "ui/ui_alchemy.h"

namespace game {
namespace {

using I = ItemType;
using B = UIAlchemyButton;

class UIAlchemyTest : public testing::AlchemyScene {
 protected:
  // Books are added to those already held, and pot_ is overwritten. A test that opens the screen
  // more than once therefore gains a book each time and has to destroy the earlier pot itself.
  UIAlchemy* Open(int books, int machine = 0) {
    data_->item->AddItem(I::AlchemyBook, books);
    pot_ = MakePot(machine);
    UIAlchemy* screen = UIAlchemy::Show(
        &pot_->object(), machine, [this] { ++oks_; }, [this] { ++cancels_; });
    Pass(0.2);
    return screen;
  }
  static TouchEvent* Button(UIAlchemy* screen, B type) { return screen->volume->touch[engine::Index(type)].get(); }
  // Raises the click without asking whether the button is enabled, which lets the tests show that
  // a disabled button does nothing.
  static void Tap(UIAlchemy* screen, B type) { Button(screen, type)->ClickUp.Raise(); }
  static bool On(UIAlchemy* screen, B type) { return screen->volume->IsButtonEnabled(type); }
  // Sheet 0 is the solid one and any other number the liquid one. The tab is not switched, so an
  // item can be picked on a sheet that is not in front.
  static void Pick(UIAlchemy* screen, int sheet, int slot) {
    auto& items = sheet == 0 ? screen->items_solid : screen->items_liquid;
    items[slot]->touch->ClickUp.Raise();
  }

  PropsSpot* pot_ = nullptr;
  int oks_ = 0;
  int cancels_ = 0;
};

TEST_F(UIAlchemyTest, TheBooksHeldOpenTheRecipesSheetBySheet) {
  struct Case {
    int books;
    int solid_open;   // the first n solid recipes are open, the rest locked
    int liquid_open;  // likewise on the liquid sheet
  };
  for (const Case& c : {Case{0, 0, 0}, Case{1, 5, 0}, Case{3, 7, 3}, Case{5, 9, 8}, Case{7, 11, 11}}) {
    SCOPED_TRACE(c.books);
    // Removes more books than any case holds, so that each case counts from zero.
    data_->item->DelItem(I::AlchemyBook, 99);
    data_->item->AddItem(I::AlchemyBook, c.books);
    for (int i = 0; i < UIAlchemy::kRecipes; ++i) {
      // Open recipes form an unbroken run from index 0. With 3 books, solid recipes 0 to 6 and
      // liquid recipes 0 to 2 are open.
      EXPECT_EQ(UIAlchemy::IsCreate(i, UIAlchemyType::Solid), i < c.solid_open) << i;
      EXPECT_EQ(UIAlchemy::IsCreate(i, UIAlchemyType::Liquid), i < c.liquid_open) << i;
    }
  }
}

TEST_F(UIAlchemyTest, EveryRecipeFillsItsSlotsFromTheFirstAndEveryProductHasATime) {
  for (const auto* list : {&UIAlchemy::MaterialSolidList(), &UIAlchemy::MaterialLiquidList()}) {
    for (const UIAlchemy::Recipe& recipe : *list) {
      ASSERT_TRUE(recipe[0].has_value());
      // Becomes true at the first empty slot. A filled slot after that fails the check, so a
      // recipe with a gap, such as iron, nothing, coal, is caught.
      bool ended = false;
      for (const auto& slot : recipe) {
        EXPECT_FALSE(ended && slot.has_value());
        ended = ended || !slot.has_value();
        if (slot) {
          EXPECT_GT(slot->value, 0);
        }
      }
    }
  }
  // Goes through the list of all products, so a product added there without a production time
  // fails here.
  for (const I product : Data::AlchemyData::AlchemyAll()) EXPECT_GT(UIAlchemy::ProductionSeconds(product), 0);
  // The two essences stand in different orders in the list of all products and on their sheet.
  EXPECT_EQ(Data::AlchemyData::GetIndexAlchemyList(I::EssenceYellow), 17);
  EXPECT_EQ(Data::AlchemyData::GetIndexAlchemyList(I::EssencePurple), 18);
  EXPECT_EQ(UIAlchemy::ProductionSeconds(I::EssenceYellow), 30);
  EXPECT_EQ(UIAlchemy::ProductionSeconds(I::EssencePurple), 30);
  EXPECT_EQ(UIAlchemy::ProductionSeconds(I::SilverPlus), 20);
}

TEST_F(UIAlchemyTest, TheQuantityStaysBetweenOneAndTwentyAndTheButtonsFollowIt) {
  // At 4 wood a unit, 99 wood is enough for 24 units, so the limit of twenty is reached before the
  // wood runs out.
  data_->item->AddItem(I::Wood, 99);
  UIAlchemy* screen = Open(1);
  ASSERT_TRUE(screen);
  // The quantity box counts units to make, not to sell.
  ASSERT_TRUE(screen->volume->label_text);
  EXPECT_EQ(screen->volume->label_text->text->text(), "MAKE");
  EXPECT_FALSE(On(screen, B::Fix));
  EXPECT_TRUE(On(screen, B::Cancel));
  Pick(screen, 0, 0);  // coal: 4 wood a unit
  // Counts the kinds of material, not the amount: coal needs 4 wood, but wood is its one material.
  EXPECT_EQ(screen->GetMaterialCount(I::Coal), 1);
  EXPECT_EQ(screen->volume->produce_count, 1);
  EXPECT_TRUE(On(screen, B::Fix) && On(screen, B::Plus) && On(screen, B::Plus_10));
  EXPECT_FALSE(On(screen, B::Minus) || On(screen, B::Minus_10));
  // The steps go 1, 11, 20, 20: a jump past the limit stops at it instead of being refused.
  for (int i = 0; i < 3; ++i) Tap(screen, B::Plus_10);
  EXPECT_EQ(screen->volume->produce_count, 20);
  EXPECT_FALSE(On(screen, B::Plus) || On(screen, B::Plus_10));
  Tap(screen, B::Minus_10);
  Tap(screen, B::Minus);
  EXPECT_EQ(screen->volume->produce_count, 9);
  // From 9 a step of ten stops at 0, not at 1. Zero is a valid resting quantity, but Fix is off
  // there.
  Tap(screen, B::Minus_10);
  EXPECT_EQ(screen->volume->produce_count, 0);
  EXPECT_FALSE(On(screen, B::Fix) || On(screen, B::Minus) || On(screen, B::Minus_10));
  EXPECT_TRUE(On(screen, B::Plus) && On(screen, B::Plus_10));
  // The same recipe again sets the quantity back to one.
  Pick(screen, 0, 0);
  EXPECT_EQ(screen->volume->produce_count, 1);
  // Disabled buttons are drawn faint, Cancel never.
  EXPECT_FLOAT_EQ(screen->volume->b_sr[engine::Index(B::Minus)]->color().a, UIAlchemy::kDisabledAlpha);
  EXPECT_FLOAT_EQ(screen->volume->b_sr[engine::Index(B::Cancel)]->color().a, 1);
}

TEST_F(UIAlchemyTest, TheMaterialsAndTheRoomLeftCapTheQuantity) {
  struct Case {
    const char* what;
    int wood;
    int coal_held;
    int quantity;  // after a pick and a tap on Plus_10
    bool fix;
  };
  // The most coal that can be held; the cases below start from it to set how many units still fit.
  const int cap = Data::ItemData::GetMax(0);
  // The smaller limit wins. 7 wood is enough for one unit; 99 wood would make 24, but room for 3
  // coal leaves 3; a full stock or 3 wood leaves 0.
  for (const Case& c : {Case{"materials for one unit", 7, 0, 1, true}, Case{"room for three", 99, cap - 3, 3, true},
                        Case{"no room at all", 99, cap, 0, false}, Case{"short of wood", 3, 0, 0, false}}) {
    SCOPED_TRACE(c.what);
    // Clears what the case before left over, as both amounts must be exact for the limits to hold.
    data_->item->DelItem(I::Wood, 999);
    data_->item->DelItem(I::Coal, 999);
    data_->item->AddItem(I::Wood, c.wood);
    data_->item->AddItem(I::Coal, c.coal_held);
    UIAlchemy* screen = Open(1);
    Pick(screen, 0, 0);
    Tap(screen, B::Plus_10);
    EXPECT_EQ(screen->volume->produce_count, c.quantity);
    EXPECT_EQ(On(screen, B::Fix), c.fix);
    EXPECT_FALSE(On(screen, B::Plus) || On(screen, B::Plus_10));
    // A Fix that is off starts nothing and takes nothing.
    Tap(screen, B::Fix);
    EXPECT_EQ(data_->alchemy->IsAlchemyTime(0), c.fix);
    // The first case leaves 7 - 4 = 3 wood and the second 99 - 12 = 87; the other two leave the
    // wood untouched.
    EXPECT_EQ(data_->item->GetItemCount(I::Wood), c.wood - (c.fix ? 4 * c.quantity : 0));
    // After a working Fix the screen is already closing. Otherwise Cancel has to close it before
    // the next case opens another.
    if (!c.fix) Tap(screen, B::Cancel);
    Pass(0.2);
    // Ends the run on machine 0, so the next case does not find it busy.
    data_->alchemy->CompleteAlchemist(0);
    pot_->object().Destroy();
    Pass(0.1);
  }
}

TEST_F(UIAlchemyTest, FixTakesTheMaterialsOfEveryUnitStartsThePotAndAnswersOnce) {
  data_->item->AddItem(I::Iron, 30);
  data_->item->AddItem(I::Coal, 5);
  UIAlchemy* screen = Open(1, 3);
  Pick(screen, 0, 3);  // steel: 3 iron and 1 coal a unit
  for (int i = 0; i < 4; ++i) Tap(screen, B::Plus);
  EXPECT_EQ(screen->volume->produce_count, 5);
  // Iron would last for ten units, 30 / 3, but 5 coal at one a unit stops the quantity at five.
  EXPECT_FALSE(On(screen, B::Plus));  // the coal runs out at five
  Tap(screen, B::Fix);
  // From here on the screen is closing. A second Fix, a Cancel and a tab switch must neither take
  // materials again nor raise another callback.
  Tap(screen, B::Fix);
  Tap(screen, B::Cancel);
  screen->OnTabTouch(1);
  EXPECT_EQ(oks_, 1);
  EXPECT_EQ(cancels_, 0);
  EXPECT_EQ(data_->item->GetItemCount(I::Iron), 15);
  EXPECT_EQ(data_->item->GetItemCount(I::Coal), 0);
  EXPECT_EQ(Machine(3).type, I::Steel);
  // All five units start as still to be made; none is ready to collect yet.
  EXPECT_EQ(Machine(3).rest_value, 5);
  EXPECT_EQ(Machine(3).uncollected_value, 0);
  // Holds because no time has passed since the tap, so this check must stay before the next Pass.
  EXPECT_EQ(Machine(3).start_time, game_.clock().NowTicks());
  ASSERT_TRUE(Badge(3));
  EXPECT_FALSE(pot_->touch->object().active_self());
  Pass(0.2);
  EXPECT_FALSE(UIAlchemy::Instance());
}

TEST_F(UIAlchemyTest, CancelAlwaysWorksOnceAndThenEveryButtonIsDead) {
  UIAlchemy* screen = Open(7);
  EXPECT_TRUE(On(screen, B::Cancel));
  // Seven books open this recipe, so what is missing here is the materials alone.
  Pick(screen, 1, 10);  // short of everything
  EXPECT_TRUE(On(screen, B::Cancel));
  EXPECT_FLOAT_EQ(screen->volume->b_sr[engine::Index(B::Cancel)]->color().a, 1);
  Tap(screen, B::Cancel);
  // Checked without letting time pass: the buttons go dead with the answer itself, not when the
  // screen is gone.
  for (int i = 0; i < UIAlchemy::Volume::kButtons; ++i)
    EXPECT_FALSE(screen->volume->IsButtonEnabled(static_cast<B>(i)));
  Tap(screen, B::Cancel);
  EXPECT_EQ(cancels_, 1);
  EXPECT_FALSE(data_->alchemy->IsAlchemyTime(0));
}

TEST_F(UIAlchemyTest, HoldingPlusRepeatsAfterTheFirstDelayAndItsReleaseAddsNothing) {
  data_->item->AddItem(I::Rock, 99);
  UIAlchemy* screen = Open(1);
  Pick(screen, 0, 1);  // sand: 4 rock a unit
  TouchEvent* plus = Button(screen, B::Plus);
  plus->ClickDown.Raise();
  // Nothing is added during the first 0.7 seconds of the hold. The first repeat comes by 0.85 and
  // the next by 1.05.
  Pass(0.7);
  EXPECT_EQ(screen->volume->produce_count, 1);
  Pass(0.15);
  EXPECT_EQ(screen->volume->produce_count, 2);
  Pass(0.2);
  EXPECT_EQ(screen->volume->produce_count, 3);
  // A release normally makes the step itself. After a hold that has already repeated it must not,
  // or the quantity would go to 4.
  plus->ClickUp.Raise();
  EXPECT_EQ(screen->volume->produce_count, 3);
  Pass(1);
  EXPECT_EQ(screen->volume->produce_count, 3);
  // A short tap steps once.
  plus->ClickDown.Raise();
  // Shorter than the first delay, so no repeat happens and the release makes the one step from 3
  // to 4.
  Pass(0.1);
  plus->ClickUp.Raise();
  EXPECT_EQ(screen->volume->produce_count, 4);
}

TEST_F(UIAlchemyTest, ASheetSwitchClearsTheChoice) {
  data_->item->AddItem(I::Wood, 99);
  // Three books open liquid recipes 0 to 2, which is why item 0 takes taps below and item 3 does
  // not.
  UIAlchemy* screen = Open(3);
  Pick(screen, 0, 0);
  ASSERT_TRUE(screen->materials->active_self());
  screen->OnTabTouch(1);
  EXPECT_EQ(screen->current_sheet_id, 1);
  EXPECT_EQ(screen->volume->select_item, I::None);
  EXPECT_EQ(screen->volume->produce_count, 0);
  EXPECT_FALSE(screen->materials->active_self());
  EXPECT_FALSE(screen->selector->object().active_self());
  EXPECT_FALSE(screen->sheets[0]->active_self());
  EXPECT_TRUE(screen->items_liquid[0]->touch->GetEnabled());
  EXPECT_FALSE(screen->items_liquid[3]->touch->GetEnabled());  // four books are needed
  // Items on the sheet left behind stop taking taps, even an open recipe.
  EXPECT_FALSE(screen->items_solid[0]->touch->GetEnabled());
  EXPECT_FLOAT_EQ(screen->tab_b[1]->local_position().x, UIAlchemy::TAB_COICE_X);
  EXPECT_FLOAT_EQ(screen->tab_b[0]->local_position().x, UIAlchemy::TAB_NOT_COICE_X);
}

TEST_F(UIAlchemyTest, TheFirstRunBringsTheNextTwoPotsOutForSale) {
  data_->item->AddItem(I::Wood, 99);
  PropsSpot* second = MakePot(1, State::NotExist);
  PropsSpot* third = MakePot(2, State::NotExist);
  // One whole run on machine 0. Completing it and destroying the pot leave the machine free, so
  // the helper can be called again.
  const auto run = [this] {
    UIAlchemy* screen = Open(1);
    Pick(screen, 0, 0);
    Tap(screen, B::Fix);
    Pass(0.2);
    data_->alchemy->CompleteAlchemist(0);
    pot_->object().Destroy();
  };
  run();
  EXPECT_EQ(second->GetState(), State::Prepare);
  EXPECT_EQ(third->GetState(), State::Prepare);
  // Once the second pot is bought, a later run leaves both as they are.
  second->StateTransition(State::Exist, false);
  run();
  EXPECT_EQ(second->GetState(), State::Exist);
  // The third pot is still for sale: a later run neither buys it nor takes it away.
  EXPECT_EQ(third->GetState(), State::Prepare);
}

}  // namespace
}  // namespace game
