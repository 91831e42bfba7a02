#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "savedata/item_type.h"
#include "ui/ui_item_sheet.h"
#include "ui/ui_item_tab.h"
#include "ui/ui_manufact.h"
#include "ui/ui_menu_contents.h"

namespace engine {
class Object;
class Registry;
class SpriteRenderer;
}  // namespace engine

namespace game {

class CustomText;
class Data;
class Selector;
class TouchEvent;

/// The inventory panel the menu bar's Item button opens: every item on four sheets under two tabs (items and
/// alchemy products), one fixed slot per item with its count or level. A tapped slot is marked and named; the
/// boots and the protection add a line about what they do. The tabs and page buttons only show once their
/// sheets can hold something: the alchemy tab with the alchemy book, the second item sheet with a ring.
class UIItem : public UIMenuContents {
 public:
  using ItemType = ::game::ItemType;
  using Sheet = UIItemSheet;
  using Tab = UIItemTab;

  class Item;

  /// Whatever holds slots and wants to hear when one is tapped.
  class Select {
   public:
    virtual ~Select() = default;
    virtual void OnSelect(Item& item) = 0;
  };

  /// One slot: the item's picture (child "item"), its count or level in the digits "count/num_0" to "num_2",
  /// right-aligned, and the touch area "pedestal". A slot of an item never had stays empty; one of an item
  /// held before but now at none shows the picture faded and a 0. Only a slot of an item held takes taps.
  class Item {
   public:
    /// The x shift of the count group for every digit it is short of its cells.
    static constexpr float Offset = 3.0f;
    static constexpr float kFadedAlpha = 0.5f;

    /// `owner` holds the slot and outlives it. A `sheet_id` of -1 puts the slot on every sheet.
    Item(engine::Object* t, ItemType item, int id, Select* owner, int sheet_id);
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;

    /// Touchable only when `enabled`, on the sheet shown (or on every sheet) and while one is held.
    void SetEnabled(bool enabled, int active_sheet_id);
    /// Draws the level of a tool and the count of anything else.
    void SetCount();
    void OnTouch();
    /// How many cells the number takes: 2 for a level, 3 for a count.
    static int Positions(ItemType item);

    Data* data = nullptr;
    engine::Handle<engine::Object> root;
    ItemType type = ItemType::None;
    int id = 0;
    engine::Handle<engine::SpriteRenderer> icon;
    engine::Handle<engine::Object> count;
    std::array<engine::Handle<engine::SpriteRenderer>, 3> num;
    engine::Handle<TouchEvent> touch;
    Select* owner = nullptr;
    float default_x = 0;
    int sheet_id = -1;
  };
  using Slots = std::vector<std::unique_ptr<Item>>;

  /// One row of the list of foes shown with the protection: the foe's picture (the row's own sprite, tinted with
  /// the foe's hue) and the castaway's chance to dodge its blows. A foe never beaten has no row on show.
  class EnemyData {
   public:
    EnemyData(engine::Object* t, int id);
    EnemyData(const EnemyData&) = delete;
    EnemyData& operator=(const EnemyData&) = delete;

    void SetDetail(engine::Object* t);
    /// The dodge chance against a foe `level_difference` levels below the sword: "---" for a foe never beaten,
    /// "0%" at no advantage without a ring.
    std::string GetEvasionText(int level_difference) const;

    Data* data = nullptr;
    int id = 0;
    engine::Handle<engine::SpriteRenderer> body;
    engine::Handle<CustomText> text;
  };

  static constexpr float BG_DEFAULT_Y = -18;
  static constexpr float BG_DEFAULT_W = 113;
  static constexpr float BG_DEFAULT_H = 20;
  static constexpr float BG_DETAIL_Y = -29;
  static constexpr float BG_DETAIL_H = 31;
  static constexpr float BG_POS_DEFAULT_Y_ITEM0 = -67;
  static constexpr float BG_POS_DEFAULT_Y = -44;
  static constexpr float CLOSE_DEFAULT_Y = -94;
  static constexpr float CLOSE_DEFAULT_Y_ITEM0 = -117;
  static constexpr float TAB_COICE_X = 56;
  static constexpr float TAB_NOT_COICE_X = 49;
  static constexpr int BUTTON_MAX = 2;
  static constexpr int DEBUG_BUTTON_MAX = 3;

