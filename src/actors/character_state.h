#pragma once

#include "engine/enum.h"

namespace game {

// A character's state, which is also the action a world object asks the hero to perform.
ENGINE_ENUM(CharacterState, Idle, Run, Attack, Axe, Carry, Death, Dig, Doing, Down, Hammer, Hurt, Jump, Mining, Recover,
            Talk, Manufact, Smithery, Heart, Cash, Transfer, LevelRelease, Invincible, Polishing, Alchemy, Develop,
            SceneMovement, MoveDangeon, WarpSection, MinecarSide, MinecarFront, SubmarineEscape, AlchemyMachine,
            ItemBox, RingStock, PreDeath, Battle, Hint, Elevator)

}  // namespace game
