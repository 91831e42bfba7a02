#pragma once

#include "engine/enum.h"

namespace game {

// Which screen the level-up-item panel stands beside: the crafting screen, the submarine workshop, the
// heart-drink bubble.
ENGINE_ENUM(LevelUpLocation, Manufact, Develop, HeartDrink)

}  // namespace game
