#pragma once

#include "engine/enum.h"

namespace game {

// The value indexes the particle templates of the prefab registry.
ENGINE_ENUM(EffectParticleKind, Paper, Glitter, FallRock)

}  // namespace game
