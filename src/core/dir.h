#pragma once

#include "engine/enum.h"

namespace game {

// The two facings of a character; the stored layout rules use -1 for "face the object".
ENGINE_ENUM(Dir, Left, Right)

}  // namespace game
