#include <gtest/gtest.h>

#include "actors/enemy_manager.h"
#include "enemy_fixture.h"
#include "savedata/item_data.h"
#include "savedata/polish_data.h"
#include "ui/ui_heart.h"
#include "ui/ui_heart_recovery.h"

namespace game {
namespace {

using State = Character::State;
using Item = ItemType;

class HeroCombatTest : public testing::EnemyTest {
 protected:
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

  void Sword(int level) {
    data_->item->AddItem(Item::Sword, 1);
    data_->item->SetLevel(Item::Sword, level);
  }
  void Hearts(int points) { data_->property->heart.min = points; }

  EnemyManager* pool_ = nullptr;
};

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
  data_->polish->eq_id = 0;
  EXPECT_EQ(hero->GetDamage(weak), 9);
  data_->item->SetLevel(Item::Sword, 3);
  EXPECT_EQ(hero->GetDamage(strong), 0);
}

TEST_F(HeroCombatTest, HeSwingsAtAnEnemyBesideHimOrShowsThatHeHasNoSword) {
  CharacterMain* hero = Hero(Id(0, 0));
  Enemy* enemy = Out(0, Id(1, 1), EnemyPurpose::GateKeep);
  enemy->AttackInterval = 1000;  // it never swings back here
  game_.Run(1.2f);
  EXPECT_NE(hero->state, State::Attack);
  EXPECT_TRUE(hero->ui_failure) << "without a sword each try shows the missing sword";

  Sword(5);
  bool swung = false;
  for (int i = 0; i < 240 && enemy->state != State::Death; ++i) {
    game_.Step();
    swung = swung || hero->state == State::Attack;
  }
  EXPECT_TRUE(swung);
  EXPECT_EQ(enemy->state, State::Death) << "sword 5 takes the two hit points of a level-1 enemy at once";
}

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

  data_->property->coin.Set(101);
  EXPECT_TRUE(hero->SetHurt(2));
  EXPECT_EQ(hero->state, State::Death);
  EXPECT_EQ(data_->property->coin.Get(), 51) << "the death takes half, the odd coin stays";
  EXPECT_EQ(data_->ch_main->node_id, Map::GetRecoverNode(Area::Island));
  EXPECT_EQ(data_->property->down_state, Data::On);
  EXPECT_FALSE(hero->SetDeath()) << "a dead hero dies only once";
}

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
  game_.Run(4);
  EXPECT_EQ(data_->property->coin.Get(), 100);
  EXPECT_EQ(data_->property->death_penalty, 0);
  EXPECT_EQ(data_->item->GetItemCount(Item::RecoveryDrink), 1);
  EXPECT_EQ(data_->property->heart.min, data_->property->heart.max);
  EXPECT_EQ(hero->state, State::Idle);
}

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

}  // namespace
}  // namespace game
