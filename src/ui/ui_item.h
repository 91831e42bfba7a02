#pragma once

#include <array>

#include "engine/handle.h"
#include "savedata/item_type.h"
#include "ui/ui_menu_contents.h"

namespace engine {
class Object;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Data;
class TouchEvent;

/// The inventory panel's vocabulary: the item slot that this panel and the sale panel both lay out, and the
/// interface through which a slot reports a tap to the panel that holds it.
class UIItem : public UIMenuContents {
 public:
  using ItemType = ::game::ItemType;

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
};

}  // namespace game
