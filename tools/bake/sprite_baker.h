#pragma once

#include <map>
#include <string>
#include <vector>

#include "diagnostics.h"
#include "engine/content.h"
#include "terrain.h"

namespace bake {

/// Frame sets by name, with their number of frames (name_0 .. name_{n-1}).
using FrameSets = std::map<std::string, int>;

/// Reads every sprite file: grids, frame sets and derived variants, into `out`.
void BakeSprites(const std::vector<SourceFile>& files, const Palette& palette, engine::Assets& out,
                 FrameSets& frame_sets, Diagnostics& diag);

/// "name_3": the sprite name of one frame of a set.
std::string FrameName(const std::string& set, int frame);

}  // namespace bake
