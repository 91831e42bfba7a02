#pragma once

#include "engine/enum.h"

namespace game {

// The values are parts of the stored world-object keys.
ENGINE_ENUM(PropsCategory, Obstacle, Reuse, Item, Path, Ch, Art, Spot, Door, Scenery, SceneryGround, Enemy)

}  // namespace game
