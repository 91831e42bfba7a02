#pragma once

#include "engine/enum.h"

namespace game {

// The value indexes the effect templates of the prefab registry.
ENGINE_ENUM(EffectType, Smoke, Leaf, DissapearHeart, PicStory, Hazy, PicStoryFairy, PicStoryKraken, Miss, Happy,
            PicStoryBasecampFirst, PicStoryBasecampPrincess, Lucky)

}  // namespace game
