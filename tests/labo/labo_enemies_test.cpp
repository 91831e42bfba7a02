// The laboratory's floor enemies: each floor with enemies sends four chasers of its kind when it opens, and the
// window takes them back when it closes.

#include <set>

#include "actors/enemy.h"
#include "content/layer.h"
#include "engine/render/sprite_renderer.h"
#include "labo_fixture.h"

namespace game {
namespace {

using testing::LaboScene;

TEST_F(LaboScene, AFloorSendsFourChasersOfItsKindAndTakesThemBackAsItCloses) {
  struct Case {
    int floor, enemy_id;
  };
  Enter(9);
  for (const Case& c : {Case{9, 5}, Case{8, 4}, Case{7, 4}}) {
    SCOPED_TRACE(c.floor);
    ASSERT_EQ(Saved().labo->floor, c.floor);
    const EnemyManager::Enemies& out = EnemyManager::GetEnemies(Region::Popup);
    ASSERT_EQ(out.size(), 4u);
    const std::vector<int>& walkable = Labo::NodeList(Labo::GetFloor(c.floor));
    std::set<int> starts;
    for (const auto& e : out) {
      EXPECT_EQ(e->enemy_data->enemy_id, c.enemy_id);
      EXPECT_EQ(e->enemy_data->purpose, EnemyPurpose::Chasing);
      EXPECT_EQ(e->body->object().layer(), Layer::Popup);
      EXPECT_EQ(e->body->mask(), engine::MaskMode::Inside) << "seen only inside the window";
      starts.insert(e->node->id);
      EXPECT_NE(std::find(walkable.begin(), walkable.end(), e->node->id), walkable.end());
    }
    EXPECT_EQ(starts.size(), 4u);
    Labo::UpStairs();
    Run(2 * kFrameTime);
  }
  // The laboratory proper has only its master.
  Labo::ChgFloor(Labo::FloorMax - 1, Labo::EnterB20FLabo);
  Run(2 * kFrameTime);
  EXPECT_EQ(EnemyManager::GetEnemyCount(Region::Popup), 0);
  EXPECT_EQ(EnemyManager::GetInstance(Region::Popup)->unused.size(), 5u);
}

}  // namespace
}  // namespace game
