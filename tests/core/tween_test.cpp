/*
 * Runs the tween routines of Utils frame by frame and checks what the target shows and when the
 * end action fires. StartRoutine carries a routine up to its first wait, so start values are
 * visible before any step, and each step then moves it on. The owner runs the routine while
 * another object is changed, which lets the tests destroy either one alone. All end actions raise
 * the same counter, so a test with several tweens compares running totals.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/my_mono.h"
#include "core/utils.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scheduler.h"
#include "frame_fixture.h"

namespace game {
namespace {

// Routines run on an owner of their own; the targets are other objects. Without a scene manager game time is the
// engine's step of 1/80 s, so a tween's progress grows by 1.25 hundredths of a second a frame.
class TweenTest : public testing::FrameTest {
 protected:
  TweenTest() {
    owner_ = engine::Object::Create("owner")->AddComponent<MyMono>();
    target_ = engine::Object::Create("target");
    sr_ = target_->AddComponent<engine::SpriteRenderer>();
  }
  // The action holds a pointer to the fixture, so it must not be called after the test object is
  // gone.
  Utils::Action Count() {
    return [this] { ++calls_; };
  }
  float Alpha() const { return sr_->color().a; }
  float X() const { return target_->local_position().x; }

  MyMono* owner_ = nullptr;
  engine::Object* target_ = nullptr;
  engine::SpriteRenderer* sr_ = nullptr;
  int calls_ = 0;
};

TEST_F(TweenTest, FadeStepsOncePerWaitAndCallsBackWithTheEndValue) {
  owner_->StartRoutine(Utils::Fade(sr_, 0, 1, Count(), 10));
  EXPECT_FLOAT_EQ(Alpha(), 0);
  // A resolution of 10 gives ten waits of a tenth each, so after step k the alpha is k / 10.
  for (int k = 1; k <= 9; ++k) {
    Steps(1);
    EXPECT_NEAR(Alpha(), k / 10.0f, 1e-6f) << k;
  }
  EXPECT_EQ(calls_, 0);
  Steps(1);
  // Compared exactly, unlike the steps before: adding 0.1f ten times gives slightly more than 1,
  // so the end value must be set as such.
  EXPECT_EQ(Alpha(), 1);
  EXPECT_EQ(calls_, 1);
}

TEST_F(TweenTest, ZeroLengthFadeEndsInsideTheStartCallAndADelayNever) {
  sr_->set_alpha(0.3f);
  owner_->StartRoutine(Utils::Fade(sr_, 1, 0.75f, Count(), 0));
  EXPECT_EQ(Alpha(), 0.75f);
  EXPECT_EQ(calls_, 1);

  // Even a delay of 0 waits for the next step, so code after the start call runs before the
  // action.
  owner_->StartRoutine(Utils::Delay(0, Count()));
  EXPECT_EQ(calls_, 1);
  Steps(1);
  EXPECT_EQ(calls_, 2);
}

TEST_F(TweenTest, TimedMovesStartOnFromAndEndOnToInTheirLastStep) {
  struct Case {
    float resolution;
    int frames;  // steps until the end value and the action
  };
  const engine::Vec2 from{-2, 4}, to{10, -8};
  // Resolution 10 lasts 0.1 s, which is eight steps, and the ninth ends it; resolution 5 takes
  // four and one; 0 ends with the first step.
  for (const Case c : {Case{10, 9}, Case{5, 5}, Case{0, 1}}) {
    calls_ = 0;
    // The target stands away from the start point, so the check after the start call shows that
    // the routine itself put it there. The z of 3 must survive the move.
    target_->set_local_position({0, 0, 3});
    owner_->StartRoutine(Utils::Move(target_, from, to, Count(), c.resolution));
    EXPECT_EQ(target_->local_position(), engine::Vec3(from, 3)) << c.resolution;
    Steps(c.frames - 1);
    EXPECT_EQ(calls_, 0) << c.resolution;
    Steps(1);
    EXPECT_EQ(calls_, 1) << c.resolution;
    EXPECT_EQ(target_->local_position(), engine::Vec3(to, 3)) << c.resolution;
  }
}

TEST_F(TweenTest, APartialMoveStopsAtItsLastStepWithinTheLimitAndStillCallsBack) {
  owner_->StartRoutine(Utils::Move(target_, {0, 0}, {8, 0}, Count(), 10, 0.5f));
  // Each step covers an eighth of the way, 1 unit of 8, so the limit of 0.5 is met at x = 4 after
  // four steps and the action follows.
  Steps(5);
  EXPECT_EQ(calls_, 1);
  EXPECT_FLOAT_EQ(X(), 4);

  // An alpha tween has no limit: it always ends on its end value.
  owner_->StartRoutine(Utils::TransitionAlpha(sr_, 1, 0, Count(), 10));
  // 0.1 s of game time is eight steps of 1/80 s; the end comes with the step after the one that reaches it.
  Steps(8);
  EXPECT_EQ(calls_, 1);
  Steps(1);
  EXPECT_EQ(Alpha(), 0);
  EXPECT_EQ(calls_, 2);
}

TEST_F(TweenTest, CollectedItemShowsFromTheSecondStep) {
  target_->SetActive(false);
  // The item is put on its start point while still hidden. It appears with the first eighth of the
  // way done, 10 / 8 = 1.25.
  owner_->StartRoutine(Utils::CollectItem(target_, {0, 0}, {0, 10}, Count(), 10));
  EXPECT_FALSE(target_->active_self());
  EXPECT_EQ(target_->local_position().y, 0);
  Steps(1);
  EXPECT_TRUE(target_->active_self());
  EXPECT_FLOAT_EQ(target_->local_position().y, 1.25f);
}

TEST_F(TweenTest, DialogScalingTakesTenWaitsWithTheCallbackLast) {
  owner_->StartRoutine(Utils::Scaling(target_, 0.0f, 1.0f, 0.01f, 0.1f, Count()));
  std::vector<float> shown{target_->local_scale().x};
  for (int frame = 0; frame < 10; ++frame) {
    EXPECT_EQ(calls_, 0) << frame;
    Steps(1);
    shown.push_back(target_->local_scale().x);
  }
  EXPECT_EQ(calls_, 1);
  // Eleven values: one read before any step and one after each of the ten. The scale stays at 0
  // for the first step and jumps from 0.8 to 1 at the end, without showing 0.9.
  const std::vector<float> expected{0, 0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 1};
  ASSERT_EQ(shown.size(), expected.size());
  for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_NEAR(shown[i], expected[i], 1e-5f) << i;
  EXPECT_EQ(target_->local_scale(), engine::Vec2(1, 1));
}

TEST_F(TweenTest, ShakeSwingsAroundItsGivenCentreAndComesBackToIt) {
  target_->set_local_position({7, 0, 0});
  // The centre is the 5 given here, not the 7 the target stands on, and the first swing to 6
  // happens inside the start call.
  owner_->StartRoutine(Utils::Shake(target_, 5, 1, Count()));
  std::vector<float> swings{X()};
  // The cap of 40 steps ends the loop if the action never comes.
  for (int frame = 0; frame < 40 && calls_ == 0; ++frame) {
    Steps(1);
    // Only changes are recorded, so the list does not depend on how many frames a swing lasts.
    if (X() != swings.back()) swings.push_back(X());
  }
  EXPECT_EQ(swings, (std::vector<float>{6, 4, 6, 4, 5}));
  EXPECT_EQ(calls_, 1);

  // Without any swing the target goes straight to the centre and the action fires inside the start
  // call.
  owner_->StartRoutine(Utils::Shake(target_, 3, 0, Count()));
  EXPECT_EQ(X(), 3);
  EXPECT_EQ(calls_, 2);
}

TEST_F(TweenTest, AStoppedMoveLeavesItsTargetAndNeverCallsBack) {
  engine::RoutineHandle slot;
  // An empty handle is accepted here and nothing happens.
  Utils::StopCoroutine(*owner_, slot);
  slot = Utils::RunCoroutine(*owner_, Utils::Move(target_, {0, 0}, {10, 0}, Count(), 10), slot);
  Steps(2);
  const float stood = X();
  EXPECT_GT(stood, 0);
  // Passing the slot of the running move stops that move before the delay takes its place;
  // otherwise the target would go on to 10.
  slot = Utils::RunCoroutine(*owner_, Utils::Delay(0.5f, Count()), slot);
  Utils::StopCoroutine(*owner_, slot);
  EXPECT_FALSE(slot);
  // 60 steps are 0.75 s, longer than both the 0.1 s move and the 0.5 s delay, so either would have
  // shown itself by now.
  Steps(60);
  EXPECT_EQ(X(), stood);
  EXPECT_EQ(calls_, 0);
  EXPECT_FALSE(Utils::StopCoroutineLegacy(*owner_, slot));
}

TEST_F(TweenTest, ADestroyedTargetEndsItsTweenSilently) {
  owner_->StartRoutine(Utils::Move(target_, {0, 0}, {10, 0}, Count(), 10));
  owner_->StartRoutine(Utils::Fade(sr_, 0, 1, Count(), 10));
  Steps(2);
  target_->Destroy();
  Steps(20);
  EXPECT_EQ(calls_, 0);
  // A count of 0 shows that the routines have really ended and are not just waiting without
  // effect.
  EXPECT_EQ(runtime_->scheduler().running_count(), 0);
}

TEST_F(TweenTest, RoutinesEndWithTheirDestroyedOwner) {
  owner_->StartRoutine(Utils::Move(target_, {0, 0}, {10, 0}, Count(), 10));
  Steps(1);
  owner_->object().Destroy();
  Steps(20);
  EXPECT_EQ(calls_, 0);
  // The target is a separate object and outlives the owner, so it can still be read, stopped part
  // of the way.
  EXPECT_LT(X(), 10);
}

}  // namespace
}  // namespace game
