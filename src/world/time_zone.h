#pragma once

#include "engine/enum.h"

namespace game {

/// The parts of the day, in the order of the clock's cycle.
ENGINE_ENUM(TimeZone, Morning, Daytime, Evening, Night)

}  // namespace game
