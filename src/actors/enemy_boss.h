#pragma once

#include "actors/enemy.h"

namespace engine {
class Registry;
}  // namespace engine

namespace game {

/// The doctor once he has drunk his brew: the laboratory's master and the island's first boss. Between charges he
/// stands; when his timer runs out he charges straight at a cell beside the hero, over anything in the way, and
/// stomps as he goes. A stomp shakes the window's view and, with the hero close enough, hurts him and ends the
/// charge. While charging he cannot be hurt; the hero's chance is the pause after each landing. His fall ends the
/// island's story.
class EnemyBoss : public Enemy {
 public:
  static constexpr float Speed = 50;
  /// How close the hero must stand for a stomp to hurt him.
  static constexpr float StompReach = 12;
  static constexpr int StompDamage = 2;
  /// The notice of a blow too weak stands this far above him, over his wild hair.
  static constexpr float BossFailureHeight = 30;
  /// After a landing the timer restarts at a random share of the interval up to this one, so that the next charge
  /// comes between a fifth of the interval and the whole of it later.
  static constexpr float RestartShare = 0.8f;

  static void Register(engine::Registry& registry);

  // ---- Character ------------------------------------------------------------------------------------------------
  int SetSortingOrder(int order) override;
  float GetBaseSpeed() const override;
  /// The stomp, from the clips only: in Idle or Run.
  void SetAttack() override;
  /// Refused while he charges or walks.
  bool SetHurt(int damage) override;
  /// The charge timer.
  bool OnIdle() override;
  /// One frame of a charge or of a planned walk: straight at the next node, with no arrival and no triggers.
  void OnMove() override;
  /// A landing: the node under him becomes his, and he stands.
  void Arrived() override;
  /// The end of the death clip: play stops and the island's ending begins.
  void Died() override;

  // ---- Enemy ------------------------------------------------------------------------------------------------------
  void SetFailure(UIFailuresReason reason, ItemType item, int required_level) override;

  /// The end of the hurt clip.
  void FinsihedHurt() override;
  /// A walk to a free cell beside the hero; standing when it is refused.
  void FinishedAttacked() override;

  void OnAnimationEvent(std::string_view method, const engine::EventArg& arg) override;
};

}  // namespace game
