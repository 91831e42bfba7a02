#pragma once

#include "engine/enum.h"

namespace game {

// The effects the drifting bottle grants; their messages are indexed by it.
ENGINE_ENUM(UIBottleType, Speed_up, Invincible)

}  // namespace game
