/*
 * Lists the goals an enemy's saved slot can hold.
 */
#pragma once

#include "engine/enum.h"

namespace game {

ENGINE_ENUM(EnemyPurpose, FindItem, Return, Chasing, Destroy, GateKeep)

}  // namespace game
