/*
 * Checks the coin counter at the top of the screen: how a difference runs in steps towards its
 * sum, how further differences wait their turn, and how the digits, separator and icon are laid
 * out. Most tests build the UI with a known sum, set differences and let frames run, then compare
 * the counter's value with the figure read back from its sprites. The two can differ, because a
 * negative value is not drawn.
 */
#include "ui/ui_coin.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/sprite_renderer.h"
#include "ui_fixture.h"

namespace game {
namespace {

class UICoinTest : public testing::UITest {
 protected:
  UICoin* Counter(int coins) {
    Boot();
    engine::Object* root = runtime_->Instantiate(*assets_.templ("ui_root"), nullptr);
    root->set_name("UI");
    manager_ = MakeManager();
    data_ = DataHolder::Get();
    // The coins are set before the UI is initialised, so the counter starts on this sum instead of
    // running up to it.
    data_->property->SetCoin(coins);
    UI::Init();
    return UICoin::Instance();
  }
  // The figure the cells show, read back from their digit sprites; -1 when a cell inside it is blank.
  static int Drawn(const UICoin& counter) {
    // The cells run from the units upwards: 0, 0, 2, 1 reads as 200 + 1000 = 1200. A row with no
    // digits at all reads as 0.
    int value = 0;
    int scale = 1;
    bool ended = false;
    for (const auto& cell : counter.number) {
      const engine::Sprite* s = cell->sprite();
      if (!s) {
        ended = true;
        continue;
      }
      if (ended) return -1;
      value += (s->name.back() - '0') * scale;
      scale *= 10;
    }
    return value;
  }
  static bool Separator(const UICoin& counter) { return counter.comma[0]->object().active_self(); }
};

TEST_F(UICoinTest, TheStepGrowsFourfoldPerDigitAndJumpsFurtherFromSixDigits) {
  struct Case {
    int value, step;
  };
  // The sign is ignored and each digit after the first multiplies the step by 4, so 500 gives 16.
  // Six digits give 4096 where the pattern would give 1024.
  for (const Case& c :
       {Case{0, 1}, Case{-3, 1}, Case{45, 4}, Case{500, 16}, Case{-1234, 64}, Case{54321, 256}, Case{123456, 4096}})
    EXPECT_EQ(UICoin::StepOf(c.value), c.step) << c.value;
}

TEST_F(UICoinTest, APaymentRunsInVisibleStepsAndLandsOnTheExactSum) {
  UICoin* counter = Counter(1200);
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(Drawn(*counter), 1200);
  UICoin::Set(500);
  EXPECT_TRUE(counter->update_coin);
  Run(0.5f);
  EXPECT_GT(counter->current, 1200);
  // 31 steps of 16 reach 1696 and the last one covers the remaining 4, so a value below 1696 is
  // still in mid-run and a whole number of steps from 1200.
  EXPECT_LT(counter->current, 1696);
  EXPECT_EQ((counter->current - 1200) % 16, 0);
  Run(1.0f);
  EXPECT_EQ(counter->current, 1700);
  EXPECT_EQ(Drawn(*counter), 1700);
  EXPECT_FALSE(counter->update_coin);
}

TEST_F(UICoinTest, ASpendBelowZeroKeepsTheLastDigitsUntilItEndsAtZero) {
  UICoin* counter = Counter(100);
  UICoin::Set(-150);
  // Runs frame by frame to stop at the first negative value, 100 - 7 * 16 = -12; the limit of 200
  // keeps a stuck counter from looping forever.
  for (int i = 0; i < 200 && counter->current >= 0; ++i) Steps(1);
  ASSERT_LT(counter->current, 0);
  // 100 less six steps of 16 was the last figure drawn.
  EXPECT_EQ(Drawn(*counter), 4);
  Run(1.0f);
  EXPECT_EQ(counter->current, 0);
  EXPECT_EQ(Drawn(*counter), 0);
}

TEST_F(UICoinTest, DifferencesSetWhileOneRunsFollowEachFromWhereTheLastEnded) {
  UICoin* counter = Counter(990);
  UICoin::Set(5);
  UICoin::Set(20);
  UICoin::Set(0);
  UICoin::Set(-15);
  // The first difference runs at once and the other three wait, the zero included. 990 + 5 + 20 +
  // 0 - 15 = 1000.
  EXPECT_EQ(counter->queue.size(), 3u);
  Run(2);
  EXPECT_EQ(counter->current, 1000);
  EXPECT_TRUE(counter->queue.empty());
  EXPECT_FALSE(counter->update_coin);
}

TEST_F(UICoinTest, TheSeparatorShowsFromFourDigitsAndTheIconKeepsItsGapToTheLeadingDigit) {
  UICoin* counter = Counter(0);
  struct Case {
    int coin;
    bool separator;
    int lead_cell;
    float gap;
  };
  // The lead cell is counted from the units, so 1000 leads in cell 3. The gap is 9 there, where
  // the leading digit is a 1, and 10 in the other cases.
  for (const Case& c :
       {Case{999, false, 2, 10}, Case{1000, true, 3, 9}, Case{7, false, 0, 10}, Case{999999, true, 5, 10}}) {
    counter->SetSprite(c.coin);
    EXPECT_EQ(Drawn(*counter), c.coin);
    EXPECT_EQ(Separator(*counter), c.separator) << c.coin;
    EXPECT_FLOAT_EQ(counter->icon->object().local_position().x,
                    counter->number[c.lead_cell]->object().local_position().x - c.gap)
        << c.coin;
  }
  // A negative figure leaves the cells as they were, here on the last case's 999999.
  counter->SetSprite(-4);
  EXPECT_EQ(Drawn(*counter), 999999);
}

TEST_F(UICoinTest, FlyingCoinsAimAtTheIcon) {
  UICoin* counter = Counter(50);
  const engine::Vec3 icon = counter->icon->object().position();
  EXPECT_FLOAT_EQ(UICoin::GetTarget().x, icon.x);
  EXPECT_FLOAT_EQ(UICoin::GetTarget().y, icon.y);
}

}  // namespace
}  // namespace game
