#pragma once

#include <cstdint>

#include "savedata/item_type.h"

namespace game {

/// One thing a station or character crafts. (item, attr) keys the crafting screen's material list, so each
/// variant of an item (a bridge, a lamp, a fence) has a list of its own.
class PropsGenerateItem {
 public:
  constexpr PropsGenerateItem(ItemType made, int32_t variant) : item(made), attr(variant) {}

  friend constexpr bool operator==(const PropsGenerateItem&, const PropsGenerateItem&) = default;

  ItemType item;
  int32_t attr;
};

}  // namespace game
