#pragma once

#include "engine/enum.h"

namespace game {

// What a thief sent to a steal target does: rob the target itself, or break a fence beside it first.
ENGINE_ENUM(EnemyStealAction, Steal, Destroy)

}  // namespace game
