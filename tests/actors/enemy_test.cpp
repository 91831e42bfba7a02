/*
 * Pins down the combat rules of a single enemy: its drop table, the hero's chance to evade it, the
 * damage it takes and deals, the push of a blow, what a kill pays, and the clips that end its
 * states. The fixture gives an open grid plus helpers that put items and a ring into the save
 * data, because evasion is worked out from what the hero owns. Tests spawn an enemy next to the
 * hero, strike it with SetHurt and run the clock where a state has to finish.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemy_fixture.h"
#include "engine/content.h"
#include "engine/render/sprite_renderer.h"
#include "savedata/item_data.h"
#include "savedata/polish_data.h"

namespace game {
namespace {

using State = Character::State;
using Item = ItemType;

class EnemyCombatTest : public testing::EnemyTest {
 protected:
  EnemyCombatTest() { Grid({"........", "........", "........", "........"}); }

  // Each call adds one more of the item, so a test that goes through several cases has to delete
  // what is held in between.
  void Own(Item item, int level) {
    data_->item->AddItem(item, 1);
    data_->item->SetLevel(item, level);
  }
  // The ring's avoid value is in tenths of a percent: 250 adds 25 to the evasion rate. It is
  // stored in slot 0, and eq_id 0 puts that slot on; Data::Ignore takes it off.
  void EquipRing(int avoid) {
    Own(Item::Ring, 1);
    data_->polish->SetRing(Data::PolishData::Ring(0, 0, avoid, 0), 0);
    data_->polish->eq_id = 0;
  }
};

TEST_F(EnemyCombatTest, DropListsAreCompletedToAHundredWithNothing) {
  struct Case {
    int id;
    std::vector<std::pair<Item, int>> drops;  // type, chance
  };
  // The chances of a list add up to 100. Enemy 2 has 5 for a bone, so None fills the other 95;
  // enemy 8 already reaches 20 + 30 + 50 = 100 and gets no None entry.
  const std::vector<Case> cases = {
      {0, {{Item::None, 0}, {Item::None, 100}}},
      {2, {{Item::Bone_0, 5}, {Item::None, 95}}},
      {8, {{Item::Bone_0, 20}, {Item::Bone_1, 30}, {Item::Bone_2, 50}}},
      {16, {{Item::Bone_0, 28}, {Item::Bone_1, 28}, {Item::Bone_2, 28}, {Item::Bone_3, 16}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const std::vector<Data::DropItem>& drops = Enemy::GetParameter(c.id).drop_items;
    // Must stop the test on a mismatch, since the loop indexes both lists by the same i.
    ASSERT_EQ(drops.size(), c.drops.size());
    for (std::size_t i = 0; i < drops.size(); ++i) {
      EXPECT_EQ(drops[i].item.type, c.drops[i].first);
      EXPECT_EQ(drops[i].probability, c.drops[i].second);
    }
  }
  EXPECT_EQ(Enemy::GetParameter(20).drop_items[0].item.count, 3);
  EXPECT_EQ(Enemy::GetEnemyTypeMax(), 27);
  EXPECT_EQ(Enemy::EnemyDrId, 9);
  EXPECT_EQ(Enemy::EnemyKrakenId, 13);
  EXPECT_EQ(Enemy::EnemyDangeonBossId, 26);
  // Enemy ids have gaps: 13 is one, 12 is not.
  EXPECT_TRUE(Enemy::IsEnemyId(13));
  EXPECT_FALSE(Enemy::IsEnemyId(12));
}

TEST_F(EnemyCombatTest, EvasionGrowsWithTheSwordsLeadTheProtectionAndTheRing) {
  struct Case {
    int lead, protection, ring_avoid, rate;
  };
  // A -1 for the ring means none is worn. For {12, 4, -1} the lead of 12 halves to 6, is capped at
  // 5, and 4 halves of protection make 5 * 4 / 2 = 10.
  const std::vector<Case> cases = {
      {6, 2, 250, 28},                      // halved to 3, times 2 halves, plus the ring's 25
      {12, 4, -1, 10},                      // capped at 5
      {30, 4, -1, 10},  {1, 2, -1, 1},      // 1 and below stay as they are
      {-3, 2, -1, 0},                       // a weaker sword leaves the protection nothing to give
      {-3, 2, 250, 25}, {-20, 4, 990, 99},  // and takes nothing from the ring
      {6, 0, -1, 0},                        // no protection, no ring: nothing
      {6, 0, 250, 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.lead) + " " + std::to_string(c.protection) + " " + std::to_string(c.ring_avoid));
    // Clears what the case before left behind; otherwise its protection would still count in a
    // case that has none.
    for (Item held : {Item::Protection, Item::Ring}) data_->item->DelItem(held, data_->item->GetItemCount(held));
    data_->polish->eq_id = Data::Ignore;
    if (c.protection > 0) Own(Item::Protection, c.protection);
    if (c.ring_avoid >= 0) EquipRing(c.ring_avoid);
    EXPECT_EQ(Enemy::GetEvasionRate(c.lead), c.rate);
  }
}

TEST_F(EnemyCombatTest, WithoutProtectionOrRingEveryBlowTakesOneHeart) {
  CharacterMain* hero = Hero(Id(1, 1));
  Enemy* enemy = Spawn(3, Id(2, 1));
  Own(Item::Sword, 30);
  // The blow is repeated because evasion is a matter of chance. The level 30 sword gives a large
  // lead, but without protection that lead is worth nothing.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(enemy->GetDamage(hero), Enemy::Damage);
  // A ring alone dodges some blows.
  EquipRing(990);
  int dodged = 0;
  // Adds 1 for each blow that did no damage. At a 99 percent rate about 198 of 200 are dodged, so
  // the limit of 150 leaves wide room for bad luck.
  for (int i = 0; i < 200; ++i) dodged += enemy->GetDamage(hero) == 0;
  EXPECT_GT(dodged, 150);
}

TEST_F(EnemyCombatTest, TwoHitPointsGoInOneBlowOfTwoOrTwoSpacedBlowsOfOne) {
  Hero(Id(1, 1));
  Enemy* strong = Spawn(0, Id(3, 3));
  EXPECT_TRUE(strong->SetHurt(2));
  EXPECT_EQ(strong->state, State::Death);

  Enemy* enemy = Spawn(0, Id(5, 3));
  EXPECT_TRUE(enemy->SetHurt(1));
  EXPECT_EQ(enemy->cur_power, 1);
  EXPECT_EQ(enemy->state, State::Hurt);
  EXPECT_FALSE(enemy->SetHurt(1)) << "the hurt guard refuses";
  EXPECT_EQ(enemy->cur_power, 1);
  // Long enough for the hurt clip to finish, which also lifts the guard for the second blow.
  game_.Run(0.6f);
  EXPECT_NE(enemy->state, State::Hurt) << "the hurt clip ends itself";
  EXPECT_TRUE(enemy->SetHurt(1));
  EXPECT_EQ(enemy->state, State::Death);
  EXPECT_TRUE(data_->property->IsEnemyHunt(0));
}

TEST_F(EnemyCombatTest, AKillPaysTheDropOrGivesTheStolenGoodsBack) {
  Hero(Id(1, 1));
  Enemy* enemy = Spawn(4, Id(3, 1));
  enemy->SetDropItem(Item::Bone_1, 2, 40);
  const int before = data_->item->GetItemCount(Item::Bone_1);
  // The payment is made inside SetHurt: the count has already risen by 2 with no game step in
  // between.
  enemy->SetHurt(100);
  EXPECT_EQ(data_->item->GetItemCount(Item::Bone_1), before + 2);

  Enemy* thief = Spawn(4, Id(5, 1), EnemyPurpose::FindItem);
  thief->SetDropItem(Item::Bone_0, 1, 60);
  // The loot is put on the enemy directly, which spares the walk and the theft.
  thief->enemy_data->SetStealItem(Item::Wood, 3);
  const int bones = data_->item->GetItemCount(Item::Bone_0);
  thief->SetHurt(100);
  EXPECT_EQ(data_->item->GetItemCount(Item::Bone_0), bones) << "a thief leaves only the loot";
  EXPECT_EQ(thief->enemy_data->steal_item.type, Item::None);
}

TEST_F(EnemyCombatTest, ABlowPushesAwayFromTheHeroButNotAGatekeeperOrAWeakBlow) {
  Hero(Id(1, 1));
  Enemy* pushed = Spawn(5, Id(2, 1));
  pushed->SetHurt(1);
  // The hero at column 1 strikes an enemy at column 2, so the push goes one column further, to 3.
  EXPECT_EQ(pushed->push_node_id, Id(3, 1));
  game_.Run(0.6f);
  EXPECT_EQ(pushed->push_node_id, -1);
  EXPECT_NEAR(pushed->object().local_position().x, Node(Id(3, 1))->pos.x, 0.02f);
  EXPECT_EQ(pushed->node->id, Id(2, 1)) << "only the position moves";

  Enemy* keeper = Spawn(5, Id(1, 2), EnemyPurpose::GateKeep);
  keeper->SetHurt(1);
  EXPECT_EQ(keeper->push_node_id, -1);

  Enemy* untouched = Spawn(5, Id(0, 1));
  untouched->SetHurt(0);
  EXPECT_EQ(untouched->push_node_id, -1);
  EXPECT_EQ(untouched->cur_power, Enemy::GetParameter(5).power);
  EXPECT_TRUE(untouched->ui_failure) << "a blow that cannot hurt says why";
}

TEST_F(EnemyCombatTest, EveryEnemyClipEndsItsState) {
  struct Case {
    std::string_view state, event;
  };
  // These names are compared as strings with the events stored in the clips, so they must match
  // them letter for letter.
  const std::vector<Case> ends = {{"attack", "FinishedAttacked"}, {"hurt", "FinsihedHurt"}, {"death", "Died"}};
  for (std::string_view kind : {"skeleton_0", "goblin_0", "slime_0", "snake_0", "bats_0", "mummy_0"}) {
    for (const Case& c : ends) {
      const std::string name = "ch_" + std::string(kind) + "_" + std::string(c.state);
      SCOPED_TRACE(name);
      const engine::Clip* clip = game_.runtime().assets().clip(name);
      ASSERT_NE(clip, nullptr);
      bool ends_state = false;
      // An event placed after the clip's end does not count as ending the state.
      for (const engine::ClipEvent& e : clip->events) ends_state |= e.method == c.event && e.time <= clip->length;
      EXPECT_TRUE(ends_state);
    }
    EXPECT_NE(game_.runtime().assets().clip("ch_" + std::string(kind) + "_run"), nullptr);
  }
}

TEST_F(EnemyCombatTest, ARankIsAHueOfItsKind) {
  Enemy* enemy = Spawn(6, Id(3, 2));
  EXPECT_EQ(enemy->prefix, "ch_skeleton_0");
  // The body takes its hue in degrees: 0.248 of a full turn is 89.28.
  EXPECT_FLOAT_EQ(enemy->body->hue(), 0.248f * 360);
  EXPECT_EQ(enemy->AttackInterval, 2.0f);
}

}  // namespace
}  // namespace game
