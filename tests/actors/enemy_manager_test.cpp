/*
 * Exercises the enemy pool through its whole cycle: filling it, sending enemies out after the
 * hero, taking them back, and counting time towards the next one. The fixture lays out an open
 * grid and builds one pool for the Field region, and the tests then call it directly or let the
 * game clock run. The static calls find a pool by region, so the last test can ask about a region
 * that has none.
 */
#include <gtest/gtest.h>

#include <vector>

#include "actors/enemy_manager.h"
#include "enemy_fixture.h"
#include "engine/render/sprite_renderer.h"
#include "savedata/enemy_managed.h"
#include "savedata/event_data.h"
#include "story/events_trigger.h"

namespace game {
namespace {

using State = Character::State;

class EnemyManagerTest : public testing::EnemyTest {
 protected:
  EnemyManagerTest() {
    Grid({"........", "........", "........", "........"});
    manager_->object().AddComponent<EnemyManager>();
    // The area decides how many enemies may be out: IsEnemyMax gives 5 here and 0 once a test
    // switches to BaseCamp_0.
    data_->property->area = Area::UnderGround;
    pool_ = EnemyManager::Init(Area::UnderGround, Region::Field, &manager_->object());
  }

  EnemyManager* pool_ = nullptr;
};

TEST_F(EnemyManagerTest, APoolStartsFullAndHidden) {
  ASSERT_NE(pool_, nullptr);
  EXPECT_EQ(pool_->unused.size(), 5u);
  EXPECT_TRUE(pool_->enemies.empty());
  EXPECT_TRUE(EnemyManager::IsDeathAll(Region::Field));
  for (const auto& e : pool_->unused) {
    // rfind with start position 0 can match only at the very beginning, so this is a prefix test.
    EXPECT_EQ(e->object().name().rfind("enemy_", 0), 0u);
    EXPECT_FALSE(e->body->enabled());
  }
}

TEST_F(EnemyManagerTest, ChasersTakeFreeNodesAndAnEnemyWithNoneGoesBack) {
  CharacterMain* hero = Hero(Id(0, 0));
  pool_->Post(hero);
  // Two free nodes and a taken one for three chasers: the third finds nowhere to stand.
  pool_->LockedAndLoaded(3, 2, {Id(6, 3), Id(0, 0), Id(7, 3)});
  // The hero holds Id(0, 0), which leaves Id(6, 3) and Id(7, 3): two enemies out, 5 - 2 = 3 still
  // unused.
  ASSERT_EQ(pool_->enemies.size(), 2u);
  EXPECT_EQ(pool_->unused.size(), 3u);
  for (const auto& e : pool_->enemies) {
    EXPECT_EQ(e->enemy_data->enemy_id, 2);
    EXPECT_EQ(e->enemy_data->purpose, EnemyPurpose::Chasing);
    EXPECT_EQ(e->state, State::Run) << "they run at the hero";
  }
  // The enemy passed in is left out of the answer, so with two out only the other one's node is
  // listed.
  const std::vector<int> others = EnemyManager::GetOtherEnemyNodeId(Region::Field, pool_->enemies[0].get());
  EXPECT_EQ(others.size(), 1u);

  // Beaten, an enemy goes back to the pool and its slot is free again.
  Enemy* beaten = pool_->enemies[0].get();
  beaten->SetHurt(100);
  game_.Run(1.5f);
  EXPECT_EQ(pool_->enemies.size(), 1u);
  EXPECT_EQ(beaten->enemy_data->enemy_id, Data::Ignore);
  EXPECT_EQ(beaten->enemy_data->node_id, Data::CharacterData::kNoNode);
  EnemyManager::DisposeAll(Region::Field);
  EXPECT_TRUE(EnemyManager::IsDeathAll(Region::Field));
  EXPECT_EQ(pool_->unused.size(), 5u);
}

TEST_F(EnemyManagerTest, TheTimerRunsOnlyWhileTheStoryAllowsAndRoomIsLeft) {
  CharacterMain* hero = Hero(Id(0, 0));
  pool_->Post(hero);
  // Zeroed so that the check after the loop can compare with exactly 0.
  pool_->elapsed_time = 0;
  for (int i = 0; i < 30; ++i) pool_->_Update();
  EXPECT_EQ(pool_->elapsed_time, 0) << "before the story opens the way nothing counts";
  data_->events->Occur(EventsTrigger::FirstFairyRescue);
  game_.Run(0.5f);
  pool_->_Update();
  EXPECT_GT(pool_->elapsed_time, 0);
  pool_->SetEnabled(false);
  const float kept = pool_->elapsed_time;
  pool_->_Update();
  EXPECT_EQ(pool_->elapsed_time, kept);
  EXPECT_EQ(pool_->IsEnemyMax(), 5);
  // The limit follows the current area at each call, so the pool needs no new Init.
  data_->property->area = Area::BaseCamp_0;
  EXPECT_EQ(pool_->IsEnemyMax(), 0);
  EXPECT_FALSE(pool_->IsEventClear());
}

TEST_F(EnemyManagerTest, ARegionWithoutAManagerAnswersSafely) {
  EXPECT_EQ(EnemyManager::GetInstance(Region::Dangeon), nullptr);
  EnemyManager::DisposeAll(Region::Dangeon);
  EnemyManager::DeathAll(Region::Dangeon);
  EXPECT_TRUE(EnemyManager::GetEnemies(Region::Dangeon).empty());
  EXPECT_FALSE(EnemyManager::IsBossBattle(Region::Dangeon));
  // Repeated so that a pick which returns its own start node only now and then would still be
  // likely to show.
  for (int i = 0; i < 20; ++i) EXPECT_NE(EnemyManager::GetNextNodeID(552), 552);
}

}  // namespace
}  // namespace game
