/*
 * Checks what follows when an obstacle is broken: the reward is paid, the gone state is saved,
 * walk nodes are freed, and waiting objects, achievements, fairies and story events react. Objects
 * are built under the scene's root first, then pm_->Prepare() sets them up, and FinishedAction
 * drives the break directly, with no tap or walk. Results are read back from the save, the log and
 * the children of the manager's object. Checks of coin flights, reward limits and the blast square
 * call their methods without Prepare.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "actors/character_main.h"
#include "actors/effect.h"
#include "actors/effect_flying.h"
#include "engine/object.h"
#include "platform/game_center_manager.h"
#include "props_fixture.h"
#include "savedata/event_data.h"
#include "savedata/item_data.h"
#include "savedata/property.h"
#include "ui/ui.h"
#include "world/props_ch.h"
#include "world/props_obstacle.h"
#include "world/props_reuse.h"

namespace game {
namespace {

class PropsObstacleTest : public testing::PropsScene {
 protected:
  // Builds the same children as the fixture's Make but adds the derived component T, so that the
  // kind's own overrides run. The id goes only into the object's name; a test that skips Prepare
  // has to set p->id itself.
  template <class T>
  T* MakeKind(Type type, Category category, int id, ItemType item, int count) {
    engine::Object* o = engine::Object::Create(PropsManager::SnakeName(type) + "_" + std::to_string(id), root_);
    engine::Object::Create("sr_0", o)->AddComponent<engine::SpriteRenderer>();
    engine::Object* t = engine::Object::Create("touch", o);
    t->AddComponent<engine::BoxCollider>();
    t->AddComponent<TouchEvent>();
    T* p = o->AddComponent<T>();
    p->type = type;
    p->category = category;
    p->reward_item.type = item;
    p->reward_item.count = count;
    p->astar = grid_.get();
    return p;
  }
  PropsObstacle* MakeObstacle(Type type, int id, ItemType item = ItemType::None, int count = 0) {
    return MakeKind<PropsObstacle>(type, Category::Obstacle, id, item, count);
  }
  testing::LogLines log_;
};

// The path's rule is passed as the not-exist rule, so it is the tree reaching NotExist that moves
// the path to Exist.
TEST_F(PropsObstacleTest, ABreakPaysOnceSavesItGoneFreesItsNodesAndMovesWhatWaitedForIt) {
  const PKey tree(Type::Tree_0, Category::Obstacle, 3);
  const PKey path(Type::Path_1, Category::Path, 0);
  AddMeta(tree, {10, 11});
  AddMeta(path, {}, {}, {}, PropsDependent(State::Exist, {tree}));
  PropsObstacle* obstacle = MakeObstacle(Type::Tree_0, 3, ItemType::Wood, 2);
  Make(Type::Path_1, Category::Path, 0);
  pm_->Prepare();
  // Shows that Prepare really blocked the node; without this, the zeros after the break would
  // prove nothing.
  ASSERT_EQ(Restrict(10), 1);
  const int wood = game_.Saved().item->GetItemCount(ItemType::Wood);

  obstacle->FinishedAction(CharacterState::Axe, nullptr);
  EXPECT_EQ(game_.Saved().item->GetItemCount(ItemType::Wood), wood + 2);
  EXPECT_EQ(StoredState(Type::Tree_0, Category::Obstacle, 3), engine::ToInt(State::NotExist));
  EXPECT_FALSE(obstacle->object().active_self());
  EXPECT_EQ(Restrict(10), 0);
  EXPECT_EQ(Restrict(11), 0);
  // No step is run after the break, so the waiting path has to move within the FinishedAction call
  // itself.
  EXPECT_EQ(PropsManager::GetProps(Region::Field, path, false)->GetState(), State::Exist);
}

TEST_F(PropsObstacleTest, ACoinRewardIsPaidAsCoinsAndFliesAsAHandfulOfIcons) {
  PropsObstacle* box = MakeObstacle(Type::TreasureBox, 0, ItemType::Coin, 120);
  pm_->Prepare();
  const int coins = game_.Saved().property->coin.Get();
  box->FinishedAction(CharacterState::Mining, nullptr);
  EXPECT_EQ(game_.Saved().property->coin.Get(), coins + 120);
  EXPECT_EQ(game_.Saved().property->vase_tap, 1) << "a broken vase ends the vase hint";

  struct Case {
    int coin, icons;
  };
  // The cases fit one icon per ten coins, held between 5 and 20: 120 gives 12, 49 would give 4 but
  // is raised to 5, and 500 would give 50 but is cut to 20.
  for (const Case& c : {Case{30, 5}, Case{49, 5}, Case{50, 5}, Case{120, 12}, Case{500, 20}}) {
    EXPECT_EQ(PropsObstacle::FlyingCoinCount(c.coin), c.icons) << c.coin;
  }
}

TEST_F(PropsObstacleTest, PaidCoinsFlyFromTheHeroToTheScreenASecondLater) {
  engine::Object* hero = engine::Object::Create("main", &manager_->object());
  hero->AddComponent<CharacterMain>()->category = CharacterCategory::Main;
  engine::Object* root = engine::Object::Create(std::string(UI::kObjectName));
  // The icons are looked for among this root's children, so UI::instance has to point here and not
  // at the UI the fixture made.
  UI::instance = root->AddComponent<UI>();
  // Icons land and go, so each one is counted once as it is seen.
  std::set<uint64_t> seen;
  // Counts 80 steps as one second and looks after every step, because an icon that came and went
  // between two looks would be missed.
  const auto watch = [&](float seconds) {
    for (int step = 0; step < static_cast<int>(seconds * 80); ++step) {
      game_.Step();
      for (int i = 0; i < root->child_count(); ++i) {
        if (root->child(i)->GetComponent<EffectFlying>()) seen.insert(root->child(i)->id());
      }
    }
  };
  MakeObstacle(Type::TreasureBox, 0, ItemType::Coin, 120)->Getcoin(120);
  // Stops just short of the one-second delay. The next watch carries on to about 1.95 seconds, by
  // when all 12 icons for 120 coins must have been seen.
  watch(0.95f);
  EXPECT_TRUE(seen.empty());
  watch(1);
  EXPECT_EQ(seen.size(), 12u);
}

TEST_F(PropsObstacleTest, TheFirstFourCagesSendTheUndergroundSeriesUpToTheirOwnNumber) {
  ASSERT_NE(GameCenterManager::Init(), nullptr);
  struct Case {
    int id, sent;
  };
  // A cage with an id below four sends id + 1 reports: cage 0 sends one, cage 2 sends three. Cage
  // 4 lies past the series and sends none.
  const std::vector<Case> cases{{0, 1}, {2, 3}, {4, 0}};
  std::vector<PropsObstacle*> cages;
  for (const Case& c : cases) cages.push_back(MakeObstacle(Type::Prison_0, c.id));
  pm_->Prepare();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.id);
    PropsObstacle* cage = cages[i];
    // The log keeps the lines of earlier cases, so each cage is measured by the difference.
    const int before = log_.Count("Achivement!!!! :Arrival_Underground_");
    cage->FinishedAction(CharacterState::Mining, nullptr);
    EXPECT_EQ(log_.Count("Achivement!!!! :Arrival_Underground_") - before, c.sent);
  }
}

TEST_F(PropsObstacleTest, ABrokenCageCheersItsOwnFairiesAndNoOthers) {
  // The fairies of the first two cages stand under the story characters' root, each at its own place.
  engine::Object* fairies = engine::Object::Create("props_ch", &manager_->object());
  for (int n : {8, 9, 10, 11}) {
    engine::Object* o = engine::Object::Create("mob_" + std::to_string(n), fairies);
    // The x position encodes the number, so a mark tells whose it is: mob_8 stands at 80 and
    // mob_11 at 110.
    o->set_local_position({10.0f * static_cast<float>(n), 20, 0});
    o->AddComponent<PropsCh>();
  }
  PropsObstacle* cage = MakeObstacle(Type::Prison_0, 1);
  pm_->Prepare();
  cage->FinishedAction(CharacterState::Mining, nullptr);

  std::vector<engine::Vec2> marks;
  for (int i = 0; i < manager_->object().child_count(); ++i) {
    const engine::Object* c = manager_->object().child(i);
    const Effect* e = c->GetComponent<Effect>();
    if (e && !c->destroyed() && e->type == EffectType::Happy && c->name() == "happy")
      marks.push_back(c->local_position().xy());
  }
  const engine::Vec2 lift{PropsCh::HappyOffsetX, PropsCh::HappyOffsetY};
  // Cage 1 cheers mob_10 and mob_11, at x 100 and 110. The vectors are compared in order, so the
  // marks must also be made in the order of the fairies' numbers.
  EXPECT_EQ(marks, (std::vector<engine::Vec2>{engine::Vec2{100, 20} + lift, engine::Vec2{110, 20} + lift}));
}

TEST_F(PropsObstacleTest, OnlyTheFirstDefensiveWallLetsTheUndergroundsFoesOut) {
  PropsObstacle* inner = MakeObstacle(Type::DefensiveWall_0, 1, ItemType::Rock, 3);
  PropsObstacle* first = MakeObstacle(Type::DefensiveWall_0, 0, ItemType::Rock, 3);
  pm_->Prepare();
  const auto rescued = [&] { return game_.Saved().events->IsOccured(EventsTrigger::FirstFairyRescue); };
  // The inner wall has to go first: once the first wall has set the event, a wrong trigger by the
  // inner one could no longer be seen.
  inner->FinishedAction(CharacterState::Mining, nullptr);
  EXPECT_FALSE(rescued());
  first->FinishedAction(CharacterState::Mining, nullptr);
  EXPECT_TRUE(rescued());
  // It is kept with the save, so it outlives the scene.
  EXPECT_EQ(Data::GetInt(Prefix::EVENT, 0, {engine::ToInt(EventsTrigger::FirstFairyRescue)}), 1);
}

TEST_F(PropsObstacleTest, EveryChangeOfTheMineBringsTheTreasureBoxOutTwoSecondsLater) {
  UI::instance = engine::Object::Create(std::string(UI::kObjectName))->AddComponent<UI>();
  Make(Type::Mine, Category::Art, 0);
  Props* box = Make(Type::TreasureBox, Category::Spot, 0);
  pm_->Prepare();
  const PKey mine(Type::Mine, Category::Art, 0);
  for (const State next : {State::Prepare, State::Exist}) {
    SCOPED_TRACE(engine::NameOf(next));
    // The first round leaves the box in Exist, so without this reset the check at 1.9 seconds
    // would fail in the second round.
    PropsManager::RequestStateTransition(Region::Field, PKey(Type::TreasureBox, Category::Spot, 0), State::NotExist,
                                         false);
    PropsManager::RequestStateTransition(Region::Field, mine, next, false);
    game_.Run(1.9f);
    EXPECT_EQ(box->GetState(), State::NotExist);
    // Brings the total to 2.1 seconds, just past the delay.
    game_.Run(0.2f);
    EXPECT_EQ(box->GetState(), State::Exist);
  }
}

TEST_F(PropsObstacleTest, AnItemRewardOfFourOrMoreStopsTheGameAtSetUpButCoinsHaveNoLimit) {
  struct Case {
    bool reuse;
    ItemType item;
    int count;
    bool error;
  };
  for (const Case& c : {Case{false, ItemType::Rock, 3, false}, Case{false, ItemType::Rock, 4, true},
                        Case{false, ItemType::Coin, 500, false}, Case{true, ItemType::Wood, 4, true},
                        Case{true, ItemType::Wood, 3, false}}) {
    SCOPED_TRACE(::testing::Message() << (c.reuse ? "reuse " : "obstacle ") << c.count);
    // The cast gives both branches of the conditional one type, since PropsReuse* and
    // PropsObstacle* do not convert to each other.
    Props* p = c.reuse ? static_cast<Props*>(MakeKind<PropsReuse>(Type::Tree_0, Category::Reuse, 7, c.item, c.count))
                       : MakeObstacle(Type::Rock_1, 7, c.item, c.count);
    // Prepare is not run here, and the id is part of the logged message.
    p->id = 7;
    const int before = log_.Count("reward count over.");
    p->ChkError();
    EXPECT_EQ(log_.Count("reward count over.") - before, c.error ? 1 : 0);
    p->object().Destroy();
  }
  // The message carries count, type, category and id, so only the rock with a reward of four
  // matches, not the tree.
  EXPECT_EQ(log_.Count("reward count over. (4) Rock_1 Obstacle 7"), 1);
}

TEST_F(PropsObstacleTest, TheBlastSquareIsCountedOnTheFieldGrid) {
  // Rows are 32 nodes apart: with radius 1 the square runs from 100 - 33 = 67 to 100 + 33 = 133,
  // in ascending order.
  EXPECT_EQ(PropsObstacle::GetAroundNodeId(100, 1), (std::vector<int>{67, 68, 69, 99, 100, 101, 131, 132, 133}));
  EXPECT_EQ(PropsObstacle::GetAroundNodeId(400, 5).front(), 400 - 33 * 5);
  // Radius 5 gives a side of 11 nodes, so 11 * 11 = 121.
  EXPECT_EQ(PropsObstacle::GetAroundNodeId(400, 5).size(), 121u);
}

}  // namespace
}  // namespace game
