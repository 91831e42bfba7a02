#pragma once

#include "engine/enum.h"

namespace game {

// The inventory panel's tabs: the item sheets and the alchemy sheets.
ENGINE_ENUM(UIItemTab, Item, Alchemy)

}  // namespace game
