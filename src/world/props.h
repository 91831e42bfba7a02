#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "actors/character_state.h"
#include "core/dir.h"
#include "core/updater.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "savedata/area.h"
#include "savedata/item_type.h"
#include "savedata/pkey.h"
#include "savedata/props_data.h"
#include "savedata/region.h"
#include "story/events_trigger.h"
#include "story/help_cursor.h"
#include "tables/props_arrived_action.h"
#include "tables/props_category_cond.h"
#include "tables/props_generate_item.h"
#include "tables/props_meta.h"
#include "world/props_category.h"
#include "world/props_state.h"
#include "world/props_type.h"

namespace engine {
class Animator;
class Object;
class Registry;
class SpriteRenderer;
struct FieldSpec;
struct Sprite;
}  // namespace engine

namespace game {

class AStar;
class Character;
class Effect;
class Manager;
class PropsManager;
class Selector;
class TouchEvent;

/// A placed world object: tree, rock, fence, path, bridge, door, station, chest, story character or decoration.
/// The region's registry finds it in the scene, names it and calls `Init`; from then on its saved state cell decides
/// what is shown, which walk-grid nodes it blocks and whether it takes a tap. The kinds of world object derive
/// from it and override the virtual operations below; each override of `Init`, `StateTransition`,
/// `FinishedAction` and `CanGetItem` runs the base operation as one of its steps.
class Props : public Updater {
 public:
  using Type = PropsType;
  using State = PropsState;
  using Category = PropsCategory;
  using Area = ::game::Area;
  using Region = ::game::Region;
  using Dir = ::game::Dir;

  static constexpr std::string_view SuffixEnable = "_enable";
  static constexpr std::string_view SuffixDisable = "_disable";
  /// The numbered children "sr_N", "shadow_N" and "light_N" are taken from 0 up to this, to the first gap.
  static constexpr int kMaxNumbered = 10;
  static constexpr std::string_view kSparkTemplate = "effect_spark";

  /// The fields a world object takes from its scene object. A kind registers with these and appends its own, and
  /// its `Configure` calls this class's first.
  static std::vector<engine::FieldSpec> FieldSpecs();
  static void Register(engine::Registry& registry);

  // ---- Identity -------------------------------------------------------------------------------------------------
  PKey Key() const { return PKey(type, category, id); }
  /// The current saved state; None before the object is bound to its cell.
  State GetState() const { return state ? state->state : State::None; }
  /// Chests whose goods are drawn from the dungeon's treasure tables.
  static bool IsTreasure(Type type);
  /// "props_" and the snake-case form of the type name, before the remap of `GetPrefix`.
  static std::string PrefixOf(Type type);
  /// Variants share the animations of one kind: both dungeon rocks play "props_dangeon_rock_0".
  static std::string GetPrefix(std::string_view prefix);

  // ---- Set-up (the registry calls `Init`) -----------------------------------------------------------------------
  /// Binds the object to its region, grid, category rule and saved cell, then, in a state the category sets up,
  /// takes its renderers, shadows, lights and touch, blocks its nodes, shows its state and joins the height sort.
  /// A kind that overrides it calls this first and adds its own steps.
  virtual void Init(Area area, Region region, PropsManager* props_m);
  /// Checks the scene data of the object as the registry registers it; the base checks nothing.
  virtual void ChkError() {}
  /// Rebinds `props_data` to the store of the object's area and region and `state` to the cell of its key.
  void SetStateRef();

  // ---- Touch, arrival, work -------------------------------------------------------------------------------------
  /// The tap on the child "touch": sends the hero to the nearest work node, or cancels when it is already there.
  virtual void OnTouch();
  /// The work node of the current state nearest to `p` (region-local) that `ch` may enter; with all of them
  /// blocked the first listed; -1 when the state lists none.
  int GetEventNodeId(engine::Vec2 p, const Character* ch) const;
  /// A character reached the object: the action it is to perform, or None.
  virtual CharacterState Arrived(Character* ch);
  /// The object's answer to a stroke of work: plays "_enable" from the start.
  virtual void Reaction(Character* ch);
  /// The work is done: the cursor goes, and an object being built (Prepare) is finished.
  virtual void FinishedAction(CharacterState action, Character* ch);
  /// The work the object takes: its level plus the table's base power, less one; -1 without an entry.
  virtual int GetPower() const;
  /// Whether a thief may take the object's goods now.
  virtual bool CanGetItem() const;
  /// Saves `activate`, shows it, blocks or frees the nodes, switches the touch, propagates the change to the
  /// objects that depend on this one and makes the smoke (at the object itself only when `forced`).
  virtual void StateTransition(State activate, bool forced);
  /// Stores the reward of the next finished work; the base keeps none.
  virtual void SetRewardItem(ItemType /*item*/, int /*count*/) {}
  /// Poses the animation of the current state; the base has none.
  virtual void SetAnimation() {}

