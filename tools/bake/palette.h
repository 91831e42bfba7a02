#pragma once

#include <string>

#include "diagnostics.h"
#include "terrain.h"

namespace bake {

/// "#rrggbb" or "#rrggbbaa" to straight RGBA8 (0xAABBGGRR).
bool ParseHexColor(const std::string& text, uint32_t& out);

/// Reads palette.yaml: one letter to one colour each.
Palette LoadPalette(const SourceFile& file, Diagnostics& diag);

}  // namespace bake
