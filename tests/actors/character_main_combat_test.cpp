/*
 * Exercises the hero's fights and the spending of his hearts: damage dealt, blows taken, death,
 * the recovery drink offered instead, the tent, and work he cannot pay for. Tests prepare saved
 * values with Sword, Hearts and the item and coin records, then call SetHurt, DoAction or
 * RequestMove and run the game. An enemy made with Out joins the pool in which the hero looks for
 * opponents; the damage test needs no fight and uses Spawn alone. The coin checks share one rule:
 * half is lost once, and a half held back during the offer returns before a death takes its own.
 */
#include <gtest/gtest.h>

#include "actors/effect.h"
#include "actors/enemy_manager.h"
#include "content/layer.h"
#include "core/utils.h"
#include "enemy_fixture.h"
#include "savedata/item_data.h"
#include "savedata/polish_data.h"
#include "ui/ui.h"
#include "ui/ui_heart.h"
#include "ui/ui_heart_recovery.h"
#include "ui/ui_timer.h"
#include "world/props.h"

namespace game {
namespace {

using State = Character::State;
using Item = ItemType;

class HeroCombatTest : public testing::EnemyTest {
 protected:
  // The EnemyManager component is added before Init is called for the same object, and the pool
  // that Init returns is the one Out fills.
  HeroCombatTest() {
    Grid({"........", "........", "........", "........"});
    manager_->object().AddComponent<EnemyManager>();
    pool_ = EnemyManager::Init(Area::Island, Region::Field, &manager_->object());
  }

  /// An enemy out on the map, where the hero looks for opponents.
  Enemy* Out(int enemy_id, int node, EnemyPurpose purpose = EnemyPurpose::Chasing) {
    Enemy* enemy = Spawn(enemy_id, node, purpose);
    pool_->enemies.emplace_back(enemy);
    return enemy;
  }

  // A second call in the same test adds another sword and overwrites the level, which is how a
  // test changes the strength of the blow.
  void Sword(int level) {
    data_->item->AddItem(Item::Sword, 1);
    data_->item->SetLevel(Item::Sword, level);
  }
  /// The saved points, and the gauge showing them as it does once a change has played.
  void Hearts(int points) {
    data_->property->heart.min = points;
    if (UIHeart* gauge = UIHeart::Instance()) gauge->current = points;
  }

  /// A world object of `type` beside the hero's node `at`.
  Props* Near(int at, PropsType type, PropsCategory category) {
    // The number at the end of the name is the object's id, 0 here as set below.
    engine::Object* o = engine::Object::Create(ObjectName(type), &manager_->object());
    o->set_local_position({Node(at)->pos + engine::Vec2{8, 0}, 0});
    Props* p = o->AddComponent<Props>();
    p->type = type;
    p->category = category;
    p->id = 0;
    p->level = 1;
    p->area = Area::Island;
    p->region = Region::Field;
    p->SetStateRef();
    p->state->state = PropsState::Exist;
    return p;
  }
  static std::string ObjectName(PropsType type) { return Utils::CorrectStr(engine::NameOf(type)) + "_0"; }

