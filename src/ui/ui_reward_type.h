#pragma once

#include "engine/enum.h"

namespace game {

// The rewarded-video kinds; their offer texts and buttons are indexed by it.
ENGINE_ENUM(UIRewardType, Present, Items, ItemsUnderGround, ItemsDangeon, ItemsMaterial, TimeSavingDrink,
            TimeSavingTransfer, ItemsRandom, ItemsAlchemy, Hint)

}  // namespace game
