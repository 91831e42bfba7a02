#pragma once

#include <array>

#include "savedata/data.h"
#include "story/help_type.h"

namespace game {

/// Whether each tutorial hint is done.
class Data::HelpData {
 public:
  void Init();
  void Complete(HelpType type, int onoff);
  bool IsCompleted(HelpType type) const;

  std::array<int, engine::kCount<HelpType>> completed{};
};

}  // namespace game
