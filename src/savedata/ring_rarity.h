#pragma once

namespace game {

// The ring icons are indexed by it.
enum class RingRarity { Normal, Rare1, Rare2, Rare3, Rare4, Max };

}  // namespace game
