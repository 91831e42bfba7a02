#pragma once

#include <array>
#include <string_view>

#include "actors/enemy_kraken_arm_state.h"
#include "actors/enemy_kraken_pos.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"

namespace engine {
class Animator;
class Registry;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// One of the Kraken's ten arms: a plain scene object that keeps its own loop going, dipping under and rising
/// again on its own timer, even while the game is paused. The body places it around itself for the appear point it
/// waits at and sets its state, clip and position when it rises, idles and sinks; the loop goes on from there.
class EnemyKrakenArm : public engine::Component {
 public:
  using State = EnemyKrakenArmState;
  using Pos = EnemyKrakenPos;

  static constexpr int ArmMax = 10;
  /// An arm stays up this long after rising before it idles.
  static constexpr float AscendTime = 1.0f;
  /// And under this long once it has dipped.
  static constexpr float RunawayTime = 0.5f;
  /// An idle arm dips after a random time up to this.
  static constexpr float IdleLimitMax = 2.0f;
  /// After a flinch it idles between these before dipping.
  static constexpr float HurtLimitMin = 1.0f;
  static constexpr float HurtLimitMax = 3.0f;

  static constexpr std::string_view kIdle = "ch_kraken_arm_idle";
  static constexpr std::string_view kAscend = "ch_kraken_arm_ascend";
  static constexpr std::string_view kRunaway = "ch_kraken_arm_runaway";
  static constexpr std::string_view kHurt = "ch_kraken_arm_hurt";
  static constexpr std::string_view kDeath = "ch_kraken_arm_death";

  /// Where each arm stands around the body, by wait position and arm.
  static const std::array<std::array<engine::Vec2, ArmMax>, engine::kCount<Pos>> ArmPos;
  /// Whether an arm shows at a wait position: a bridge covers the four middle ones.
  static const std::array<std::array<bool, ArmMax>, engine::kCount<Pos>> ArmActive;

  static void Register(engine::Registry& registry);

  EnemyKrakenArm();

  /// Binds its picture and clips, clears the picture and hides it until the body readies it.
  void Init(int id);
  /// Stands arm `id` where `pos` puts it, shown or hidden as `pos` says.
  void SetPos(int id, Pos pos);
  /// Rises at `pos`; `first` shows it even where `pos` hides it.
  void Ready(Pos pos, bool first);
  /// Dips under at `pos`.
  void Escape(Pos pos);
  /// Idles at `pos` from a random point of its sway.
  void Idle(Pos pos);
  void Hurt();
  void Death();
  /// The end of the flinch: it idles again for a while.
  void FinishedHurt();

  void Awake() override;
  void Update() override;
  void OnAnimationEvent(std::string_view method, const engine::EventArg& arg) override;

  engine::Handle<engine::Animator> animator;
  engine::Handle<engine::SpriteRenderer> body;
  State state = State::Ascend;
  float elapsed_time = 0;
  float limit = 0;
  int id = 0;

 private:
  void Find();
  void Play(std::string_view clip, float start);
};

}  // namespace game
