#include <gtest/gtest.h>

#include "../actors/character_fixture.h"
#include "actors/character_main.h"
#include "engine/object.h"
#include "engine/render/sprite_renderer.h"
#include "savedata/property.h"
#include "ui/ui.h"
#include "ui/ui_timer.h"

namespace game {
namespace {

// The underground ending with a hero on a small grid of the test's own.
class UIEndingWalkTest : public testing::CharacterTest {
 protected:
  UIEndingWalkTest() {
    manager_->area = Area::UnderGround;
    data_->property->area = Area::UnderGround;
  }
  ~UIEndingWalkTest() override {
    UITimer::instance.reset();
    Data::DeterSaved(false);
  }

  CharacterMain* Hero(int node) {
    engine::Object* o = game_.runtime().Instantiate(*game_.runtime().assets().templ("hero"), &manager_->object());
    CharacterMain* hero = o->GetComponent<CharacterMain>();
    data_->ch_main->node_id = node;
    hero->Init(manager_, data_->ch_main.get(), Area::UnderGround, Region::Field);
    hero->Post();
    manager_->main = hero;
    return hero;
  }
};

TEST_F(UIEndingWalkTest, AHeroWithNoWayToTheExitIsShownAgainAndTheCollapseComesAllTheSame) {
  // A cave without the way out.
  Grid({"........", "........"});
  CharacterMain* hero = Hero(Id(2, 1));
  game_.Run(3);
  UITimer::instance = engine::Object::Create("battle_timer")->AddComponent<UITimer>();
  UITimer::SetState(UITimer::State::Playing);
  UI::Ending();
  game_.Run(10);
  EXPECT_FALSE(hero->body->enabled()) << "the hero is hidden while the film tells the story";
  game_.Run(9.5f);
  EXPECT_TRUE(hero->body->enabled());
  EXPECT_NE(UITimer::GetState(), UITimer::State::Collapse);
  // The earth shakes for two seconds, then he would make for the way out.
  game_.Run(3);
  EXPECT_EQ(UITimer::GetState(), UITimer::State::Collapse);
  EXPECT_EQ(data_->ch_main->node_id, Id(2, 1)) << "he stays where he stood";
}

}  // namespace
}  // namespace game
