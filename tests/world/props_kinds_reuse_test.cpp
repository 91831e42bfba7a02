/*
 * Checks objects that are used, stay in place and grow back: the time they need, the pay, the
 * saved timer and the pose shown meanwhile. A use through FinishedAction or StealAction stamps the
 * timer with the clock, and the object is ready again once GetLimit() seconds have passed, when
 * the stored timer goes back to Data::Ignore. Two clocks are at work: game_.clock() measures
 * regrowth, while Play runs the frames in which the object looks at it. The drink server adds a
 * waiting state, decided by the number of drinks held.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/character_main.h"
#include "actors/scattered_item.h"
#include "engine/animator.h"
#include "engine/object.h"
#include "props_fixture.h"
#include "savedata/enemy_managed.h"
#include "savedata/item_data.h"
#include "savedata/prefix.h"
#include "world/props_reuse.h"

namespace game {
namespace {

class PropsReuseTest : public testing::PropsScene {
 protected:
  /// A renewable object under the root with a picture child, a touch child and its kind's poses.
  PropsReuse* MakeReuse(Type type, int id, ItemType item, int count, int level = 1) {
    engine::Object* o = engine::Object::Create(PropsManager::SnakeName(type) + "_" + std::to_string(id), root_);
    engine::Object::Create("sr_0", o)->AddComponent<engine::SpriteRenderer>();
    engine::Object* t = engine::Object::Create("touch", o);
    t->AddComponent<engine::BoxCollider>();
    t->AddComponent<TouchEvent>();
    auto* anim = o->AddComponent<engine::Animator>();
    const std::string prefix = Props::GetPrefix(Props::PrefixOf(type));
    // A clip the assets do not have is skipped, so a kind need not come with all three poses.
    for (const char* suffix : {"_enable", "_disable", "_wait"}) {
      if (const engine::Clip* clip = game_.runtime().assets().clip(prefix + suffix)) anim->AddState(clip);
    }
    auto* p = o->AddComponent<PropsReuse>();
    p->type = type;
    p->category = Category::Reuse;
    p->level = level;
    p->reward_item.type = item;
    p->reward_item.count = count;
    p->astar = grid_.get();
    return p;
  }
  // Gives an empty string when the object has no animator, so a missing one fails the comparison
  // instead of crashing.
  static std::string Pose(const Props* p) { return p->animator ? p->animator->current_state() : ""; }
  // Reads the saved value and not the object's own timer, with -9 as the fallback when nothing is
  // stored.
  int64_t StoredTimer(Type type, int id) const {
    return Data::GetLong(Prefix::PROPS_TIME, -9,
                         {engine::ToInt(Area::Island), engine::ToInt(Region::Field), engine::ToInt(type),
                          engine::ToInt(Category::Reuse), id});
  }
  /// Plays on with the manager running, so that the renewable objects test their regrowth.
  void Play(float seconds) {
    manager_->initialization = true;
    manager_->running = true;
    game_.Run(seconds);
  }
};

TEST_F(PropsReuseTest, RegrowthTakesFiveSecondsMorePerLevelCappedAtTenMinutesExceptForTheDrink) {
  struct Case {
    Type type;
    int level;
    int seconds;
  };
  // The first level gives the kind's base time and each further one adds 5 seconds: a tree at
  // level 3 takes 30 + 2 * 5 = 40. Level 100 adds 495 to the scrap's base, which is cut to 600.
  // The drink goes past that cap: 43200 + 9 * 5 = 43245.
  for (const Case& c : {Case{Type::Tree_0, 1, 30}, Case{Type::Tree_0, 3, 40}, Case{Type::Bomb, 1, 10},
                        Case{Type::Dangeon_Scrap, 100, 600}, Case{Type::RecoveryDrink, 1, 43200},
                        Case{Type::RecoveryDrink, 10, 43245}}) {
    SCOPED_TRACE(::testing::Message() << engine::NameOf(c.type) << " level " << c.level);
    PropsReuse r;
    r.type = c.type;
    r.level = c.level;
    EXPECT_EQ(r.GetLimit(), c.seconds);
  }
}

TEST_F(PropsReuseTest, AUsePaysSavesTheClockAndTheObjectRegrowsOnlyOnceItsTimeHasPassed) {
  PropsReuse* tree = MakeReuse(Type::Tree_0, 0, ItemType::Wood, 2);
  pm_->Prepare();
  EXPECT_EQ(Pose(tree), "props_tree_0_enable");
  EXPECT_TRUE(tree->CanGetItem());
  const int wood = game_.Saved().item->GetItemCount(ItemType::Wood);

  tree->FinishedAction(CharacterState::Axe, nullptr);
  EXPECT_EQ(game_.Saved().item->GetItemCount(ItemType::Wood), wood + 2);
  EXPECT_NE(manager_->object().GetComponentInChildren<ScatteredItem>(), nullptr) << "the reward bursts out";
  EXPECT_EQ(Pose(tree), "props_tree_0_disable");
  EXPECT_EQ(tree->GetState(), State::Exist) << "a renewable object keeps its state through a use";
  EXPECT_EQ(StoredTimer(Type::Tree_0, 0), game_.clock().NowTicks());
  EXPECT_FALSE(tree->CanGetItem());

  // The tree needs 30 seconds. Play does not move this clock, or 29 + 1.5 would already be enough;
  // it just gives the object frames in which to test its time.
  game_.clock().Advance(29);
  Play(1.5f);
  EXPECT_EQ(Pose(tree), "props_tree_0_disable");
  // Reaches exactly 30 seconds, which already counts as passed.
  game_.clock().Advance(1);
  Play(1.5f);
  EXPECT_EQ(Pose(tree), "props_tree_0_enable");
  EXPECT_EQ(StoredTimer(Type::Tree_0, 0), Data::Ignore);
  EXPECT_TRUE(tree->CanGetItem());
}

TEST_F(PropsReuseTest, ATapOnAnObjectThatHasNotGrownBackOnlyStopsTheHero) {
  for (int id : {0, 1}) {
    PropsMeta::EventNodes events;
    // Gives each tree its own node to be worked from, 2 and 3, so the hero at node 0 has somewhere
    // to run.
    events[engine::Index(State::Exist)] = {2 + id};
    AddMeta(PKey(Type::Tree_0, Category::Reuse, id), {}, {}, {}, {}, events);
  }
  PropsReuse* cut = MakeReuse(Type::Tree_0, 0, ItemType::Wood, 1);
  PropsReuse* grown = MakeReuse(Type::Tree_0, 1, ItemType::Wood, 1);
  pm_->Prepare();
  CharacterMain* hero = engine::Object::Create("main", &manager_->object())->AddComponent<CharacterMain>();
  hero->category = CharacterCategory::Main;
  hero->state = CharacterState::Idle;
  hero->astar = grid_.get();
  hero->node = grid_->GetNode(0);
  // Uses the first tree up, so that it is the one not grown back when it is tapped.
  cut->FinishedAction(CharacterState::Axe, nullptr);

  grown->OnTouch();
  // The hero has to be running first, or finding him idle after the second tap would prove
  // nothing.
  ASSERT_EQ(hero->state, CharacterState::Run);
  cut->OnTouch();
  EXPECT_EQ(hero->state, CharacterState::Idle);
  EXPECT_TRUE(hero->routes.empty());
  EXPECT_FALSE(cut->selector);
}

TEST_F(PropsReuseTest, AThiefLeavesTheObjectUsedAndThePlayerUnpaid) {
  PropsReuse* iron = MakeReuse(Type::Iron, 0, ItemType::Iron, 1);
  pm_->Prepare();
  const int held = game_.Saved().item->GetItemCount(ItemType::Iron);
  // The reward is handed back to the caller instead of being added to the player's items, while
  // the timer starts as in a normal use.
  const Data::Item taken = iron->StealAction(CharacterState::Mining, nullptr);
  EXPECT_EQ(taken.type, ItemType::Iron);
  EXPECT_EQ(taken.count, 1);
  EXPECT_EQ(game_.Saved().item->GetItemCount(ItemType::Iron), held);
  EXPECT_FALSE(iron->IsPassedTime());
  // Ends the wait without moving the clock and clears the stored timer as well.
  iron->SetPassTime();
  EXPECT_TRUE(iron->IsPassedTime());
  EXPECT_EQ(StoredTimer(Type::Iron, 0), Data::Ignore);
}

TEST_F(PropsReuseTest, TheDungeonsEnemyLevelRaisesEveryRefreshUpToFour) {
  game_.Saved().enemy_managed[engine::Index(Area::Dangeon_0)]->level = 2;
  PropsReuse* silver = MakeReuse(Type::Silver, 0, ItemType::Silver, 1);
  pm_->Prepare();
  // The enemy level is added to the present count at every refresh, set-up included: 1 + 2 = 3,
  // then 3 + 2 = 5 cut to 4, and after that it stays at 4.
  EXPECT_EQ(silver->reward_item.count, 3);
  silver->StateTransition(State::Exist, false);
  EXPECT_EQ(silver->reward_item.count, 4);
  silver->StateTransition(State::Exist, false);
  EXPECT_EQ(silver->reward_item.count, 4);
}

// The server of the base camp, set up by hand in its own area.
TEST_F(PropsReuseTest, TheDrinkServerWaitsWhileThePlayerHoldsMoreThanEightDrinks) {
  struct Case {
    int held;
    int64_t timer;  // 0: the clock of the use
    const char* pose;
  };
  // The two cases sit on either side of the limit: nine drinks held makes the server wait, while
  // eight lets its clock start.
  for (const Case& c : {Case{9, PropsReuse::WAIT_DRINK_TIME, "props_recovery_drink_wait"},
                        Case{8, 0, "props_recovery_drink_disable"}}) {
    SCOPED_TRACE(c.held);
    PropsReuse* drink = MakeReuse(Type::RecoveryDrink, 0, ItemType::RecoveryDrink, 1);
    drink->id = 0;
    drink->Init(Area::BaseCamp_0, Region::Field, nullptr);
    ASSERT_TRUE(drink->timer);
    Data::ItemData& items = *game_.Saved().item;
    items.DelItem(ItemType::RecoveryDrink, items.GetItemCount(ItemType::RecoveryDrink));
    // The use itself pays one drink, so one fewer is put in: for 9 held, 8 are added and the use
    // brings the ninth.
    items.AddItem(ItemType::RecoveryDrink, c.held - 1);
    drink->FinishedAction(CharacterState::Doing, nullptr);
    EXPECT_EQ(items.GetItemCount(ItemType::RecoveryDrink), c.held);
    EXPECT_EQ(drink->timer->time, c.timer == 0 ? game_.clock().NowTicks() : c.timer);
    EXPECT_EQ(Pose(drink), c.pose);
    drink->object().Destroy();
  }
}

TEST_F(PropsReuseTest, AWaitingDrinkServerStartsItsClockAtSetUpOnceFewEnoughDrinksAreHeld) {
  Data::PropsData& camp = *Data::PropsData::Get(Area::BaseCamp_0, Region::Field);
  const auto cell = camp.GetTimer(Type::RecoveryDrink, Category::Reuse, 0);
  ASSERT_TRUE(cell);
  // Marks the timer as waiting before the object exists, as if an earlier session had ended with
  // too many drinks. Init then finds few enough held and stamps the clock without any use.
  camp.WaitTimer(*cell, Type::RecoveryDrink, Category::Reuse, 0);
  PropsReuse* drink = MakeReuse(Type::RecoveryDrink, 0, ItemType::RecoveryDrink, 1);
  drink->id = 0;
  drink->Init(Area::BaseCamp_0, Region::Field, nullptr);
  ASSERT_TRUE(drink->timer);
  EXPECT_EQ(drink->timer->time, game_.clock().NowTicks());
  EXPECT_EQ(Pose(drink), "props_recovery_drink_disable");
}

TEST_F(PropsReuseTest, TheBlastSquareIsCountedOnTheWideDungeonGrid) {
  EXPECT_EQ(PropsReuse::GetAroundNodeId(500, 0), std::vector<int>{500});
  // Rows are 168 nodes apart here, against 32 on the field grid: the square starts at 500 - 169 =
  // 331 and ends at 500 + 169 = 669.
  EXPECT_EQ(PropsReuse::GetAroundNodeId(500, 1), (std::vector<int>{331, 332, 333, 499, 500, 501, 667, 668, 669}));
  EXPECT_EQ(PropsReuse::GetAroundNodeId(2000, 5).size(), 121u);
  // A negative radius gives an empty list, whereas radius 0 still gives the node itself.
  EXPECT_TRUE(PropsReuse::GetAroundNodeId(500, -1).empty());
}

}  // namespace
}  // namespace game
