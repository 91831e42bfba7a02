#pragma once

#include "engine/enum.h"

namespace game {

// The icon of a progress bar; the progress icons are indexed by it.
ENGINE_ENUM(UIProgressCategory, heart, Timer)

}  // namespace game
