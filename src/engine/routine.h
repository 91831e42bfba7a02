#pragma once

#include <coroutine>
#include <memory>

namespace engine {

class Component;
struct RoutineState;

/// A timed routine: a C++20 coroutine returning Routine. It takes its arguments by value (the
/// captures of a coroutine lambda dangle). Built idle; Component::StartRoutine runs its first step
/// inside the start call.
///
///   Routine Blink(Handle<SpriteRenderer> sr) {
///     for (int i = 0; i < 3; ++i) { sr->set_alpha(0); co_await WaitSeconds{0.1f}; sr->set_alpha(1); }
///   }
///
/// Inside a routine:
///   co_await WaitSeconds{s};   // at least one frame, resumes on the first frame at which s has passed
///   co_await NextFrame{};      // exactly one frame
///   co_await OtherRoutine(...);  // starts it at once and resumes when it has finished
class Routine {
 public:
  struct promise_type;
  using Coroutine = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Coroutine c) : coroutine_(c) {}
  Routine(Routine&& o) noexcept : coroutine_(o.coroutine_) { o.coroutine_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();

  bool valid() const { return static_cast<bool>(coroutine_); }
  /// Hands the coroutine over to the scheduler.
  Coroutine Release() {
    auto c = coroutine_;
    coroutine_ = {};
    return c;
  }

  // Awaiting a routine from another routine runs it as a nested step.
  bool await_ready() const noexcept { return false; }
  bool await_suspend(std::coroutine_handle<> awaiting);
  void await_resume() const noexcept {}

 private:
  Coroutine coroutine_;
};

struct WaitSeconds {
  float seconds = 0;
};
struct NextFrame {};

/// Refers to a started routine; empty once it has finished or been stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool running() const;
  explicit operator bool() const { return running(); }
  void reset() { state_.reset(); }
  const std::weak_ptr<RoutineState>& state() const { return state_; }

 private:
  std::weak_ptr<RoutineState> state_;
};

}  // namespace engine

// The promise and the awaitables' plumbing live with the scheduler.
#include "engine/routine_promise.h"
