// The doctor boss on a small grid beside a hero: his charge timer, the reach of his stomps, the blows he refuses
// while he charges, and the end of play when he falls.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "actors/enemy_boss.h"
#include "actors/enemy_manager.h"
#include "actors/touch_manager.h"
#include "content/sound.h"
#include "enemy_fixture.h"
#include "engine/render/sprite_renderer.h"
#include "savedata/enemy_managed.h"

namespace game {
namespace {

using State = Character::State;

class EnemyBossTest : public testing::EnemyTest {
 protected:
  EnemyBossTest() {
    Grid({"........", "........", "........", "........"});
    manager_->object().AddComponent<EnemyManager>();
    pool_ = EnemyManager::Init(Area::Island, Region::Field, &manager_->object());
  }

  /// The boss as the pool brings him in, standing on `node` with his charge timer held back.
  EnemyBoss* Boss(int node) {
    pool_->AppearDr(node);
    auto* boss = dynamic_cast<EnemyBoss*>(pool_->enemies.back().get());
    boss->routes.clear();
    boss->SetIdle();
    Hold(boss);
    return boss;
  }
  static void Hold(EnemyBoss* boss) { boss->attack_time = -1000; }
  /// An enemy of the pool's list standing still on `node`.
  void Stander(int node) { pool_->enemies.emplace_back(Spawn(3, node, EnemyPurpose::GateKeep)); }
  static float Distance(const Character& a, const Character& b) {
    return std::sqrt((a.object().local_position().xy() - b.object().local_position().xy()).SqrLength());
  }

