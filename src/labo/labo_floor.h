#pragma once

#include "engine/enum.h"

namespace game {

// The five laboratory layouts; their floor labels are indexed by it.
ENGINE_ENUM(LaboFloorType, _1F, _BF_Odd, _BF_Even, _B20F, Labo)

}  // namespace game
