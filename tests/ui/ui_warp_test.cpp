/*
 * Takes the warp dialog through one life: opened over a raised veil, deaf to presses while it
 * scales in, then closed by the first press that counts. The callbacks passed to Show add to the
 * fixture's counters, which reveal both a missing and a repeated call.
 */
#include "ui/ui_warp.h"

#include <gtest/gtest.h>

#include "actors/touch_event.h"
#include "engine/render/sprite_renderer.h"
#include "ui_fixture.h"

namespace game {
namespace {

class UIWarpTest : public testing::UITest {
 protected:
  UIWarpTest() { MakeScene(); }
  int oks_ = 0;
  int cancels_ = 0;
};

TEST_F(UIWarpTest, LeavesTheVeilAsItWasWhenItOpensAndTakesItAwayWhenItCloses) {
  UI::SetFilm(true, false);
  UIWarp* dialog = UIWarp::Show([this] { ++oks_; }, [this] { ++cancels_; });
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->object().name(), "ui_warp");
  dialog->touch_ok->ClickUp.Raise();
  EXPECT_EQ(oks_, 0) << "no press counts during the scale-in";
  Run(0.12f);
  EXPECT_TRUE(UI::Instance()->film->object().active_self());
  EXPECT_TRUE(dialog->touch_ok->GetEnabled());
  EXPECT_TRUE(dialog->touch_cancel->GetEnabled());
  dialog->touch_cancel->ClickUp.Raise();
  // Both presses come after the closing one and must be ignored, so cancels_ stays at 1 and oks_
  // at 0.
  dialog->touch_cancel->ClickUp.Raise();
  dialog->touch_ok->ClickUp.Raise();
  EXPECT_EQ(cancels_, 1);
  EXPECT_EQ(oks_, 0);
  EXPECT_FALSE(UI::Instance()->film->object().active_self());
  Run(0.15f);
  EXPECT_FALSE(UIWarp::Instance());
}

}  // namespace
}  // namespace game
