#pragma once

namespace game {

// The ring-effect texts are indexed by it.
enum class RingEffect { Attack, SpeedUp, Avoid, Max };

// The ring icons are indexed by it.
enum class RingRarity { Normal, Rare1, Rare2, Rare3, Rare4, Max };

}  // namespace game
