#pragma once

#include "engine/enum.h"

namespace game {

// Which way a walk from one dungeon section into the next goes; None for a warp.
ENGINE_ENUM(DangeonDir, Right, Left, Up, Down)

}  // namespace game
