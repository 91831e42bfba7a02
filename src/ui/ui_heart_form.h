#pragma once

#include "engine/enum.h"

namespace game {

// The drawing of one heart slot; the heart sprites are indexed by it.
ENGINE_ENUM(UIHeartForm, Full, Half, Empty)

}  // namespace game
