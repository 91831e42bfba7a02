#include "map_baker.h"

#include <algorithm>

namespace bake {
namespace {

constexpr int kDefaultCell = 6;  // art pixels per walk cell, the grid every area is drawn on

const std::set<std::string> kMapKeys = {"cell", "origin", "seed", "margin", "legend", "grid", "clearings", "objects"};

// The grid with `margin` more cells on every side, each repeating the nearest edge cell, so that what lies beyond the
// edge (the open sea around an island) is painted out to where the view may reach on a wide screen.
TerrainGrid Padded(const TerrainGrid& grid, int margin) {
  if (margin == 0) return grid;
  TerrainGrid padded = grid;
  padded.columns = grid.columns + 2 * margin;
  padded.rows = grid.rows + 2 * margin;
  padded.cells.clear();
  for (auto& [c, r] : padded.clearings) {
    c += margin;
    r += margin;
  }
  for (int r = 0; r < padded.rows; ++r)
    for (int c = 0; c < padded.columns; ++c) {
      const int gr = std::clamp(r - margin, 0, grid.rows - 1);
      const int gc = std::clamp(c - margin, 0, grid.columns - 1);
      padded.cells.push_back(grid.cells[static_cast<size_t>(gr) * grid.columns + gc]);
    }
  return padded;
}

YAML::Node Get(const YAML::Node& body, const YAML::Node& defaults, const char* key) {
  if (Present(body[key])) return body[key];
  return Present(defaults) && defaults.IsMap() ? defaults[key] : body[key];
}

void BakeMap(const SourceFile& file, const YAML::Node& key, const YAML::Node& body, const YAML::Node& defaults,
             const Palette& palette, NodeBuilder& nodes, engine::Assets& out, Diagnostics& diag) {
  const std::string name = key.Scalar();
  for (const auto& entry : body)
    if (!kMapKeys.count(entry.first.Scalar()))
      diag.Error(Where(file, entry.first), "map key '" + entry.first.Scalar() +
                                               "' is not one of cell, origin, seed, margin, "
                                               "legend, grid, clearings, objects");
  TerrainGrid grid;
  grid.name = name;
  grid.cell = kDefaultCell;
  if (const YAML::Node n = Get(body, defaults, "cell"); n && (!ParseInt(n.Scalar(), grid.cell) || grid.cell <= 0))
    return diag.Error(Where(file, n), "cell is a whole number of pixels above 0");
  if (const YAML::Node n = Get(body, defaults, "seed")) {
    int seed = 0;
    if (!ParseInt(n.Scalar(), seed) || seed < 0) return diag.Error(Where(file, n), "seed is a whole number");
    grid.seed = static_cast<uint32_t>(seed);
  }
  int margin = 0;
  if (const YAML::Node n = Get(body, defaults, "margin"); n && (!ParseInt(n.Scalar(), margin) || margin < 0))
    return diag.Error(Where(file, n), "margin is a whole number of cells");
  engine::Vec2 origin;
  if (const YAML::Node n = Get(body, defaults, "origin");
      n && (!n.IsSequence() || n.size() != 2 || !ParseFloat(n[0].Scalar(), origin.x) ||
            !ParseFloat(n[1].Scalar(), origin.y)))
    return diag.Error(Where(file, n), "origin is [x, y] in world units");

  const YAML::Node legend = Get(body, defaults, "legend");
  if (!legend.IsMap()) return diag.Error(Where(file, key), "map '" + name + "' needs a legend {character: terrain}");
  const auto& kinds = TerrainKinds();
  bool good = true;
  for (const auto& entry : legend) {
    const std::string c = entry.first.Scalar();
    if (c.size() != 1) {
      diag.Error(Where(file, entry.first), "a legend key is one character, not '" + c + "'");
      good = false;
    } else if (!kinds.count(entry.second.Scalar())) {
      std::string list;
      for (const auto& [kind, walkable] : kinds) list += (list.empty() ? "" : ", ") + kind;
      diag.Error(Where(file, entry.second), "unknown terrain '" + entry.second.Scalar() + "' (known: " + list + ")");
      good = false;
    } else {
      grid.legend[c[0]] = entry.second.Scalar();
    }
  }

  const YAML::Node rows_node = body["grid"];
  if (!rows_node.IsScalar()) return diag.Error(Where(file, key), "map '" + name + "' needs a grid: | block");
  std::vector<std::string> rows;
  const std::string& text = rows_node.Scalar();
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    rows.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  if (rows.empty() || rows[0].empty()) return diag.Error(Where(file, rows_node), "the grid is empty");
  const int first_line = rows_node.Mark().line + 1 + (text.find('\n') != std::string::npos ? 1 : 0);
  grid.columns = static_cast<int>(rows[0].size());
  grid.rows = static_cast<int>(rows.size());
  for (size_t r = 0; r < rows.size(); ++r) {
    const std::string where = WhereLine(file, first_line + static_cast<int>(r));
    if (static_cast<int>(rows[r].size()) != grid.columns) {
      diag.Error(where, "row " + std::to_string(r + 1) + " has " + std::to_string(rows[r].size()) +
                            " cells, the first row has " + std::to_string(grid.columns));
      good = false;
      continue;
    }
    for (char c : rows[r]) {
      if (!grid.legend.count(c) && good) {
        diag.Error(where, std::string("character '") + c + "' is not in the legend");
        good = false;
      }
      grid.cells.push_back(c);
    }
  }
  if (!good) return;

  if (const YAML::Node list = body["clearings"]) {
    if (!list.IsSequence()) return diag.Error(Where(file, list), "clearings is a list of [column, row]");
    for (const auto& at : list) {
      int c = 0, r = 0;
      if (!at.IsSequence() || at.size() != 2 || !ParseInt(at[0].Scalar(), c) || !ParseInt(at[1].Scalar(), r) || c < 0 ||
          r < 0 || c >= grid.columns || r >= grid.rows)
        return diag.Error(Where(file, at), "a clearing is [column, row] of a cell on the grid, from the top left");
      grid.clearings.emplace_back(c, r);
    }
  }

  engine::TileMapData map;
  map.name = name;
  map.columns = grid.columns;
  map.rows = grid.rows;
  map.cell = static_cast<float>(grid.cell);
  map.origin = origin;
  map.cells = grid.cells;
  for (char c : grid.cells) map.walkable.push_back(kinds.at(grid.legend.at(c)) ? 1 : 0);

  engine::Sprite ground;
  std::string error;
  if (!PaintTerrain(Padded(grid, margin), palette, ground, error)) return diag.Error(Where(file, key), error);
  ground.name = name + "_ground";
  // Drawn from the map's origin, the lower left corner of its grid, however far the margin reaches beyond it.
  ground.pivot = {static_cast<float>(margin * grid.cell), static_cast<float>(margin * grid.cell)};
  if (out.sprite(ground.name)) return diag.Error(Where(file, key), "sprite '" + ground.name + "' exists already");
  map.ground = &out.AddSprite(std::move(ground));
  out.AddTileMap(std::move(map));

  const YAML::Node objects = body["objects"];
  if (!objects) return;
  if (!objects.IsSequence()) return diag.Error(Where(file, objects), "objects is a list");
  std::vector<BuildNode> roots;
  for (const auto& object : objects) {
    std::optional<engine::Vec3> place;
    if (const YAML::Node at = object.IsMap() ? object["at"] : YAML::Node(YAML::NodeType::Undefined)) {
      int c = 0, r = 0;
      if (!at.IsSequence() || at.size() != 2 || !ParseInt(at[0].Scalar(), c) || !ParseInt(at[1].Scalar(), r)) {
        diag.Error(Where(file, at), "at is [column, row] of a cell, counted from the top left");
        continue;
      }
      if (c < 0 || r < 0 || c >= grid.columns || r >= grid.rows) {
        diag.Error(Where(file, at), "node [" + std::to_string(c) + ", " + std::to_string(r) + "] is off the " +
                                        std::to_string(grid.columns) + "x" + std::to_string(grid.rows) + " grid");
        continue;
      }
      // The centre of the cell, rows counted down from the top.
      place = engine::Vec3(origin.x + (c + 0.5f) * map.cell, origin.y + (grid.rows - 1 - r + 0.5f) * map.cell, 0);
    }
    if (auto node = nodes.SceneEntry(file, object, {"at"}, place)) roots.push_back(std::move(*node));
  }
  nodes.FinishScene(name, Where(file, key), std::move(roots));
}

}  // namespace

void BakeMaps(const std::vector<SourceFile>& files, const Palette& palette, NodeBuilder& nodes, engine::Assets& out,
              Diagnostics& diag) {
  for (const auto& file : files) {
    const YAML::Node root = LoadYaml(file, diag);
    if (!root) continue;
    if (!root.IsMap()) {
      diag.Error(Where(file, root), "a map file is a map of map names");
      continue;
    }
    YAML::Node defaults;
    for (const auto& entry : root) {
      if (entry.first.Scalar() == "_defaults") {
        defaults = entry.second;
        continue;
      }
      if (out.tilemap(entry.first.Scalar())) {
        diag.Error(Where(file, entry.first), "map '" + entry.first.Scalar() + "' is defined twice");
        continue;
      }
      if (!entry.second.IsMap()) {
        diag.Error(Where(file, entry.first), "map '" + entry.first.Scalar() + "' is a map");
        continue;
      }
      BakeMap(file, entry.first, entry.second, defaults, palette, nodes, out, diag);
    }
  }
}

}  // namespace bake
