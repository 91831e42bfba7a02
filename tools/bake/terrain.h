#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/content.h"

namespace bake {

/// The palette of the art style sheet: letter to straight RGBA8 (0xAABBGGRR).
using Palette = std::map<char, uint32_t>;

/// A map drawn as a character grid, as the terrain painter sees it.
struct TerrainGrid {
  std::string name;
  int columns = 0, rows = 0;
  int cell = 6;                        // art pixels per cell
  std::vector<char> cells;             // row-major from the top row
  std::map<char, std::string> legend;  // character to terrain name (sand, grass, forest, sea, cliff, ...)
  uint32_t seed = 1;                   // scatter of tufts, pebbles and flowers
  // Cells [column, row] from the top left where something stands in the forest (a tree that is felled, a stone that
  // is dug out): the canopy opens there onto the forest floor, so what is left behind lies on the ground.
  std::vector<std::pair<int, int>> clearings;
};

/// Paints the ground picture of a map, columns*cell by rows*cell pixels, with shaped edges and corners,
/// foam along shores and scattered details, so that the grid never shows. Fills `error` and answers false
/// for a terrain name it does not know.
bool PaintTerrain(const TerrainGrid& grid, const Palette& palette, engine::Sprite& out, std::string& error);

/// The terrain names PaintTerrain knows, and whether a character may stand on each.
const std::map<std::string, bool>& TerrainKinds();

}  // namespace bake
