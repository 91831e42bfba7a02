#pragma once

#include "engine/enum.h"

namespace game {

// How the screen stands; a square one counts as Landscape.
ENGINE_ENUM(FixUIOrientation, Portrait, Landscape)

}  // namespace game
