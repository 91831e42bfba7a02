#pragma once

#include "engine/enum.h"

namespace game {

// Which car a mine-car ride takes, and so which track: the side car, or the front car of section 5.
ENGINE_ENUM(DangeonMineCar, Side, Front)

}  // namespace game
