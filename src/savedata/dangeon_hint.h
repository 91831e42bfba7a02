#pragma once

namespace game {

// The dungeon hints; the values are stored as key parts.
enum class DangeonHint { River, Bone, WaterFall, Color, Pillar, Max };

}  // namespace game
