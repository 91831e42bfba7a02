#pragma once

#include "engine/enum.h"

namespace game {

// Texts that a screen's template carries itself (a panel's title, the word in the alchemy pot's quantity box),
// translated like every other text. A `CustomText` names one with its field `template_text`.
ENGINE_ENUM(TemplateTextType, Settings, Elevator, TimeOver, Make)

}  // namespace game
