#pragma once

#include "engine/enum.h"

namespace game {

// An enemy's kind: it picks the clips, the gauge offset and the look.
ENGINE_ENUM(EnemyAttr, Skeleton_0, Goblin_0, Slime_0, Dr, Kraken, DangeonBoss, Snake_0, Bats_0, Mummy_0)

}  // namespace game
