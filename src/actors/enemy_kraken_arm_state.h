#pragma once

#include "engine/enum.h"

namespace game {

// What one of the Kraken's arms is doing in its own loop.
ENGINE_ENUM(EnemyKrakenArmState, Idle, Ascend, Runaway, Hurt)

}  // namespace game
