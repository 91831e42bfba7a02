#pragma once

#include "engine/enum.h"

namespace game {

// What the player does at the thing a hint's hand points at to finish the hint.
ENGINE_ENUM(HelpAction, Arrived, FinishedAction, Dispose, OnTap)

}  // namespace game
