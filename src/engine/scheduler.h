#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/routine.h"

namespace engine {

class Component;

/// Runs the routines of one runtime, once per step, in the order they were started.
class Scheduler {
 public:
  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;
  ~Scheduler();

  /// Marks the start of a step: waits that begin from now on do not count this step.
  void BeginStep(uint64_t frame) { frame_ = frame; }
  uint64_t frame() const { return frame_; }

  /// Takes the routine and runs its first step now.
  RoutineHandle Start(Component* owner, Routine routine);
  /// Resumes every routine whose wait is over; routines started during this step wait for the next.
  void Step(float delta_time);
  /// Ends it without a callback; its frames go at once unless it is running, else when it suspends.
  void Stop(RoutineState& state);
  void StopAll(const Component* owner);
  void StopAll();
  /// Routines not yet finished or stopped.
  int running_count() const;

 private:
  void Resume(RoutineState& state);
  static void Discard(RoutineState& state);
  void Prune();

  std::vector<std::shared_ptr<RoutineState>> states_;
  uint64_t frame_ = 0;
};

}  // namespace engine
