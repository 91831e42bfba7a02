#pragma once

#include "engine/enum.h"

namespace game {

// The speaker portraits of the speech bubble, in the order of their pictures.
ENGINE_ENUM(UISerifChType, Princess, MobBeside, MobFront, MobGrandfather, Doctor, Transfer, MobWing, MobPink,
            MobRingStock, MobBattle, MobHint)

}  // namespace game
