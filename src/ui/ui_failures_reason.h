#pragma once

#include "engine/enum.h"

namespace game {

// Why a tap leads to nothing: the tool is missing, its level is too low, or no path leads there.
ENGINE_ENUM(UIFailuresReason, NoItem, NotEnoughLevel, PathError)

}  // namespace game
