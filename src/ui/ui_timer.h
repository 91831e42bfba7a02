#pragma once

#include <cstdint>

#include "core/updater.h"
#include "engine/handle.h"
#include "ui/ui_timer_state.h"

namespace game {

/// The battle countdown of the underground and the base camp, on the UI root's child "battle_timer". Only those
/// two areas bind one; everywhere else the static surface answers as if there were no countdown. The story, the
/// submarine and the HUD read and steer it through the statics alone.
class UITimer : public Updater {
 public:
  using State = UITimerState;
  /// No count runs.
  static constexpr int64_t kStopped = -1;

  /// Whether the current scene has a countdown.
  static bool IsInstance() { return static_cast<bool>(instance); }
  /// The countdown's state, or None without one.
  static State GetState();
  /// Sets the state; nothing without a countdown.
  static void SetState(State state);
  /// Shows or hides the countdown; nothing without one.
  static void SetActive(bool onoff);
  /// Stops the running count, so that no time over can come; the state stays as it was.
  static void StopTimer();

  static inline engine::Handle<UITimer> instance;
  State state = State::None;
  /// Local-clock ticks at which the running count began, or `kStopped`.
  int64_t start_timer = kStopped;
};

}  // namespace game
