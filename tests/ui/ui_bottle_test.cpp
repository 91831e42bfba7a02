/*
 * Follows the bottle through one round: parked and waiting, drifting in, tapped, its card shown,
 * and parked again. The flag is_wait decides whether the bottle takes taps on arrival, and its
 * position decides whether it can be shown at all. Opening the card stops the map and hides the
 * menu button; closing it undoes both and sets the bottle waiting again.
 */
#include "ui/ui_bottle.h"

#include <gtest/gtest.h>

#include "actors/touch_event.h"
#include "content/custom_text.h"
#include "content/text_data.h"
#include "engine/runtime.h"
#include "engine/text/text_mesh.h"
#include "ui/ui_menu.h"
#include "ui/ui_progress.h"
#include "ui_fixture.h"
#include "world/map.h"

namespace game {
namespace {

class UIBottleTest : public testing::UITest {
 protected:
  // The order matters: the scene supplies the UI object that the bottle's template is placed
  // under, and Init has to run before Instance is asked for the bottle.
  UIBottleTest() {
    MakeScene();
    engine::Object* hud = runtime_->Instantiate(*assets_.templ("ui_bottle"), &UI::Instance()->object());
    UIBottle::Init(hud);
    bottle_ = UIBottle::Instance();
  }
  engine::Object& Bottle() const { return *bottle_->bottle_obj; }
  /// Lets the bottle drift in and take taps, as a rule that ends the wait would.
  void DriftIn() {
    // Cleared before the drift ends, since a bottle that still waits on arrival would not take
    // taps.
    bottle_->is_wait = false;
    bottle_->StartBottleAnim();
    // A little longer than the drift, so the bottle has arrived when the helper returns.
    Run(1.05f);
  }

  UIBottle* bottle_ = nullptr;
};

TEST_F(UIBottleTest, StartsParkedOutOfSightWaitingAndWithItsTimerBar) {
  ASSERT_TRUE(bottle_);
  EXPECT_TRUE(UIBottle::IsBottlePosDefault());
  EXPECT_FALSE(UIBottle::IsActive());
  EXPECT_TRUE(bottle_->is_wait);
  EXPECT_FALSE(bottle_->touch->GetEnabled());
  ASSERT_TRUE(bottle_->progress);
  EXPECT_EQ(bottle_->progress->object().parent(), &bottle_->object());
  EXPECT_FALSE(bottle_->progress->object().active_self()) << "the bar goes with the parked bottle";
  // Asking for the bottle to be shown or enabled is not enough: the parked position overrules the
  // first and is_wait the second.
  UIBottle::SetBottleActive(true);
  EXPECT_FALSE(UIBottle::IsActive()) << "a parked bottle stays hidden";
  UIBottle::SetBottleEnabled(true);
  EXPECT_FALSE(bottle_->touch->GetEnabled()) << "a waiting bottle takes no tap";
}

TEST_F(UIBottleTest, DriftsInAndTakesTapsOnArrivalUnlessItWaits) {
  for (bool wait : {true, false}) {
    // The first pass leaves the bottle at its arrival place, so it is put back for the second
    // drift.
    Utils::SetLocalPositionX(&Bottle(), UIBottle::BottleHidePos);
    bottle_->is_wait = wait;
    bottle_->StartBottleAnim();
    EXPECT_TRUE(UIBottle::IsActive());
    EXPECT_TRUE(bottle_->progress->object().active_self());
    Run(0.5f);
    // Halfway in, the bottle takes no tap in either case, even when it is not waiting.
    EXPECT_FALSE(bottle_->touch->GetEnabled());
    Run(0.55f);
    EXPECT_EQ(Bottle().local_position().x, UIBottle::BottleArrivePos);
    EXPECT_EQ(bottle_->touch->GetEnabled(), !wait);
  }
}

TEST_F(UIBottleTest, ATapOpensOneCardAndClosingItParksTheBottleAndGivesPlayBack) {
  DriftIn();
  bottle_->touch->ClickUp.Raise();
  ASSERT_TRUE(bottle_->bottleMessage);
  // Kept to compare identity: after the second tap the same object must still be the card, not a
  // new one that looks alike.
  engine::Object* card = bottle_->bottleMessage->root.get();
  bottle_->touch->ClickUp.Raise();
  EXPECT_EQ(bottle_->bottleMessage->root.get(), card) << "no second card";
  EXPECT_FALSE(Map::Instance()->running);
  Run(0.12f);
  EXPECT_FALSE(UIMenu::Instance()->touch[0]->object().active_self());
  // The card shows the drawn effect's picture and line only.
  const UIBottle::Type type = UIBottle::GetEffectType();
  ASSERT_NE(type, UIBottle::Type::None);
  // Exactly one of the two pictures may be on. Comparing both with the drawn type also catches a
  // card that shows both or neither.
  EXPECT_EQ(bottle_->bottleMessage->speed_up->active_self(), type == UIBottle::Type::Speed_up);
  EXPECT_EQ(bottle_->bottleMessage->invincible->active_self(), type == UIBottle::Type::Invincible);
  EXPECT_EQ(bottle_->bottleMessage->message->text->text(), TextData::GetBottleMessageText(type));

  bottle_->bottleMessage->b_cancel->ClickUp.Raise();
  // The second press finds the card already closing and must leave the results below unchanged.
  bottle_->bottleMessage->b_cancel->ClickUp.Raise();
  EXPECT_TRUE(Map::Instance()->running);
  EXPECT_TRUE(UIMenu::Instance()->touch[0]->object().active_self());
  EXPECT_TRUE(bottle_->is_wait);
  EXPECT_TRUE(UIBottle::IsBottlePosDefault());
  EXPECT_FALSE(UIBottle::IsActive());
  EXPECT_FALSE(bottle_->touch->GetEnabled());
  Run(0.15f);
  // The card outlives the press by its closing time and is then released, while play has already
  // resumed.
  EXPECT_FALSE(bottle_->bottleMessage);
}

TEST_F(UIBottleTest, BothEffectsComeUp) {
  int seen[2] = {0, 0};
  for (int i = 0; i < 40; ++i) {
    bottle_->SetType();
    // The array has two entries, so SetType must give one of the two effects with index 0 or 1;
    // any other value would write outside it.
    ++seen[engine::Index(bottle_->type)];
  }
  EXPECT_GT(seen[0], 0);
  EXPECT_GT(seen[1], 0);
}

}  // namespace
}  // namespace game
