#pragma once

// Walk maps drawn for the area map's tests, and a scene manager that carries a map.

#include <initializer_list>
#include <string>
#include <vector>

#include "../core/frame_fixture.h"
#include "engine/content.h"
#include "world/anode.h"
#include "world/astar.h"
#include "world/map.h"

namespace game::testing {

/// A map of the region's size, walkable exactly on the given cell ids.
inline engine::TileMapData WalkMap(std::string name, Region region, const std::vector<int>& ids) {
  const Vec2Int size = ANode::GetNodes(region);
  engine::TileMapData map;
  map.name = std::move(name);
  map.columns = size.x;
  map.rows = size.y;
  map.cells.assign(static_cast<std::size_t>(size.x * size.y), '~');
  map.walkable.assign(map.cells.size(), 0);
  for (int id : ids) {
    // The map's rows run from the top, the grid's from the bottom.
    const int row = size.y - 1 - id / size.x;
    const auto index = static_cast<std::size_t>(row * size.x + id % size.x);
    map.cells[index] = '.';
    map.walkable[index] = 1;
  }
  return map;
}

/// Every id of the runs (first, extra).
inline std::vector<int> RunIds(std::initializer_list<Map::NodeRun> runs) {
  std::vector<int> ids;
  for (const Map::NodeRun& run : runs)
    for (int id = run[0]; id <= run[0] + run[1]; ++id) ids.push_back(id);
  return ids;
}

/// A scene start with a map on the manager's object, over a walk map added to the content first.
class MapTest : public FrameTest {
 protected:
  Map* StartMap(Area area, const std::vector<int>& ids, Region region = Region::Field) {
    assets_.AddTileMap(WalkMap(std::string(Map::MapName(area)), region, ids));
    manager_ = MakeManager(area);
    manager_->object().AddComponent<Map>();
    return Map::Init(manager_, area);
  }

  static std::vector<Map::Category> Arrows(const AStar& grid, int id) { return grid.GetNode(id)->arrow_list; }

  Manager* manager_ = nullptr;
};

}  // namespace game::testing
