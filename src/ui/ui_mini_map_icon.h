#pragma once

#include "engine/enum.h"

namespace game {

// What the mini map's symbol shows on the room it marks: the castaway, or the pickaxe that points out the
// coliseum's next stone.
ENGINE_ENUM(UIMiniMapIcon, Main, PickAxe)

}  // namespace game
