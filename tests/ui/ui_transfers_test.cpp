/*
 * Checks what the scene moves in UI write to the save and when they refuse to act. The fixture
 * builds a scene, fills the save with recognisable values and stores it; a test then calls a move
 * and, where the move goes through, reloads the save through DataHolder to see what the next scene
 * would read. A move that goes through leaves the holder uninitialised, so the fixture's flag
 * check tells it apart from a refused one.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/text_data.h"
#include "core/data_holder.h"
#include "savedata/character_data.h"
#include "savedata/dangeon_data.h"
#include "savedata/enemy_managed.h"
#include "savedata/labo_data.h"
#include "savedata/property.h"
#include "story/help.h"
#include "ui/ui.h"
#include "ui_fixture.h"

namespace game {
namespace {

class UITransfersTest : public testing::UITest {
 protected:
  // The two added scenes carry nothing but a name, which is enough for a move to find them. No
  // scene is added here for the underground, and the refusal test depends on that. Save comes
  // after the setters because the tests read the stored values back.
  UITransfersTest() {
    // The island's scene is the game's own; the others stand in for the areas still to come.
    for (const auto& s : testing::Pack().scenes())
      if (s->name == "map_0") assets_.AddScene(*s);
    for (const char* name : {"basecamp_0", "dangeon_0"}) {
      engine::SceneData scene;
      scene.name = name;
      assets_.AddScene(std::move(scene));
    }
    MakeScene(Area::UnderGround);
    // Somewhere deep: another floor, another section, a hidden gold id, a node far from every start.
    data_->property->SetRegion(Region::Field);
    data_->labo->SetFloor(7);
    data_->dangeondata->SetCurrentSection(9);
    data_->dangeondata->SetGoldTreasure(14);
    data_->ch_main->SetNode(77);
    data_->Save();
    Help::SetActive(true);
  }

  /// What the next scene reads: the whole save, reloaded from the store.
  Data* Reloaded() {
    // Call this only after a move that went through. The flag has to be checked before Init, which
    // would set the holder up again and hide whether the move cleared it.
    EXPECT_TRUE(Cleared()) << "the holder is cleared for the next scene";
    Data* data = DataHolder::Init();
    TextData::Init();  // the reload made new records
    return data;
  }
  static bool Cleared() { return !DataHolder::Instance()->initialization; }
};

TEST_F(UITransfersTest, EachAreaMoveWritesItsTargetFlushesAndLeavesTheRestOfTheSaveAsItWas) {
  struct Case {
    const char* name;
    void (*move)();
    Area area;
    Region region;
    int node;
    int floor;
    int section;
  };
  // A floor of 7 or a section of 9 means the move left that value alone, since those are the
  // starting values. The island thus resets the floor to 0, the laboratory sets it to 21, and only
  // the direct base camp move sets the section to 2.
  const Case cases[] = {
      {"island", [] { UI::SetTransfer(Area::Island); }, Area::Island, Region::Field, 143, 0, 9},
      {"base camp", [] { UI::SetTransfer(Area::BaseCamp_0); }, Area::BaseCamp_0, Region::Field, 1521, 7, 2},
      {"laboratory", [] { UI::SetTransferLabo(); }, Area::Island, Region::Popup, 209, 21, 9},
      {"leaving the dungeon", [] { UI::SetMovedangeon(0, nullptr); }, Area::BaseCamp_0, Region::Field, 1521, 7, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous round's move has overwritten parts of the save, so the starting values are put
    // back and stored before the next one.
    data_->property->SetArea(Area::UnderGround);
    data_->property->SetRegion(Region::Field);
    data_->labo->SetFloor(7);
    data_->dangeondata->SetCurrentSection(9);
    data_->ch_main->SetNode(77);
    data_->Save();
    Help::SetActive(true);
    c.move();
    EXPECT_FALSE(Help::IsActive());
    const Data* next = Reloaded();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->property->area, c.area);
    EXPECT_EQ(next->property->region, c.region);
    EXPECT_EQ(next->ch_main->node_id, c.node);
    EXPECT_EQ(next->labo->floor, c.floor);
    EXPECT_EQ(next->dangeondata->section_number, c.section);
  }
}

TEST_F(UITransfersTest, TheDungeonEntryClearsTheGoldAndRaisesTheEnemiesOnlyOnceTheRankBattleIsWon) {
  // The order matters: the achievement set in the second round is not taken back, so the round
  // without it must run first.
  for (bool won : {false, true}) {
    SCOPED_TRACE(won);
    data_->enemy_managed[engine::Index(Area::Dangeon_0)]->SetLevel(Area::Dangeon_0, 0);
    if (won) data_->dangeondata->SetGimmickAchievement(DangeonGimmick::Section6);
    // The first round's entry has already set the gold id to 0; without a fresh 14 the second
    // round would prove nothing.
    data_->dangeondata->SetGoldTreasure(14);
    data_->Save();
    UI::SetTransferDangeon();
    Data* next = Reloaded();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->property->area, Area::Dangeon_0);
    EXPECT_EQ(next->property->region, Region::Dangeon);
    EXPECT_EQ(next->ch_main->node_id, 2099);
    EXPECT_EQ(next->dangeondata->section_number, 2);
    EXPECT_EQ(next->dangeondata->GetGoldTreasureID(), 0);
    EXPECT_EQ(next->enemy_managed[engine::Index(Area::Dangeon_0)]->level, won ? 1 : 0);
  }
}

TEST_F(UITransfersTest, AMoveToAnAreaWithoutAScenePutsNothingInTheSave) {
  // Reloaded is not used here because it expects a cleared holder. The node is read from the live
  // data instead.
  UI::SetTransfer(Area::UnderGround);
  EXPECT_TRUE(Help::IsActive()) << "nothing happened";
  EXPECT_FALSE(Cleared()) << "the save is not reloaded";
  EXPECT_EQ(data_->ch_main->node_id, 77);
  EXPECT_EQ(LinesWith("No scene underground").size(), 1u);
}

TEST_F(UITransfersTest, TheIslandSceneLoadsAFrameLaterBehindALoadingBar) {
  UI::SetTransferLabo();
  EXPECT_EQ(runtime_->scene_name(), "") << "the old scene runs on for a frame";
  Run(0.05f);
  EXPECT_EQ(runtime_->scene_name(), "map_0");
}

TEST_F(UITransfersTest, MovesInsideTheDungeonNeedTheDungeonAndNeverFinishWithoutIt) {
  int finished = 0;
  UI::SetMovedangeon(3, [&] { ++finished; });
  EXPECT_TRUE(Help::IsActive()) << "a section move keeps the hints";
  UI::SetWarpSection(31, [&] { ++finished; });
  EXPECT_FALSE(Help::IsActive());
  // Time passes before the count is read, so a callback that was merely delayed would show up too.
  Run(0.1f);
  EXPECT_EQ(finished, 0);
  EXPECT_FALSE(Cleared());
  EXPECT_EQ(data_->dangeondata->section_number, 9);
}

}  // namespace
}  // namespace game
