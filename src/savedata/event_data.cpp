/*
 * Keeps one flag per story trigger in memory and writes each change through, so queries never
 * touch the store.
 */
#include "savedata/event_data.h"

namespace game {

// The trigger's number is the key part; renumbering triggers would reassign saved flags.
void Data::EventData::Init() {
  for (int i = 0; i < static_cast<int>(completed.size()); ++i) completed[i] = GetInt(Prefix::EVENT, 0, {i});
}

void Data::EventData::Occur(EventsTrigger trigger) {
  completed[engine::Index(trigger)] = Yes;
  SetInt(Prefix::EVENT, Yes, {engine::ToInt(trigger)});
}

bool Data::EventData::IsOccured(EventsTrigger trigger) const { return completed[engine::Index(trigger)] == Yes; }

void Data::EventData::Reset(EventsTrigger trigger) {
  completed[engine::Index(trigger)] = No;
  SetInt(Prefix::EVENT, No, {engine::ToInt(trigger)});
}

}  // namespace game
