#include "ui/ui_game_over.h"

#include <gtest/gtest.h>

#include "content/custom_text.h"
#include "content/text_data.h"
#include "engine/text/text_mesh.h"
#include "ui/ui_coin.h"
#include "ui_fixture.h"

namespace game {
namespace {

class UIGameOverTest : public testing::UITest {
 protected:
  UIGameOverTest() { MakeScene(); }
};

TEST_F(UIGameOverTest, ThePenaltyIsHalfTheCoinsAndTheOddOneStays) {
  for (const auto& [held, taken] : {std::pair{101, 50}, std::pair{0, 0}, std::pair{1, 0}}) {
    data_->property->coin.Set(held);
    UIGameOver::SetPenalties();
    EXPECT_EQ(UIGameOver::penalties_coin, taken);
    EXPECT_EQ(data_->property->coin.Get(), held - taken);
  }
}

TEST_F(UIGameOverTest, OkRunsTheCounterDownAndReloadsOnceItIsIdle) {
  data_->property->coin.Set(200);
  UIGameOver::SetPenalties();
  // The counter shows what it showed before the death, and it may never meet the saved value exactly: another
  // change queued meanwhile leaves the two apart. The reload waits only for the counter to settle.
  UICoin::Instance()->current = 200;
  UIGameOver* screen = UIGameOver::Show(nullptr);
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(screen->video_t->active_self()) << "no video is ready";
  Run(0.2f);
  UICoin::Set(7);
  screen->OnOK();
  EXPECT_EQ(UIGameOver::penalties_coin, 0);
  // The next scene reloads the saved state: the holder is told to load it afresh.
  bool cleared = false;
  for (int i = 0; i < 80 * 6 && !cleared; ++i) {
    Steps(1);
    cleared = !DataHolder::Instance()->initialization;
  }
  EXPECT_TRUE(cleared);
}

TEST_F(UIGameOverTest, TheSinkingSaysTheCoinsAreKept) {
  // A sinking takes no coins, so its screen must not say half of them are lost.
  for (const bool sunk : {false, true}) {
    UIGameOver* screen = UIGameOver::Show(nullptr, sunk);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->text->text->text(), sunk ? TextData::GetGameOverSunk() : TextData::GetGameOver());
    screen->object().Destroy();
  }
  EXPECT_NE(TextData::GetGameOverSunk(), TextData::GetGameOver());
}

}  // namespace
}  // namespace game
