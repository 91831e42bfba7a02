#pragma once

#include "engine/enum.h"

namespace game {

// What the music channel is doing; only the player's per-frame fade reads it.
ENGINE_ENUM_PLAIN(BgmState, Stop, Play, FadeOut, Small)

}  // namespace game
