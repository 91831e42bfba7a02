/*
 * Declares the two states of a menu, closed and open.
 */
#pragma once

#include "engine/enum.h"

namespace game {

ENGINE_ENUM(UIMenuState, Close, Open)

}  // namespace game
