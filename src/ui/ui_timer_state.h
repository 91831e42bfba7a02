#pragma once

#include "engine/enum.h"

namespace game {

// Where the battle countdown of an underground or base-camp fight stands. None until the first count is shown.
ENGINE_ENUM(UITimerState, Playing, Ending, Collapse, Pause)

}  // namespace game
