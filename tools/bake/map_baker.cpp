/*
 * Turns map files into ground sprites, tile maps with walkable cells, and scenes of placed
 * objects. BakeMaps first sorts the entries of the files into maps and pieces that extend a map,
 * and bakes only then, so a piece may be read before its map. BakeMap reads settings and grid,
 * draws the pieces' blocks over it, paints the ground, stores sprite and tile map, and last places
 * the objects, whose positions come from the stored tile map. Written grids start at the top row,
 * while node ids and world y count from the bottom.
 */
#include "map_baker.h"

#include <algorithm>

namespace bake {
namespace {

constexpr int kDefaultCell = 6;  // art pixels per walk cell, the grid every area is drawn on

const std::set<std::string> kMapKeys = {"cell", "origin", "seed", "margin", "legend", "grid", "clearings", "objects"};
const std::set<std::string> kPieceKeys = {"extends", "parent", "blocks", "objects"};

// A piece of a map kept in a file of its own: blocks of cells drawn over the map's grid and objects placed under
// one of its objects. A large area is drawn piece by piece this way, one room to a file.
struct MapPiece {
  SourceFile file;
  // Nodes are handles that share the parsed tree, so these two keep it alive after the loading
  // loop has let go of its root.
  YAML::Node key, body;
};

// The grid with `margin` more cells on every side, each repeating the nearest edge cell, so that what lies beyond the
// edge (the open sea around an island) is painted out to where the view may reach on a wide screen.
TerrainGrid Padded(const TerrainGrid& grid, int margin) {
  if (margin == 0) return grid;
  TerrainGrid padded = grid;
  padded.columns = grid.columns + 2 * margin;
  padded.rows = grid.rows + 2 * margin;
  padded.cells.clear();
  // Clearings are cell positions and must shift with the grid: with a margin of 2, [3, 2] becomes
  // [5, 4].
  for (auto& [c, r] : padded.clearings) {
    c += margin;
    r += margin;
  }
  for (int r = 0; r < padded.rows; ++r)
    for (int c = 0; c < padded.columns; ++c) {
      // With 8 rows and a margin of 2, padded rows 0 to 2 read grid row 0, and rows 9 to 11 read
      // grid row 7.
      const int gr = std::clamp(r - margin, 0, grid.rows - 1);
      const int gc = std::clamp(c - margin, 0, grid.columns - 1);
      padded.cells.push_back(grid.cells[static_cast<size_t>(gr) * grid.columns + gc]);
    }
  return padded;
}

// Takes a setting from the map, else from `_defaults`; an explicit null in the map falls through
// to the default too. A value is taken whole, not merged: a map with its own legend gets none of
// the default legend's characters.
YAML::Node Get(const YAML::Node& body, const YAML::Node& defaults, const char* key) {
  if (Present(body[key])) return body[key];
  return Present(defaults) && defaults.IsMap() ? defaults[key] : body[key];
}

// Draws the blocks of every piece over the grid; a cell drawn by two blocks is an error, since one of the two
// drawings would be lost.
bool DrawPieces(const std::vector<MapPiece>& pieces, TerrainGrid& grid, Diagnostics& diag) {
  // For each cell, the file and line of the block row that drew it. Empty means that only the base
  // grid did, and that may be drawn over.
  std::vector<std::string> drawn_by(grid.cells.size());
  bool good = true;
  for (const auto& piece : pieces) {
    const YAML::Node blocks = piece.body["blocks"];
    if (!blocks) continue;
    if (!blocks.IsSequence()) {
      diag.Error(Where(piece.file, blocks), "blocks is a list of {at: [column, row], grid: |}");
      good = false;
      continue;
    }
    for (const auto& block : blocks) {
      const YAML::Node at = block.IsMap() ? block["at"] : YAML::Node();
      const YAML::Node text = block.IsMap() ? block["grid"] : YAML::Node();
      int c0 = 0, r0 = 0;
      if (!at || !at.IsSequence() || at.size() != 2 || !ParseInt(at[0].Scalar(), c0) || !ParseInt(at[1].Scalar(), r0) ||
          !text || !text.IsScalar()) {
        diag.Error(Where(piece.file, block), "a block is {at: [column, row] of its top left cell, grid: |}");
        good = false;
        continue;
      }
      const std::string& rows = text.Scalar();
      const int first_line = text.Mark().line + 1 + (rows.find('\n') != std::string::npos ? 1 : 0);
      int r = r0;
      for (size_t start = 0; start < rows.size(); ++r) {
        size_t end = rows.find('\n', start);
        if (end == std::string::npos) end = rows.size();
        const std::string line = rows.substr(start, end - start);
        // Moved on before the checks: the `continue` for a bad row would otherwise read the same
        // row again.
        start = end + 1;
        const std::string where = WhereLine(piece.file, first_line + (r - r0));
        if (r < 0 || r >= grid.rows || c0 < 0 || c0 + static_cast<int>(line.size()) > grid.columns) {
          diag.Error(where, "this block row leaves the " + std::to_string(grid.columns) + "x" +
                                std::to_string(grid.rows) + " grid");
          good = false;
          continue;
        }
        for (size_t i = 0; i < line.size(); ++i) {
          // Cells run row by row from the top left. The third character in the second row of a
          // block at [3, 2] is column 5, row 3, which on a 10 column grid is cell 3 * 10 + 5 = 35.
          const size_t cell = static_cast<size_t>(r) * grid.columns + c0 + i;
          if (!grid.legend.count(line[i])) {
            diag.Error(where, std::string("character '") + line[i] + "' is not in the legend");
            good = false;
          } else if (!drawn_by[cell].empty()) {
            diag.Error(where, "cell [" + std::to_string(c0 + i) + ", " + std::to_string(r) + "] is drawn already by " +
                                  drawn_by[cell]);
            good = false;
          } else {
            drawn_by[cell] = where;
            grid.cells[cell] = line[i];
          }
        }
      }
    }
  }
  return good;
}

// Where a map object stands: `at: [column, row]` counts from the top left, `node: id` names a walk node (column +
// row x columns, rows from the bottom); either puts it at the centre of that cell.
bool PlaceOnGrid(const SourceFile& file, const YAML::Node& object, const engine::TileMapData& map,
                 std::optional<engine::Vec3>& place, Diagnostics& diag) {
  // True with `place` left empty means that no position was given, which is no error here; false
  // means that a bad one has been reported.
  if (!object.IsMap()) return true;
  int c = 0, r = 0;
  if (const YAML::Node at = object["at"]) {
    if (!at.IsSequence() || at.size() != 2 || !ParseInt(at[0].Scalar(), c) || !ParseInt(at[1].Scalar(), r)) {
      diag.Error(Where(file, at), "at is [column, row] of a cell, counted from the top left");
      return false;
    }
    if (c < 0 || r < 0 || c >= map.columns || r >= map.rows) {
      diag.Error(Where(file, at), "node [" + std::to_string(c) + ", " + std::to_string(r) + "] is off the " +
                                      std::to_string(map.columns) + "x" + std::to_string(map.rows) + " grid");
      return false;
    }
    // Turns a row counted from the top into one counted from the bottom, as the formula below
    // needs: of 8 rows, row 0 becomes 7.
    r = map.rows - 1 - r;
  } else if (const YAML::Node node = object["node"]) {
    int id = 0;
    if (!ParseInt(node.Scalar(), id) || id < 0 || id >= map.columns * map.rows) {
      diag.Error(Where(file, node), "node is the id of a cell of the " + std::to_string(map.columns) + "x" +
                                        std::to_string(map.rows) + " grid");
      return false;
    }
    // Ids count from the bottom already, so there is no flip: with 10 columns, id 25 is column 5,
    // row 2.
    c = id % map.columns;
    r = id / map.columns;
  } else {
    return true;
  }
  // The added half moves from the cell's corner to its centre: with a cell of 6 and the origin at
  // 0, column 5 and row 2 give (33, 15).
  place = engine::Vec3(map.origin.x + (c + 0.5f) * map.cell, map.origin.y + (r + 0.5f) * map.cell, 0);
  return true;
}

// The object at a path of names from the scene's top, or null.
BuildNode* FindPath(std::vector<BuildNode>& roots, const std::string& path) {
  std::vector<BuildNode>* level = &roots;
  BuildNode* found = nullptr;
  // For `a/b` the start goes 0, 2, 4 and the loop ends. Because of the `<=`, an empty path or a
  // trailing slash still looks for an object with an empty name instead of stopping at the level
  // above.
  for (size_t start = 0; start <= path.size();) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string name = path.substr(start, end - start);
    start = end + 1;
    auto it = std::find_if(level->begin(), level->end(), [&](const BuildNode& n) { return n.name == name; });
    if (it == level->end()) return nullptr;
    // Points into the vector that holds the object, so it is good only until that vector, or one
    // further up, grows. Among siblings of the same name the first one wins.
    found = &*it;
    level = &found->children;
  }
  return found;
}

// Works in two halves. Up to the painting the results stay in locals, and a mistake returns with
// `out` unchanged; after that the sprite and tile map are in `out` and the objects are built on
// them. Unknown keys are reported but do not stop the map.
void BakeMap(const SourceFile& file, const YAML::Node& key, const YAML::Node& body, const YAML::Node& defaults,
             const std::vector<MapPiece>& pieces, const Palette& palette, NodeBuilder& nodes, engine::Assets& out,
             Diagnostics& diag) {
  const std::string& name = key.Scalar();
  for (const auto& entry : body)
    if (!kMapKeys.count(entry.first.Scalar()))
      diag.Error(Where(file, entry.first), "map key '" + entry.first.Scalar() +
                                               "' is not one of cell, origin, seed, margin, "
                                               "legend, grid, clearings, objects");
  TerrainGrid grid;
  grid.name = name;
  grid.cell = kDefaultCell;
  // Without the key the test ends at `n`, and the default set above stands.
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
  // Mistakes in the legend and the rows are noted here instead of returning at once, so that one
  // run can show several of them.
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

  // Read from the map alone, like clearings and objects: `_defaults` does not supply these.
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
      // Only the first unknown character is reported, and none once a legend or row error is
      // known, since it may just follow from that error.
      if (!grid.legend.count(c) && good) {
        diag.Error(where, std::string("character '") + c + "' is not in the legend");
        good = false;
      }
      grid.cells.push_back(c);
    }
  }
  // A row of the wrong length added no cells, so `cells` holds columns * rows entries only while
  // `good` is true. DrawPieces indexes by that size and must not run otherwise.
  if (!good || !DrawPieces(pieces, grid, diag)) return;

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
  // Copied after DrawPieces, so the blocks count, and without the padding: the margin is painted
  // but is no part of the tile map.
  map.cells = grid.cells;
  // One flag for each cell, in the order of `cells`, top row first. Neither `at` can miss: grid
  // and block characters were checked against the legend, and its terrains against the kinds.
  for (char c : grid.cells) map.walkable.push_back(kinds.at(grid.legend.at(c)) ? 1 : 0);

  engine::Sprite ground;
  std::string error;
  if (!PaintTerrain(Padded(grid, margin), palette, ground, error)) return diag.Error(Where(file, key), error);
  ground.name = name + "_ground";
  // Drawn from the map's origin, the lower left corner of its grid, however far the margin reaches beyond it.
  ground.pivot = {static_cast<float>(margin * grid.cell), static_cast<float>(margin * grid.cell)};
  // Tested before anything is added, so that a name clash does not leave a ground without its map.
  if (out.sprite(ground.name)) return diag.Error(Where(file, key), "sprite '" + ground.name + "' exists already");
  // The map keeps the sprite's address, so the sprite is added first and has to stay in place
  // inside `out`.
  map.ground = &out.AddSprite(std::move(ground));
  out.AddTileMap(std::move(map));

  // `map` has been moved from, so positions are worked out from the stored one.
  const engine::TileMapData& placed = *out.tilemap(name);
  std::vector<BuildNode> roots;
  // Serves the map's own list and those of its pieces; `from` makes errors name the file in which
  // the object is written.
  auto add_objects = [&](const SourceFile& from, const YAML::Node& list, std::vector<BuildNode>& into, int depth) {
    if (!list) return;
    if (!list.IsSequence()) return diag.Error(Where(from, list), "objects is a list");
    for (const auto& object : list) {
      std::optional<engine::Vec3> place;
      // The position's error is already reported; this object is left out and the rest are still
      // read.
      if (!PlaceOnGrid(from, object, placed, place, diag)) continue;
      if (auto node = nodes.SceneEntry(from, object, {"at", "node"}, place, depth)) into.push_back(std::move(*node));
    }
  };
  add_objects(file, body["objects"], roots, 1);
  // Pieces go in the order they were read, so one can hang objects under those of an earlier piece
  // but not of a later one.
  for (const auto& piece : pieces) {
    const YAML::Node parent = piece.body["parent"];
    // A piece that only draws blocks needs no parent.
    if (!piece.body["objects"]) continue;
    if (!parent || !parent.IsScalar())
      return diag.Error(Where(piece.file, piece.key), "a map piece with objects names their parent: path");
    // The path is looked up again for every piece: an earlier piece may have added under the same parent.
    BuildNode* under = FindPath(roots, parent.Scalar());
    if (!under) return diag.Error(Where(piece.file, parent), "no object '" + parent.Scalar() + "' in map " + name);
    // Objects in the map's own list have depth 1, so what goes under `a` has depth 2, and under
    // `a/b`, with its one slash, depth 3.
    const int depth = 1 + static_cast<int>(std::count(parent.Scalar().begin(), parent.Scalar().end(), '/')) + 1;
    std::vector<BuildNode> added;
    add_objects(piece.file, piece.body["objects"], added, depth);
    for (auto& n : added) under->children.push_back(std::move(n));
  }
  // Reached only when each piece with objects has found its parent; the returns above end the map
  // without finishing its scene.
  nodes.FinishScene(name, Where(file, key), roots);
}

}  // namespace

