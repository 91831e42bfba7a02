#pragma once

#include <array>
#include <optional>
#include <vector>

#include "actors/character.h"
#include "actors/enemy_attr.h"
#include "actors/enemy_purpose.h"
#include "actors/enemy_steal_info.h"
#include "savedata/enemy_data.h"
#include "savedata/item.h"
#include "ui/ui_failures_reason.h"

namespace engine {
class Registry;
}  // namespace engine

namespace game {

/// Every opponent on the map: the island thieves, the underground chasers and gatekeepers and the dungeon's
/// enemies. Its row of the kinds table gives its hit points, swing pace, colour and what it leaves behind.
class Enemy : public Character {
 public:
  using Attr = EnemyAttr;
  using Purpose = EnemyPurpose;

  /// One row of the kinds table.
  struct Parameter {
    /// Completes the drop list to 100 with an entry that leaves nothing.
    Parameter(int level, Attr attr, int power, float attack_interval, int hue_id, std::vector<Data::DropItem> drops);

    int level;
    Attr attr;
    int power;
    int hue_id;
    float attack_interval;
    std::vector<Data::DropItem> drop_items;
  };

  /// Failed retries of a blocked walk before the enemy gives its target up.
  static constexpr int RetryLimit = 10;
  /// Seconds the hit-point gauge stays after a blow.
  static constexpr float GaugeTime = 1.0f;
  static constexpr float GaugeWidth = 20.0f;
  /// Units above the enemy where a refused blow's notice shows.
  static constexpr float FailureHeight = 25.0f;
  static constexpr float PushSpeed = 50.0f;
  /// A gatekeeper's hit points, whatever its row says.
  static constexpr int GateKeeperPower = 10;
  /// Blow of an enemy on the hero: one heart.
  static constexpr int Damage = 2;

  static const std::array<engine::Vec2, engine::kCount<Attr>> GaugePos;
  static const std::array<float, 6> HueMap;
  static const std::vector<Parameter>& Parameters();
  static int EnemyDrId;
  static int EnemyKrakenId;
  static int EnemyDangeonBossId;
  /// The hue shift, in degrees, of each colour variant on the map and on screens.
  static std::array<float, 6> materials;
  static std::array<float, 6> UI_materials;

  static void Register(engine::Registry& registry);

  static const Parameter& GetParameter(int enemy_id);
  static int GetLevel(int enemy_id);
  static int GetEnemyTypeMax();
  /// Whether the id is one of the bosses' rows.
  static bool IsEnemyId(int id);
  static void InitEnemyID();
  static void InitMaterials();
  static float GetUIMaterials(int index);
  /// The hero's chance in percent that an enemy's blow takes nothing, from his sword's lead over the enemy.
  static int GetEvasionRate(int _value);

  // ---- Character ------------------------------------------------------------------------------------------------
  void Init(Manager* m, Data::CharacterData* ch_data, Area area, Region region) override;
  int SetSortingOrder(int order) override;
  float GetBaseSpeed() const override;
  bool SetHurt(int damage) override;
  int GetDamage(Character* ch) override;
  void SetBombHit() override {}
  void SetMask(engine::MaskMode mask) override;
  void SetVisibility(bool visibility) override;
  void SetResource(Manager* m, Data::CharacterData* ch_data) override;
  void SetPrefix() override;
  void Died() override;
  bool update() override;
  void Dispose() override;
  bool ExistEnemy() override;
  bool OnIdle() override;
  void OnMove() override;
  void Arrived() override;
  bool WaitForTime(float limit) override;
  void WaitForNodeFree() override;
  bool RequestMove(int node_id, bool chk_occupied) override;
  using Character::RequestMove;

  // ---- Own --------------------------------------------------------------------------------------------------------
  virtual void SetFailure(UIFailuresReason reason, ItemType item, int required_level);
  /// The failure notice `height` units above the enemy, in place of the one it shows.
  void ShowFailure(UIFailuresReason reason, ItemType item, int required_level, float height);
  /// A boss after its blow: a walk to a free cell beside the hero; standing when it is refused.
  void StepBesideHero();
  /// A boss's fall: the menu, touch, taps and music stop, and the area's ending begins.
  static void EndBossFight();
  void SetFirstHunt();
  /// Gatekeepers and the sea monster stand their ground under a blow.
  bool IsNonRetreat() const;
  void SetDropItem(ItemType item, int count, int probability);
  /// Takes the row of the slot's enemy id, its colour, and draws what it will leave.
  void SetParameter();
  /// The end of a swing or a hurt: back to standing.
  virtual void FinishedAttacked();
  virtual void FinsihedHurt();

  // ---- Entering play: the pool has given the slot a kind, an aim and a node -------------------------------------
  /// Runs at a cell beside the hero. False when it cannot enter or the walk is refused.
  bool LockedAndLoaded();
  /// Roams to a cell beside a random wandering point.
  bool Wandering();
  /// Whether the hero has left the entrance of the underground, where chasers only roam.
  static bool IsTagetMain();
  /// An island thief sets off for its target, or for the fence it is to break. False when the walk is refused.
  bool Resume(Props* props, const EnemyStealInfo& steal_info);
  /// A gatekeeper takes its post: it never walks and holds ten hit points.
  void GateKeeping();
  void SetGateKeeperPropsID(int id) { props_enemy_id = id; }
  /// Home to the area's enemy start node, where it leaves the map; at once when no way leads there.
  void ReturnToAgit();
  /// Roams on to another wandering point.
  void SetReTargetANode();

  void OnAnimationEvent(std::string_view method, const engine::EventArg& arg) override;

  std::optional<Parameter> param;
  Data::EnemyData* enemy_data = nullptr;
  int retry_count = 0;
  int retry_node_id = -1;
  int cur_power = 0;
  engine::Handle<engine::SpriteRenderer> item_sr;
  std::optional<Data::DropItem> drop_item;
  int props_enemy_id = -1;
  int push_node_id = -1;
  EnemyStealInfo steal_info{PKey(PropsType::None, PropsCategory::None, 0), std::nullopt, -1};

 private:
  /// A walk to a cell beside the hero that no other enemy stands on.
  bool ApproachHero();
  /// The goods a thief took show over its head.
  void ShowLoot();
  /// Puts the post of a gatekeeper that fell out of the world.
  void ClearGatePost();
  void GiveSpoils();
  /// Takes the slot's row, stands on its node and starts; false when it found no node.
  bool Enter();
};

}  // namespace game
