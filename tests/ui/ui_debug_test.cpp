/*
 * Checks the debug panel: its coin buttons, its texts, its opening from the settings and its play
 * time format. Button results are read after a reload, so they count only if the press also saved
 * them. Presses take effect only after the panel has scaled in, which is why Open waits before
 * returning it.
 */
#include "ui/ui_debug.h"

#include <gtest/gtest.h>

#include "actors/touch_event.h"
#include "content/custom_text.h"
#include "content/text_data.h"
#include "core/data_holder.h"
#include "engine/text/text_mesh.h"
#include "savedata/dangeon_data.h"
#include "savedata/property.h"
#include "ui/ui_setting.h"
#include "ui_fixture.h"

namespace game {
namespace {

class UIDebugTest : public testing::UITest {
 protected:
  UIDebugTest() { MakeScene(); }
  UIDebug* Open() {
    UIDebug* panel = UIDebug::Show();
    Run(0.12f);
    return panel;
  }
  static std::string Text(const engine::Handle<CustomText>& t) { return t->text->text(); }
  int StoredCoins() {
    // Reloads from the save, dropping anything in memory that was not stored.
    data_->Init(false);
    TextData::Init();  // the reload made new records
    return data_->property->coin.Get();
  }
};

TEST_F(UIDebugTest, CoinsGoUpToTheMostAndDownOnlyWhenEnoughAreHeld) {
  // Plus adds 1000 and stops at 999999, so 999499 gains only 500. Minus takes 100, or nothing at
  // all when fewer are held: 50 stays 50.
  const struct {
    const char* name;
    int held;
    bool plus;
    int after;
  } cases[] = {{"plus near the most", 999'499, true, 999'999},
               {"plus", 20, true, 1'020},
               {"minus", 250, false, 150},
               {"minus with too few", 50, false, 50}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    data_->property->SetCoin(c.held);
    data_->Save();
    UIDebug* panel = Open();
    ASSERT_TRUE(panel);
    (c.plus ? panel->touch_plus : panel->touch_minus)->ClickUp.Raise();
    EXPECT_EQ(StoredCoins(), c.after);
    panel->touch_close->ClickUp.Raise();
    Run(0.15f);
    EXPECT_FALSE(UIDebug::Instance());
  }
}

TEST_F(UIDebugTest, ShowsTheHidingPlacesAndThePlayTimeAndTakesNoPressWhileScaling) {
  UIDebug* panel = UIDebug::Show();
  ASSERT_TRUE(panel);
  EXPECT_EQ(Text(panel->ring_text), "RING ID: 0");
  EXPECT_EQ(Text(panel->gold_text), "GOLD ID: 0");
  // A search that may match only at position 0 makes this a test of the prefix; the time itself
  // varies.
  EXPECT_EQ(Text(panel->time_text).rfind("TOTAL TIME: ", 0), 0u);
  const int coins = data_->property->coin.Get();
  panel->touch_plus->ClickUp.Raise();
  panel->touch_close->ClickUp.Raise();
  EXPECT_EQ(data_->property->coin.Get(), coins);
  Run(0.12f);
  // The close pressed during the scaling was dropped, not put off until the end of it.
  EXPECT_TRUE(UIDebug::Instance());
}

TEST_F(UIDebugTest, TheSettingsPanelsDebugButtonOpensItInDebugBuildsAndClosesTheSettings) {
  // Set before the settings open, so that their debug button is there to press.
  DataHolder::Instance()->debug_button = true;
  UISetting* settings = UISetting::Show();
  ASSERT_TRUE(settings);
  Run(0.1f);
  TouchEvent* debug = settings->touch[engine::Index(UISetting::Type::Debug)].get();
  ASSERT_TRUE(debug && debug->GetEnabled());
  debug->ClickUp.Raise();
  EXPECT_TRUE(UIDebug::Instance());
  Run(0.2f);
  EXPECT_FALSE(UISetting::Instance());
  // The settings close behind the debug panel without taking it along.
  EXPECT_TRUE(UIDebug::Instance());
}

TEST_F(UIDebugTest, PlayTimeReadsAsHoursMinutesAndSecondsOfTheDay) {
  EXPECT_EQ(UIDebug::FormatPlayTime(0, 0), "00:00:00");
  EXPECT_EQ(UIDebug::FormatPlayTime(2, 3'725), "03:02:05");
  EXPECT_EQ(UIDebug::FormatPlayTime(49, 59), "01:00:59");
}

}  // namespace
}  // namespace game
