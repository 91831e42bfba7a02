#pragma once

#include <filesystem>

#include "diagnostics.h"
#include "engine/content.h"

namespace bake {

/// Reads and checks all content under `assets` into `out`: palette, layers, sprites, sounds, clips, templates,
/// scenes and maps, in that order, since each may name what came before. Answers false when any error was found
/// (they are in `diag`).
bool Bake(const std::filesystem::path& assets, engine::Assets& out, Diagnostics& diag);

}  // namespace bake
