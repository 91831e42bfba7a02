#pragma once

#include "engine/enum.h"

namespace game {

// The picture of a dungeon chest: an ordinary one, the one hiding the gold, the one hiding the ring.
ENGINE_ENUM(PropsReuseItemType, Normal, Gold, Ring)

}  // namespace game
