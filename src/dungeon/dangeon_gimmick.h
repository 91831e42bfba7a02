#pragma once

#include "engine/enum.h"

namespace game {

// The dungeon sections that hold a puzzle; the values are stored as key parts.
ENGINE_ENUM(DangeonGimmick, Section4, Section6, Section9, Section11, Section12, Section21)

}  // namespace game
