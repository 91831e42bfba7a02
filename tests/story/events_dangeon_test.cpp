// The dungeon's story moments on its real scene: the walks between sections, the laboratory doors, what cleared
// sections reveal, the mine car and the rank battle's victory.

#include <gtest/gtest.h>

#include "../dungeon/dangeon_foes_scene.h"
#include "content/sound.h"
#include "savedata/event_data.h"
#include "savedata/item_data.h"
#include "savedata/pkey.h"
#include "story/events.h"
#include "story/ui_serif.h"
#include "ui/ui_failures.h"

namespace game::testing {
namespace {

using T = EventsTrigger;
using I = ItemType;

class DangeonEventsTest : public DangeonFoesScene {
 protected:
  DangeonEventsTest() { Enter(kEntrance, kEntranceNode); }

  /// The hero's step in the current section, as the node triggers pass it.
  bool Step(T trigger) { return Events::Fire(trigger, Area::Dangeon_0, Region::Dangeon, Hero(), false); }
  /// Puts the saved section where a handler looks, without walking there.
  void InSection(int section) { Saved().dangeondata->SetCurrentSection(section); }
  bool Occurred(T trigger) { return Saved().events->IsOccured(trigger); }
  /// An enemy out in the dungeon, near the hero.
  void OneEnemy() {
    const int at = Hero()->node->GetAround();
    Floor({at});
    EnemyManager::GetInstance(Region::Dangeon)->LockedAndLoaded(1, 14, {at});
    ASSERT_EQ(EnemyCount(), 1);
  }
};

// ---- Walks ----------------------------------------------------------------------------------------------------------

TEST_F(DangeonEventsTest, AWalkTriggerDuringASectionChangeOrFromAnotherWalkerDoesNothingButCounts) {
  const CharacterState before = Hero()->state;
  Controller().is_moving = true;
  EXPECT_TRUE(Step(T::MoveDangeon));
  Controller().is_moving = false;
  EXPECT_TRUE(Events::Fire(T::MoveDangeon, Area::Dangeon_0, Region::Dangeon, nullptr, false));
  EXPECT_EQ(Hero()->state, before);
  EXPECT_FALSE(Hero()->target_props) << "no move spot became his target";
  EXPECT_FALSE(Dangeon::IsMobing());
}

// ---- Laboratory doors ---------------------------------------------------------------------------------------------

TEST_F(DangeonEventsTest, EachSlidingDoorOpensOncePerVisitAndItsTriggerIsNeverRecorded) {
  const T triggers[] = {T::OpenLabDoorVertical0, T::OpenLabDoorVertical1, T::OpenLabDoorVertical2,
                        T::OpenLabDoorVertical3, T::OpenLabDoorVertical4};
  for (int i = 0; i < 5; ++i) {
    const int door = 6 + i;
    SCOPED_TRACE(door);
    EXPECT_FALSE(Controller().IsLabDoorOpen(door));
    EXPECT_FALSE(Step(triggers[i]));
    EXPECT_TRUE(Controller().IsLabDoorOpen(door));
    EXPECT_FALSE(Step(triggers[i]));
    EXPECT_FALSE(Occurred(triggers[i]));
  }
  Start();
  for (int door = 6; door <= 10; ++door) EXPECT_FALSE(Controller().IsLabDoorOpen(door)) << door;
  EXPECT_FALSE(Events::Fire(T::OpenLabDoorVertical0, Area::Dangeon_0, Region::Dangeon, nullptr, false));
  EXPECT_FALSE(Controller().IsLabDoorOpen(6)) << "only the hero opens them";
  EXPECT_FALSE(Events::Fire(T::OpenLabDoorVertical0, Area::BaseCamp_0, Region::Dangeon, Hero(), false));
  EXPECT_FALSE(Controller().IsLabDoorOpen(6));
  Events::Fire(T::OpenLabDoorVertical0, Area::BaseCamp_0, Region::Dangeon, nullptr, true);
  EXPECT_TRUE(Controller().IsLabDoorOpen(6));
}

TEST_F(DangeonEventsTest, ACardReaderWithoutTheCardShowsTheMissingCardAndCanBeTriedAgain) {
  Props* reader = engine::Object::Create("lab_certification_0")->AddComponent<Props>();
  reader->type = PropsType::Lab_Certification;
  Hero()->target_props = reader;
  EXPECT_TRUE(Events::Fire(T::OpenLabDoor, Area::Dangeon_0, Region::Dangeon, reader, false));
  ASSERT_TRUE(Hero()->ui_failure);
  EXPECT_TRUE(Events::IsCyclic(T::OpenLabDoor));
}

TEST_F(DangeonEventsTest, TheLastDoorOpensOnceForGood) {
  InSection(22);
  EXPECT_TRUE(Step(T::OpenLabDoorLast));
  EXPECT_TRUE(Occurred(T::OpenLabDoorLast));
  // Once open it stays open: the moment is over.
  EXPECT_FALSE(Step(T::OpenLabDoorLast));
}

TEST_F(DangeonEventsTest, ClearingARoomRevealsWhatItHidesOnlyInThatRoom) {
  struct Case {
    T trigger;
    int section;
  } cases[] = {{T::AppearanceBook, 8}, {T::AppearanceHole, 7}, {T::OpenLabDoorLast, 22}};
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::NameOf(c.trigger));
    InSection(c.section + 1);
    EXPECT_FALSE(Step(c.trigger)) << "another section";
    InSection(c.section);
    Controller().is_moving = true;
    EXPECT_FALSE(Step(c.trigger)) << "during a section change";
    Controller().is_moving = false;
    EXPECT_FALSE(Events::Fire(c.trigger, Area::BaseCamp_0, Region::Dangeon, Hero(), false)) << "another area";
    OneEnemy();
    EXPECT_FALSE(Step(c.trigger)) << "an enemy left";
    ClearEnemies();
    EXPECT_TRUE(Step(c.trigger));
  }
}

