/*
 * Places single world objects in a small scene and checks when a hint puts its hand on them and
 * what takes it away. A hint is reached in two ways: by ticking Help until its turn comes, or at
 * once through PriorityHelpCheck. The hand then sits in the object's help_cursor, and the tests
 * report the hero's actions to it through HelpCursor's static calls. Only the action that belongs
 * to the hint completes it, and a completed hint is not shown again. The current area has to match
 * the hint's, so tests outside the island set it first.
 */
#include "story/help.h"

#include <gtest/gtest.h>

#include "../world/props_fixture.h"
#include "savedata/help_data.h"
#include "savedata/item_data.h"
#include "savedata/property.h"

namespace game {
namespace {

using H = HelpType;

/// The hints on the manager of a miniature scene, driven tick by tick at the engine's frame time.
class HelpTest : public testing::PropsScene {
 protected:
  // Active is switched through a static call, so the destructor switches it off again to keep it
  // from reaching the next test.
  HelpTest() {
    data_ = DataHolder::Get();
    help_ = manager_->object().AddComponent<Help>();
    Help::Init();
    Help::SetActive(true);
  }
  ~HelpTest() override { Help::SetActive(false); }

  // Adding 0.5 rounds to the nearest frame instead of cutting off; with a step of 1/60, 4.9
  // seconds would give 294 frames. Only Help is updated, so the rest of the scene stands still.
  void Tick(float seconds) {
    const int frames = static_cast<int>(seconds / engine::Runtime::kStep + 0.5f);
    for (int i = 0; i < frames; ++i) help_->_Update();
  }
  /// A world object set up from its saved state, Exist unless said otherwise.
  Props* Placed(Type type, Category category, int id, State state = State::Exist) {
    // The state has to be stored before the object is made and prepared, since that is where its
    // setup takes it from.
    Saved(type, category, id, state);
    Props* p = Make(type, category, id);
    pm_->Prepare();
    return p;
  }
  bool Done(H type) const { return data_->help->IsCompleted(type); }
  // The type is compared too, so a hand left by another hint on the same object does not pass.
  static bool HandOf(const Props* p, H type) { return p->help_cursor && p->help_cursor.type == type; }

