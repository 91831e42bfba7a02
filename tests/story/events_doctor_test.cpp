// The first boss in the island scene: the doctor's transformation on the laboratory's last floor, the boss who
// comes out of the smoke, and a fight played out by a hero who stands his ground.

#include <string>

#include "../labo/labo_fixture.h"
#include "actors/enemy_boss.h"
#include "actors/enemy_manager.h"
#include "content/layer.h"
#include "content/sound.h"
#include "engine/object.h"
#include "engine/render/sprite_renderer.h"
#include "savedata/event_data.h"
#include "savedata/item_data.h"
#include "ui/ui.h"
#include "world/map.h"
#include "world/props_ch.h"

namespace game {
namespace {

using testing::LaboScene;
using State = Character::State;

class DoctorScene : public LaboScene {
 protected:
  static constexpr float kTransTime = 2.1f;

  /// The hero on the laboratory proper with a sword of `sword_level`, right where the doctor's room begins.
  void EnterLastFloor(int sword_level) {
    Saved().item->AddItem(ItemType::Sword, 1);
    Saved().item->SetLevel(ItemType::Sword, sword_level);
    Enter(Labo::FloorMax - 1);
  }
  bool Transform() { return Events::Fire(EventsTrigger::DrTrans, Area::Island, Region::Popup, &Hero(), false); }
  EnemyBoss* Boss() {
    for (const auto& e : EnemyManager::GetEnemies(Region::Popup))
      if (auto* boss = dynamic_cast<EnemyBoss*>(e.get())) return boss;
    return nullptr;
  }
  PropsCh* Doctor() {
    return dynamic_cast<PropsCh*>(
        PropsManager::GetProps(Region::Popup, PropsType::Mob, PropsCategory::Ch, PropsCh::kDoctorId, true));
  }
};

TEST_F(DoctorScene, TheDoctorDrinksHisBrewAndComesBackAsTheBoss) {
  EnterLastFloor(20);
  ASSERT_NE(Doctor(), nullptr);
  EXPECT_EQ(StateOf(PropsType::Mob, PropsCategory::Ch, PropsCh::kDoctorId), PropsState::Exist);
  EXPECT_EQ(EnemyManager::GetEnemyCount(Region::Popup), 0) << "the laboratory proper has no floor enemies";

  EXPECT_TRUE(Transform());
  EXPECT_TRUE(Saved().events->IsOccured(EventsTrigger::DrTrans));
  EXPECT_FALSE(Map::Instance()->running) << "the scene plays without the player";
  Run(kTransTime);
  EXPECT_FALSE(Doctor()->object().active_self()) << "the smoke takes him";
  EXPECT_EQ(Boss(), nullptr);

  Run(1);
  EnemyBoss* boss = Boss();
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(boss->object().name(), "enemy_boss");
  EXPECT_EQ(boss->body->object().layer(), Layer::Popup);
  EXPECT_TRUE(EnemyManager::IsBossBattle(Region::Popup));
  EXPECT_TRUE(Map::Instance()->running);
  EXPECT_TRUE(Sound::IsPlayBgm());
  EXPECT_EQ(boss->state, State::Run) << "he runs at the hero at once";
}

TEST_F(DoctorScene, OnceHeIsBeatenHisRoomStaysQuiet) {
  Saved().property->SetHuntFirstBoss(1);
  EnterLastFloor(20);
  EXPECT_TRUE(Transform()) << "recorded, with nothing to tell";
  Run(kTransTime + 1.5f);
  EXPECT_EQ(Boss(), nullptr);
  EXPECT_TRUE(Map::Instance()->running);
}

TEST_F(DoctorScene, AHeroWithTheSwordOfHisTimeBeatsHimByStandingHisGround) {
  EnterLastFloor(20);
  Transform();
  Run(kTransTime + 1);
  EnemyBoss* boss = Boss();
  ASSERT_NE(boss, nullptr);
  float fight = 0;
  while (boss->state != State::Death && Hero().state != State::Death && Hero().state != State::PreDeath && fight < 90) {
    Run(0.5f);
    fight += 0.5f;
  }
  EXPECT_EQ(boss->state, State::Death) << "after " << fight << " s the doctor has " << boss->cur_power << " left";
  EXPECT_LT(fight, 45) << "a fight should be quick";
  // Once he has fallen, play stops and the island's ending comes down over the window.
  Run(4.7f);
  EXPECT_FALSE(Map::Instance()->running);
  EXPECT_TRUE(UI::Instance()->front_film->object().active_self());
}

}  // namespace
}  // namespace game
