#pragma once

#include "engine/enum.h"

namespace game {

// The four corner brackets: left top, right top, left bottom, right bottom.
ENGINE_ENUM(SelectorCusor, LT, RT, LB, RB)

}  // namespace game
