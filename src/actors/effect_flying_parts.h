#pragma once

#include "engine/enum.h"

namespace game {

// A whole heart or a half heart.
ENGINE_ENUM_PLAIN(EffectFlyingParts, Full, Half)

}  // namespace game
