#pragma once

#include "engine/enum.h"

namespace game {

// The first part of a character's stored node key.
ENGINE_ENUM(CharacterCategory, Main, Enemy, Boss)

}  // namespace game