  EnemyManager* pool_ = nullptr;
};

TEST_F(EnemyBossTest, HeEntersFromHisTemplateAndRunsAtTheHero) {
  CharacterMain* hero = Hero(Id(1, 1));
  pool_->AppearDr(Id(6, 2));
  ASSERT_EQ(pool_->enemies.size(), 1u);
  auto* boss = dynamic_cast<EnemyBoss*>(pool_->enemies.front().get());
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(boss->object().name(), "enemy_boss");
  EXPECT_EQ(boss->enemy_data, &data_->enemy_managed[engine::Index(Area::Island)]->boss);
  EXPECT_EQ(boss->enemy_data->enemy_id, Enemy::EnemyDrId);
  EXPECT_EQ(boss->cur_power, 60);
  EXPECT_EQ(boss->body->object().layer(), Layer::Main) << "the field's layer in the field region";
  EXPECT_TRUE(EnemyManager::IsBossBattle(Region::Field));
  EXPECT_EQ(boss->state, State::Run);
  // His stomps on the way end the run beside the hero.
  game_.Run(3);
  EXPECT_LE(Distance(*boss, *hero), EnemyBoss::StompReach + 0.01f);
}

TEST_F(EnemyBossTest, EachLandingRestartsTheChargeTimerSoTheNextChargeComesWithinTwoSeconds) {
  Hero(Id(1, 1));
  EnemyBoss* boss = Boss(Id(3, 1));
  float low = 10, high = -10;
  for (int i = 0; i < 300; ++i) {
    boss->Arrived();
    low = std::min(low, boss->attack_time);
    high = std::max(high, boss->attack_time);
  }
  EXPECT_GE(low, 0.0f);
  EXPECT_LT(low, 0.1f);
  EXPECT_LE(high, 1.6f);
  EXPECT_GT(high, 1.5f);

  // The charge comes when the timer reaches the interval, not a frame before.
  boss->Arrived();
  const float wait = boss->AttackInterval - boss->attack_time;
  float waited = 0;
  while (boss->state == State::Idle && waited < 3) {
    game_.Step();
    waited += engine::Runtime::kStep;
  }
  EXPECT_EQ(boss->state, State::Run);
  EXPECT_NEAR(waited, wait, 2 * engine::Runtime::kStep);
  ASSERT_EQ(boss->routes.size(), 1u) << "one straight leg, no search";
  EXPECT_TRUE(boss->routes.front()->IsAround(Id(1, 1)));
}

TEST_F(EnemyBossTest, AStompHurtsTheHeroUpToTwelveUnitsAwayAndEndsTheCharge) {
  struct Case {
    float distance;
    State before;
    bool hurts;
  };
  const std::vector<Case> cases = {
      {12.0f, State::Run, true},
      {12.01f, State::Run, false},
      {5.0f, State::Idle, true},
      {12.01f, State::Idle, false},
  };
  CharacterMain* hero = Hero(Id(1, 1));
  EnemyBoss* boss = Boss(Id(4, 1));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    game_.Run(1);  // the hero's last hurt and its guard are over
    ASSERT_EQ(hero->state, State::Idle);
    boss->SetState(c.before);
    boss->routes = {Node(Id(2, 1))};
    Hold(boss);
    const engine::Vec2 at = hero->object().local_position().xy() + engine::Vec2{c.distance, 0};
    boss->object().set_local_position({at, boss->object().local_position().z});
    boss->SetAttack();
    EXPECT_EQ(hero->state == State::Hurt, c.hurts);
    EXPECT_EQ(boss->state, c.hurts ? State::Idle : c.before);
    if (c.hurts) {
      EXPECT_TRUE(boss->routes.empty()) << "the landing ends the charge";
    }
  }
  // Out of Idle and Run a stomp does nothing at all.
  game_.Run(1);
  boss->SetState(State::Hurt);
  boss->SetAttack();
  EXPECT_EQ(hero->state, State::Idle);
}

TEST_F(EnemyBossTest, BlowsGlanceOffWhileHeChargesAndLandWhileHeStands) {
  Hero(Id(1, 1));
  EnemyBoss* boss = Boss(Id(2, 1));
  boss->SetState(State::Run);
  EXPECT_FALSE(boss->SetHurt(5));
  EXPECT_EQ(boss->cur_power, 60);
  EXPECT_FALSE(boss->ui_failure) << "refused without a notice";
  boss->SetIdle();
  EXPECT_TRUE(boss->SetHurt(5));
  EXPECT_EQ(boss->cur_power, 55);
  EXPECT_EQ(boss->state, State::Hurt);
  // The end of his hurt stands him up again.
  game_.Run(1.5f);
  EXPECT_EQ(boss->state, State::Idle);
  // A sword too weak says so over his head.
  EXPECT_TRUE(boss->SetHurt(0));
  ASSERT_TRUE(boss->ui_failure);
}

TEST_F(EnemyBossTest, WithEveryCellBesideTheHeroTakenHeDoesNotCharge) {
  // In the grid's corner the hero has three neighbours.
  Hero(Id(0, 0));
  for (int node : {Id(1, 0), Id(0, 1), Id(1, 1)}) Stander(node);
  EnemyBoss* boss = Boss(Id(4, 2));
  boss->attack_time = boss->AttackInterval;
  game_.Run(1);
  EXPECT_EQ(boss->state, State::Idle);
  boss->FinishedAttacked();
  EXPECT_EQ(boss->state, State::Idle) << "no walk either";
  // One cell frees up and he goes for it.
  pool_->enemies.erase(pool_->enemies.begin());
  game_.Run(2 * engine::Runtime::kStep);
  EXPECT_EQ(boss->state, State::Run);
  ASSERT_FALSE(boss->routes.empty());
  EXPECT_EQ(boss->routes.front()->id, Id(1, 0));
}

TEST_F(EnemyBossTest, HisFallFreezesPlayOnceTheDeathClipHasRun) {
  Hero(Id(1, 1));
  EnemyBoss* boss = Boss(Id(2, 1));
  Sound::PlayBgm(Sound::BgmType::Boss_0, true, true);
  ASSERT_TRUE(boss->SetHurt(100));
  EXPECT_EQ(boss->state, State::Death);
  EXPECT_TRUE(Map::Instance()->running) << "play goes on while he falls";
  game_.Run(2.5f);
  EXPECT_FALSE(Map::Instance()->running);
  EXPECT_FALSE(Sound::IsPlayBgm());
  EXPECT_EQ(manager_->touch_m.mode, std::vector<TouchManager::eMode>{TouchManager::eMode::IGNORE});
  EXPECT_EQ(manager_->touch_ui.mode, std::vector<TouchManager::eMode>{TouchManager::eMode::IGNORE});
  EXPECT_TRUE(data_->property->IsEnemyHunt(Enemy::EnemyDrId));
}

}  // namespace
}  // namespace game
