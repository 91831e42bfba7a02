#pragma once

#include "engine/enum.h"

namespace game {

// The two rings the new-ring screen compares: the stocked one and the one just polished.
ENGINE_ENUM(UIRingStatus, Old, New)

}  // namespace game
