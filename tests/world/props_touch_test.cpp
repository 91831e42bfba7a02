/*
 * Plays through a tap on a prop: the hero is sent walking, the cursor appears, and on arrival the
 * prop answers with the action to perform. The fixture lays out one registered tree with a work
 * node, a hero, an enemy and a settled heart gauge, so each test has to disturb only the one thing
 * it is about. The prop remembers both its cursor and the character working on it, and much of
 * what is checked is who may clear them.
 */
#include <gtest/gtest.h>

#include "actors/character.h"
#include "actors/character_main.h"
#include "props_fixture.h"
#include "ui/ui_heart.h"

namespace game {
namespace {

using State = PropsState;
using Type = PropsType;
using Category = PropsCategory;

// A tree with one work node, the hero two cells away and the heart gauge showing the saved hearts.
class PropsTouchTest : public testing::PropsScene {
 protected:
  // The metadata has to be there before the tree is made and prepared. Its event nodes are listed
  // by state, so the tree offers its work node while it is in Exist.
  PropsTouchTest() {
    PropsMeta::EventNodes events;
    events[engine::Index(State::Exist)] = {kWorkNode};
    AddMeta(PKey(Type::Tree_0, Category::Reuse, 0), {}, {}, {}, {}, events);
    tree_ = Make(Type::Tree_0, Category::Reuse, 0);
    pm_->Prepare();

    hero_ = MakeCharacter<CharacterMain>("main", CharacterCategory::Main);
    enemy_ = MakeCharacter<Character>("enemy_0", CharacterCategory::Enemy);

    engine::Object* gauge = engine::Object::Create("heart", &manager_->object());
    heart_ = gauge->AddComponent<UIHeart>();
    heart_->data = &game_.Saved();
    // Shown and saved hearts start equal, meaning no change is still being played; otherwise
    // Arrived would answer None.
    heart_->current = heart_->GetHeartCurrent();
    UIHeart::instance = heart_;
  }

  // A character needs both the grid and a node on it before a tap can find it a route.
  template <class C>
  C* MakeCharacter(const char* name, CharacterCategory category) {
    C* ch = engine::Object::Create(name, &manager_->object())->AddComponent<C>();
    ch->category = category;
    ch->state = CharacterState::Idle;
    ch->astar = grid_.get();
    ch->node = grid_->GetNode(0);
    return ch;
  }

  static constexpr int kWorkNode = 2;
  Props* tree_ = nullptr;
  CharacterMain* hero_ = nullptr;
  Character* enemy_ = nullptr;
  UIHeart* heart_ = nullptr;
};

TEST_F(PropsTouchTest, ATapSendsTheHeroAndASecondTapOnTheSameTargetCallsTheWalkOff) {
  tree_->OnTouch();
  EXPECT_TRUE(hero_->target_props.Is(tree_));
  EXPECT_EQ(hero_->state, CharacterState::Run);
  ASSERT_TRUE(tree_->selector);
  EXPECT_TRUE(pm_->selector->object().active_self());

  tree_->OnTouch();
  EXPECT_FALSE(tree_->selector);
  EXPECT_FALSE(pm_->selector->object().active_self());
  EXPECT_TRUE(hero_->routes.empty());
  EXPECT_EQ(hero_->state, CharacterState::Idle);
}

TEST_F(PropsTouchTest, TapsWhileTheHeroIsDownDoNothingAndARefusedWalkFallsThroughToTheGround) {
  for (CharacterState down : {CharacterState::Death, CharacterState::Hurt}) {
    hero_->state = down;
    tree_->OnTouch();
    EXPECT_FALSE(tree_->selector);
    EXPECT_EQ(hero_->state, down);
    EXPECT_FALSE(manager_->touch_m.request_error);
  }
  // Without a work node the walk is refused: the release becomes a tap on the ground.
  hero_->state = CharacterState::Idle;
  // Id 1 has no metadata and so no event node; the second Prepare registers the newcomer.
  Props* bare = Make(Type::Tree_0, Category::Reuse, 1);
  pm_->Prepare();
  bare->OnTouch();
  EXPECT_FALSE(bare->selector);
  EXPECT_TRUE(manager_->touch_m.request_error);
}

TEST_F(PropsTouchTest, ArrivalGivesTheActionOfTheStateOnceTheHeartGaugeHasCaughtUp) {
  // A heart change still being shown: nothing happens and nobody is recorded.
  heart_->current = heart_->GetHeartCurrent() + 1;
  EXPECT_EQ(tree_->Arrived(hero_), CharacterState::None);
  EXPECT_TRUE(tree_->CanGetItem());

  heart_->current = heart_->GetHeartCurrent();
  EXPECT_EQ(tree_->Arrived(hero_), CharacterState::Axe);
  EXPECT_TRUE(tree_->arrived_ch.Is(hero_));
  // A thief may not take what somebody is working on.
  EXPECT_FALSE(tree_->CanGetItem());
  // Only the recorded worker can free the prop: the enemy's release leaves the hero in place.
  tree_->ReleaseArrivedCh(enemy_);
  EXPECT_TRUE(tree_->arrived_ch.Is(hero_));
  tree_->ReleaseArrivedCh(hero_);
  EXPECT_TRUE(tree_->CanGetItem());
}

TEST_F(PropsTouchTest, OnlyTheHeroWithdrawsTheCursorAndTheWorkerFacesTheObject) {
  tree_->SetSelector();
  tree_->Release(enemy_);
  EXPECT_TRUE(tree_->selector);
  tree_->Release(hero_);
  EXPECT_FALSE(tree_->selector);
  EXPECT_FALSE(pm_->selector->object().active_self());

  // The prop stands at x 30. From 10 the hero must turn right and from 50 left, each time starting
  // the wrong way round; at 30 there is no side to choose and he keeps his direction.
  struct Case {
    float x;
    Dir current, facing;
  };
  tree_->object().set_local_position({30, 12, 0});
  for (const Case& c :
       {Case{10, Dir::Left, Dir::Right}, Case{50, Dir::Right, Dir::Left}, Case{30, Dir::Left, Dir::Left}}) {
    hero_->object().set_local_position({c.x, 0, 0});
    hero_->dir = c.current;
    EXPECT_EQ(tree_->GetDir(hero_), c.facing) << c.x;
  }
}

}  // namespace
}  // namespace game
