#pragma once

#include <vector>

#include "diagnostics.h"
#include "engine/content.h"
#include "node_builder.h"
#include "terrain.h"

namespace bake {

/// Reads every map: its grid and legend give the cells, their walkability and the painted ground sprite
/// ("<map>_ground"); its objects, placed by cell, become the scene of the same name.
void BakeMaps(const std::vector<SourceFile>& files, const Palette& palette, NodeBuilder& nodes, engine::Assets& out,
              Diagnostics& diag);

}  // namespace bake
