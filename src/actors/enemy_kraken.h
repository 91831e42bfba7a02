#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "actors/enemy.h"
#include "actors/enemy_kraken_arm.h"
#include "actors/enemy_kraken_pos.h"
#include "engine/routine.h"

namespace engine {
class Registry;
}  // namespace engine

namespace game {

/// The boss of the underground: it never walks. It rises out of the water at one of eight appear points with its
/// ten arms around it and waits there; a blow from one of the few nodes that reach it makes it sink, stay under a
/// moment and rise again somewhere else. Its fall stops the countdown, fells every other enemy of the cave and, at
/// the end of its death clip, begins the underground's ending.
class EnemyKraken : public Enemy {
 public:
  using Pos = EnemyKrakenPos;

  /// Where it first rises.
  static constexpr int KrakenAppearNode = 1590;
  static constexpr int ArmMax = EnemyKrakenArm::ArmMax;
  /// Seconds under water between sinking and rising again.
  static constexpr float WaitInterval = 2.0f;
  /// It sinks once its idle count reaches this; only the end of a hurt adds that much.
  static constexpr float IdleInterval = 10.0f;
  /// After each later rise the idle count starts at a random value below this.
  static constexpr float IdleStartMax = 5.0f;
  static constexpr float Speed = 50;
  /// The first rise plays slowly, so that the cave sees it come.
  static constexpr float FirstAscendSpeed = 0.3f;
  /// After the first rise it shows itself this long before the countdown starts.
  static constexpr float FirstShowTime = 3.0f;
  /// The notice of a blow too weak stands this far above it.
  static constexpr float BossFailureHeight = 30;
  static constexpr int AppearMax = 8;

  static constexpr std::string_view kAscendFirst = "ch_kraken_ascend_first";
  static constexpr std::string_view kAscend = "ch_kraken_ascend";
  static constexpr std::string_view kRunaway = "ch_kraken_runaway";
  static constexpr std::string_view kArmPrefix = "enemy_kraken_arm_";

  /// The appear points, the wait position at each, and the nodes from which the hero reaches it there.
  static const std::array<int, AppearMax> AppearNode;
  static const std::array<Pos, AppearMax> WaitPosType;
  static const std::array<std::vector<int>, AppearMax> HitPos;

  /// The Kraken of the scene; a gone one reads empty.
  static inline engine::Handle<EnemyKraken> instance;

  static void Register(engine::Registry& registry);

  /// The index of `node` among the appear points, -1 when it is none.
  static int GetPointId(int node);
  static Pos GetPos(int index);
  /// Whether the hero on `node` reaches the Kraken where it stands now.
  static bool IsHit(int node);

  // ---- Character ------------------------------------------------------------------------------------------------
  int SetSortingOrder(int order) override;
  float GetBaseSpeed() const override;
  void Init(Manager* m, Data::CharacterData* ch_data, Area area, Region region) override;
  /// It does not attack; the log notes the call.
  void SetAttack() override;
  /// Refused while it sinks, is under water or rises.
  bool SetHurt(int damage) override;
  /// Its arms go with it, the countdown stops and every other enemy of the region falls.
  bool SetDeath() override;
  /// It sinks once hurt.
  bool OnIdle() override;
  /// Under water: the wait, then the next appear point.
  void OnMove() override;
  /// Up at the appear point on its route.
  void Arrived() override;
  /// The end of the death clip: play stops and the underground's ending begins.
  void Died() override;

  // ---- Enemy ------------------------------------------------------------------------------------------------------
  void SetFailure(UIFailuresReason reason, ItemType item, int required_level) override;
  /// The end of the hurt clip: it sinks on the next frame.
  void FinsihedHurt() override;
  /// A walk to a free cell beside the hero; standing when it is refused.
  void FinishedAttacked() override;

  // ---- Own --------------------------------------------------------------------------------------------------------
  /// The first rise at its slot's node.
  void standby();
  void SetRunWay();
  /// A random appear point other than the last one; it becomes the last one, with its wait position.
  int GetApperNode();
  void SetArmReady(bool first);
  void SetArmIdle();
  void SetArmEscape();
  void SetArmActive(bool on);
  /// The end of the sinking clip: it is under water.
  void FinishedRunWay();
  /// The end of the first rise.
  void EndAscendAnimationFirst();
  /// The end of every later rise.
  void EndAscendAnimation();
  /// The fight begins: play, the boss music and the cave's enemy level.
  void EndAppear();

  void OnAnimationEvent(std::string_view method, const engine::EventArg& arg) override;

  float idle_time = 0;
  float wait_time = 0;
  int prev_node_id = KrakenAppearNode;
  std::array<engine::Handle<EnemyKrakenArm>, ArmMax> arms;
  Pos pos = Pos::Start;

 private:
  /// After the first rise: the wait before the fight.
  engine::Routine FirstShow();
};

}  // namespace game
