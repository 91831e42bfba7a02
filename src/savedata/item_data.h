#pragma once

#include <vector>

#include "actors/character_attribute.h"
#include "savedata/data.h"
#include "savedata/item.h"

namespace game {

/// The inventory: for every item type the count held, the level, the lifetime total and the level-cap stage, and
/// the capacity bonus that raises the most of any type that may be held.
class Data::ItemData {
 public:
  using Type = Item::Type;

  ItemData();
  void Init();

  bool IsFirst(Type item) const;
  int GetItemCount(Type item) const;
  bool HasItem(Type item, int count) const;
  void AddItem(Type item, int count);
  /// The capacity with that many bonus steps: 99, and 30 more a step for the first 10.
  static int GetMax(int bonus);
  void AddTotalItem(Type item, int count);
  void DelItem(Type item, int count);
  bool CanAddItem(Type item) const;
  void AddLevel(Type item);
  void SetLevel(Type item, int level);
  int GetLevel(Type item) const;
  int GetTotal(Type item) const;
  void SetLevelRelease(Type item, int stage);
  int GetLevelReleaseValue(Type item) const;
  static CharacterAttribute GetSwordAttribute(int level);
  void SetItemBonus();
  int GetItemBonus() const { return item_count_bonus; }
  bool IsGetBonus(int submarine_lv) const;
  bool ExceptionLvUpItem(Type item) const;
  bool IsShowLevelUpItem() const;

  std::vector<Item> items;  // element i is of type i
  int item_count_bonus = 0;

 private:
  // The repairs of one item's stored numbers, once the capacity bonus is known.
  void BringIntoRange(Item& entry) const;
  Item& At(Type item) { return items[engine::Index(item)]; }
  const Item& At(Type item) const { return items[engine::Index(item)]; }
};

}  // namespace game
