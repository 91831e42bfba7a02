#pragma once

#include "engine/enum.h"

namespace game {

// The colour of a culture medium in the dungeon; a finished work moves it one step, OFF after GREEN.
ENGINE_ENUM(DangeonCultureMedium, OFF, RED, GREEN)

}  // namespace game
