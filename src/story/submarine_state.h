#pragma once

#include "engine/enum.h"

namespace game {

// Where the escape submarine stands: being built, under the bombs, held while the drink prompt is open, sinking,
// or sailing off.
ENGINE_ENUM(SubmarineState, Dev, Battle, Wait, Destroy, Escape)

}  // namespace game
