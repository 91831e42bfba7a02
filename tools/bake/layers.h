#pragma once

#include "diagnostics.h"
#include "engine/content.h"

namespace bake {

inline constexpr int kRenderLayerCount = 32;
/// The touch mode that ignores a tap tests against this layer, so it must hold nothing.
inline constexpr int kReservedEmptyLayer = 2;

/// Reads layers.yaml: `render` (index to name) and `sorting` (names in drawing order).
engine::LayerTable LoadLayers(const SourceFile& file, Diagnostics& diag);

}  // namespace bake
