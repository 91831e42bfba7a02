#pragma once

#include "engine/enum.h"

namespace game {

// The sound effects. The clip of each is the sound "se_" followed by its name in lower case.
ENGINE_ENUM(SeType, Click_0, Click_1, Cancel_0, Beep_0, Complete_0, Recover_0, Footstep_0, Axe_0, Dig_0, Doing_0,
            Jump_0, Attack_0, Damage_0, Hammer_0, Swing_0, Mining_0, Flying_0, Ripples_0, Smoke_0, Select_0, Coin_0,
            Earthsound_0, GameOver_0, AscendWater_0, Drum_0, Bomb_0, Critical_0, Warp_0, Dropcoin_0, Coincreate_0,
            Lucky_0, Reel_0)

}  // namespace game
