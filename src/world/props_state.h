#pragma once

#include "engine/enum.h"

namespace game {

// Stored as its value under each world object's state key.
ENGINE_ENUM(PropsState, NotExist, Prepare, Exist)

}  // namespace game
