#pragma once

#include "engine/enum.h"

namespace game {

// The buttons of the alchemy screen's quantity selector; each is the child "b_" and its name in lower case.
ENGINE_ENUM(UIAlchemyButton, Fix, Cancel, Minus, Plus, Minus_10, Plus_10)

}  // namespace game
