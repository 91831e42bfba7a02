#pragma once

#include "engine/enum.h"

namespace game {

// The kinds of the area-transfer dialog; its icons are indexed by it.
ENGINE_ENUM(UITransferType, Island, Dangeon, Labo)

}  // namespace game
