#pragma once

#include "engine/enum.h"

namespace game {

// Where the Kraken waits at an appear point, which decides how its arms stand around it: out in open water, beside
// a bridge (which covers the middle arms), against a side wall, or in the upper left pool.
ENGINE_ENUM(EnemyKrakenPos, Start, Bridge, Side, UpperLeft)

}  // namespace game
