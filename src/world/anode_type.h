#pragma once

#include "engine/enum.h"

namespace game {

// Every node is made as Ground; the kind is kept for the maps but nothing reads it.
ENGINE_ENUM_PLAIN(ANodeType, Ground, Sky, River, MAX)

}  // namespace game