TEST_F(DangeonEventsTest, TheFallsWallTriggerClaimsNothingWhereNoSuchWallStands) {
  // The falls' room builds no wall of that kind: once its enemies are gone the trigger says so and is not recorded.
  InSection(17);
  ClearEnemies();
  EXPECT_FALSE(Step(T::DestroyDangeonWall_2));
  EXPECT_FALSE(Occurred(T::DestroyDangeonWall_2));
}

// ---- The mine car -------------------------------------------------------------------------------------------------

TEST_F(DangeonEventsTest, WithoutTheLeverTheMineCarShowsTheMissingLeverAndItsOwnArrivalFollows) {
  Props* car = Get(PropsType::Minecar, PropsCategory::Spot, 0);
  if (!car) car = engine::Object::Create("minecar_0")->AddComponent<Props>();
  Hero()->target_props = car;
  EXPECT_FALSE(Events::Fire(T::RideMinecar, Area::Dangeon_0, Region::Dangeon, car, false));
  EXPECT_TRUE(Hero()->ui_failure);
  EXPECT_FALSE(Occurred(T::RideMinecar));
}

// ---- The rank battle ----------------------------------------------------------------------------------------------

class RankBattleWinTest : public DangeonEventsTest {
 protected:
  // The black-out, the fade back and the keeper's pause; the film's steps are whole frames.
  static constexpr float kBlackOut = 2.5f + 0.7f + 1.0f + 0.3f;
  static constexpr float kBubble = UISerif::kSelfDisposeWait + 1.0f;
  static constexpr float kBadge = 1.6f;

  RankBattleWinTest() { InSection(Dangeon::BATTLE_SECTION); }
  LogLines log_;
  /// The battle is on and its last opponent has fallen: the hero steps.
  bool Win(int rank_before) {
    Saved().property->battle_rank = rank_before;
    Controller().is_battle_mode = true;
    return Step(T::BattleWin);
  }
};

TEST_F(RankBattleWinTest, WithoutABattleOnOrWithAnOpponentStandingNothingIsWon) {
  EXPECT_FALSE(Step(T::BattleWin)) << "no battle started";
  Controller().is_battle_mode = true;
  OneEnemy();
  EXPECT_FALSE(Step(T::BattleWin));
  EXPECT_TRUE(Controller().is_battle_mode);
  EXPECT_EQ(Saved().property->battle_rank, 0);
}

TEST_F(RankBattleWinTest, EachOfTheFirstThreeWinsGivesItsTitleAndTheRankRises) {
  for (int rank = 0; rank < 3; ++rank) {
    SCOPED_TRACE(rank);
    const I title = static_cast<I>(engine::ToInt(I::Rank_0) + rank);
    // The battle dialog sent the keeper away; he is back once the screen has gone black.
    PropsManager::RequestStateTransition(Region::Dangeon, PKey(PropsType::Battle_Mob, PropsCategory::Ch, 0),
                                         PropsState::NotExist, false);
    ASSERT_TRUE(Win(rank));
    EXPECT_FALSE(Controller().is_battle_mode) << "ends at once";
    EXPECT_EQ(Saved().property->battle_rank, rank) << "raised only once the keeper has spoken";
    Run(kBlackOut);
    ASSERT_NE(Get(PropsType::Battle_Mob, PropsCategory::Ch, 0), nullptr);
    EXPECT_EQ(Get(PropsType::Battle_Mob, PropsCategory::Ch, 0)->GetState(), PropsState::Exist);
    ASSERT_NE(UISerif::Instance(), nullptr);
    EXPECT_EQ(UISerif::Instance()->text_type, UISerif::TextType::MobBattleWin);
    Run(kBubble);
    EXPECT_EQ(Saved().property->battle_rank, rank + 1);
    EXPECT_EQ(Saved().item->GetItemCount(title), 1);
    EXPECT_EQ(Data::GetInt(Data::Prefix::BATTLE_RANK, -1), rank + 1) << "saved";
    // A moment after the title, the mini map's badge comes and with it the achievement of the rank won.
    const std::string achievement = "Achivement!!!! :Rank_" + std::to_string(rank);
    EXPECT_EQ(log_.Count(achievement), 0);
    Run(kBadge);
    EXPECT_EQ(log_.Count(achievement), 1);
  }
}

TEST_F(RankBattleWinTest, TheFourthWinIsPraisedButGivesNoTitle) {
  ASSERT_TRUE(Win(3));
  Run(kBlackOut);
  ASSERT_NE(UISerif::Instance(), nullptr);
  EXPECT_EQ(UISerif::Instance()->text_type, UISerif::TextType::MobBattleWinComplete);
  Run(kBubble + kBadge);
  EXPECT_EQ(log_.Count("Achivement!!!! :Rank_"), 0) << "no badge for a win past the third";
  EXPECT_EQ(Saved().property->battle_rank, 4);
  for (I title : {I::Rank_0, I::Rank_1, I::Rank_2}) EXPECT_EQ(Saved().item->GetItemCount(title), 0);
}

}  // namespace
}  // namespace game::testing
