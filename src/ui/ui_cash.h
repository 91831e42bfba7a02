#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/routine.h"
#include "savedata/item_type.h"
#include "ui/ui_cash_button.h"
#include "ui/ui_cash_tab.h"
#include "ui/ui_item.h"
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

/// The shop where the player sells from the inventory for coins: a sheet of materials and, with the alchemy
/// book, a sheet of alchemy products, each slot priced by the area. Under the sheets the selling row counts how
/// many to sell with -1, +1, -10 and +10 (held down they repeat), shows the total and sells on the fix button.
/// It also owns the one path that pays coins to the player, with the coins flying to the counter.
class UICash : public UIMenuContents, public UIItem::Select {
 public:
  using Action = std::function<void()>;
  using ItemType = ::game::ItemType;
  using Tab = UICashTab;
  using Prices = std::vector<std::pair<ItemType, int>>;

  static constexpr float tab_normal_x = 50;
  static constexpr float tab_active_x = 57;
  /// How long a count button is pressed before it repeats, and the pause between two repeat steps.
  static constexpr float pre_limit = 0.6f;
  static constexpr float hold_limit = 0.2f;
  /// Coins fly from this far above the hero.
  static constexpr float kCoinRise = 30;

  /// The selling row under the sheets: the chosen item, how many to sell, how many are held and the total.
  class Sales {
   public:
    using bType = UICashButton;
    static constexpr int MAX_CASH = 99999;
    static constexpr float kDisabledAlpha = 0.4f;

    Sales(engine::Object* t, UICash* owner);
    void Select(ItemType item);
    void SetVolumeOne();
    /// One step of a button: `outside` is a repeat step, otherwise a release over the button.
    void OnTouch(bType type, bool outside);
    void HoldTouch(bType type, bool on_off);
    bool IsHoldEnd(bType type, bool outside);
    void SetButtonEnabled(bType type, bool enabled);
    /// Right-aligns the count to sell over its three cells.
    void SetDigitsPos(int digit);
    void SetPrice(int price);
    void ResetSelectItem();
    bool IsButtonEnabled(bType type) const;

    Data* data = nullptr;
    engine::Handle<engine::Object> root;
    engine::Handle<CustomText> name_text;
    std::array<engine::Handle<TouchEvent>, engine::kCount<bType>> touch;
    std::array<engine::Handle<engine::SpriteRenderer>, engine::kCount<bType>> b_sr;
    std::array<engine::Handle<engine::SpriteRenderer>, 3> left_num;
    std::array<engine::Handle<engine::SpriteRenderer>, 3> right_num;
    std::array<engine::Handle<engine::SpriteRenderer>, 5> num_sr;
    UICash* owner = nullptr;
    ItemType select_item = ItemType::None;
    int sales_count = 0;
    engine::Handle<CustomText> label_text;

   private:
    void DrawCount();
  };

  static void Register(engine::Registry& registry);

  /// The unit prices: the island's, the dungeon side's and the alchemy products', in slot order.
  static const Prices& CashFor();
  static const Prices& CashForDangeon();
  static const Prices& CashForAlchemy();
  /// The slots of a sheet in the current area; none for the alchemy sheet on the island.
  static const Prices& SheetTable(Tab tab);
  /// The unit price of an item in the current area; 0 for one nothing here buys.
  static int UnitPrice(ItemType item);

  /// Opens the panel; `ok_callback` runs after a sale, `cancel_callback` after a close without one.
  static UICash* Show(Action ok_callback, Action cancel_callback);
  static UICash* Instance() { return instance.get(); }
  static void BackClose();
  static bool IsActive() { return static_cast<bool>(instance); }

  /// Pays `coin` coins: stored at once, a popup over the hero, and a second later coins fly to the counter,
  /// which counts up when the first lands; `action` runs then.
  static void CoinAction(int coin, Action action);
  static engine::Routine FlyingCoin(int coin, float delay_time, Action action);
  /// Where a payout's coins leave from: just above the hero, as the screen sees him.
  static engine::Vec2 CoinStart();
  static void CoinArrived(int coin);
  /// How many coins fly for an amount.
  static int FlyingCount(int coin);

  void Init() override;
  void OnCompleted() override;
  void OnClose() override;
  void OnHideCompleted() override;
  void OnSelect(UIItem::Item& item) override;
  void _Update() override;

  void OnTab(int id);
  void SheetActive(int active_index);
  void SetTabPos(int active_index);
  void SetNormalActive();
  void OnFix(ItemType item, int sales_count);
  void Cashing(ItemType item, int sales_count);
  void ResetItem();

  static inline engine::Handle<UICash> instance;

  Action ok_callback;
  Action cancel_callback;
  std::vector<std::unique_ptr<UIItem::Item>> items;
  engine::Handle<Selector> selector;
  std::unique_ptr<Sales> sales;
  std::array<engine::Handle<engine::Object>, engine::kCount<Tab>> sheets;
  std::array<engine::Handle<engine::Object>, engine::kCount<Tab>> tabs;
  bool pre_touch_hold = false;
  bool touch_hold = false;
  Sales::bType btype = Sales::bType::None;
  float pre_time = 0;
  float hold_time = 0;
  /// Set once the panel starts to close: from then on no button of it acts.
  bool closing = false;

 private:
  void _Show();
};

}  // namespace game
