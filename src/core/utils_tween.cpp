/*
 * Coroutines that move, fade, scale and shake scene objects in small waits, plus helpers that
 * start and stop routines on a component. A tween holds its target through a handle and tests it
 * again after each wait, since the object may be gone by then; in that case it ends without
 * running its callback. Otherwise it finishes by setting the exact end value and then calls the
 * action, except that a move with per_max below 1 stops short and MoveCycle has no end.
 */
#include <algorithm>

#include "core/my_mono.h"
#include "core/utils.h"
#include "engine/render/sprite_renderer.h"

namespace game {

namespace {

// Every stepped tween waits this long between steps: one frame at any rate up to 100 frames a second.
constexpr float kStepWait = 0.01f;
constexpr float kShakeWait = 0.05f;
constexpr float kShakeAmplitude = 1;
constexpr int kSwingsPerShake = 4;
constexpr float kSizeStep = 0.1f;

// Progress may overshoot 1 on a long frame; clamping keeps the mixed value between its two ends.
float Clamped(float per) { return per < 0 ? 0 : std::min(per, 1.0f); }

engine::Vec2 Mix(engine::Vec2 from, engine::Vec2 to, float c) { return from + (to - from) * c; }

float Mix(float from, float to, float c) { return from + (to - from) * c; }

// An empty action is allowed and simply skipped.
void Call(const Utils::Action& action) {
  if (action) action();
}

void SetAlpha(engine::SpriteRenderer& sr, float alpha) { sr.set_color(Utils::Alpha(sr.color(), alpha)); }

// The progress a time-driven tween makes in one step.
float TimeStep(float resolution) { return (1 / resolution) * MyMono::DeltaTime(); }

}  // namespace

// Here resolution is the duration: with 0.5, a frame of 0.02 adds 0.04 of progress. A per_max of
// 0.5 stops about halfway, while 1.5 holds the target at the end for another half duration before
// the action runs.
engine::Routine Utils::Move(engine::Handle<Transform> t, engine::Vec2 from, engine::Vec2 to, Action action,
                            float resolution, float per_max) {
  float per = 0;
  while (per <= per_max) {
    if (!t) co_return;
    SetPosition(t.get(), Mix(from, to, Clamped(per)));
    co_await engine::WaitSeconds{kStepWait};
    per += TimeStep(resolution);
  }
  if (!t) co_return;
  // The loop ends by stepping past per_max, so the last drawn position is usually short of the
  // target.
  if (per_max >= 1) SetPosition(t.get(), to);
  Call(action);
}

engine::Routine Utils::CollectItem(engine::Handle<Transform> t, engine::Vec2 from, engine::Vec2 to, Action action,
                                   float resolution, float per_max) {
  float per = 0;
  while (per <= per_max) {
    if (!t) co_return;
    SetPosition(t.get(), Mix(from, to, Clamped(per)));
    // The item is shown from the second step on, when it already stands on the path, so it does
    // not flash at its old place.
    if (per > 0 && !t->active_self()) t->SetActive(true);
    co_await engine::WaitSeconds{kStepWait};
    per += TimeStep(resolution);
  }
  if (!t) co_return;
  if (per_max >= 1) SetPosition(t.get(), to);
  Call(action);
}

engine::Routine Utils::MoveArc(engine::Handle<Transform> t, engine::Vec2 from, engine::Vec2 to, engine::Vec2 relay,
                               Action action, float resolution, float per_max) {
  float per = 0;
  while (per <= per_max) {
    if (!t) co_return;
    const float c = Clamped(per);
    // Mixing two mixes gives a quadratic Bezier curve, which relay bends without lying on it. From
    // (0, 0) to (20, 0) with relay (10, 20), the midpoint is the mean of (5, 10) and (15, 10), so
    // (10, 10).
    SetPosition(t.get(), Mix(Mix(from, relay, c), Mix(relay, to, c), c));
    co_await engine::WaitSeconds{kStepWait};
    per += TimeStep(resolution);
  }
  if (!t) co_return;
  if (per_max >= 1) SetPosition(t.get(), to);
  Call(action);
}

// Runs back and forth until the target is gone or the routine is stopped, resting for interval at
// each end.
engine::Routine Utils::MoveCycle(engine::Handle<Transform> t, engine::Vec2 p1, engine::Vec2 p2, float resolution,
                                 float interval) {
  engine::Vec2 start = p1, end = p2;
  float per = 0;
  for (;;) {
    if (!t) co_return;
    if (per > 1) {
      SetPosition(t.get(), end);
      co_await engine::WaitSeconds{interval};
      std::swap(start, end);
      per = 0;
      // Goes back to the handle test, because the target may have vanished during the rest.
      continue;
    }
    SetPosition(t.get(), Mix(start, end, Clamped(per)));
    co_await engine::WaitSeconds{kStepWait};
    per += TimeStep(resolution);
  }
}

engine::Routine Utils::TransitionAlpha(engine::Handle<engine::SpriteRenderer> sr, float from, float to, Action action,
                                       float resolution) {
  float per = 0;
  while (per <= 1) {
    if (!sr) co_return;
    SetAlpha(*sr, Mix(from, to, Clamped(per)));
    co_await engine::WaitSeconds{kStepWait};
    per += TimeStep(resolution);
  }
  if (!sr) co_return;
  SetAlpha(*sr, to);
  Call(action);
}

// Unlike TransitionAlpha, resolution is a number of steps here, so the duration depends on the
// frame rate. With 10, the mix runs from 0 to 0.9 before the end value is set; zero or less sets
// it at once.
engine::Routine Utils::Fade(engine::Handle<engine::SpriteRenderer> sr, float from, float to, Action action,
                            float resolution) {
  for (int i = 0; static_cast<float>(i) < resolution; ++i) {
    if (!sr) co_return;
    SetAlpha(*sr, Mix(from, to, Clamped(static_cast<float>(i) / resolution)));
    co_await engine::WaitSeconds{kStepWait};
  }
  if (!sr) co_return;
  SetAlpha(*sr, to);
  Call(action);
}

engine::Routine Utils::Scaling(engine::Handle<Transform> t, float from, float to, float interval, float resolution,
                               Action callback) {
  co_await Scaling(t, engine::Vec2(from, from), engine::Vec2(to, to), interval, resolution, std::move(callback));
}

// Here resolution is the progress per step and must be above 0, or the loop would not end. With
// 0.25 the callback comes after four intervals; the 0.75 scale is replaced by the end value within
// the same step.
engine::Routine Utils::Scaling(engine::Handle<Transform> t, engine::Vec2 from, engine::Vec2 to, float interval,
                               float resolution, Action callback) {
  const engine::WaitSeconds wait{interval};
  if (!t) co_return;
  t->set_local_scale(from);
  float per = 0;
  co_await wait;
  for (;;) {
    if (!t) co_return;
    t->set_local_scale(Mix(from, to, Clamped(per)));
    per += resolution;
    if (per >= 1) {
      t->set_local_scale(to);
      Call(callback);
      co_return;
    }
    co_await wait;
  }
}

// Changes the renderer's size, not the transform's scale, in fixed steps of a tenth, so it lasts
// about ten intervals.
engine::Routine Utils::Scaling(engine::Handle<engine::SpriteRenderer> sr, engine::Vec2 from, engine::Vec2 to,
                               float interval, Action callback) {
  const engine::WaitSeconds wait{interval};
  if (!sr) co_return;
  sr->set_size(from);
  float per = 0;
  co_await wait;
  for (;;) {
    if (!sr) co_return;
    sr->set_size(Mix(from, to, Clamped(per)));
    per += kSizeStep;
    if (per >= 1) {
      sr->set_size(to);
      Call(callback);
      co_return;
    }
    co_await wait;
  }
}

engine::Routine Utils::Scaling(engine::Handle<engine::SpriteRenderer> sr, float from_x, float to_x, float interval,
                               Action callback) {
  if (!sr) co_return;
  // The height is read once at the start and written on every step, so a change to it meanwhile is
  // overwritten.
  const float height = sr->size().y;
  co_await Scaling(sr, engine::Vec2(from_x, height), engine::Vec2(to_x, height), interval, std::move(callback));
}

engine::Routine Utils::Shake(engine::Handle<Transform> t, float initial_x, int count, Action callback) {
  const float x = initial_x;
  for (int i = 0; i < count * kSwingsPerShake; ++i) {
    if (!t) co_return;
    // Even swings go right and odd ones left: around 5 the x runs 6, 4, 6, 4.
    SetLocalPositionX(t.get(), i % 2 == 0 ? x + kShakeAmplitude : x - kShakeAmplitude);
    co_await engine::WaitSeconds{kShakeWait};
  }
  if (!t) co_return;
  SetLocalPositionX(t.get(), initial_x);
  Call(callback);
}

// No handle guards the action, so it must itself check that whatever it captured still exists.
engine::Routine Utils::Delay(float sec, Action action) {
  co_await engine::WaitSeconds{sec};
  Call(action);
}

engine::Routine Utils::Resume(Action action, float wait_for_seconds) {
  co_await engine::WaitSeconds{wait_for_seconds};
  Call(action);
}

engine::RoutineHandle Utils::RunCoroutine(engine::Component& owner, engine::Routine routine,
                                          engine::RoutineHandle previous) {
  // The old routine is stopped first, so that two of them do not drive the same target. The caller
  // has to store the returned handle to pass it as previous next time.
  if (previous) owner.StopRoutine(previous);
  return owner.StartRoutine(std::move(routine));
}

void Utils::StopCoroutine(engine::Component& owner, engine::RoutineHandle& field) {
  if (field) owner.StopRoutine(field);
  field.reset();
}

// Leaves the caller's handle untouched and returns an empty one to assign to it, where
// StopCoroutine resets the field itself.
engine::RoutineHandle Utils::StopCoroutineLegacy(engine::Component& owner, engine::RoutineHandle handle) {
  if (handle) owner.StopRoutine(handle);
  return {};
}

}  // namespace game