  EnemyManager* pool_ = nullptr;
};

// The blow is sword level less enemy level plus one, and not below zero. Sword 3 against level 5
// gives -1 and so 0, sword 5 against level 5 gives 1, and against level 3 it gives 3. A critical
// triples the result, so 3 becomes 9 and 0 stays 0.
TEST_F(HeroCombatTest, TheBlowIsTheSwordsLeadOverTheEnemyTripledOnACritical) {
  CharacterMain* hero = Hero(Id(0, 0));
  // Kind 4 is level 5, kind 2 level 3.
  Enemy* strong = Spawn(4, Id(1, 0));
  Enemy* weak = Spawn(2, Id(2, 2));
  Sword(3);
  EXPECT_EQ(hero->GetDamage(strong), 0) << "a weaker sword does nothing";
  Sword(5);
  EXPECT_EQ(hero->GetDamage(strong), 1) << "an equal sword deals one";
  EXPECT_EQ(hero->GetDamage(weak), 3);

  // A ring that always strikes critically: three times the lead, never below nothing.
  data_->item->AddItem(Item::Ring, 1);
  data_->polish->rings[0] = Data::PolishData::Ring(1000, 0, 0, 0);
  // Puts on the ring at index 0, the one just written.
  data_->polish->eq_id = 0;
  EXPECT_EQ(hero->GetDamage(weak), 9);
  data_->item->SetLevel(Item::Sword, 3);
  EXPECT_EQ(hero->GetDamage(strong), 0);
}

TEST_F(HeroCombatTest, HeSwingsAtAnEnemyBesideHimOrShowsThatHeHasNoSword) {
  CharacterMain* hero = Hero(Id(0, 0));
  // The enemy stands diagonally next to him, so this also shows that a diagonal neighbour is
  // within reach.
  Enemy* enemy = Out(0, Id(1, 1), EnemyPurpose::GateKeep);
  enemy->AttackInterval = 1000;  // it never swings back here
  game_.Run(1.2f);
  EXPECT_NE(hero->state, State::Attack);
  EXPECT_TRUE(hero->ui_failure) << "without a sword each try shows the missing sword";

  Sword(5);
  bool swung = false;
  // Attack is a passing state, so it is remembered in a flag as the steps go by. The loop ends
  // with the enemy's death, or after 240 steps if he never kills it.
  for (int i = 0; i < 240 && enemy->state != State::Death; ++i) {
    game_.Step();
    swung = swung || hero->state == State::Attack;
  }
  EXPECT_TRUE(swung);
  EXPECT_EQ(enemy->state, State::Death) << "sword 5 takes the two hit points of a level-1 enemy at once";
}

// SetHurt returns true only for a blow that lands. The order matters: the first blow empties the
// gauge, the wait lets the guard run out, the miss leaves him idle, and only then does a blow on
// the empty gauge kill him.
TEST_F(HeroCombatTest, HeartsGoUntilNoneAreLeftAndTheNextBlowKills) {
  CharacterMain* hero = Hero(Id(0, 0));
  Hearts(2);
  EXPECT_TRUE(hero->SetHurt(4));
  EXPECT_EQ(hero->state, State::Hurt);
  EXPECT_FALSE(hero->SetHurt(2)) << "the guard refuses a second blow within half a second";
  game_.Run(1);
  EXPECT_EQ(data_->property->heart.min, 0) << "only the two points left are taken";
  EXPECT_NE(hero->state, State::Death) << "emptying the gauge never kills";

  EXPECT_FALSE(hero->SetHurt(0)) << "a miss";
  EXPECT_EQ(hero->state, State::Idle);
  const Effect* miss = nullptr;
  // The miss effect is looked for among the direct children of the manager's object, where the
  // hero himself also stands.
  for (int i = 0; i < manager_->object().child_count(); ++i) {
    const Effect* e = manager_->object().child(i)->GetComponent<Effect>();
    if (e && e->type == Effect::Type::Miss) miss = e;
  }
  ASSERT_NE(miss, nullptr);
  EXPECT_EQ(miss->object().layer(), Layer::UI) << "over the laboratory window too, where the world's layer is hidden";

  // An odd amount shows the rounding: half of 101 in whole numbers is 50, which leaves 51.
  data_->property->coin.Set(101);
  EXPECT_TRUE(hero->SetHurt(2));
  EXPECT_EQ(hero->state, State::Death);
  EXPECT_EQ(data_->property->coin.Get(), 51) << "the death takes half, the odd coin stays";
  EXPECT_EQ(data_->ch_main->node_id, Map::GetRecoverNode(Area::Island));
  EXPECT_EQ(data_->property->down_state, Data::On);
  EXPECT_FALSE(hero->SetDeath()) << "a dead hero dies only once";
}

// The coins go from 100 to 50 when the offer appears and back to 100 once he drinks. Of the two
// drinks one is used, and death_penalty returns to 0, so a restart no longer counts as a death.
TEST_F(HeroCombatTest, WithADrinkTheLastBlowOffersItAndDrinkingRefillsEverything) {
  CharacterMain* hero = Hero(Id(0, 0));
  manager_->main = hero;
  Hearts(0);
  data_->item->AddItem(Item::RecoveryDrink, 2);
  data_->property->coin.Set(100);
  EXPECT_TRUE(hero->SetHurt(2));
  EXPECT_EQ(hero->state, State::PreDeath);
  EXPECT_EQ(data_->property->coin.Get(), 50) << "half is held back while he chooses";
  EXPECT_EQ(data_->property->death_penalty, 1) << "a restart now counts as a death";
  UIHeartRecovery* prompt = UIHeartRecovery::Instance();
  ASSERT_NE(prompt, nullptr);
  game_.Run(0.3f);
  prompt->OnOK();
  // Four seconds cover the drinking and the refill, after which he must stand idle again.
  game_.Run(4);
  EXPECT_EQ(data_->property->coin.Get(), 100);
  EXPECT_EQ(data_->property->death_penalty, 0);
  EXPECT_EQ(data_->item->GetItemCount(Item::RecoveryDrink), 1);
  EXPECT_EQ(data_->property->heart.min, data_->property->heart.max);
  EXPECT_EQ(hero->state, State::Idle);
}

// The held half returns first, making 100 again, and the death then leaves 50. Halving the 50
// still held would leave 25.
TEST_F(HeroCombatTest, DecliningTheDrinkGivesTheCoinsBackBeforeTheDeathHalvesThem) {
  CharacterMain* hero = Hero(Id(0, 0));
  Hearts(0);
  data_->item->AddItem(Item::RecoveryDrink, 1);
  data_->property->coin.Set(100);
  hero->SetHurt(2);
  game_.Run(0.3f);
  ASSERT_NE(UIHeartRecovery::Instance(), nullptr);
  UIHeartRecovery::Instance()->OnCancel();
  EXPECT_EQ(hero->state, State::Death);
  EXPECT_EQ(data_->property->coin.Get(), 50) << "half, not a quarter";
  EXPECT_EQ(data_->property->death_penalty, 0);
  EXPECT_EQ(data_->item->GetItemCount(Item::RecoveryDrink), 1);
}

// Two ways of losing coins meet here, the offer's held half and the death by timeout. The expected
// 50 shows that the withdrawn offer gave its half back before the death took its own.
TEST_F(HeroCombatTest, TimeRunningOutWhileTheDrinkIsOfferedWithdrawsTheOfferAndTakesHalfTheCoinsOnce) {
  CharacterMain* hero = Hero(Id(0, 0));
  manager_->main = hero;
  data_->property->area = Area::UnderGround;
  const engine::TemplateData* templ = game_.runtime().assets().templ("battle_timer");
  UITimer::Init(game_.runtime().Instantiate(*templ, &UI::Instance()->object()));
  UITimer::Show();
  game_.Run(1);
  Hearts(0);
  data_->item->AddItem(Item::RecoveryDrink, 1);
  data_->property->coin.Set(100);
  hero->SetHurt(2);
  game_.Run(0.3f);
  ASSERT_NE(UIHeartRecovery::Instance(), nullptr);
  ASSERT_EQ(data_->property->coin.Get(), 50);
  // The countdown runs out before the player answers: a second, the shake, then his death.
  game_.clock().Advance(UITimer::TimeLimit);
  game_.Run(3.5f);
  EXPECT_EQ(hero->state, State::Death);
  EXPECT_EQ(data_->property->coin.Get(), 50) << "half, not a quarter";
  EXPECT_EQ(data_->property->death_penalty, 0);
  EXPECT_EQ(data_->item->GetItemCount(Item::RecoveryDrink), 1) << "the offer was not taken";
  EXPECT_EQ(UIHeartRecovery::Instance(), nullptr);
  EXPECT_EQ(UITimer::GetState(), UITimer::State::Playing);
  // The timer instance is static and would otherwise outlast this test.
  UITimer::instance.reset();
}

// With full hearts he enters the Recover state but gets no bar. With 3 points the bar appears, and
// it is the bar that turns blows away.
TEST_F(HeroCombatTest, TheTentRestsOnlyAMissingHeartAndNoBlowLandsWhileItsBarRuns) {
  CharacterMain* hero = Hero(Id(1, 1));
  Props* tent = Near(Id(1, 1), PropsType::Tent_0, PropsCategory::Spot);
  hero->target_props = tent;
  hero->DoAction(State::Recover, Item::None);
  EXPECT_FALSE(hero->progress) << "with full hearts there is nothing to rest";
  EXPECT_EQ(hero->state, State::Recover);

  Hearts(3);
  // The target is set again before the second request, so the rest does not depend on what the
  // first one left behind.
  hero->target_props = tent;
  hero->DoAction(State::Recover, Item::None);
  ASSERT_TRUE(hero->progress);
  EXPECT_EQ(data_->property->recovered, 1);
  // The state is forced to Idle so that the refused blow can be put down to the bar and not to the
  // Recover state.
  hero->state = State::Idle;
  EXPECT_FALSE(hero->SetHurt(2)) << "the bar guards him";
  EXPECT_EQ(data_->property->heart.min, 3);
}

// Axe level 3 is more than the level-1 tree asks, so the tool is no obstacle. One point is short
// of the two a heart costs, and the two attempts differ only in the drink he holds.
TEST_F(HeroCombatTest, AHeartCostHeCannotPayOffersTheDrinkHeHolds) {
  CharacterMain* hero = Hero(Id(1, 1));
  data_->item->AddItem(Item::Axe, 1);
  data_->item->SetLevel(Item::Axe, 3);
  Props* tree = Near(Id(1, 1), PropsType::Tree_0, PropsCategory::Obstacle);
  Hearts(1);
  ASSERT_TRUE(hero->RequestMove(Id(1, 1), tree));
  RunUntilStill(*hero);
  EXPECT_TRUE(hero->ui_failure) << "the heart is missing";
  EXPECT_EQ(UIHeartRecovery::Instance(), nullptr) << "no drink, no offer";

  game_.Run(1);  // the notice goes
  data_->item->AddItem(Item::RecoveryDrink, 1);
  ASSERT_TRUE(hero->RequestMove(Id(1, 1), tree));
  RunUntilStill(*hero);
  UIHeartRecovery* prompt = UIHeartRecovery::Instance();
  ASSERT_NE(prompt, nullptr);
  // The offer is marked as coming from work on an object and not from a deadly blow, and accepting
  // it uses the single drink and fills the gauge.
  EXPECT_EQ(prompt->type, UIHeartRecovery::Type::Props);
  game_.Run(0.3f);
  prompt->OnOK();
  game_.Run(4);
  EXPECT_EQ(data_->item->GetItemCount(Item::RecoveryDrink), 0);
  EXPECT_EQ(data_->property->heart.min, data_->property->heart.max);
}

}  // namespace
}  // namespace game
