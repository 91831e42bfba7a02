#pragma once

#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/runtime.h"

namespace shell {

/// Shows lines the player must read (a save set aside, a save that cannot be written) on a paper slip at the
/// top of the screen for a few seconds, over whatever scene is running.
void ShowNotices(engine::Runtime& runtime, const std::vector<std::string>& lines);

/// Takes the slip away after its time; the slip outlives scene loads meanwhile.
class NoticeTimer : public engine::Component {
 public:
  static constexpr float kSeconds = 8;
  void Awake() override;

 private:
  static engine::Routine HideLater(engine::Handle<engine::Object> slip);
};

}  // namespace shell
