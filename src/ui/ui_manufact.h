#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/updater.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/routine.h"
#include "savedata/item.h"
#include "tables/manufact_conds.h"
#include "ui/ui_manufact_work.h"

namespace engine {
class Animator;
class Object;
class Registry;
class SpriteRenderer;
struct Sprite;
}  // namespace engine

namespace game {

class Data;
class Props;
class Selector;
class TouchEvent;

/// The crafting screen that opens when the hero reaches a station or an anvil. In Generate mode it shows the one
/// item the station makes and what it costs; in Smithery mode the player first picks one of his six tools in a
/// chooser, then sees its level now and next and what the step costs. OK takes the materials and makes the item
/// or raises the tool; where the player holds a level-up item, a small panel beside the costs offers to pay with
/// it instead. Every close reports the tool-level achievements earned so far.
class UIManufact : public Updater {
 public:
  using Type = UIManufactType;
  using Work = UIManufactWork;
  using ItemType = ::game::ItemType;
  using OkCallback = std::function<void(ItemType)>;
  using CancelCallback = std::function<void()>;
  using CondRow = ManufactConds::Row;

  /// Requirement slots on the screen; a row fills at most four of them.
  static constexpr int CondMax = 5;
  /// The screen's place in Smithery mode, where the chooser needs the room on its left.
  static constexpr engine::Vec2 SmitheryPos{109, 112};
  /// The clip "manufact" lays the screen out for 0 to 4 requirement slots at these steps of its time.
  static constexpr float kPosePerCond = 0.25f;
  static constexpr float kOkDisabledAlpha = 0.2f;
  /// The sword's picture changes at these levels; from the last one on it shines.
  static constexpr int kSwordShineLevel = 99;
  /// Raising the sword to this level brings the treasure box out, a little after the screen has gone.
  static constexpr int kTreasureSwordLevel = 2;
  static constexpr float kTreasureDelay = 2;
  /// The screen draws from this sorting order up, over the HUD; the chooser's cursor sits at base + 5 behind the
  /// tools and base + 15 in front of them.
  static constexpr int kOrderBase = 200;

  /// One requirement slot: the material's picture with its shadow, the count held (red when short) and the count
  /// needed.
  class Cond {
   public:
    static constexpr int kDigits = 3;
    explicit Cond(engine::Object* t);
    virtual ~Cond() = default;
    Cond(const Cond&) = delete;
    Cond& operator=(const Cond&) = delete;

    void Show(ItemType type, int quantity, int required);
    /// Right-aligns the held count at x 20 for a number of `digit` digits.
    void SetDigitsPos(int digit);

    engine::Handle<engine::Object> root;
    ItemType item = ItemType::None;
    engine::Handle<engine::SpriteRenderer> icon;
    engine::Handle<engine::SpriteRenderer> shadow;
    std::vector<engine::Handle<engine::SpriteRenderer>> left_num_sr;
    std::vector<engine::Handle<engine::SpriteRenderer>> right_num_sr;
  };

  /// The level row: the level now and the next one, two cells each.
  class LevelupInfo : public Cond {
   public:
    explicit LevelupInfo(engine::Object* t);
    void Show(int cur, int next);
  };

  /// The Smithery mode's tool chooser: one slot per tool, only the owned ones shown, each with its level.
  class Select {
   public:
    static constexpr int kSlots = 6;
    static constexpr std::array<ItemType, kSlots> IdToItem{ItemType::Sword,   ItemType::Axe,   ItemType::Shovel,
                                                           ItemType::Pickaxe, ItemType::Boots, ItemType::Protection};
    static constexpr int kBackOrder = 5;
    static constexpr int kFrontOrder = 15;

    Select(engine::Object* t, UIManufact* owner);
    void Show();
    void Hide();
    void OnTouch(int i);

