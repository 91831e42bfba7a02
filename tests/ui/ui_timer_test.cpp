#include "ui/ui_timer.h"

#include <gtest/gtest.h>

#include "../core/frame_fixture.h"
#include "engine/object.h"

namespace game {
namespace {

class UITimerTest : public testing::FrameTest {
 protected:
  ~UITimerTest() override { UITimer::instance.reset(); }

  UITimer* Bind() {
    UITimer* timer = engine::Object::Create("battle_timer")->AddComponent<UITimer>();
    UITimer::instance = timer;
    return timer;
  }
};

TEST_F(UITimerTest, WithoutACountdownTheStateIsNoneAndEveryCallIsHarmless) {
  UITimer::instance.reset();
  EXPECT_FALSE(UITimer::IsInstance());
  UITimer::SetState(UITimer::State::Ending);
  UITimer::SetActive(false);
  UITimer::StopTimer();
  EXPECT_EQ(UITimer::GetState(), UITimer::State::None);
}

TEST_F(UITimerTest, ANewCountdownStartsAtNoneWithNoCountAndTakesTheStatesItIsGiven) {
  UITimer* timer = Bind();
  EXPECT_TRUE(UITimer::IsInstance());
  EXPECT_EQ(UITimer::GetState(), UITimer::State::None);
  EXPECT_EQ(timer->start_timer, UITimer::kStopped);
  for (UITimer::State state : {UITimer::State::Playing, UITimer::State::Ending, UITimer::State::Collapse,
                               UITimer::State::Pause, UITimer::State::None}) {
    UITimer::SetState(state);
    EXPECT_EQ(UITimer::GetState(), state);
  }
}

TEST_F(UITimerTest, StoppingTheCountKeepsTheState) {
  UITimer* timer = Bind();
  UITimer::SetState(UITimer::State::Playing);
  timer->start_timer = 638'000'000'000'000'000;
  UITimer::StopTimer();
  EXPECT_EQ(timer->start_timer, UITimer::kStopped);
  EXPECT_EQ(UITimer::GetState(), UITimer::State::Playing);
}

TEST_F(UITimerTest, SetActiveShowsAndHidesTheCountdown) {
  UITimer* timer = Bind();
  UITimer::SetActive(false);
  EXPECT_FALSE(timer->object().active_self());
  UITimer::SetActive(true);
  EXPECT_TRUE(timer->object().active_self());
}

TEST_F(UITimerTest, TheCountdownGoesWithItsScene) {
  UITimer* timer = Bind();
  UITimer::SetState(UITimer::State::Collapse);
  timer->object().Destroy();
  Steps(1);
  EXPECT_FALSE(UITimer::IsInstance());
  EXPECT_EQ(UITimer::GetState(), UITimer::State::None);
}

}  // namespace
}  // namespace game
