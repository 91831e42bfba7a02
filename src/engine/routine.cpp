#include "engine/routine.h"

#include <exception>
#include <string>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/scheduler.h"

namespace engine {

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (coroutine_) coroutine_.destroy();
    coroutine_ = o.coroutine_;
    o.coroutine_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (coroutine_) coroutine_.destroy();
}

bool Routine::await_suspend(std::coroutine_handle<> awaiting) {
  // Only a routine can await a routine (its promise accepts nothing else), so the awaiting frame's
  // promise is a Routine promise.
  RoutineState* state = Coroutine::from_address(awaiting.address()).promise().state;
  if (state->stopped || state->finished) return true;
  if (!coroutine_) return false;
  auto& nested = coroutine_.promise();
  nested.state = state;
  nested.continuation = awaiting;
  nested.starting = true;
  state->current = coroutine_;
  coroutine_.resume();
  nested.starting = false;
  if (state->stopped || state->finished) return true;  // the scheduler discards the whole chain
  if (coroutine_.done()) {
    state->current = awaiting;
    return false;  // finished inside its first step: the awaiting routine goes on at once
  }
  return true;
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Coroutine finished) noexcept {
  auto& promise = finished.promise();
  RoutineState* state = promise.state;
  if (!promise.continuation) {
    state->finished = true;
    return std::noop_coroutine();
  }
  // A nested routine that ends inside its first step returns to the co_await that started it.
  if (promise.starting || state->stopped || state->finished) return std::noop_coroutine();
  state->current = promise.continuation;
  return promise.continuation;
}

void Routine::promise_type::unhandled_exception() {
  std::string what = "unknown exception";
  try {
    throw;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  Logf(LogLevel::Error, "a routine ended on an exception: {}", what);
  if (state) state->finished = true;
}

void Routine::promise_type::WaitAwaiter::await_suspend(Coroutine waiting) const noexcept {
  RoutineState* state = waiting.promise().state;
  state->current = waiting;
  state->wait = wait;
  state->wait_seconds = seconds;
  state->waited = 0;
  state->wait_frame = state->scheduler->frame();
}

bool RoutineHandle::running() const {
  auto state = state_.lock();
  return state && !state->finished && !state->stopped;
}

}  // namespace engine
