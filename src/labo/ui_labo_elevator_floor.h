#pragma once

#include "engine/enum.h"

namespace game {

// The stops of the laboratory's elevator by button: stop i is floor 5 x i.
ENGINE_ENUM(UILaboElevatorFloor, D0, D5, D10, D15, D20)

}  // namespace game
