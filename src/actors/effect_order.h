#pragma once

#include "engine/enum.h"

namespace game {

// Which of its owner's two draw orders an effect takes: behind or in front of the owner's sprite.
ENGINE_ENUM_PLAIN(EffectOrder, Back, Front)

}  // namespace game
