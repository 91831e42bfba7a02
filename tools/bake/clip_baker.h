#pragma once

#include <vector>

#include "diagnostics.h"
#include "engine/content.h"
#include "sprite_baker.h"

namespace bake {

/// Reads every clip file into `out`; sprites must be baked already.
void BakeClips(const std::vector<SourceFile>& files, const FrameSets& frame_sets, engine::Assets& out,
               Diagnostics& diag);

}  // namespace bake
