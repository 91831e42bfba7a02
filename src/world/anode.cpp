/*
 * Converts between cell ids and positions on three fixed grids, and holds the per-cell rules for
 * blocking, neighbours and route search. Ids run row by row from the bottom left, so a step
 * sideways is 1 and a step up is the number of columns; -1 means no cell and passes through the
 * neighbour functions unchanged. A node takes its id from the constructor, but its region and
 * position are set only by Init, which the neighbour tests and the heuristic depend on.
 */
#include "world/anode.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "core/utils.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/runtime.h"

namespace game {

namespace {

struct RegionGrid {
  Vec2Int nodes;
  Vec2Int base;
};

// Field holds an area's 192 x 300 map, Popup the laboratory window's own grid, Dangeon all the dungeon's sections
// in one large grid.
constexpr std::array<RegionGrid, 3> kGrids = {{
    {{32, 50}, {0, -12}},
    {{20, 20}, {38, 95}},
    {{168, 180}, {-404, -12}},
}};
static_assert(kGrids.size() == engine::kCount<Region>);

const RegionGrid& Grid(Region region) {
  const int index = engine::ToInt(region);
  if (index < 0 || index >= static_cast<int>(kGrids.size())) {
    engine::Log(engine::LogLevel::Error, "walk grid asked for a region without one; the field's is used");
    return kGrids[0];
  }
  return kGrids[static_cast<std::size_t>(index)];
}

bool OnGrid(const RegionGrid& grid, int id) { return id >= 0 && id < grid.nodes.x * grid.nodes.y; }

// Squared distance under which two points count as the same one.
constexpr float kSamePointSqr = 9.99999944e-11f;

enum class Around { Left, LeftUpper, Upper, RightUpper, Right, RightLower, Lower, LeftLower };

int Neighbour(Region region, int id, Around dir) {
  switch (dir) {
    case Around::Left: return ANode::GetLeft(region, id);
    case Around::LeftUpper: return ANode::GetLeftUpper(region, id);
    case Around::Upper: return ANode::GetUpper(region, id);
    case Around::RightUpper: return ANode::GetRightUpper(region, id);
    case Around::Right: return ANode::GetRight(region, id);
    case Around::RightLower: return ANode::GetRightLower(region, id);
    case Around::Lower: return ANode::GetLower(region, id);
    case Around::LeftLower: return ANode::GetLeftLower(region, id);
  }
  return -1;
}

}  // namespace

// ---- Geometry -------------------------------------------------------------------------------------------------------

Vec2Int ANode::GetNodes(Region region) { return Grid(region).nodes; }

int ANode::GetNodesAll(Region region) {
  const Vec2Int nodes = GetNodes(region);
  return nodes.x * nodes.y;
}

Vec2Int ANode::GetBaseCoord(Region region) { return Grid(region).base; }

// Field cell 143 is column 143 % 32 = 15, row 143 / 32 = 4, so its corner is (0 + 15 * 6, -12 + 4
// * 6) = (90, 12). The id is not checked against the grid.
engine::Vec2 ANode::GetCoord(Region region, int id) {
  const Vec2Int base = GetBaseCoord(region);
  const Vec2Int cell = GetPrefixId(region, id);
  return {static_cast<float>(base.x + cell.x * Size), static_cast<float>(base.y + cell.y * Size)};
}

Vec2Int ANode::GetPrefixId(Region region, int id) {
  const int columns = GetNodes(region).x;
  return {id % columns, id / columns};
}

int ANode::GetId(Region region, engine::Vec2 position) {
  const RegionGrid& grid = Grid(region);
  const float bx = static_cast<float>(grid.base.x);
  const float by = static_cast<float>(grid.base.y);
  // The bounds are tested before the casts because a cast cuts toward zero: a point 3 units left
  // of the grid would otherwise land in column 0. The far edges are exclusive, so x = 192 is
  // already outside Field.
  if (position.x < bx || position.x >= bx + static_cast<float>(grid.nodes.x * Size)) return -1;
  if (position.y < by || position.y >= by + static_cast<float>(grid.nodes.y * Size)) return -1;
  const int column = static_cast<int>(position.x - bx) / Size;
  const int row = static_cast<int>(position.y - by) / Size;
  return column + row * grid.nodes.x;
}

int ANode::GetLeft(Region region, int id) {
  const RegionGrid& grid = Grid(region);
  // Without the column test the id would wrap into another row: in Field, cell 32 starts row 1,
  // and 32 - 1 = 31 is the far end of row 0.
  if (!OnGrid(grid, id) || id % grid.nodes.x == 0) return -1;
  return id - 1;
}

int ANode::GetRight(Region region, int id) {
  const RegionGrid& grid = Grid(region);
  if (!OnGrid(grid, id) || id % grid.nodes.x == grid.nodes.x - 1) return -1;
  return id + 1;
}

int ANode::GetUpper(Region region, int id) {
  const RegionGrid& grid = Grid(region);
  // The first test matters for the diagonals, which pass in the result of a sideways step: -1 + 32
  // = 31 would otherwise look like a real cell. The second catches the top row, as 1570 + 32 =
  // 1602 is past Field's 1600 cells.
  if (!OnGrid(grid, id) || !OnGrid(grid, id + grid.nodes.x)) return -1;
  return id + grid.nodes.x;
}

int ANode::GetLower(Region region, int id) {
  const RegionGrid& grid = Grid(region);
  if (!OnGrid(grid, id) || !OnGrid(grid, id - grid.nodes.x)) return -1;
  return id - grid.nodes.x;
}

// ---- The node -------------------------------------------------------------------------------------------------------

void ANode::Init(Region node_region, Type node_type) {
  type = node_type;
  region = node_region;
  offset_y = 0;
  restrict = 0;
  coord = GetCoord(region, id);
  // The offset was just set to 0, so pos starts on the bottom edge; a later SetOffset does not
  // move it. Cell 143 of Field stands at (93, 12).
  pos = coord + engine::Vec2(static_cast<float>(Size) / 2, static_cast<float>(offset_y));
  prefix_id = GetPrefixId(region, id);
}

void ANode::RemoveArrow(Category category) {
  // Only the first match goes, so a category added twice keeps its entry until it is removed
  // twice.
  const auto it = std::find(arrow_list.begin(), arrow_list.end(), category);
  if (it != arrow_list.end()) arrow_list.erase(it);
}

bool ANode::IsRestrict(Category category) const {
  if (restrict < 1) return false;
  if (category == Category::None) return true;
  return std::find(arrow_list.begin(), arrow_list.end(), category) == arrow_list.end();
}

bool ANode::IsAround(int other_id) const {
  // Neighbours off the grid are also -1, so without this exit a cell on the border would count -1
  // as next to it.
  if (other_id == -1) return false;
  if (other_id == id) return true;
  for (const Around dir : {Around::Left, Around::LeftUpper, Around::Upper, Around::RightUpper, Around::Right,
                           Around::RightLower, Around::Lower, Around::LeftLower}) {
    if (Neighbour(region, id, dir) == other_id) return true;
  }
  return false;
}

// Draws directions without putting them back, so it ends after at most eight rounds and finds a
// cell whenever one qualifies. It needs a current runtime for the random numbers.
int ANode::GetAround(std::span<const int> excludes) const {
  std::vector<Around> dirs = {Around::Left,  Around::LeftUpper,  Around::Upper, Around::RightUpper,
                              Around::Right, Around::RightLower, Around::Lower, Around::LeftLower};
  engine::Random& random = engine::Runtime::current()->random();
  while (!dirs.empty()) {
    const auto index = static_cast<std::ptrdiff_t>(random.Range(0, static_cast<int>(dirs.size())));
    const Around dir = dirs[static_cast<std::size_t>(index)];
    dirs.erase(dirs.begin() + index);
    const int around = Neighbour(region, id, dir);
    if (around == -1) continue;
    if (std::find(excludes.begin(), excludes.end(), around) != excludes.end()) continue;
    return around;
  }
  return -1;
}

int ANode::GetPushedNode(Region in_region, engine::Vec2 from, engine::Vec2 to) const {
  // Two equal points give no direction, so a random neighbour is taken, on the node's own region
  // rather than in_region.
  if ((to - from).SqrLength() < kSamePointSqr) return GetAround();
  // Sector bounds in degrees, counter-clockwise from +x; each bound belongs to the sector below it.
  constexpr float kRightEnd = 30, kRightUpperEnd = 90, kLeftUpperEnd = 150, kLeftEnd = 210, kLeftLowerEnd = 270,
                  kRightLowerEnd = 330;
  const float angle = Utils::GetAngle(from, to);
  // The right sector spans the jump from 360 to 0, hence the "or"; 330 itself belongs to it. An
  // angle of 45 gives the upper right, 200 the left.
  if (angle >= kRightLowerEnd || angle <= kRightEnd) return GetRight(in_region, id);
  if (angle <= kRightUpperEnd) return GetRightUpper(in_region, id);
  if (angle <= kLeftUpperEnd) return GetLeftUpper(in_region, id);
  if (angle <= kLeftEnd) return GetLeft(in_region, id);
  if (angle <= kLeftLowerEnd) return GetLeftLower(in_region, id);
  return GetRightLower(in_region, id);
}

// ---- Search state ---------------------------------------------------------------------------------------------------

void ANode::CalcHeuristic(const ANode& target) {
  // Cells 3 columns and 2 rows apart give 18 + 12 = 30, though three steps can cover the distance,
  // since a diagonal step costs 1 too.
  heuristic_cost = static_cast<int>(std::fabs(coord.x - target.coord.x) + std::fabs(coord.y - target.coord.y));
}

void ANode::GetPath(std::vector<ANode*>& list) {
  // The list runs from this node back to the start, whose null parent ends the loop. Parents are
  // valid only for the search that last opened the nodes.
  for (ANode* node = this; node != nullptr; node = node->parent) list.push_back(node);
}

}  // namespace game
