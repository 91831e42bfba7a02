#pragma once

#include "engine/enum.h"

namespace game {

// The colour layer of the hearts; the heart colour sprites are indexed by it.
ENGINE_ENUM(UIHeartColor, Red, Yellow)

}  // namespace game
