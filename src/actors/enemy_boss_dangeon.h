#pragma once

#include <array>
#include <string_view>

#include "actors/enemy.h"

namespace engine {
class Registry;
}  // namespace engine

namespace game {

/// What the two bomb bosses share: the stranger of the base camp once he has turned. He never chases the hero: he
/// hops from one of the camp's six bomb places to another, lighting the bomb of each place he leaves, and his
/// landings shake the view and hurt a hero close by. He can be hurt only while a bomb's blast has knocked him
/// senseless, and only once per faint; `Faints` says whether a blast does that.
template <bool Faints>
class BombHopper : public Enemy {
 public:
  static constexpr float Speed = 50;
  /// How close the hero must stand for a landing to hurt him.
  static constexpr float StompReach = 12;
  static constexpr int StompDamage = 2;
  static constexpr float FailureAbove = 30;
  /// After a hop that ends his route he waits a random share of the interval up to this one.
  static constexpr float RestartShare = 0.8f;
  /// His body is gone this long after his fall.
  static constexpr float DisposeDelay = 5;
  /// The bomb places, nodes of the camp's grid; place i is that of the bomb with id i.
  static constexpr std::array<int, 6> BOM_NODE_ID = {620, 634, 777, 1065, 1168, 1272};

  void Init(Manager* m, Data::CharacterData* ch_data, Area area, Region region) override;
  int SetSortingOrder(int order) override;
  float GetBaseSpeed() const override;
  /// A landing, from the clips only: in Idle or Run.
  void SetAttack() override;
  /// Only while fainted and not running.
  bool SetHurt(int damage) override;
  void SetBombHit() override;
  bool OnIdle() override;
  void OnMove() override;
  void Arrived() override;
  void Died() override;
  void SetFailure(UIFailuresReason reason, ItemType item, int required_level) override;
  void FinsihedHurt() override;
  void FinishedAttacked() override;
  void OnAnimationEvent(std::string_view method, const engine::EventArg& arg) override;

  /// A bomb place away from where he stands: neither his node nor one beside it; -1 when there is none.
  int GetBomNodeid() const;
  /// The first bomb place, in table order, that is his node or beside it; -1 when none is.
  int IsNearBombPlace() const;

  bool is_faint = false;

 private:
  /// Lights bomb i when it is not counting down already.
  void ArmBomb(int index);
  engine::Routine DisposeLater();
};

/// The boss of the bomb defence: the blasts never faint him, so nothing can hurt him.
class EnemyBossDangeon : public BombHopper<false> {
 public:
  static void Register(engine::Registry& registry);
  /// Stands him on his slot's node in his idle pose, holding still until he is sent off.
  void standby();
};

/// The same boss as one a blast knocks senseless, so that he can be hurt once per faint. No scene makes him; the
/// bombs read their places from his table.
class EnemyBossDangeon_1 : public BombHopper<true> {
 public:
  static void Register(engine::Registry& registry);
};

}  // namespace game
