// The dungeon's enemies draw with the room the hero walked into, not with the room the scene began in.

#include <gtest/gtest.h>

#include "actors/enemy.h"
#include "actors/enemy_manager.h"
#include "core/sorted_manager.h"
#include "dangeon_fixture.h"
#include "engine/render/sprite_renderer.h"

namespace game::testing {
namespace {

TEST_F(DangeonScene, EnemiesOfARoomWalkedIntoAreSortedWithThatRoom) {
  // Room 8 has no enemies of its own; the walk up from it leads into room 13, which sends four.
  constexpr int kGlade = 8, kFrom9 = 9872, kUpTo13 = 17, kRoom = 13;
  Enter(kGlade, kFrom9);
  Hero()->EventMoveDangeon(kUpTo13);
  Run(1.0f);
  ASSERT_EQ(Section(), kRoom);
  const EnemyManager::Enemies& out = EnemyManager::GetEnemies(Region::Dangeon);
  ASSERT_FALSE(out.empty());
  for (const auto& e : out) {
    SCOPED_TRACE(e->object().name());
    EXPECT_EQ(e->ground, kRoom);
    // Only the shown room's list is sorted: an enemy filed under another never gets its place by height.
    EXPECT_GE(e->body->order(), SortedManager::base_oil);
  }
}

}  // namespace
}  // namespace game::testing
