/*
 * Answers what an object offers or demands by looking its type, category or key up in the
 * PropsData tables, in places combined with its current state or the player's items. Apart from
 * ReleaseArrivedCh, the methods change nothing.
 */
#include <limits>
#include <string>

#include "core/data_holder.h"
#include "core/utils.h"
#include "savedata/data.h"
#include "savedata/item.h"
#include "savedata/item_data.h"
#include "tables/props_data.h"
#include "world/props.h"

namespace game {

// ---- What the hero asks of the object ------------------------------------------------------------------------

const PropsArrivedAction* Props::GetArrivedAction() const {
  // A rule for type and category wins; the map by Key() is asked only when there is none.
  if (const PropsArrivedAction* rule = PropsData::ArrivedActionMap().Find(PKey(type, category))) return rule;
  return PropsData::ArrivedActionCompMap().Find(Key());
}

CharacterState Props::GetPostArrivedAction() const {
  const PropsArrivedAction* rule = GetArrivedAction();
  const State s = GetState();
  // None and Max mark no real state and must not be used as an index into post_action.
  if (!rule || s == State::None || s == State::Max) return CharacterState::None;
  return rule->post_action[engine::Index(s)];
}

int Props::GetPower() const {
  const int* base = PropsData::HasPower().Find(type);
  // Level 1 gives the base itself; a base of 3 at level 2 gives 2 + 3 - 1 = 4. The -1 means the
  // type has no power.
  return base ? level + *base - 1 : -1;
}

bool Props::CanGetItem() const { return GetState() == State::Exist && !arrived_ch; }

bool Props::HasConsumeHeart() const {
  if (type == Type::None || type == Type::Max) return false;
  return PropsData::Chk(PropsData::ConsumeHeartMap()[engine::Index(type)], GetState());
}

engine::Vec2 Props::GetGaugePos() const {
  const engine::Vec2 offset =
      type == Type::None || type == Type::Max ? engine::Vec2{} : PropsData::ProgressBarOffset()[engine::Index(type)];
  return LocalPos() + offset;
}

const PropsGenerateItem* Props::GetGenerateItem() const {
  const std::vector<PropsGenerateItem>* items = PropsData::GenerateItems().Find(Key());
  if (!items || items->empty()) return nullptr;
  const Data* data = DataHolder::Get();
  const auto& unique = Data::Item::Unique();
  for (const PropsGenerateItem& entry : *items) {
    // Only an owned unique item is passed over, so a repeatable one is offered again. With two
    // unique tools and the first owned, the second is returned.
    const bool owned = data && data->item && data->item->HasItem(entry.item, 1);
    if (!owned || !unique.contains(entry.item)) return &entry;
  }
  // Every tool is made: the station keeps offering the last.
  return &items->back();
}

ItemType Props::GetLevelReleaseItem() const {
  const ItemType* item = PropsData::LevelReleaseItems().Find(Key());
  return item ? *item : ItemType::None;
}

void Props::ReleaseArrivedCh(const Character* ch) {
  // Only the character holding the reservation can clear it; another one leaving must not free the
  // object.
  if (ch && arrived_ch.Is(ch)) arrived_ch.reset();
}

}  // namespace game
