#pragma once

namespace engine {

/// Adds the drawing components to the registry: SpriteRenderer, SpriteMask, Camera, Light2D, ParticleSystem.
void RegisterRenderComponents();

}  // namespace engine
