// A renewable bomb's blast: the hero and the standing foes on the square around the bomb are hurt, the dungeon's
// bosses are struck wherever they stand, and nobody else is touched.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../actors/enemy_fixture.h"
#include "actors/enemy_manager.h"
#include "dungeon/dangeon.h"
#include "engine/object.h"
#include "world/props_reuse.h"

namespace game {
namespace {

using State = Character::State;

/// A boss that only counts the bangs it takes.
class Struck : public Enemy {
 public:
  void SetBombHit() override { ++bangs; }
  int bangs = 0;
};

class PropsReuseBombTest : public testing::EnemyTest {
 protected:
  PropsReuseBombTest() {
    Grid({"........", "........", "........", "........"});
    manager_->object().AddComponent<EnemyManager>();
    pool_ = EnemyManager::Init(Area::Island, Region::Field, &manager_->object());
    engine::Object* o = engine::Object::Create("bomb_0", &manager_->object());
    bomb_ = o->AddComponent<PropsReuse>();
    bomb_->type = PropsType::Bomb;
    bomb_->category = PropsCategory::Reuse;
    bomb_->id = 0;
    bomb_->region = Region::Field;
  }

  /// A node of the dungeon grid, `dx` columns and `dy` rows from the bomb's, for a character to stand on.
  ANode* At(int dx, int dy) {
    constexpr int kColumns = 168;
    nodes_.push_back(std::make_unique<ANode>(Dangeon::Bomb_nodeID[0] + dx + dy * kColumns));
    return nodes_.back().get();
  }

  Enemy* Foe(int dx, int dy, EnemyAttr attr) {
    Enemy* enemy = Spawn(2, Id(7 - static_cast<int>(pool_->enemies.size()), 3));
    enemy->param->attr = attr;
    enemy->node = At(dx, dy);
    pool_->enemies.emplace_back(enemy);
    return enemy;
  }

  Struck* Boss(EnemyAttr attr) {
    Struck* boss = engine::Object::Create("boss", &manager_->object())->AddComponent<Struck>();
    boss->param.emplace(1, attr, 10, 1.0f, 0, std::vector<Data::DropItem>{});
    boss->node = At(60, 60);  // far outside the blast
    pool_->enemies.emplace_back(boss);
    return boss;
  }

  EnemyManager* pool_ = nullptr;
  PropsReuse* bomb_ = nullptr;
  std::vector<std::unique_ptr<ANode>> nodes_;
};

TEST_F(PropsReuseBombTest, TheBlastHurtsWhoStandsOnItsSquareAndStrikesTheBossesWhereverTheyAre) {
  ASSERT_NE(pool_, nullptr);
  CharacterMain* hero = Hero(Id(0, 0));
  hero->node = At(5, -5);  // the square's corner
  Enemy* near = Foe(-5, 5, EnemyAttr::Skeleton_0);
  Enemy* beyond = Foe(6, 0, EnemyAttr::Skeleton_0);
  Enemy* doctor_in_blast = Foe(0, 1, EnemyAttr::Dr);
  Struck* doctor = Boss(EnemyAttr::Dr);
  Struck* golem = Boss(EnemyAttr::DangeonBoss);
  const int near_power = near->cur_power;
  const int beyond_power = beyond->cur_power;
  const State beyond_state = beyond->state;

  bomb_->HitCountDownAnimation();

  EXPECT_EQ(hero->state, State::Hurt);
  EXPECT_EQ(near->cur_power, near_power - PropsReuse::kBlastDamage);
  EXPECT_EQ(beyond->cur_power, beyond_power);
  EXPECT_EQ(beyond->state, beyond_state);
  EXPECT_NE(doctor_in_blast->state, State::Hurt) << "a boss is struck, never hurt, by the blast";
  EXPECT_EQ(doctor->bangs, 1);
  EXPECT_EQ(golem->bangs, 1);
}

TEST_F(PropsReuseBombTest, AHeroJustOutsideTheSquareIsSpared) {
  CharacterMain* hero = Hero(Id(0, 0));
  hero->node = At(0, PropsReuse::kBlastReach + 1);
  bomb_->HitCountDownAnimation();
  EXPECT_EQ(hero->state, State::Idle);
}

}  // namespace
}  // namespace game