void BakeMaps(const std::vector<SourceFile>& files, const Palette& palette, NodeBuilder& nodes, engine::Assets& out,
              Diagnostics& diag) {
  struct Entry {
    SourceFile file;
    YAML::Node key, body, defaults;
  };
  std::vector<Entry> maps;
  // Keyed by the name in `extends`, which need not belong to a map read so far.
  std::map<std::string, std::vector<MapPiece>> pieces;
  for (const auto& file : files) {
    const YAML::Node root = LoadYaml(file, diag);
    if (!root) continue;
    if (!root.IsMap()) {
      diag.Error(Where(file, root), "a map file is a map of map names");
      continue;
    }
    // Fresh for each file, so defaults do not carry over into the next one.
    YAML::Node defaults;
    for (const auto& entry : root) {
      if (entry.first.Scalar() == "_defaults") {
        // Each map takes the defaults as they stand when it is added below, so `_defaults` covers
        // just the maps written after it in the same file.
        defaults = entry.second;
        continue;
      }
      if (!entry.second.IsMap()) {
        diag.Error(Where(file, entry.first), "map '" + entry.first.Scalar() + "' is a map");
        continue;
      }
      if (const YAML::Node base = entry.second["extends"]) {
        for (const auto& e : entry.second)
          if (!kPieceKeys.count(e.first.Scalar()))
            diag.Error(Where(file, e.first),
                       "map piece key '" + e.first.Scalar() + "' is not one of extends, parent, blocks, objects");
        pieces[base.Scalar()].push_back({file, entry.first, entry.second});
        continue;
      }
      maps.push_back({file, entry.first, entry.second, defaults});
    }
  }
  std::set<std::string> names;
  for (const auto& m : maps) {
    // The first test finds a name repeated among these files, the second a tile map that `out`
    // already holds. The earlier definition is kept.
    if (!names.insert(m.key.Scalar()).second || out.tilemap(m.key.Scalar())) {
      diag.Error(Where(m.file, m.key), "map '" + m.key.Scalar() + "' is defined twice");
      continue;
    }
    // The lookup adds an empty list for a map without pieces; the loop below passes over it, as
    // the name is in `names`.
    BakeMap(m.file, m.key, m.body, m.defaults, pieces[m.key.Scalar()], palette, nodes, out, diag);
  }
  // Waits until all map names are known, since a piece whose `extends` matches none of them was
  // drawn by no map and would otherwise vanish without a word.
  for (const auto& [base, list] : pieces)
    if (!names.count(base))
      for (const auto& piece : list)
        diag.Error(Where(piece.file, piece.body["extends"]), "map piece extends '" + base + "', which is no map");
}

}  // namespace bake
