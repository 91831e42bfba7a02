#pragma once

#include "engine/enum.h"

namespace game {

// The two channels of the sound player; also the volume a placed source follows.
ENGINE_ENUM(SoundType, Bgm, Se)

}  // namespace game
