// The hero at the camp's alchemy stations and the ring keeper: which screen or store opens, what is said
// instead, and that every way out gives play back.

#include <gtest/gtest.h>

#include <string>

#include "actors/character_main.h"
#include "savedata/item_data.h"
#include "savedata/polish_data.h"
#include "station_fixture.h"
#include "story/ui_serif.h"
#include "ui/ui_alchemy.h"
#include "ui/ui_machine_store.h"
#include "ui/ui_ring_stock_store.h"
#include "world/props.h"
#include "world/props_ch.h"

namespace game {
namespace {

class CharacterAlchemyTest : public testing::StationTest {
 protected:
  CharacterAlchemyTest() : StationTest(Area::Island, Area::BaseCamp_0) {}
};

// The same pot, id 4, is visited twice, and the book added in between is the only thing that
// changes. Without it he only hears that it is missing and play goes on at once. With it the form
// opens for that very pot, and play returns after the cancel.
TEST_F(CharacterAlchemyTest, APotOpensItsOrderFormOnlyOnceABookIsHeld) {
  Meet(PropsType::AlchemyMachine, PropsCategory::Spot, 4, State::Alchemy);
  EXPECT_FALSE(UIAlchemy::Instance());
  EXPECT_EQ(Said(), Text::AlchemyFirst);
  EXPECT_TRUE(BackInPlay());

  data_->item->AddItem(ItemType::AlchemyBook, 1);
  Meet(PropsType::AlchemyMachine, PropsCategory::Spot, 4, State::Alchemy);
  ASSERT_TRUE(UIAlchemy::Instance());
  EXPECT_EQ(UIAlchemy::Instance()->machine_id, 4);
  EXPECT_EQ(Said(), Text::AlchemyBook);
  UIAlchemy::Instance()->OnCancel();
  // The form gets 0.3 seconds after the cancel before play is checked.
  game_.Run(0.3f);
  EXPECT_TRUE(BackInPlay());
}

// He already holds three books, so a missing book cannot explain the absent form. The request is
// the same Alchemy state as at a pot, but the target is a character, so only the talk follows.
TEST_F(CharacterAlchemyTest, TheAlchemistTalksOfTheBooksAndTakesNoOrder) {
  data_->item->AddItem(ItemType::AlchemyBook, 3);
  Meet(PropsType::Mob, PropsCategory::Ch, 23, State::Alchemy);
  EXPECT_FALSE(UIAlchemy::Instance());
  EXPECT_EQ(Said(), Text::AlchemyBook);
  EXPECT_TRUE(BackInPlay());
}

TEST_F(CharacterAlchemyTest, AnUnboughtPotOpensItsStoreAtItsOwnPrice) {
  Meet(PropsType::AlchemyMachine, PropsCategory::Spot, 5, State::AlchemyMachine);
  ASSERT_TRUE(UIMachineStore::Instance());
  EXPECT_EQ(UIMachineStore::Instance()->GetPrice(), 15000);
  UIMachineStore::Instance()->OnCancel();
  game_.Run(0.3f);
  EXPECT_TRUE(BackInPlay());
}

// Four and five open slots lie on both sides of the limit: with 4 the store still opens for the
// last slot, with 5 the keeper only says that there are no more.
TEST_F(CharacterAlchemyTest, TheRingKeeperSellsSlotsUntilFiveAreOpen) {
  for (const int open : {4, 5}) {
    data_->polish->stock_open = open;
    Meet(PropsType::Mob, PropsCategory::Ch, 26, State::RingStock);
    EXPECT_EQ(static_cast<bool>(UIRingStockStore::Instance()), open < 5) << open;
    if (UIRingStockStore* store = UIRingStockStore::Instance()) {
      EXPECT_EQ(Said(), Text::MobRingStockSell);
      store->OnCancel();
    } else {
      EXPECT_EQ(Said(), Text::MobRingStockMax);
    }
    // This runs after the refusal as well as after the cancel, so both rounds end with play given
    // back.
    game_.Run(0.3f);
    EXPECT_TRUE(BackInPlay()) << open;
  }
}

}  // namespace
}  // namespace game
