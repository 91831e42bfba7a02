#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "actors/enemy_steal_info.h"
#include "core/my_mono.h"
#include "engine/handle.h"
#include "savedata/area.h"
#include "savedata/data.h"
#include "savedata/region.h"

namespace engine {
class Registry;
}  // namespace engine

namespace game {

class CharacterMain;
class Enemy;
class EnemyBossDangeon;
class Manager;

/// The enemies of one region of the scene: a pool made once at scene start, the enemies out on the map, and the
/// timer that sends one more out every few seconds while the area's story allows it.
class EnemyManager : public MyMono {
 public:
  using Enemies = std::vector<engine::Handle<Enemy>>;
  using StealInfo = EnemyStealInfo;

  /// Game seconds between two timed spawns.
  static constexpr int Interval = 10;
  static constexpr int PoolSize = 5;
  static constexpr int PoolSizeDangeon = 10;
  static constexpr int EnemyMax = 5;
  /// What `DeathAll` deals each enemy: more than any of them holds.
  static constexpr int DeathAllDamage = 100;
  static constexpr std::string_view kTemplate = "enemy";
  static constexpr std::string_view kNamePrefix = "enemy_";
  static constexpr std::string_view kDrTemplate = "enemy_dr";
  static constexpr std::string_view kDrName = "enemy_boss";
  /// The Kraken lives in the underground scene, under the manager's object.
  static constexpr std::string_view kKrakenName = "enemy_kraken";
  static constexpr std::string_view kDangeonBossTemplate = "enemy_dangeon";
  static constexpr std::string_view kDangeonBossName = "enemy_boss_d";

  /// The kinds each enemy level of an area may send, by level.
  static const std::array<std::vector<int>, 6> EnemyPattens;
  /// Where the underground enemies roam while the hero keeps to the entrance.
  static const std::array<int, 10> WanderingPoint;
  /// Enemies that clearing the dungeon's region leaves standing.
  static const std::array<std::string_view, 1> NotSubjectExtinction;
  /// The fences that guard the island's steal targets.
  static const std::vector<PKey> AffectsSilver;
  static const std::vector<PKey> AffectsAborigines;
  static const std::vector<PKey> AffectsMine;
  /// Wooden fences a thief of at least this level goes to break instead of turning away.
  static const std::vector<std::pair<PKey, int>> IgnoreAffectsLevel;
  static constexpr std::string_view kGateKeeperRoot = "props_enemy";
  static constexpr std::string_view kGateKeeperPost = "gate_keeper_";
  static constexpr std::string_view kGateKeeperName = "gatekeeper_";
  /// The first slot of the area's block that belongs to the gatekeepers.
  static constexpr int GateKeeperSlot = 5;
  static constexpr int GateKeeperEnemyId = 12;

  static void Register(engine::Registry& registry);

  static EnemyManager* Init(Area area, Region region, engine::Object* scene);
  static EnemyManager* GetInstance(Region region);
  /// Runs one spawn now, whatever the timer and the area's conditions.
  static void Sortie(Region region);
  static void Dispose(Region region, Enemy* enemy);
  /// A boss leaves the map for good; it does not go to the pool.
  static void DisposeBoss(Region region, Enemy* enemy);
  static void DisposeAll(Region region);
  static void DeathAll(Region region);
  static const Enemies& GetEnemies(Region region);
  static int GetEnemyCount(Region region);
  static bool IsDeathAll(Region region);
  static bool IsBossBattle(Region region);
  static std::vector<int> GetOtherEnemyNodeId(Region region, const Enemy* enemy);
  static int GetNextNodeID(int node_id);
  static void ChangeGround(Region region, int value);
  /// The gatekeeper standing last in the region's list; none without a live manager.
  static Enemy* GetActiveGatekeeper(Region region);
  /// The island's steal targets in the order they are chosen.
  static std::vector<StealInfo> MakeStealInfoData();

  void Init();
  void Post(CharacterMain* hero);
  void SetEnabled(bool flag);
  void _Update();
  bool IsEventClear() const;
  int IsEnemyMax() const;
  void _Sortie();
  int GetEnemyId() const;
  /// Sends `count` chasers of one kind onto free nodes drawn from `nodes`.
  void LockedAndLoaded(int count, int enemy_id, const std::vector<int>& nodes);
  bool IsNotSubjectExtinction(std::string_view name) const;
  /// The doctor boss takes the area's boss slot on `node_id` and runs at the hero at once.
  void AppearDr(int node_id);
  /// The Kraken of the scene takes the area's boss slot on `node_id` and makes its first rise.
  void AppearKraken(int node_id);
  /// The stranger turned boss takes the area's boss slot on `node_id`, stands, and the short scene before the bomb
  /// defence sets him off.
  void AppearDangeonBoss(int node_id);
  /// The scene before the bomb defence: the princess's plea, a black-out, the hero back in view, and the fight with
  /// its countdown.
  void SetPreBattle(EnemyBossDangeon* boss);

  // ---- The island's thieves and the gatekeepers ---------------------------------------------------------------
  /// The first free target that can be robbed now and whose fences let this kind through; none when none does.
  StealInfo* GetStealProps(int enemy_id);
  bool CanSteal(const PKey& key) const;
  bool ChkAffectsInvalidation(StealInfo& info, int enemy_id) const;
  bool ChkIgnoreAffectsLevel(const PKey& fence, int enemy_id, StealInfo& info) const;
  /// Posts a gatekeeper on every gatekeeper post that stands; only in the underground.
  void SetStayEnemy();
  int GetGateKeeperID(int index) const;

  void Configure(const engine::Fields& fields) override;

  engine::Handle<Manager> m;
  static Data* data;
  Area area = Area::None;
  Region region = Region::None;
  Data::EnemyManaged* enemy_managed = nullptr;
  bool running = false;
  Enemies enemies;
  std::deque<engine::Handle<Enemy>> unused;
  float elapsed_time = 0;
  bool enemy_fix = false;
  engine::Handle<CharacterMain> main;
  std::vector<StealInfo> StealInfoData = MakeStealInfoData();

 private:
  static std::array<engine::Handle<EnemyManager>, 3> instance;
  static EnemyManager* Live(Region region);
  /// The first pooled enemy moves to the active list; none when the pool is empty.
  Enemy* Take();
  void Return(Enemy* enemy);
};

}  // namespace game
