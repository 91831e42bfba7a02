#pragma once

namespace engine {

/// Adds the engine's component types to the Registry; later calls do nothing. One plain list in the .cpp.
void RegisterEngineComponents();

}  // namespace engine
