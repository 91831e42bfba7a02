// The hero at the ring polisher: the offer only with a rusty ring, and every answer back to play.

#include <gtest/gtest.h>

#include "../actors/character_fixture.h"
#include "actors/character_main.h"
#include "savedata/item_data.h"
#include "savedata/polish_data.h"
#include "story/ui_serif.h"
#include "ui/ui_polish.h"
#include "world/props_ch.h"

namespace game {
namespace {

using State = Character::State;
using Text = UISerif::TextType;

class PolishStationTest : public testing::CharacterTest {
 protected:
  static constexpr int kAt = 2 + 1 * kColumns;

  PolishStationTest() {
    Grid({"......", "......", "......"});
    engine::Object* o = game_.runtime().Instantiate(*game_.runtime().assets().templ("hero"), &manager_->object());
    hero_ = o->GetComponent<CharacterMain>();
    data_->ch_main->node_id = kAt;
    hero_->Init(manager_, data_->ch_main.get(), Area::BaseCamp_0, Region::Field);
    hero_->Post();
    game_.Step();
    data_->property->SetCoin(500);
  }

  /// The grandfather beside the hero, and the hero arriving at him.
  void Arrive() {
    engine::Object* o = engine::Object::Create("mob_20", &manager_->object());
    o->set_local_position({Node(kAt)->pos + engine::Vec2{8, 0}, 0});
    auto* p = o->AddComponent<PropsCh>();
    p->type = PropsType::Mob;
    p->category = PropsCategory::Ch;
    p->id = UIPolish::kGrandfatherId;
    p->area = Area::BaseCamp_0;
    p->region = Region::Field;
    p->SetStateRef();
    p->state->state = PropsState::Exist;
    hero_->target_props = p;
    hero_->DoAction(State::Polishing, ItemType::None);
    game_.Run(0.2f);
  }
  Text Said() const {
    const UISerif* serif = UISerif::Instance();
    return serif ? serif->text_type : Text::None;
  }
  bool BackInPlay() const { return hero_->state == State::Idle && !hero_->target_props; }

  CharacterMain* hero_ = nullptr;
};

TEST_F(PolishStationTest, WithoutARustyRingTheGrandfatherOnlySaysWhereToFindOne) {
  Arrive();
  EXPECT_FALSE(UIPolish::Instance());
  EXPECT_EQ(Said(), Text::MobGrandfatherfirst);
  EXPECT_TRUE(BackInPlay());
}

TEST_F(PolishStationTest, CancelGivesPlayBackAndOKDoesSoOnceTheRingIsStocked) {
  data_->item->AddItem(ItemType::DirtyRing, 2);
  Arrive();
  ASSERT_TRUE(UIPolish::Instance());
  EXPECT_EQ(Said(), Text::MobGrandfatherRing);
  UIPolish::Instance()->OnCancel();
  game_.Run(0.3f);
  EXPECT_TRUE(BackInPlay());
  EXPECT_EQ(Said(), Text::None);

  Arrive();
  UIPolish::Instance()->OnOK();
  game_.Run(1);
  EXPECT_FALSE(BackInPlay()) << "the grandfather is still at work";
  game_.Run(3);
  EXPECT_EQ(data_->polish->eq_id, 0);
  EXPECT_EQ(data_->item->GetItemCount(ItemType::Ring), 1);
  EXPECT_EQ(data_->property->coin.Get(), 400);
  EXPECT_EQ(Said(), Text::MobGrandfatherPolishedFirst);
  game_.Run(2);
  EXPECT_TRUE(BackInPlay());
}

}  // namespace
}  // namespace game
