/*
 * Plays the island scene with its real map, props and enemy pool to follow thieves from their
 * sortie to their end, and the hero's death to his waking. The fixture saves a game whose opening
 * is over, loads the scene and picks up the Field region's pool. Tests send out a thief, then step
 * the game until a condition holds, since walking times depend on the map. The last test passes
 * through a scene change, so it must look up the data and the hero again afterwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../content/game_runtime.h"
#include "actors/character_main.h"
#include "actors/enemy.h"
#include "actors/enemy_manager.h"
#include "core/data_holder.h"
#include "core/game_components.h"
#include "core/manager.h"
#include "engine/render/sprite_renderer.h"
#include "savedata/character_data.h"
#include "savedata/item_data.h"
#include "savedata/property.h"
#include "savedata/props_data.h"
#include "ui/ui_game_over.h"
#include "world/map.h"
#include "world/props_manager.h"
#include "world/props_reuse.h"

namespace game {
namespace {

using Purpose = EnemyPurpose;
using Action = EnemyStealAction;
using T = PropsType;
using C = PropsCategory;

// The island scene itself, played from a new game whose opening is over.
class IslandThievesTest : public ::testing::Test {
 protected:
  IslandThievesTest() : game_(nullptr) {
    RegisterGameComponents();
    Data& data = game_.Saved();
    data.property->SetDownState(Data::Off);
    data.property->SetOpening(Data::Off);
    // Saved before LoadScene, so that the scene comes up with the opening already behind it.
    data.Save();
    game_.runtime().LoadScene("map_0");
    // Gives the scene's objects time to set themselves up; the pool is looked up only after that.
    game_.Run(1);
    pool_ = EnemyManager::GetInstance(Region::Field);
  }

  // Asks the holder on each call and keeps no reference, so it stays right after a scene change.
  Data& Saved() { return *DataHolder::Get(); }
  // Null when there is no pool or nobody is out. The pointer remains usable after the enemy
  // leaves, because the pool keeps it among the unused ones.
  Enemy* Out() { return pool_ && !pool_->enemies.empty() ? pool_->enemies.front().get() : nullptr; }
  void SetFence(T fence, PropsState state) {
    Data::PropsData::Get(Area::Island, Region::Field)->GetState(PKey(fence, C::Art, 0))->state = state;
  }
  // Tests the condition before each step, so one that already holds costs no game time, and once
  // more at the end to catch the last step. The limit counts game seconds, not real ones.
  template <class Done>
  bool RunUntil(Done done, float seconds) {
    for (float t = 0; t < seconds; t += engine::Runtime::kStep) {
      if (done()) return true;
      game_.Step();
    }
    return done();
  }

  testing::GameRuntime game_;
  testing::LogLines log_;
  EnemyManager* pool_ = nullptr;
};

TEST_F(IslandThievesTest, AThiefRobsItsTargetCarriesTheLootHomeAndLeaves) {
  ASSERT_NE(pool_, nullptr) << "the island's manager carries the pool";
  EXPECT_EQ(pool_->unused.size(), 5u);
  EnemyManager::Sortie(Region::Field);
  Enemy* thief = Out();
  ASSERT_NE(thief, nullptr);
  EXPECT_EQ(thief->enemy_data->purpose, Purpose::FindItem);
  // A copy, so that it can still be compared after the theft, whatever becomes of the thief's own
  // record.
  const PKey target = thief->steal_info.target;
  auto* reuse = dynamic_cast<PropsReuse*>(PropsManager::GetProps(Region::Field, target, true));
  ASSERT_NE(reuse, nullptr);

  ASSERT_TRUE(RunUntil([&] { return thief->enemy_data->steal_item.type != ItemType::None; }, 90));
  EXPECT_FALSE(reuse->IsPassedTime()) << "the robbed object grows back from now";
  const EnemyManager::StealInfo* next = pool_->GetStealProps(0);
  // Null is a valid answer here: there may be nothing else to rob.
  EXPECT_TRUE(!next || next->target != target) << "a robbed target is not chosen again while it grows";
  // The loot appears over the thief's head only some time after the theft; the kill in the next
  // test comes early enough that it never shows.
  game_.Run(1.6f);
  EXPECT_NE(thief->item_sr->sprite(), nullptr) << "the loot shows over its head";

  ASSERT_TRUE(RunUntil([&] { return pool_->enemies.empty(); }, 120)) << "it walks home and leaves";
  EXPECT_EQ(thief->enemy_data->steal_item.type, ItemType::None);
  EXPECT_EQ(thief->item_sr->sprite(), nullptr);
  EXPECT_EQ(pool_->unused.size(), 5u);
}

TEST_F(IslandThievesTest, AThiefKilledRightAfterItsTheftGivesTheGoodsBack) {
  EnemyManager::Sortie(Region::Field);
  Enemy* thief = Out();
  ASSERT_NE(thief, nullptr);
  ASSERT_TRUE(RunUntil([&] { return thief->enemy_data->steal_item.type != ItemType::None; }, 90));
  // Copied, because the thief's own record is cleared when the goods go back.
  const Data::Item goods = thief->enemy_data->steal_item;
  const int before = Saved().item->GetItemCount(goods.type);
  game_.Run(0.6f);  // the hurt guard needs it standing
  // Forces the thief out of its stealing state, in which the blow would be refused.
  thief->SetState(Character::State::Idle);
  ASSERT_TRUE(thief->SetHurt(100));
  game_.Run(2);
  EXPECT_EQ(Saved().item->GetItemCount(goods.type), before + goods.count);
  EXPECT_EQ(thief->item_sr->sprite(), nullptr) << "the loot never showed";
  EXPECT_TRUE(pool_->enemies.empty());
}

TEST_F(IslandThievesTest, AThiefWhoseTargetWasHarvestedFirstTurnsHomeEmptyHanded) {
  EnemyManager::Sortie(Region::Field);
  Enemy* thief = Out();
  ASSERT_NE(thief, nullptr);
  auto* reuse = dynamic_cast<PropsReuse*>(PropsManager::GetProps(Region::Field, thief->steal_info.target, true));
  ASSERT_NE(reuse, nullptr);
  // Marks the object as harvested just now while the thief is still on its way, so it arrives to
  // find nothing.
  reuse->SetTime();
  ASSERT_TRUE(RunUntil([&] { return thief->enemy_data->purpose != Purpose::FindItem; }, 90));
  EXPECT_EQ(thief->enemy_data->purpose, Purpose::Return);
  EXPECT_EQ(thief->enemy_data->steal_item.type, ItemType::None);
}

TEST_F(IslandThievesTest, FencesTurnThievesAwayOrSendThemToBreakTheWoodenOnes) {
  ASSERT_NE(pool_, nullptr);
  // Rows 2 and 3 rob the rocks behind the aborigines' fences.
  EnemyManager::StealInfo& rock = pool_->StealInfoData[2];
  struct Case {
    PropsState iron, wood;
    int enemy_id;
    bool allowed;
    Action action;
  };
  // An iron fence refuses the thief whatever the wooden one does. With only the wooden one
  // standing he may go, but his action changes from Steal to Destroy.
  const std::vector<Case> cases{
      {PropsState::NotExist, PropsState::NotExist, 0, true, Action::Steal},
      {PropsState::Exist, PropsState::NotExist, 2, false, Action::Steal},
      {PropsState::NotExist, PropsState::Exist, 0, true, Action::Destroy},
      {PropsState::Exist, PropsState::Exist, 2, false, Action::Steal},
  };
  for (const Case& c : cases) {
    SetFence(T::FenceIron_0, c.iron);
    SetFence(T::FenceWood_0, c.wood);
    // Reset each time, since the case before may have left Destroy in the row.
    rock.SetAction(Action::Steal);
    EXPECT_EQ(pool_->ChkAffectsInvalidation(rock, c.enemy_id), c.allowed);
    if (c.allowed) {
      EXPECT_EQ(rock.action, c.action);
    }
  }
  // An iron fence always holds, and a wooden one without a node to break it from holds too.
  SetFence(T::FenceIron_2, PropsState::Exist);
  EXPECT_FALSE(pool_->ChkAffectsInvalidation(pool_->StealInfoData[0], 2));
  // The -1 says there is no node to break the fence from. With iron gone and wood standing this is
  // the case that would otherwise be allowed.
  EnemyManager::StealInfo no_node(PKey(T::Tree_0, C::Reuse, 99), EnemyManager::AffectsMine, -1);
  SetFence(T::FenceIron_1, PropsState::NotExist);
  SetFence(T::FenceWood_1, PropsState::Exist);
  EXPECT_FALSE(pool_->ChkAffectsInvalidation(no_node, 2));
}

TEST_F(IslandThievesTest, ATargetWithAThiefOnItIsNotChosenAgainUntilTheThiefIsGone) {
  // Asking for a target does not reserve it: the sortie that follows picks the same one.
  EnemyManager::StealInfo* first = pool_->GetStealProps(0);
  ASSERT_NE(first, nullptr);
  EnemyManager::Sortie(Region::Field);
  Enemy* thief = Out();
  ASSERT_NE(thief, nullptr);
  EXPECT_EQ(thief->steal_info.target, first->target);
  EnemyManager::StealInfo* second = pool_->GetStealProps(0);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second->target, first->target);
  EnemyManager::DisposeAll(Region::Field);
  // With the thief disposed of, his target is free and is first choice again.
  EXPECT_EQ(pool_->GetStealProps(0)->target, first->target);
}

TEST_F(IslandThievesTest, DeathCostsHalfTheCoinsOnceAndWakesTheHeroAtHisBase) {
  CharacterMain* hero = Manager::Main();
  ASSERT_NE(hero, nullptr);
  Data& data = Saved();
  // An odd amount shows the rounding: half of 101 is 50 lost, and 51 stay.
  data.property->coin.Set(101);
  data.property->heart.min = 0;
  data.Save();
  EnemyManager::Sortie(Region::Field);
  ASSERT_TRUE(hero->SetHurt(2));
  EXPECT_EQ(hero->state, Character::State::Death);
  // The coins are gone at the moment of death, before the game-over screen exists.
  EXPECT_EQ(data.property->coin.Get(), 51);
  EXPECT_EQ(UIGameOver::penalties_coin, 50);

  ASSERT_TRUE(RunUntil([] { return UIGameOver::Instance() != nullptr; }, 10)) << "the game-over screen comes";
  EXPECT_TRUE(pool_->enemies.empty()) << "the enemies went with the film";
  game_.Run(0.5f);
  UIGameOver::Instance()->OnOK();
  EXPECT_EQ(UIGameOver::penalties_coin, 0);
  ASSERT_TRUE(RunUntil([this] { return game_.runtime().scene_name() == "load"; }, 10));
  // The scene's name alone is not enough; the hero has to exist in it too before he can be
  // checked.
  ASSERT_TRUE(RunUntil([this] { return game_.runtime().scene_name() == "map_0" && Manager::Main(); }, 10));
  game_.Run(0.5f);
  // Looked up again after the reload instead of using the earlier reference, so the check sees the
  // data now in use.
  const Data& again = *DataHolder::Get();
  EXPECT_EQ(again.property->coin.Get(), 51) << "the penalty was taken once";
  EXPECT_EQ(again.ch_main->node_id, Map::GetRecoverNode(Area::Island));
  EXPECT_EQ(Manager::Main()->state, Character::State::Down) << "he wakes lying at his base";
}

}  // namespace
}  // namespace game
