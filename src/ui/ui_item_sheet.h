#pragma once

#include "engine/enum.h"

namespace game {

// The four sheets of the inventory panel: two of items and two of alchemy products.
ENGINE_ENUM(UIItemSheet, Item0, Item1, Alchemy0, Alchemy1)

}  // namespace game
