#pragma once

#include "engine/enum.h"

namespace game {

// The text languages; the values are stored and must not change.
ENGINE_ENUM(Lang, En, Ja, Zh_cn, Zh_tw, Ko, De, Fr, Ru, It, Pt, Es, Nl, Pl, Id, Th, Hi)

}  // namespace game
