// The escape: the question at the finished boat and what its two answers leave behind, and the bombs' blasts
// on the hull: only while the dock is defended, a point each, the fourth one sinking the boat.

#include <gtest/gtest.h>

#include "savedata/event_data.h"
#include "story/events_trigger.h"
#include "story/ui_escape.h"
#include "submarine_fixture.h"
#include "ui/ui_game_over.h"
#include "ui/ui_timer.h"
#include "world/props_obstacle.h"

namespace game {
namespace {

class SubmarineEscapeTest : public testing::SubmarineTest {
 protected:
  ~SubmarineEscapeTest() override { Data::deter_saved = false; }

  bool Recorded() const { return data_->events->IsOccured(EventsTrigger::CompleteSubmarineTap); }

  /// A bomb of the camp, standing by itself: its blast is all the test asks of it.
  PropsObstacle* Bomb(int id) {
    engine::Object* o = engine::Object::Create("bomb_" + std::to_string(id), &manager_->object());
    auto* bomb = o->AddComponent<PropsObstacle>();
    bomb->type = T::Bomb;
    bomb->category = C::Obstacle;
    bomb->id = id;
    bomb->region = Manager::Region::Field;
    return bomb;
  }
};

TEST_F(SubmarineEscapeTest, CancelLeavesEverythingAndOkCommitsTheEscapeBeforeSavingStops) {
  MakeCamp(Submarine::PARTS_MAX, PropsState::Exist);
  const Submarine::State before = submarine_->IsState();
  int oks = 0, cancels = 0;
  ASSERT_NE(UIEscape::Show([&] { ++oks; }, [&] { ++cancels; }), nullptr);
  Run(0.3f);
  UIEscape::instance->OnCancel();
  Run(0.3f);
  EXPECT_EQ(cancels, 1);
  EXPECT_EQ(oks, 0);
  EXPECT_EQ(submarine_->IsState(), before);
  EXPECT_FALSE(Recorded());
  EXPECT_FALSE(Data::deter_saved);
  EXPECT_FALSE(UIEscape::instance);

  ASSERT_NE(UIEscape::Show([&] { ++oks; }, [&] { ++cancels; }), nullptr);
  Run(0.3f);
  UIEscape::instance->OnOK();
  EXPECT_EQ(oks, 1);
  EXPECT_EQ(cancels, 1);
  EXPECT_EQ(submarine_->IsState(), Submarine::State::Battle);
  EXPECT_TRUE(Recorded());
  EXPECT_TRUE(Data::deter_saved);
  // The boat takes no second tap while the scene before the defence plays (the fixture's boat has no tap box, so
  // the look-up of its box finds nothing either way); the black-out and the boarding follow a second later.
  Run(0.3f);
  EXPECT_FALSE(UIEscape::instance);
}

TEST_F(SubmarineEscapeTest, BlastsCostTheHullAPointOnlyInBattleAndTheFourthSinksTheBoat) {
  MakeCamp(Submarine::PARTS_MAX, PropsState::Exist);
  PropsObstacle* bomb = Bomb(2);
  for (Submarine::State quiet : {Submarine::State::Dev, Submarine::State::Wait, Submarine::State::Escape}) {
    submarine_->SetState(quiet);
    bomb->HitCountDownAnimation();
    EXPECT_EQ(submarine_->GetHp(), Submarine::HP_MAX) << engine::NameOf(quiet);
  }
  submarine_->SetState(Submarine::State::Battle);
  for (int left = Submarine::HP_MAX - 1; left >= 1; --left) {
    bomb->HitCountDownAnimation();
    Run(0.5f);
    EXPECT_EQ(submarine_->GetHp(), left);
    EXPECT_EQ(submarine_->IsState(), Submarine::State::Battle);
  }
  bomb->HitCountDownAnimation();
  EXPECT_EQ(submarine_->GetHp(), 0);
  EXPECT_EQ(submarine_->IsState(), Submarine::State::Destroy);
  // Sunk: later blasts do nothing, and the smoke and the red film end in the game-over dialog.
  bomb->HitCountDownAnimation();
  EXPECT_EQ(submarine_->GetHp(), 0);
  EXPECT_FALSE(UIGameOver::Instance());
  Run(12);
  EXPECT_TRUE(UIGameOver::Instance());
}

}  // namespace
}  // namespace game
