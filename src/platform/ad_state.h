#pragma once

#include "engine/enum.h"

namespace game {

// Where one advert format is in its life: a load is asked for only from NONE, a show only from LOAD_COMPLETED.
ENGINE_ENUM_PLAIN(AdState, NONE, LOADING, LOAD_COMPLETED, PLAYING)

}  // namespace game
