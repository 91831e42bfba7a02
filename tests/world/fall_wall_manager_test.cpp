/*
 * Runs the falling rocks and smoke of the underground against a small strip of grid nodes. The
 * fixture builds the rocks and hands them to a FallWallManager on the manager's object; Init then
 * publishes that component through the static instnce, but only when the saved area is
 * UnderGround. The static calls go through instnce, so a test calls Underground() before it
 * expects them to move rocks or make smoke.
 */
#include "world/fall_wall_manager.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "actors/effect.h"
#include "engine/object.h"
#include "props_fixture.h"
#include "savedata/property.h"
#include "world/props_obstacle.h"

namespace game {
namespace {

class FallWallTest : public testing::PropsScene {
 protected:
  FallWallTest() {
    walls_ = manager_->object().AddComponent<FallWallManager>();
    for (int id = 0; id < FallWallManager::kRocks; ++id) {
      // Each rock closes two nodes of the strip.
      AddMeta(PKey(Type::FallRock, Category::Obstacle, id), {10 + 2 * id, 11 + 2 * id});
      engine::Object* o = engine::Object::Create("fall_rock_" + std::to_string(id), root_);
      engine::Object::Create("sr_0", o)->AddComponent<engine::SpriteRenderer>();
      auto* rock = o->AddComponent<PropsObstacle>();
      rock->type = Type::FallRock;
      rock->category = Category::Obstacle;
      rock->id = id;
      rock->astar = grid_.get();
      rock->Init(Area::UnderGround, Region::Field, pm_);
      rocks_[id] = rock;
      walls_->fall_rock[id] = rock;
    }
  }
  // The static outlives the fixture, and the first test expects it to be empty until an
  // underground Init.
  ~FallWallTest() override { FallWallManager::instnce.reset(); }

  void Underground() {
    manager_->data->property->area = Area::UnderGround;
    FallWallManager::Init(manager_);
  }
  // State and grid must agree, read at the first node of the pair (12 for rock 1). Down and Up are
  // both false when they differ, so neither is simply the opposite of the other.
  bool Down(int i) const { return rocks_[i]->GetState() == State::Exist && Restrict(10 + 2 * i) == 1; }
  bool Up(int i) const { return rocks_[i]->GetState() == State::NotExist && Restrict(10 + 2 * i) == 0; }

  FallWallManager* walls_ = nullptr;
  std::array<PropsObstacle*, FallWallManager::kRocks> rocks_{};
};

TEST_F(FallWallTest, OnlyTheUndergroundTakesItAndEveryVisitStartsWithTheRocksUp) {
  // A fresh save has the rocks down; nothing of them is ever stored.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(Down(i)) << i;
  FallWallManager::Init(manager_);
  EXPECT_FALSE(FallWallManager::instnce) << "the island has no falling rocks";
  // With no instance both calls must return without doing anything, hence no smoke.
  FallWallManager::SetFallRock();
  FallWallManager::SetSmoke(1);
  EXPECT_EQ(Smokes(), 0);
  Underground();
  EXPECT_TRUE(FallWallManager::instnce.get() == walls_);
  EXPECT_TRUE(walls_->m.get() == manager_);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(Up(i)) << i;
    // The default of -1 comes back only if nothing was stored, so raising the rocks must not write
    // to the save.
    const int stored = Data::GetInt(Prefix::PROPS_STATE, -1,
                                    {engine::ToInt(Area::UnderGround), engine::ToInt(Region::Field),
                                     engine::ToInt(Type::FallRock), engine::ToInt(Category::Obstacle), i});
    EXPECT_EQ(stored, -1) << i;
  }
}

TEST_F(FallWallTest, RocksUpComeDownOnceThoseDownStayAndTheEndingClearsThemAll) {
  Underground();
  // Rock 2 is down already (and kept out of sight by the test), rock 1 the hero broke after it fell.
  rocks_[1]->StateTransition(State::Exist, false);
  // Hiding a rock that is down works as a marker: SetFallRock makes the mined rock 0 active again,
  // so rock 1 would reappear if it were handled too. Rock 2 stays up as Init left it.
  rocks_[1]->object().SetActive(false);
  rocks_[0]->StateTransition(State::Exist, false);
  rocks_[0]->FinishedAction(CharacterState::Mining, nullptr);
  ASSERT_TRUE(Up(0));
  ASSERT_FALSE(rocks_[0]->object().active_self());
  FallWallManager::SetFallRock();
  EXPECT_TRUE(Down(0));
  EXPECT_TRUE(rocks_[0]->object().active_self());
  EXPECT_TRUE(Sorted(rocks_[0])) << "a rock that comes back is drawn in its place";
  EXPECT_TRUE(Down(1));
  EXPECT_FALSE(rocks_[1]->object().active_self()) << "a rock already down is left as it is";
  EXPECT_TRUE(Down(2));
  FallWallManager::RemoveAllRock();
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(Up(i)) << i;
    EXPECT_FALSE(rocks_[i]->object().active_self()) << i;
  }
}

TEST_F(FallWallTest, ASmokeCloudIsScaledFromItsSizeToTwoMoreAndPuffsInsideTheCave) {
  Underground();
  for (int n = 0; n < 60; ++n) FallWallManager::SetSmoke(3);
  int clouds = 0;
  for (int i = 0; i < manager_->object().child_count(); ++i) {
    const engine::Object* c = manager_->object().child(i);
    if (!c->GetComponent<Effect>()) continue;
    ++clouds;
    const engine::Vec2 scale = c->local_scale();
    const engine::Vec3 p = c->local_position();
    EXPECT_EQ(scale.x, scale.y);
    EXPECT_GE(scale.x, 3);
    EXPECT_LE(scale.x, 5);
    EXPECT_EQ(p.x, std::floor(p.x));
    EXPECT_EQ(p.y, std::floor(p.y));
    EXPECT_GE(p.x, FallWallManager::kSmokeLeft);
    EXPECT_LE(p.x, FallWallManager::kSmokeRight);
    EXPECT_GE(p.y, FallWallManager::kSmokeBottom);
    EXPECT_LE(p.y, FallWallManager::kSmokeTop);
  }
  // The checks above run only for children that have an Effect, so without this count they would
  // pass with no cloud at all.
  EXPECT_EQ(clouds, 60);
}

}  // namespace
}  // namespace game
