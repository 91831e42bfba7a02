#pragma once

#include "engine/enum.h"

namespace game {

// Field is an area's main map, Popup the inset window over the island that holds the laboratory.
ENGINE_ENUM(Region, Field, Popup, Dangeon)

}  // namespace game
