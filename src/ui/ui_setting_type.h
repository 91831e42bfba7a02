#pragma once

#include "engine/enum.h"

namespace game {

// The buttons of the settings panel; each is the child of the panel's contents named by its name in lower case.
ENGINE_ENUM(UISettingType, Bgm, Se, Lang, Twitter, Games, Policy, Gdpr, Debug, Login, Achievement)

}  // namespace game