  static void Register(engine::Registry& registry);
  /// The slots of each sheet, in order.
  static const std::vector<ItemType>& SheetItems(Sheet sheet);

  /// Builds the panel under the UI root and slides it in; none when the scene cannot hold it.
  static UIItem* Show();
  static UIItem* Instance() { return instance.get(); }
  /// The back key while the panel is the menu's current one; it also closes the ring panel this one handed over to.
  static void BackClose();

  void Init() override;
  void OnCompleted() override;
  void OnClose() override;
  void OnHideCompleted() override;
  void OnSelect(Item& item);
  /// The Ring hands over to the ring panel: this panel slides out and goes without giving the input back.
  void ToRingEquipment();
  void ShowUIRingEquipment();

  void OnTab(int id);
  /// A page button: 0 forward, 1 back; either flips between the two sheets of the tab.
  void OnPage(int button);
  void SheetActive(int index);
  void SetItemtouchEnable(int sheet);
  void SetNormalActive();
  void ReSetDetail();
  void SetDetail(ItemType item);
  /// The boots' line: their speed-up from level and equipped ring, in percent.
  int BootsPercent() const;
  /// The level-up row under the sheets: a tool that the anvil could raise shows the step's materials and offers to
  /// take it for material balls instead. Hidden for anything else.
  void SetNextLevel(ItemType item);
  /// Shows the requirements of the tool's next step; answers whether the balls may stand in for them.
  bool SetLevel(ItemType item);
  void SetTouch(bool can_use);
  void SetNumber();
  void OnLevelUP(int value);
  /// The foes' rows show only while the protection is chosen.
  void SetEnemies(ItemType item);
  /// The developer's buttons on the slot chosen last: 0 one level or ten more, 1 ten fewer, 2 five hundred more.
  void OnDebug(int button);

  static inline engine::Handle<UIItem> instance;

  engine::Handle<Selector> selector;
  std::array<Slots, engine::kCount<Sheet>> slots;
  engine::Handle<CustomText> item_name;
  engine::Handle<CustomText> title_text;
  engine::Handle<engine::SpriteRenderer> detail_bg;
  engine::Handle<CustomText> detail_text;
  std::array<engine::Handle<engine::Object>, engine::kCount<Sheet>> sheets;
  std::array<engine::Handle<engine::Object>, engine::kCount<Tab>> tabs;
  std::array<engine::Handle<engine::Object>, BUTTON_MAX> touch_b;
  engine::Handle<engine::Object> detail;
  int current_sheet_id = 0;
  static constexpr int kLevelConds = 4;
  static constexpr float kLevelOkDisabledAlpha = 0.2f;
  engine::Handle<engine::Object> level_list;
  UIManufact::Work work;
  std::vector<Data::Item> consume_items;
  std::vector<std::unique_ptr<UIManufact::Cond>> conds;
  std::unique_ptr<UIManufact::LevelupInfo> levelup_info;
  engine::Handle<engine::Object> levelup_item;
  engine::Handle<TouchEvent> levelup_ok;
  std::array<engine::Handle<engine::SpriteRenderer>, 2> levelup_number;
  engine::Handle<engine::Object> enemy_list;
  std::vector<std::unique_ptr<EnemyData>> enemies;
  std::array<engine::Handle<engine::Object>, DEBUG_BUTTON_MAX> debug_b;
  Item* debug_item = nullptr;
  bool use_lvup_item = false;
  int need_item_count = 1;
  /// Set once the panel starts to close: from then on no button of it acts.
  bool closing = false;

 private:
  // Receives the slots' taps for the panel.
  class Receiver : public Select {
   public:
    explicit Receiver(UIItem& owner) : owner_(owner) {}
    void OnSelect(Item& item) override { owner_.OnSelect(item); }

   private:
    UIItem& owner_;
  };
  Receiver receiver_{*this};
};

}  // namespace game
