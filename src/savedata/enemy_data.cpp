/*
 * Puts an enemy slot back to empty, with the shared character part reset before the enemy's own
 * fields.
 */
#include "savedata/enemy_data.h"

namespace game {

void Data::EnemyData::Init(CharacterCategory value, int number, int defaultNode) {
  CharacterData::Init(value, number, defaultNode);
  enemy_id = Ignore;
  purpose = EnemyPurpose::None;
  steal_item = Item(Item::Type::None, 0, 0, 0);
}

// Leaves the item's level fields as they were.
void Data::EnemyData::SetStealItem(Item::Type item, int count) {
  steal_item.type = item;
  steal_item.count = count;
}

}  // namespace game
