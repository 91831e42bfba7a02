#pragma once

namespace game {

// The ring-effect texts are indexed by it.
enum class RingEffect { Attack, SpeedUp, Avoid, Max };

}  // namespace game
