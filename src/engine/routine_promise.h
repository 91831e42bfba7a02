#pragma once

// Included at the end of routine.h: the promise of Routine and what a routine may await.

#include <coroutine>
#include <cstdint>

namespace engine {

class Scheduler;

/// One started routine with the routines it awaits: they step as one, in the order it was started.
struct RoutineState {
  enum class Wait { None, Seconds, Frame };

  Routine::Coroutine top;           // the outermost frame, owned; destroying it destroys the nested ones
  std::coroutine_handle<> current;  // the innermost frame: what the next step resumes
  Component* owner = nullptr;
  Scheduler* scheduler = nullptr;
  Wait wait = Wait::None;
  float wait_seconds = 0;
  float waited = 0;         // sum of the step deltas since the wait began
  uint64_t wait_frame = 0;  // the step in which the wait began; it does not count
  bool running = false;     // inside a resume: its frames must not be destroyed now
  bool finished = false;    // ran to its end, or ended by an exception
  bool stopped = false;
};

struct Routine::promise_type {
  RoutineState* state = nullptr;
  std::coroutine_handle<> continuation;  // the routine awaiting this one
  bool starting = false;                 // running its first step inside the awaiting routine's co_await

  Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Coroutine finished) noexcept;
    void await_resume() const noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception();

  struct WaitAwaiter {
    RoutineState::Wait wait;
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine waiting) const noexcept;
    void await_resume() const noexcept {}
  };
  WaitAwaiter await_transform(WaitSeconds w) const noexcept { return {RoutineState::Wait::Seconds, w.seconds}; }
  WaitAwaiter await_transform(NextFrame) const noexcept { return {RoutineState::Wait::Frame, 0}; }
  // Only routines and the two waits can be awaited: anything else would resume outside the scheduler.
  Routine&& await_transform(Routine&& nested) const noexcept { return static_cast<Routine&&>(nested); }
};

}  // namespace engine
