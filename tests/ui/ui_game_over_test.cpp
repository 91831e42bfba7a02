#include "ui/ui_game_over.h"

#include <gtest/gtest.h>

#include <string>

#include "content/custom_text.h"
#include "content/text_data.h"
#include "engine/text/text_mesh.h"
#include "platform/ad_manager.h"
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

TEST_F(UIGameOverTest, OnlyALastingPenaltyIsToldAsALoss) {
  // A sinking takes no coins, and a death while nothing is stored loses its penalty at the reload: neither
  // screen may say that half the coins are gone.
  struct Case {
    bool sunk, unsaved;
    const std::string& line;
  };
  // A video is ready: it is offered only where there is something for it to buy back.
  AdManager* ads = AdManager::Init(DataHolder::Get());
  ASSERT_NE(ads, nullptr);
  ads->load_video.SetState(AdManager::State::LOAD_COMPLETED);
  for (const Case& c : {Case{false, false, TextData::GetGameOver()}, Case{true, true, TextData::GetGameOverSunk()},
                        Case{false, true, TextData::GetGameOverKept()}}) {
    Data::deter_saved = c.unsaved;
    UIGameOver* screen = UIGameOver::Show(nullptr, c.sunk);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->text->text->text(), c.line) << c.sunk << c.unsaved;
    Run(0.2f);
    EXPECT_EQ(screen->video_t->active_self(), !c.unsaved) << c.sunk << c.unsaved;
    screen->object().Destroy();
  }
  Data::deter_saved = false;
  EXPECT_NE(TextData::GetGameOverSunk(), TextData::GetGameOver());
  EXPECT_NE(TextData::GetGameOverKept(), TextData::GetGameOver());
}

TEST_F(UIGameOverTest, APenaltyTheReloadUndoesIsNotRunOffTheCounter) {
  Data::deter_saved = true;
  data_->property->coin.Set(200);
  UIGameOver::SetPenalties();
  UICoin::Instance()->current = 200;
  UIGameOver* screen = UIGameOver::Show(nullptr);
  ASSERT_NE(screen, nullptr);
  Run(0.2f);
  screen->OnOK();
  Run(0.5f);
  EXPECT_EQ(UICoin::Instance()->current, 200);
  Data::deter_saved = false;
}

}  // namespace
}  // namespace game
