// The ending moments of the story: the hero reaching the underground's way out while the collapse is due.

#include "story/events.h"
#include "ui/ui.h"
#include "ui/ui_timer.h"

namespace game {

bool Events::EndingUnderground(Area area, Region /*region*/, Object obj, bool force) {
  // Before the Kraken falls the way out is only a node.
  if (UITimer::GetState() != UITimer::State::Ending) return false;
  if (!force && (area != Area::UnderGround || !IsMain(obj))) return false;
  UI::ArrivingPrincess();
  return true;
}

}  // namespace game
