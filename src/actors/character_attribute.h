#pragma once

#include "engine/enum.h"

namespace game {

// The colour of the hero's sword, by its level.
ENGINE_ENUM(CharacterAttribute, Normal, Red, Blue, Green, Black, Shine)

}  // namespace game
