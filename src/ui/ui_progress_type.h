#pragma once

#include "engine/enum.h"

namespace game {

// Whether a progress bar fills itself from the clock or is filled by its owner.
ENGINE_ENUM(UIProgressType, Active, Passive)

}  // namespace game
