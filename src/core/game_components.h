#pragma once

namespace game {

/// Adds the game's component types to the engine's registry, for the runtime and the baker.
void RegisterGameComponents();

}  // namespace game
