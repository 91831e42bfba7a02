#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/updater.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "ui/ui_timer_state.h"

namespace engine {
class Animator;
class Object;
class Registry;
class SpriteRenderer;
}  // namespace engine

namespace game {

class CustomText;
class Data;

/// The battle countdown of the underground and the base camp, on the UI root's child "battle_timer". Only those
/// two areas bind one; everywhere else the static surface answers as if there were no countdown. The story, the
/// submarine and the HUD read and steer it through the statics alone.
///
/// Underground it is the time left to beat the Kraken before the cave comes down: rocks fall onto the paths while
/// it runs, and when it runs out the earth shakes, debris rains and the hero dies. At the base camp it is the bomb
/// defence, won when it runs out. The count itself is decided on the local clock from its start; the base camp's
/// figures only count the frames spent in the fight with the game in front.
class UITimer : public Updater {
 public:
  using State = UITimerState;
  /// No count runs.
  static constexpr int64_t kStopped = -1;
  /// The seconds of the Kraken's fight, of the bomb defence, and between two falls of rocks.
  static constexpr float TimeLimit = 180;
  static constexpr float TimeLimit_Basecamp = 40;
  static constexpr float TimeLimitWall = 10;
  /// The count starts this long after the countdown shows, once its first pose is up.
  static constexpr float kStartDelay = 0.8f;
  static constexpr std::string_view kClip = "ui_timer";
  static constexpr std::string_view kClipEnd = "ui_timer_end";

  static void Register(engine::Registry& registry);

  /// Binds the countdown on `t` once per scene, then keeps it in the frame loop, hidden.
  static void Init(engine::Object* t);
  /// Shows the countdown at its whole limit and starts the count 0.8 s later.
  static void Show();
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

  /// A count runs, its limit has passed on the local clock, and the fight is not paused.
  bool IsPassedEffectTime() const;
  /// Play back to the player: every touch, map taps and the characters.
  void SetRestartMain();
  void _Update() override;

  void Configure(const engine::Fields& fields) override;

  static inline engine::Handle<UITimer> instance;
  State state = State::None;
  /// Local-clock ticks at which the running count began, or `kStopped`.
  int64_t start_timer = kStopped;
  Data* data = nullptr;
  /// Frame time gathered toward the next fall of rocks, and toward the next puff of smoke.
  float fall_rock_count = 0;
  float smoke_count = 0;
  engine::Handle<CustomText> message;
  /// Hundreds, tens and ones.
  std::array<engine::Handle<engine::SpriteRenderer>, 3> num;
  engine::Handle<engine::Animator> anim;
  float time_limit = 0;
  /// The base camp's counted fight time.
  float elapsed_time = 0;

 private:
  void _init();
  bool InUnderground() const;
  engine::Routine StartCount();
  /// The earth shakes and the debris thickens; once still, "Time Over" and the hero's death.
  engine::Routine Collapse();
  void ShowTimeOver();
  void Puff(float interval, float size);
};

}  // namespace game
