/*
 * Tells a heart, which hovers first, from a coin, which doesn't.
 */
#pragma once

#include "engine/enum.h"

namespace game {

ENGINE_ENUM(EffectFlyingType, Heart, Coin)

}  // namespace game
