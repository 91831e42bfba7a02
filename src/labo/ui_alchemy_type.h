#pragma once

#include "engine/enum.h"

namespace game {

// The recipe sheets of the alchemy screen; their titles are indexed by it.
ENGINE_ENUM(UIAlchemyType, Solid, Liquid)

}  // namespace game
