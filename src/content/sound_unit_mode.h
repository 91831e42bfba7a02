#pragma once

#include "engine/enum.h"

namespace game {

// How a placed sound source plays: once, looping, every fixed time, or after random pauses.
ENGINE_ENUM_PLAIN(SoundUnitMode, OneShot, Loop, Timer, Random)

}  // namespace game
