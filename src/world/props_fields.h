#pragma once

#include <vector>

#include "engine/fields.h"
#include "savedata/item.h"

namespace game {

class CharacterMain;

/// What the world-object kinds share beyond the base: the reward fields of those that pay goods, added to the fields
/// every world object takes, and the hero they pay.
class PropsFields {
 public:
  /// `reward_item` (an item name) and `reward_count`.
  static void AddReward(std::vector<engine::FieldSpec>& fields);
  static void ReadReward(const engine::Fields& fields, Data::Item& reward);
  /// The scene's hero, found by his object's name; null when the scene has none.
  static CharacterMain* Hero();
};

}  // namespace game
