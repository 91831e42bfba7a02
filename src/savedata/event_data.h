#pragma once

#include <array>

#include "savedata/data.h"
#include "story/events_trigger.h"

namespace game {

/// Whether each story trigger has occurred.
class Data::EventData {
 public:
  void Init();
  void Occur(EventsTrigger trigger);
  bool IsOccured(EventsTrigger trigger) const;
  void Reset(EventsTrigger trigger);

  std::array<int, engine::kCount<EventsTrigger>> completed{};
};

}  // namespace game
