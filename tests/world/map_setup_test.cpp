/*
 * Checks how a walk map becomes the grid that characters move on, and which nodes each area names
 * for starting, recovering and enemies. A tile map is first reduced to runs of node ids, and the
 * runs are then laid into a grid. The fixture tests go through a started map instead and read back
 * its grid, the blockers on it and the log. Problems with the input show up as empty results and
 * log lines.
 */
#include <gtest/gtest.h>

#include <vector>

#include "map_fixture.h"
#include "savedata/property.h"

namespace game {
namespace {

using testing::MapTest;
using testing::RunIds;
using testing::WalkMap;
using Category = Map::Category;
using Runs = Map::NodeRuns;

TEST(MapNodeRuns, RunsOfAMapGoBottomRowFirstAndBreakAtGapsAndRowEnds) {
  // Row 0: cells 0-2 and 5; row 1: its last cell and, with a gap, the first two of row 2; the top row's last cell.
  const std::vector<int> ids = {0, 1, 2, 5, 63, 64, 65, 1599};
  // A run is its first id and the number of further cells, so {0, 2} covers 0, 1 and 2. Ids 63 and
  // 64 follow each other but do not join: with 32 columns, 63 ends row 1 and 64 begins row 2.
  const Runs runs = Map::NodeRunsOf(WalkMap("m", Region::Field, ids), Region::Field);
  EXPECT_EQ(runs, (Runs{{0, 2}, {5, 0}, {63, 0}, {64, 1}, {1599, 0}}));

  auto grid = AStar::Init(Region::Field);
  Map::SetNode(*grid, runs);
  int laid = 0;
  // Counting over the whole grid also catches nodes laid where the map has none, which a loop over
  // ids alone would miss.
  for (int id = 0; id < ANode::GetNodesAll(Region::Field); ++id) laid += grid->HasNode(id);
  EXPECT_EQ(laid, static_cast<int>(ids.size()));
  for (int id : ids) EXPECT_EQ(grid->GetNode(id)->type, ANode::Type::Ground) << id;
}

TEST_F(MapTest, AMapOfTheWrongSizeIsAnErrorAndLaysNothing) {
  engine::TileMapData map = WalkMap("small", Region::Popup, {0, 1});
  EXPECT_TRUE(Map::NodeRunsOf(map, Region::Field).empty());
  EXPECT_TRUE(Logged(engine::LogLevel::Error, "Map small is 20 x 20, its grid 32 x 50."));
}

TEST_F(MapTest, IslandStartLaysTheMapsNodesAndTheBlockersWithTheirAllowLists) {
  // These pairs have the same form as the runs above: {140, 5} lays 140 to 145, so 146 is the
  // first id past it.
  const std::vector<int> ids = RunIds({{140, 5}, {421, 2}, {1076, 1}, {1107, 0}, {1138, 0}});
  Map* map = StartMap(Area::Island, ids);
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(Map::Instance(), map);
  EXPECT_TRUE(map->running);
  EXPECT_EQ(map->area, Area::Island);
  AStar* grid = Map::GetAStar(Region::Field);
  ASSERT_EQ(grid, map->astar.get());
  EXPECT_EQ(grid->region, Region::Field);
  // The field grid stands in for a region the scene does not have.
  EXPECT_EQ(Map::GetAStar(Region::Dangeon), grid);
  for (int id : ids) EXPECT_TRUE(grid->HasNode(id)) << id;
  EXPECT_FALSE(grid->HasNode(146));

  struct Row {
    int id;
    int restrict;
    std::vector<Category> arrows;
  };
  // restrict counts the blockers on a node and arrows lists the categories let through. Node 143
  // is laid but carries no blocker; 1076 and 1107 are blocked with nobody on the list.
  for (const Row& row : std::vector<Row>{{143, 0, {}},
                                         {421, 1, {Category::Main}},
                                         {423, 1, {Category::Main}},
                                         {1138, 1, {Category::Enemy}},
                                         {1076, 1, {}},
                                         {1107, 1, {}}}) {
    EXPECT_EQ(grid->GetNode(row.id)->restrict, row.restrict) << row.id;
    EXPECT_EQ(Arrows(*grid, row.id), row.arrows) << row.id;
  }
  // Blockers whose node the map lacks are reported, not placed.
  EXPECT_TRUE(Logged(engine::LogLevel::Warning, "Blocker on node 630, which the map does not have."));
}

TEST_F(MapTest, UndergroundBlockersAdmitOnlyTheirCategory) {
  Map* map = StartMap(Area::UnderGround, RunIds({{495, 1}, {1579, 0}, {1590, 0}, {600, 0}}));
  ASSERT_NE(map, nullptr);
  const AStar& grid = *map->astar;
  struct Row {
    int id;
    bool main, enemy, boss;
  };
  // Node 600 is the control row: it is laid without a blocker, so all three categories may enter.
  for (const Row& row : std::vector<Row>{{495, true, false, false},
                                         {496, true, false, false},
                                         {1579, false, true, false},
                                         {1590, false, false, true},
                                         {600, true, true, true}}) {
    const ANode& node = *grid.GetNode(row.id);
    EXPECT_EQ(!node.IsRestrict(Category::Main), row.main) << row.id;
    EXPECT_EQ(!node.IsRestrict(Category::Enemy), row.enemy) << row.id;
    EXPECT_EQ(!node.IsRestrict(Category::Boss), row.boss) << row.id;
  }
}

TEST_F(MapTest, TheDungeonRegionGetsTheDungeonGrid) {
  DataHolder::Init()->property->SetRegion(Region::Dangeon);
  Map* map = StartMap(Area::Dangeon_0, {2099, 2602}, Region::Dangeon);
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->astar->region, Region::Dangeon);
  // Field ids end at 1599, so neither of these nodes could exist on a field grid.
  EXPECT_TRUE(map->astar->HasNode(2099));
  EXPECT_TRUE(map->astar->HasNode(2602));
}

TEST_F(MapTest, AnAreaWithoutItsMapIsAnError) {
  manager_ = MakeManager(Area::Dangeon_0);
  // Init still returns a map when the walk map is missing; the log line is the only sign of it
  // here.
  ASSERT_NE(Map::Init(manager_, Area::Dangeon_0), nullptr);
  EXPECT_TRUE(Logged(engine::LogLevel::Error, "No walk map dangeon_0 for the area."));
}

TEST(MapFixedNodes, StartRecoverAndEnemyNodesByArea) {
  struct Row {
    Area area;
    // An enemy node of -1 means that the area has none.
    int start, recover, enemy;
  };
  // The base camp's hero reappears on its start node.
  for (const Row& row : std::vector<Row>{{Area::Island, 143, 143, 1486},
                                         {Area::UnderGround, 221, 218, 1579},
                                         {Area::BaseCamp_0, 303, 303, -1},
                                         {Area::BaseCamp_1, 2099, 2602, -1},
                                         {Area::Dangeon_0, 2099, 2602, -1}}) {
    EXPECT_EQ(Map::GetStartNode(row.area), row.start) << engine::NameOf(row.area);
    EXPECT_EQ(Map::GetRecoverNode(row.area), row.recover) << engine::NameOf(row.area);
    EXPECT_EQ(Map::GetEnemyStartNode(row.area), row.enemy) << engine::NameOf(row.area);
  }
}

}  // namespace
}  // namespace game
