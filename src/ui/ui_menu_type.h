#pragma once

#include "engine/enum.h"

namespace game {

// The buttons of the menu bar in their order; the Menu button, which folds the bar, comes first.
ENGINE_ENUM(UIMenuType, Menu, Item, Setting)

}  // namespace game
