#pragma once

#include <deque>

#include "engine/math.h"

namespace engine {

struct Input;

/// Pointer events as they arrive, handed to the steps so that each step sees at most one change of the
/// button: a press and its release that arrive together become a press in one step and a release in the
/// next, so no tap is lost.
class PointerQueue {
 public:
  enum class Kind { Down, Move, Up };
  void Push(Kind kind, Vec2 position) { pending_.push_back({kind, position}); }
  /// Sets the pointer part of `input` for one step.
  void Deliver(Input& input);
  bool empty() const { return pending_.empty(); }

 private:
  struct Event {
    Kind kind;
    Vec2 position;
  };
  std::deque<Event> pending_;
};

}  // namespace engine
