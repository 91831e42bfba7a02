#pragma once

#include "engine/enum.h"

namespace game {

// BaseCamp_1 has no scene.
ENGINE_ENUM(Area, Island, UnderGround, BaseCamp_0, BaseCamp_1, Dangeon_0)

}  // namespace game
