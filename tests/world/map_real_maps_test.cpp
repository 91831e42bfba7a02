#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "../content/game_runtime.h"
#include "engine/content.h"
#include "world/anode.h"
#include "world/map.h"

namespace game {
namespace {

using Runs = Map::NodeRuns;

struct AreaMap {
  Area area;
  Region region;
  int count, first, last;
  Runs quoted;            // runs the art must keep as they are
  std::vector<int> more;  // fixed nodes beyond the tables
};

const std::vector<AreaMap> kAreas = {
    {Area::Island, Region::Field, 350, 76, 1519, {{76, 5}, {107, 7}, {137, 10}, {168, 13}, {1486, 1}, {1518, 1}}, {}},
    {Area::UnderGround,
     Region::Field,
     865,
     161,
     1590,
     {{161, 5}, {172, 18}, {193, 5}, {204, 18}, {1579, 0}, {1590, 0}},
     {Map::Endeing_StartPos, Map::GatekeeperNodesUnderGround[0]}},
    {Area::BaseCamp_0,
     Region::Field,
     538,
     265,
     1585,
     {{1585, 0}, {1553, 0}, {1512, 18}, {1479, 19}, {295, 18}, {265, 15}},
     {Map::StartNodeId_BaseCamp0_Return}},
    // The dungeon's count is its own: its rooms are drawn here, not given.
    {Area::Dangeon_0, Region::Dangeon, 0, 1763, 28521, {}, {}},
};

// Every node the area's tables and fixed nodes name.
std::set<int> NamedNodes(const AreaMap& a) {
  std::set<int> ids(a.more.begin(), a.more.end());
  ids.insert(Map::GetStartNode(a.area));
  ids.insert(Map::GetRecoverNode(a.area));
  if (Map::GetEnemyStartNode(a.area) >= 0) ids.insert(Map::GetEnemyStartNode(a.area));
  for (const auto& [id, arrows] : Map::GetInvalidNodes(a.area)) ids.insert(id);
  for (const auto& [id, rule] : Map::GetNodeArrowMap(a.area)) ids.insert(id);
  if (const Map::TriggerTable* table = Map::GetEventTrigerDictionary(a.area, a.region))
    for (const auto& [id, triggers] : *table) ids.insert(id);
  return ids;
}

TEST(MapRealMaps, EachAreasMapHoldsItsNodeCountBoundsQuotedRunsAndNamedNodes) {
  int checked = 0;
  for (const AreaMap& a : kAreas) {
    const engine::TileMapData* map = testing::Pack().tilemap(Map::MapName(a.area));
    if (!map) continue;
    ++checked;
    SCOPED_TRACE(map->name);
    // The painted ground lies under the grid: the manager's object stands at the world's origin.
    const Vec2Int base = ANode::GetBaseCoord(a.region);
    EXPECT_EQ(map->origin.x, static_cast<float>(base.x));
    EXPECT_EQ(map->origin.y, static_cast<float>(base.y));
    EXPECT_EQ(map->cell, static_cast<float>(ANode::Size));
    const Runs runs = Map::NodeRunsOf(*map, a.region);
    if (runs.empty() && a.area == Area::Dangeon_0) continue;  // its rooms are being drawn
    ASSERT_FALSE(runs.empty());
    std::set<int> nodes;
    for (const Map::NodeRun& run : runs)
      for (int id = run[0]; id <= run[0] + run[1]; ++id) nodes.insert(id);
    if (a.count > 0) {
      EXPECT_EQ(static_cast<int>(nodes.size()), a.count);
    }
    EXPECT_EQ(*nodes.begin(), a.first);
    // The dungeon's rooms are drawn by several hands at once: until the last of them is in, its top cell lies
    // below the highest one.
    if (a.area == Area::Dangeon_0) {
      EXPECT_LE(*nodes.rbegin(), a.last);
    } else {
      EXPECT_EQ(*nodes.rbegin(), a.last);
    }
    for (const Map::NodeRun& run : a.quoted)
      EXPECT_NE(std::find(runs.begin(), runs.end(), run), runs.end()) << "run " << run[0] << ", " << run[1];
    for (int id : NamedNodes(a)) EXPECT_TRUE(nodes.contains(id)) << "node " << id << " is not walkable";
  }
  if (checked == 0) GTEST_SKIP() << "no area map drawn yet";
}

}  // namespace
}  // namespace game
