/*
 * Checks the transfer dialog from opening to its single answer, and the half hour of rest that its
 * dungeon kind asks for. Open shows the dialog with two counting callbacks, Run steps it through
 * its scaling, and Tap presses a button as a player could. The rest is measured from mob_timer in
 * the save to clock_, so the tests set up a rest by moving either of them. In the dungeon kind a
 * speech bubble comes and goes with the dialog and can close it as well.
 */
#include "ui/ui_transfer.h"

#include <gtest/gtest.h>

#include "actors/touch_event.h"
#include "engine/render/sprite_renderer.h"
#include "savedata/dangeon_data.h"
#include "story/ui_serif.h"
#include "ui_fixture.h"

namespace game {
namespace {

using Type = UITransfer::Type;
// One tick is 100 ns; mob_timer and the clock both count in this unit.
constexpr int64_t kTicksPerSecond = 10'000'000;

class UITransferTest : public testing::UITest {
 protected:
  UITransferTest() { MakeScene(Area::Dangeon_0); }
  // Runs no frames, so a test can still look at the dialog before its scale-in has ended.
  UITransfer* Open(Type type) {
    UITransfer* dialog = UITransfer::Show([this] { ++oks_; }, [this] { ++cancels_; }, type);
    return dialog;
  }
  /// A press that reaches a button only while its touch is on, as the screen's router does.
  static bool Tap(const engine::Handle<TouchEvent>& t) {
    // Returns false for a missing or disabled button, which lets a test state that a press was
    // refused.
    if (!t || !t->GetEnabled()) return false;
    t->ClickUp.Raise();
    return true;
  }
  /// The transfer character last carried the hero `seconds` ago.
  void RestedFor(int64_t seconds) { data_->dangeondata->mob_timer = clock_->NowTicks() - seconds * kTicksPerSecond; }

  int oks_ = 0;
  int cancels_ = 0;
};

TEST_F(UITransferTest, ButtonsWaitForTheScaleInAndAClosingDialogTakesNoSecondPress) {
  UITransfer* dialog = Open(Type::Island);
  ASSERT_TRUE(dialog);
  EXPECT_TRUE(UI::Instance()->film->object().active_self()) << "the world is dimmed at once";
  EXPECT_FALSE(Tap(dialog->touch_ok));
  EXPECT_FALSE(Tap(dialog->touch_cancel));
  Run(0.12f);
  EXPECT_EQ(dialog->object().local_scale().x, 1);
  EXPECT_FALSE(UISerif::Instance()) << "only the dungeon's transfer character speaks";
  ASSERT_TRUE(Tap(dialog->touch_ok));
  EXPECT_EQ(oks_, 1) << "the caller's action runs as the close begins";
  // These three late answers go around Tap, so the closing dialog itself has to turn them down.
  dialog->touch_ok->ClickUp.Raise();  // a double click
  dialog->OnCancel();
  UITransfer::BackClose();
  EXPECT_EQ(oks_, 1);
  EXPECT_EQ(cancels_, 0);
  EXPECT_FALSE(UI::Instance()->film->object().active_self());
  EXPECT_TRUE(UITransfer::IsActive());
  Run(0.15f);
  EXPECT_FALSE(UITransfer::IsActive());
}

TEST_F(UITransferTest, TheIconStandsWhereItsKindAsks) {
  const struct {
    Type type;
    float x, y;
    const char* sprite;
  } cases[] = {{Type::Island, -22, 4, "transfer_island"},
               {Type::Dangeon, -26, 2, "transfer_dangeon"},
               {Type::Labo, -33, 0, "transfer_labo"}};
  for (const auto& c : cases) {
    // Init builds the dialog without callbacks, which is enough to read the icon. It is destroyed
    // directly, before the next kind is made.
    UITransfer* dialog = UITransfer::Init(c.type);
    ASSERT_TRUE(dialog);
    const engine::Vec3 p = dialog->icon->object().local_position();
    EXPECT_EQ(p.x, c.x) << engine::NameOf(c.type);
    EXPECT_EQ(p.y, c.y) << engine::NameOf(c.type);
    EXPECT_EQ(dialog->icon->sprite()->name, c.sprite);
    dialog->object().Destroy();
  }
}

TEST_F(UITransferTest, TheDungeonKindRestsHalfAnHourAfterACarryAndSaysSoInTheBubble) {
  // The limit is inclusive: 1799 s is too soon and 1800 s is enough. At -60 the last carry lies a
  // minute ahead of the clock, and this negative rest counts as not rested. Only exactly -1 stands
  // for never carried, stored as Data::Ignore.
  const struct {
    const char* name;
    int64_t rested;  // seconds; -1: never carried
    bool ok;
  } cases[] = {{"never carried", -1, true},
               {"1799 s after", 1799, false},
               {"1800 s after", 1800, true},
               {"clock set back", -60, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.rested == -1)
      data_->dangeondata->mob_timer = Data::Ignore;
    else
      RestedFor(c.rested);
    UITransfer* dialog = Open(Type::Dangeon);
    ASSERT_TRUE(dialog);
    Run(0.12f);
    EXPECT_EQ(dialog->touch_ok->GetEnabled(), c.ok);
    EXPECT_TRUE(dialog->touch_cancel->GetEnabled());
    EXPECT_FLOAT_EQ(dialog->b_ok->color().a, c.ok ? 1 : UITransfer::kRestingAlpha);
    UISerif* serif = UISerif::Instance();
    ASSERT_TRUE(serif);
    EXPECT_EQ(serif->type, c.ok ? UISerif::Type::NotDisappearing : UISerif::Type::WithTimer);
    EXPECT_EQ(serif->text_type, c.ok ? UISerif::TextType::TransferNormal : UISerif::TextType::TransferWait);
    ASSERT_TRUE(Tap(dialog->touch_cancel));
    Run(0.15f);
    EXPECT_FALSE(UISerif::Instance()) << "the bubble goes with the dialog";
  }
  // One cancel for each of the four cases: cancelling works whether or not the rest is over.
  EXPECT_EQ(cancels_, 4);
}

TEST_F(UITransferTest, TheRestThatEndsWhileTheDialogIsOpenLeavesOkOffUntilItOpensAgain) {
  RestedFor(1795);
  UITransfer* dialog = Open(Type::Dangeon);
  Run(0.12f);
  // The rest goes from 1795 to 1805 s, past the limit of 1800, but whether OK is allowed was
  // settled at the opening.
  clock_->Set(clock_->NowTicks() + 10 * kTicksPerSecond);
  Run(0.5f);
  EXPECT_FALSE(dialog->touch_ok->GetEnabled());
}

TEST_F(UITransferTest, TheWaitingBubblesVideoButtonClosesTheDialogAsACancel) {
  RestedFor(10);
  Open(Type::Dangeon);
  Run(0.12f);
  UISerif* serif = UISerif::Instance();
  ASSERT_TRUE(serif);
  // The bubble's button ends in the dialog's cancel callback, and OK is not run.
  serif->OnPlay();
  EXPECT_EQ(cancels_, 1);
  EXPECT_EQ(oks_, 0);
  Run(0.15f);
  EXPECT_FALSE(UITransfer::IsActive());
}

}  // namespace
}  // namespace game
