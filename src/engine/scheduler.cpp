/*
 * Keeps a shared state for each coroutine and runs it through Resume, which also destroys the
 * frames of one that has ended. Start runs a routine up to its first suspension; Step continues
 * those whose wait is over. BeginStep must advance the frame number before Step, or waits begun in
 * the previous step are skipped.
 */
#include "engine/scheduler.h"

#include <algorithm>

namespace engine {

Scheduler::~Scheduler() { StopAll(); }

RoutineHandle Scheduler::Start(Component* owner, Routine routine) {
  if (!routine.valid()) return {};
  auto state = std::make_shared<RoutineState>();
  state->top = routine.Release();
  state->current = state->top;
  state->owner = owner;
  state->scheduler = this;
  state->wait_frame = frame_;
  state->top.promise().state = state.get();
  // Listed before its first run, so that a StopAll called during that run finds it.
  states_.push_back(state);
  RoutineHandle handle(state);
  Resume(*state);
  return handle;
}

void Scheduler::Step(float delta_time) {
  // A copy: routines may start or stop others while they run.
  const auto snapshot = states_;
  for (const auto& state : snapshot) {
    if (state->finished || state->stopped || state->wait_frame >= frame_) continue;
    if (state->wait == RoutineState::Wait::Seconds) {
      // With steps of 0.0125 s, a wait of 0.03 s reaches 0.0125, 0.025, then 0.0375 and ends on
      // the third.
      state->waited += delta_time;
      if (state->waited < state->wait_seconds) continue;
    }
    state->wait = RoutineState::Wait::None;
    Resume(*state);
  }
  Prune();
}

void Scheduler::Resume(RoutineState& state) {
  state.running = true;
  state.current.resume();
  state.running = false;
  if (state.finished || state.stopped) Discard(state);
}

void Scheduler::Discard(RoutineState& state) {
  if (!state.top) return;
  // Cleared first: the frame's destructors may stop routines in turn.
  auto top = state.top;
  state.top = {};
  state.current = {};
  top.destroy();
}

void Scheduler::Stop(RoutineState& state) {
  if (state.finished || state.stopped) return;
  state.stopped = true;
  // A coroutine must not be destroyed while it executes; Resume discards it once it suspends.
  if (!state.running) Discard(state);
}

void Scheduler::StopAll(const Component* owner) {
  const auto snapshot = states_;
  for (const auto& state : snapshot)
    if (state->owner == owner) Stop(*state);
}

void Scheduler::StopAll() {
  const auto snapshot = states_;
  for (const auto& state : snapshot) Stop(*state);
  Prune();
}

int Scheduler::running_count() const {
  return static_cast<int>(
      std::count_if(states_.begin(), states_.end(), [](const auto& s) { return !s->finished && !s->stopped; }));
}

void Scheduler::Prune() {
  // One stopped while running keeps its handle and stays listed until Resume discards it.
  std::erase_if(states_, [](const auto& s) { return (s->finished || s->stopped) && !s->top; });
}

}  // namespace engine
