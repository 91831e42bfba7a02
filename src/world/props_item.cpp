/*
 * Pays out a ground item when the hero's action on it ends, then removes it from the world and
 * from the stored state. The reward is fixed earlier, when Configure reads the fields.
 */
#include "world/props_item.h"

#include "actors/character_main.h"
#include "core/data_holder.h"
#include "core/sorted_manager.h"
#include "engine/fields.h"
#include "savedata/item_data.h"
#include "world/props_fields.h"

namespace game {

void PropsItem::Register(engine::Registry& r) {
  std::vector<engine::FieldSpec> fields = Props::FieldSpecs();
  PropsFields::AddReward(fields);
  r.Add<PropsItem>("PropsItem", std::move(fields));
}

void PropsItem::Configure(const engine::Fields& fields) {
  Props::Configure(fields);
  PropsFields::ReadReward(fields, reward_item);
}

void PropsItem::FinishedAction(CharacterState action, Character* ch) {
  Props::FinishedAction(action, ch);
  SortedManager::Remove(region, ground, this);
  Data* data = DataHolder::Get();
  if (data != nullptr && reward_item.type != ItemType::None) data->item->AddItem(reward_item.type, reward_item.count);
  // The stored state and the inventory both change before the save below, so a reload cannot bring
  // back an item already taken.
  if (props_data != nullptr && state) props_data->SetState(*state, type, category, id, State::NotExist);
  if (data != nullptr) data->Save();
  if (CharacterMain* hero = PropsFields::Hero()) hero->GetItemAction(reward_item.type, -1, -1);
  // Last, because the steps above still use this object.
  Dispose(true);
}

}  // namespace game
