#pragma once

#include "engine/enum.h"

namespace game {

// The picture stories a story character tells; the panel clip is "effect_pic_story_" and the value.
ENGINE_ENUM(PropsChPicType, EnemyAppearance, FairyHelp, KrakenWarning, BasecampFirst, BasecampPrincess)

}  // namespace game
