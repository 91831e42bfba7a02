#pragma once

#include "engine/enum.h"

namespace game {

// Why a drink is offered: the last blow of a fight, or a heart-costing task the hero cannot pay.
ENGINE_ENUM(UIHeartRecoveryType, Monster, Props)

}  // namespace game