    Data* data = nullptr;
    engine::Handle<engine::Object> root;
    ItemType current = ItemType::None;
    std::array<engine::Handle<engine::SpriteRenderer>, kSlots> item_sr;
    std::array<std::array<engine::Handle<engine::SpriteRenderer>, 2>, kSlots> level_sr;
    std::array<engine::Handle<TouchEvent>, kSlots> touches;
    std::array<engine::Handle<engine::SpriteRenderer>, kSlots> label_sr;
    UIManufact* owner = nullptr;
  };

  static void Register(engine::Registry& registry);

  /// Opens in Generate mode for what a station makes: `item` in its variant `attr`.
  static UIManufact* Show(ItemType item, int attr, OkCallback ok_callback, CancelCallback cancel_callback);
  /// Opens in Smithery mode at the anvil, with no tool chosen.
  static UIManufact* Show(OkCallback ok_callback, CancelCallback cancel_callback);
  static UIManufact* Instance() { return instance.get(); }
  static bool IsActive() { return static_cast<bool>(instance); }
  /// Closes the open screen as its cancel button would.
  static void BackClose();

  /// The materials table by (item, attribute); `Find` gives one row of it.
  static const ManufactConds::Map& CondMap() { return ManufactConds::Get().CondMap; }
  /// Where a material's picture and its shadow stand in a slot.
  static engine::Vec2 IconPos(ItemType item);
  static engine::Vec2 ShadowPos(ItemType item);
  static const std::map<ItemType, engine::Vec2>& Icon_Pos();
  static const std::map<ItemType, engine::Vec2>& Shadow_Pos();

  /// The sword's picture at its current level, or at the next one.
  static const engine::Sprite* GetSwordIcon(bool next);
  /// Whether the mode can make or raise `item` now.
  static bool IsValidItem(Type type, ItemType item);
  /// Sends the sword, pickaxe and shovel level achievements earned by the levels held.
  static void CheckSwordAchievement();
  static void CheckPickAxeAchievement();
  static void CheckShovelAchievement();

  void Awake() override;

  /// Shows the requirements of the row for `item` at `level`; answers how many there are. `complete` is whether
  /// every one is met, `can_use` whether the level-up item may stand in.
  int SetCond(ItemType item, int attr, int level, bool& complete, bool& can_use);
  void ShowLevelUpItem(bool can_use, int line_count);
  void SetOKButton(bool enabled);
  void SetTarget(Type type, ItemType item);
  void SetTargetItem(ItemType item);
  void OnSelect(ItemType tool);
  void OnUnselect();
  void OnOK(bool use_item);
  void OnLevelUP();
  void OnCancel();

  static inline engine::Handle<UIManufact> instance;

  Data* data = nullptr;
  Work work;
  std::vector<Data::Item> consume_items;
  std::vector<std::unique_ptr<Cond>> conds;
  engine::Handle<engine::Animator> anim;
  std::array<engine::Handle<engine::Object>, engine::kCount<Type>> target;
  engine::Handle<engine::SpriteRenderer> target_item_sr;
  engine::Handle<engine::SpriteRenderer> b_ok;
  engine::Handle<engine::SpriteRenderer> b_cancel;
  engine::Handle<TouchEvent> touch_ok;
  engine::Handle<TouchEvent> touch_cancel;
  std::unique_ptr<LevelupInfo> levelup_info;
  std::unique_ptr<Select> select;
  OkCallback ok_callback;
  CancelCallback cancel_callback;
  engine::Handle<Selector> selector;
  /// Set from the first OK or Cancel on: a screen on its way out takes no more input.
  bool closing = false;

 private:
  engine::RoutineHandle scaling_;

  static UIManufact* Open(Type type, ItemType item, int attr, OkCallback ok, CancelCallback cancel);
  void _Init();
  void _Show(Type type, ItemType item, int attr);
  void Pose(float pose);
  void Close();
  void OnHideCompleted();
  /// The anvil of the current area's field, whose second picture shows the tool being worked on.
  static Props* GetAnvil();
  void SetAnvilItem(const engine::Sprite* sprite);
};

}  // namespace game
