/*
 * Checks what enemies do with the purpose they carry: chase the hero, retry a blocked walk, bring
 * loot home or guard a post. Each test puts the hero on a small grid, gets its enemies from Spawn
 * or from EnemyManager::Init, advances the game and then reads state, node and slot data. The two
 * fixtures differ in when the pool is made: the first calls Init in its constructor, while the
 * gatekeeper one leaves that to the test, so that the post's state can be chosen beforehand.
 */
#include <gtest/gtest.h>

#include "actors/enemy_manager.h"
#include "enemy_fixture.h"
#include "savedata/item_data.h"
#include "world/props_enemy.h"

namespace game {
namespace {

using State = Character::State;
using Purpose = EnemyPurpose;

class EnemyAimsTest : public testing::EnemyTest {
 protected:
  EnemyAimsTest() {
    Grid({"........", "........", "........", "........"});
    manager_->object().AddComponent<EnemyManager>();
    pool_ = EnemyManager::Init(Area::Island, Region::Field, &manager_->object());
  }

  EnemyManager* pool_ = nullptr;
};

TEST_F(EnemyAimsTest, AChaserWithinTwelveUnitsWaitsAndAFartherOneComesToTheHero) {
  CharacterMain* hero = Hero(Id(0, 0));
  Enemy* near = Spawn(0, Id(2, 0));
  Enemy* far = Spawn(0, Id(7, 3));
  // The long interval keeps attacks out of the run, so only the choice between waiting and walking
  // shows in the states.
  near->AttackInterval = far->AttackInterval = 1000;
  game_.Run(0.5f);
  EXPECT_EQ(near->state, State::Idle);
  EXPECT_EQ(near->node->id, Id(2, 0)) << "two cells away is close enough";
  RunUntilStill(*far);
  EXPECT_TRUE(far->node->IsAround(hero->node->id)) << "it stops beside him";
}

TEST_F(EnemyAimsTest, ABlockedWalkIsTriedOnceASecondAndGivenUpAfterTenTries) {
  Hero(Id(0, 3));
  Other(Id(5, 0));
  Enemy* thief = Spawn(0, Id(7, 0), Purpose::FindItem);
  // Its destination is taken: it stands and waits with the walk still planned.
  ASSERT_TRUE(thief->RequestMove(Id(5, 0), false));
  RunUntilStill(*thief);
  EXPECT_EQ(thief->state, State::Idle);
  EXPECT_EQ(thief->retry_node_id, Id(5, 0));
  // At one try a second, 3.5 seconds covers three tries and ends about half a second before a
  // fourth, so small timing differences cannot change the count.
  game_.Run(3.5f);
  EXPECT_EQ(thief->retry_count, 3);
  EXPECT_EQ(thief->node->id, Id(6, 0));

  // Ten failures: home. The island's start node is not on this grid, so the way home is refused and the thief
  // leaves the map at once.
  thief->retry_count = Enemy::RetryLimit;
  // With the count already at the limit, a single step is enough to give up.
  game_.Step();
  EXPECT_EQ(thief->enemy_data->purpose, Purpose::None);
  EXPECT_EQ(thief->enemy_data->node_id, Data::CharacterData::kNoNode);
  EXPECT_EQ(thief->state, State::None);
}

TEST_F(EnemyAimsTest, AThiefStoppedByTheHeroKeepsItsDestinationForAfterTheFight) {
  Hero(Id(4, 1));
  Enemy* thief = Spawn(0, Id(7, 1), Purpose::Return);
  thief->AttackInterval = 1000;
  // The walk runs along row 1 from column 7 to column 0, and the hero at column 4 stands in its
  // way, so it ends at column 5.
  ASSERT_TRUE(thief->RequestMove(Id(0, 1), false));
  RunUntilStill(*thief);
  EXPECT_EQ(thief->node->id, Id(5, 1)) << "it stops beside the hero";
  EXPECT_EQ(thief->retry_node_id, Id(0, 1));
}

TEST_F(EnemyAimsTest, HomeWithItsLootAThiefLosesItAndFreesItsSlot) {
  Hero(Id(0, 3));
  Enemy* thief = Spawn(0, Id(7, 0), Purpose::Return);
  thief->enemy_data->SetStealItem(ItemType::Wood, 3);
  // Called directly, with no walk before it, so only the effects of arriving are tested.
  thief->Arrived();
  EXPECT_EQ(thief->enemy_data->steal_item.type, ItemType::None);
  EXPECT_EQ(thief->enemy_data->enemy_id, Data::Ignore);
  // The stolen wood is gone for good: none of the 3 pieces goes to the hero's items.
  EXPECT_EQ(data_->item->GetItemCount(ItemType::Wood), 0);
}

// The underground's gatekeeper post, standing, and the node it guards.
class GatekeeperTest : public testing::EnemyTest {
 protected:
  GatekeeperTest() {
    Grid({"........"});
    map_->astar->AddNode(Map::GatekeeperNodesUnderGround[0], ANode::Type::Ground);
    engine::Object* posts = engine::Object::Create("props_enemy", &manager_->object());
    engine::Object* o = engine::Object::Create("gate_keeper_0", posts);
    post_ = o->AddComponent<PropsEnemy>();
    post_->type = PropsType::Anonymous;
    post_->category = PropsCategory::Enemy;
    post_->area = Area::UnderGround;
    post_->region = Region::Field;
    // The post's identity fields are filled in before this call, and state is dereferenced only
    // after it.
    post_->SetStateRef();
    post_->state->state = PropsState::Exist;
    data_->property->area = Area::UnderGround;
    manager_->object().AddComponent<EnemyManager>();
  }

  PropsEnemy* post_ = nullptr;
};

TEST_F(GatekeeperTest, AStandingPostHasAGatekeeperThatNeverWalksAndItsDeathClearsThePost) {
  EnemyManager* pool = EnemyManager::Init(Area::UnderGround, Region::Field, &manager_->object());
  ASSERT_EQ(pool->enemies.size(), 1u);
  Enemy* keeper = pool->enemies.front().get();
  EXPECT_EQ(keeper->object().name(), "gatekeeper_0");
  EXPECT_EQ(keeper->enemy_data->purpose, Purpose::GateKeep);
  EXPECT_EQ(keeper->enemy_data->enemy_id, EnemyManager::GateKeeperEnemyId);
  EXPECT_EQ(keeper->cur_power, Enemy::GateKeeperPower);
  EXPECT_EQ(pool->unused.size(), 5u) << "the pool is made as ever beside it";
  pool->Post(Hero(Id(0, 0)));
  game_.Run(2);
  EXPECT_EQ(keeper->node->id, Map::GatekeeperNodesUnderGround[0]) << "it stays on its post";

  // The blow equals the keeper's full power, so one hit kills, and the post is cleared within the
  // call, with no game step between.
  keeper->SetHurt(Enemy::GateKeeperPower);
  EXPECT_EQ(post_->GetState(), PropsState::NotExist);
}

TEST_F(GatekeeperTest, AFallenPostHasNoGatekeeper) {
  // This must come before Init, which decides from the post's state whether to make a gatekeeper.
  post_->state->state = PropsState::NotExist;
  EnemyManager* pool = EnemyManager::Init(Area::UnderGround, Region::Field, &manager_->object());
  EXPECT_TRUE(pool->enemies.empty());
}

}  // namespace
}  // namespace game
