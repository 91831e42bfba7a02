#pragma once

#include "engine/enum.h"

namespace game {

// The buttons of the sale panel's selling row; each one's object is "b_" and its name in lower case.
ENGINE_ENUM(UICashButton, Fix, Minus, Plus, Minus_10, Plus_10)

}  // namespace game