  Data* data_ = nullptr;
  Help* help_ = nullptr;
};

TEST_F(HelpTest, TheAreasAndCompletingActionsOfTheHints) {
  const struct {
    H type;
    Area area;
    HelpAction action;
  } cases[] = {
      {H::GetShovel, Area::Island, HelpAction::Dispose},
      {H::Mob_2_Tree, Area::Island, HelpAction::Dispose},
      {H::Recover, Area::Island, HelpAction::Arrived},
      {H::Rock_1, Area::Island, HelpAction::FinishedAction},
      {H::Vase, Area::Island, HelpAction::OnTap},
      {H::Reserved, Area::Island, HelpAction::OnTap},
      {H::LaboElevator, Area::Island, HelpAction::Arrived},
      {H::Transfer_0, Area::UnderGround, HelpAction::Arrived},
      {H::ProtectionMob, Area::UnderGround, HelpAction::Arrived},
      {H::FirstPrincess, Area::BaseCamp_0, HelpAction::Arrived},
      {H::FirstCampManufact, Area::BaseCamp_0, HelpAction::Arrived},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Help::HelpArea(c.type), c.area) << engine::NameOf(c.type);
    EXPECT_EQ(Help::ActionOf(c.type), c.action) << engine::NameOf(c.type);
  }
}

TEST_F(HelpTest, TheTransferHandComesOnTheFirstTickAndAgainWithinASecond) {
  data_->property->area = Area::UnderGround;
  Props* transfer = Placed(Type::Transfer, Category::Ch, 0);
  // The first check falls between 4.9 and 5.1 seconds. The hand is then taken away without
  // completing the hint, so it has to come back.
  Tick(4.9f);
  EXPECT_FALSE(transfer->help_cursor);
  Tick(0.2f);
  ASSERT_TRUE(HandOf(transfer, H::Transfer_0));
  transfer->DisposeHelpCursor();
  Tick(1.05f);
  EXPECT_TRUE(HandOf(transfer, H::Transfer_0));
  // Off, nothing is checked and no time is counted.
  transfer->DisposeHelpCursor();
  Help::SetActive(false);
  Tick(3);
  EXPECT_FALSE(transfer->help_cursor);
}

TEST_F(HelpTest, EachTransferHintIsFinishedByItsOwnArrival) {
  data_->property->area = Area::UnderGround;
  Props* transfer = Placed(Type::Transfer, Category::Ch, 0);
  Tick(5.05f);
  ASSERT_TRUE(HandOf(transfer, H::Transfer_0));
  // The wrong action leaves the hand where it is; the arrival right after it completes the hint
  // and removes the hand.
  HelpCursor::FinishedAction(transfer->help_cursor);
  EXPECT_TRUE(transfer->help_cursor);
  HelpCursor::Arrived(transfer->help_cursor);
  EXPECT_TRUE(Done(H::Transfer_0));
  EXPECT_FALSE(transfer->help_cursor);
  // The second hint's slot comes round within one full round of the checks.
  Tick(37);
  // The same object now carries the second hint, which shows that finishing the first did not
  // finish both.
  ASSERT_TRUE(HandOf(transfer, H::Transfer_1));
  HelpCursor::Arrived(transfer->help_cursor);
  EXPECT_TRUE(Done(H::Transfer_1));
  EXPECT_FALSE(transfer->help_cursor);
}

TEST_F(HelpTest, AFirstTreeHintWaitsForTheTreeToGo) {
  Props* tree = Placed(Type::Tree_1, Category::Obstacle, 0);
  // Asks for this one hint directly, so no ticks are needed before the hand can appear.
  Help::PriorityHelpCheck(H::FirstTree_0);
  EXPECT_FALSE(tree->help_cursor);  // no shovel yet
  data_->item->AddItem(ItemType::Shovel, 1);
  Help::PriorityHelpCheck(H::FirstTree_0);
  ASSERT_TRUE(HandOf(tree, H::FirstTree_0));
  HelpCursor::FinishedAction(tree->help_cursor);
  EXPECT_TRUE(tree->help_cursor);
  EXPECT_FALSE(Done(H::FirstTree_0));
  // Working on the tree was not enough; the hint completes only when the tree itself is disposed
  // of.
  HelpCursor::PropsDispose(tree->help_cursor);
  EXPECT_TRUE(Done(H::FirstTree_0));
  EXPECT_FALSE(tree->help_cursor);
}

TEST_F(HelpTest, ARockHintEndsWithTheWorkOrAtOnceForAnyoneWhoHasHadRock) {
  Props* rock = Placed(Type::Rock_0, Category::Reuse, 0);
  // A second rock stays free, so that the later check has something it could put a hand on.
  Props* other = Placed(Type::Rock_0, Category::Reuse, 1);
  Help::PriorityHelpCheck(H::Rock_0);
  ASSERT_TRUE(HandOf(rock, H::Rock_0));
  HelpCursor::Arrived(rock->help_cursor);
  EXPECT_TRUE(rock->help_cursor);
  HelpCursor::FinishedAction(rock->help_cursor);
  EXPECT_TRUE(Done(H::Rock_0));
  // With rock already obtained, Rock_1 is completed by the check itself and no hand is shown.
  data_->item->AddItem(ItemType::Rock, 1);
  Help::PriorityHelpCheck(H::Rock_1);
  EXPECT_TRUE(Done(H::Rock_1));
  EXPECT_FALSE(other->help_cursor);
}

TEST_F(HelpTest, HintsOfAnotherAreaAndFinishedHintsAreNotChecked) {
  Props* anvil = Placed(Type::Anvil_1, Category::Spot, 0);
  // The area is not yet the base camp, so nothing happens although the anvil is there.
  Help::PriorityHelpCheck(H::FirstCampManufact);
  EXPECT_FALSE(anvil->help_cursor);
  data_->property->area = Area::BaseCamp_0;
  // Stored at once, and the hand stays until the hero walks there.
  Help::PriorityHelpCheck(H::FirstCampManufact);
  EXPECT_TRUE(Done(H::FirstCampManufact));
  EXPECT_EQ(Data::GetInt(Prefix::HELP, -1, {engine::ToInt(H::FirstCampManufact)}), 1);
  ASSERT_TRUE(HandOf(anvil, H::FirstCampManufact));
  // Without the hand, a new one could only come from the check, which must now skip the completed
  // hint.
  anvil->DisposeHelpCursor();
  Help::PriorityHelpCheck(H::FirstCampManufact);
  EXPECT_FALSE(anvil->help_cursor);
}

TEST_F(HelpTest, TheRecoveryHintShowsOnlyToAHeroWithNoHeartsLeft) {
  Props* tent = Placed(Type::Tent_0, Category::Spot, 0);
  // The tent is there in both checks; only the hearts differ, 2 and then 0.
  data_->property->heart.min = 2;
  Help::PriorityHelpCheck(H::Recover);
  EXPECT_FALSE(tent->help_cursor);
  data_->property->heart.min = 0;
  Help::PriorityHelpCheck(H::Recover);
  ASSERT_TRUE(HandOf(tent, H::Recover));
  HelpCursor::Arrived(tent->help_cursor);
  EXPECT_TRUE(Done(H::Recover));
}

}  // namespace
}  // namespace game
