#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "actors/character_attribute.h"
#include "actors/character_category.h"
#include "actors/character_state.h"
#include "content/se_type.h"
#include "core/dir.h"
#include "core/updater.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "savedata/area.h"
#include "savedata/data.h"
#include "savedata/region.h"

namespace engine {
class Animator;
class Object;
class SpriteRenderer;
enum class MaskMode;
}  // namespace engine

namespace game {

class ANode;
class AStar;
class Manager;
class Props;
class SoundUnit;
class UIFailures;

/// A figure that walks the grid: the hero, the enemies and the bosses. Its state is both what it does and the name
/// of the clip that plays. It walks its route node by node, stands on one node at a time and keeps it occupied
/// while it stands, so that two standing characters never share a node; walking characters occupy nothing.
class Character : public Updater {
 public:
  using State = CharacterState;
  using Category = CharacterCategory;
  using Attribute = CharacterAttribute;
  using Dir = ::game::Dir;
  using Area = ::game::Area;
  using Region = ::game::Region;
  using Routes = std::vector<ANode*>;

  /// Seconds in which a second blow is refused after a hurt.
  static constexpr float GuardLimit = 0.5f;
  /// Seconds between swings until a subclass sets its own.
  static constexpr float DefaultAttackInterval = 1.0f;
  /// How near a node counts as reached.
  static constexpr float NodeMargin = 0.01f;

  // ---- Sorting and the frame loop ---------------------------------------------------------------------------
  int SetSortingOrder(int order) override;
  void _Update() override;

  // ---- Set-up and end -----------------------------------------------------------------------------------------
  virtual void Init(Manager* m, Data::CharacterData* ch_data, Area area, Region region);
  virtual void SetResource(Manager* m, Data::CharacterData* ch_data);
  /// Starts the character and fires the triggers of the node it stands on.
  virtual void Post();
  /// Takes the character off the map: no state, no node, hidden, out of the sort and the frame loop.
  virtual void Dispose();
  /// Places the character on its saved node and registers it.
  void Ready(Area area, Region region);

  // ---- Fighting -----------------------------------------------------------------------------------------------
  virtual void SetAttack();
  /// The hurt guard: false while it runs or outside Idle and Run.
  virtual bool SetHurt(int damage);
  virtual void SetBombHit() {}
  /// False when already dead.
  virtual bool SetDeath();
  /// The blow of a swing, from the attack clip: every listed opponent that stands close enough is hurt.
  void Attacked();
  /// Fills `enemies` with opponents in reach; the base only tests whether looking is allowed at all.
  virtual bool ExistEnemy();
  virtual int GetDamage(Character* ch);
  virtual void Died() {}
  virtual void SetAttackIntervalOnPassing();

  // ---- Per-frame dispatch ---------------------------------------------------------------------------------------
  virtual bool update();
  virtual void OnDown() {}
  /// Counts game time; true once `limit` seconds are reached, and the count starts again.
  virtual bool WaitForTime(float limit);
  virtual bool OnIdle();
  virtual void OnMove();
  virtual void Arrived() {}
  void UpdateGuardTimer();

  // ---- Walking ------------------------------------------------------------------------------------------------
  virtual bool RequestMove(int node_id, bool chk_occupied);
  /// The walk of a tap on a world object: on success the object becomes the target.
  bool RequestMove(int node_id, Props* props);
  bool DoMove(bool marking, bool pending);
  virtual void WaitForNodeFree();
  virtual void StopMove();
  bool CanMove() const;
  bool SetDetour();
  bool NextNode();
  Dir NextDir(const ANode& next) const;
  int GetLastNode() const;
  bool IsLastNode(const ANode& n) const;
  void SetNode(ANode* prev_node, ANode* next_node);
  void SaveNode(int node_id);
  /// Marks the character's node as taken by it.
  void Occupy();
  /// Frees the character's node when it is the one standing there.
  void Release();

  // ---- States and display ---------------------------------------------------------------------------------------
  /// Sets the state without playing it; the dead hero refuses to leave Death. False when refused.
  bool SetState(State next);
  /// Sets the state and plays it unless it was already the state. False when refused.
  bool ChangeState(State next);
  void SetIdle();
  void SetMove();
  virtual void SetTransfer();
  virtual void SetMinecarSide();
  virtual void SetMinecarFront();
  void SetEnabled(bool enabled);
  void SetDir(Dir dir);
  void Play();
  /// Plays the current state; nothing for None. The facing is the flip of "contents", not part of the clip.
  void Play(State _state, Dir _dir, float speed, float start_time);
  virtual void SetMask(engine::MaskMode mask);
  virtual void SetPrefix() {}
  virtual void SetVisibility(bool visibility);
  virtual void SetLayer(int layer);
  virtual void ForcedNode(int /*node_id*/) {}
  void PlaySound(SeType se_type);
  /// The clip name of a state: prefix, "_" and the state's name in lower case.
  std::string ClipName(State s) const;

  void Configure(const engine::Fields& fields) override;
  void Awake() override;

  engine::Handle<Manager> m;
  AStar* astar = nullptr;
  Category category = Category::None;
  State state = State::None;
  int id = 0;
  Area area = Area::None;
  Region region = Region::None;
  int ground = 0;
  bool running = false;
  bool stop = false;
  /// Set while the character is filed for drawing and in the frame loop, from `Ready` to `Dispose`.
  bool filed = false;
  engine::Handle<engine::Animator> animator;
  Dir dir = Dir::Right;
  engine::Handle<engine::Object> contents;
  /// The grid's node, owned by the region's grid, which lives as long as the scene.
  ANode* node = nullptr;
  Routes routes;
  engine::Handle<engine::SpriteRenderer> body;
  engine::Handle<engine::SpriteRenderer> shadow;
  engine::Handle<Props> target_props;
  Data::CharacterData* ch_data = nullptr;
  float elapsed_time = 0;
  std::string prefix;
  engine::Handle<SoundUnit> sound_unit;
  float attack_time = 0;
  float AttackInterval = DefaultAttackInterval;
  float guard_time = 0;
  std::vector<engine::Handle<Character>> enemies;
  engine::Handle<UIFailures> ui_failure;
  int move_count = 0;

 protected:
  /// The route to the last node, replanned around standing characters, or a wait on the node when there is none.
  void Replan();
};

}  // namespace game