  const PropsArrivedAction* GetArrivedAction() const;
  /// The follow-up action of the current state once a station's screen closes; None without a rule.
  CharacterState GetPostArrivedAction() const;
  /// Puts the hand of hint `help` over the object, unless it already carries one.
  void SetHelpCursor(HelpType help);
  /// Takes the object's hand away, whatever its hint.
  void DisposeHelpCursor();
  /// Finishing work in the current state costs the hero a heart.
  bool HasConsumeHeart() const;
  engine::Vec2 GetGaugePos() const;
  Dir GetDir(const Character* ch) const;
  /// What a station crafts now: the first entry the player lacks or that is not unique, else the last; null for
  /// a key without entries.
  const PropsGenerateItem* GetGenerateItem() const;
  /// The item whose level cap this station releases; None when it releases none.
  ItemType GetLevelReleaseItem() const;
  /// Forgets the working character when it is `ch`.
  void ReleaseArrivedCh(const Character* ch);

  // ---- Display ----------------------------------------------------------------------------------------------------
  /// Plays the animator state `prefix` + `suffix` at `speed` from `normalized_time` (0 to 1), rebinding first.
  void Play(std::string_view suffix, float speed, float normalized_time);
  /// In Exist: the idle loop "_" and the id, from a random point so that neighbours do not move in step.
  void StableAction(State state);
  /// NotExist hidden, Prepare shown at half opacity, Exist shown; other values change nothing.
  void SetVisibility(State state);
  void SetVisibility(bool visible, float alpha);
  /// On: joins the height sort of its region and ground and shows its state. Off: leaves it, hidden.
  void SetEnabled(bool enabled);
  void SetTouchActive(bool active);
  /// Blocks the listed nodes when the state's bit is set in the category's blocked-node mask.
  void SetInvalidNodes();
  /// Frees the blocked nodes when the state's bit is not set in that mask.
  void UnsetInvalidNodes();
  /// Numbers the renderers, lights, spark, attached effect and cursor from `order`; answers the highest used.
  int SetSortingOrder(int order) override;
  void SetLayer(int layer, int sorting_layer);
  void SetSprite(int renderer_index, const engine::Sprite* sprite);
  /// The smoke of a change to `state`: at the object when `forced`, and at the type's offset for that state.
  void SetSmoke(State state, bool forced);
  /// Shows the region's cursor around the object.
  void SetSelector();
  /// Withdraws the cursor when `ch` is the hero.
  void Release(const Character* ch);
  /// Takes the object out of play (nodes freed, out of the sort, hidden, inactive); the saved state is kept.
  void Dispose(bool notify);

  void Configure(const engine::Fields& fields) override;

  // ---- Fields -------------------------------------------------------------------------------------------------------
  engine::Handle<Manager> m;
  AStar* astar = nullptr;  // the region's grid, owned by the area map for the life of the scene
  Category category = Category::None;
  Type type = Type::None;
  int32_t id = -1;
  int32_t level = 0;
  Data::PropsData::StatePtr state;
  Area area = Area::None;
  Region region = Region::None;
  int32_t ground = 0;
  engine::Handle<PropsManager> props_m;
  EventsTrigger arrived_event = EventsTrigger::None;
  engine::Handle<engine::Animator> animator;
  std::vector<engine::Handle<engine::SpriteRenderer>> renderers;
  std::vector<engine::Handle<engine::SpriteRenderer>> shadows;
  std::vector<engine::Handle<engine::SpriteRenderer>> lights;
  engine::Handle<engine::Object> particle;
  engine::Handle<TouchEvent> touch;
  const PropsMeta* meta = nullptr;
  engine::Handle<Selector> selector;
  const PropsCategoryCond* cond = nullptr;
  int32_t order_offset = 0;
  engine::Handle<Effect> effect;
  int32_t back_order = 0;
  int32_t front_order = 0;
  std::vector<int32_t> invalid_nodes;
  engine::Handle<Character> arrived_ch;
  Data::PropsData* props_data = nullptr;  // owned by the save data for the whole run
  std::string prefix;
  engine::Vec2 selector_offset;
  engine::Vec2 help_cursor_offset;
  /// The hand of the hint that points at this object, if any.
  HelpCursor help_cursor;
  bool fix_order = false;
  bool is_use_lvup_item = false;
  /// What the work on a site waiting to be built makes and was paid with at its screen. Both are settled as the site
  /// stands, when the work ends, in the same save: a game closed while he hammers keeps the price and the site as
  /// they were.
  struct Price {
    ItemType made = ItemType::None;
    std::vector<std::pair<ItemType, int>> paid;
  };
  std::optional<Price> price;

 protected:
  /// The second phase of `Init`, for a state the category sets up.
  void _init();
  void SetDangeon();
  /// A chest in reach joins the dungeon's list of those that may hide the ring or the gold.
  void JoinTreasureList();
  void SetSr(int sorting_layer, int order);
  void SetShadow(int order);
  void SetLight(int order);
  void SetTouch();
  /// The sorting layer of the renderers by type and `fix_order`.
  int RendererSortingLayer() const;
  /// The object's position in the manager's space, where characters, nodes and touches are.
  engine::Vec2 LocalPos() const;
};

}  // namespace game
