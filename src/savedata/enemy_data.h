#pragma once

#include "actors/enemy_purpose.h"
#include "savedata/character_data.h"
#include "savedata/item.h"

namespace game {

/// One enemy slot of an area: what the enemy pools fill while a scene runs. Nothing of it is stored.
class Data::EnemyData : public Data::CharacterData {
 public:
  /// Main slots of the island and the base camps, and the size of every laboratory-window list.
  static constexpr int Max = 5;

  void Init(CharacterCategory value, int number, int defaultNode) override;
  void SetId(int id) { enemy_id = id; }
  void SetPurpose(EnemyPurpose value) { purpose = value; }
  void SetStealItem(Item::Type item, int count);

  int enemy_id = Ignore;
  EnemyPurpose purpose = EnemyPurpose::None;
  Item steal_item{Item::Type::None};
};

}  // namespace game
