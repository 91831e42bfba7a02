// The hero at the camp's alchemy stations and the ring keeper: which screen or store opens, what is said
// instead, and that every way out gives play back.

#include <gtest/gtest.h>

#include <string>

#include "actors/character_main.h"
#include "character_fixture.h"
#include "savedata/item_data.h"
#include "savedata/polish_data.h"
#include "story/ui_serif.h"
#include "ui/ui_alchemy.h"
#include "ui/ui_machine_store.h"
#include "ui/ui_ring_stock_store.h"
#include "world/props.h"
#include "world/props_ch.h"

namespace game {
namespace {

using State = Character::State;
using Text = UISerif::TextType;

class CharacterAlchemyTest : public testing::CharacterTest {
 protected:
  static constexpr int kAt = 2 + 1 * kColumns;

  CharacterAlchemyTest() {
    Grid({"......", "......", "......"});
    engine::Object* o = game_.runtime().Instantiate(*game_.runtime().assets().templ("hero"), &manager_->object());
    hero_ = o->GetComponent<CharacterMain>();
    data_->ch_main->node_id = kAt;
    hero_->Init(manager_, data_->ch_main.get(), Area::Island, Region::Field);
    hero_->Post();
    game_.Step();
  }

  /// A camp station of `type` beside the hero, his target, and the action it asks for.
  void Meet(PropsType type, PropsCategory category, int id, State action) {
    engine::Object* o = engine::Object::Create("station_" + std::to_string(id), &manager_->object());
    o->set_local_position({Node(kAt)->pos + engine::Vec2{8, 0}, 0});
    auto* p = o->AddComponent<PropsCh>();
    p->type = type;
    p->category = category;
    p->id = id;
    p->area = Area::BaseCamp_0;
    p->region = Region::Field;
    p->SetStateRef();
    p->state->state = PropsState::Exist;
    hero_->target_props = p;
    hero_->DoAction(action, ItemType::None);
    game_.Run(0.2f);
  }

  Text Said() const {
    const UISerif* serif = UISerif::Instance();
    return serif ? serif->text_type : Text::None;
  }
  bool BackInPlay() const { return hero_->state == State::Idle && !hero_->target_props; }

  CharacterMain* hero_ = nullptr;
};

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
  game_.Run(0.3f);
  EXPECT_TRUE(BackInPlay());
}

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
    game_.Run(0.3f);
    EXPECT_TRUE(BackInPlay()) << open;
  }
}

}  // namespace
}  // namespace game
