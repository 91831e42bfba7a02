#pragma once

#include "engine/enum.h"

namespace game {

// The digit sets: Bold draws the coin counter; Mini and MiniRed draw small counts, MiniRed where a value is short.
ENGINE_ENUM(SpriteNumber, Bold, Mini, MiniRed)

}  // namespace game
