#pragma once

#include "engine/enum.h"

namespace game {

// The music tracks. The clip of each is the sound "bgm_" followed by its name in lower case.
ENGINE_ENUM(BgmType, Field_0, Dungeon_0, Boss_0, Underground_0, Basecamp_0, Dungeon_1)

}  // namespace game
