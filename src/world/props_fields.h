#pragma once

#include <vector>

#include "engine/fields.h"
#include "savedata/item.h"

namespace game {

/// The reward fields of the world-object kinds that pay goods, added to the fields every world object takes.
class PropsFields {
 public:
  /// `reward_item` (an item name) and `reward_count`.
  static void AddReward(std::vector<engine::FieldSpec>& fields);
  static void ReadReward(const engine::Fields& fields, Data::Item& reward);
};

}  // namespace game
