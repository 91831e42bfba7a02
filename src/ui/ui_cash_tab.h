#pragma once

#include "engine/enum.h"

namespace game {

// The two sheets of the sale panel and the tabs that choose them.
ENGINE_ENUM(UICashTab, Item, Alchemy)

}  // namespace game
