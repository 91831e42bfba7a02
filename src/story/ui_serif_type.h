#pragma once

#include "engine/enum.h"

namespace game {

// How a speech bubble closes.
ENGINE_ENUM(UISerifType, UI, PicStory, SelfDispose, NotDisappearing, WithTimer)

}  // namespace game
