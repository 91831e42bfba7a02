/*
 * Pins down the grid arithmetic and the blocking rules of ANode. Positions, ids, corners and
 * neighbours are checked against tables for three regions that differ in origin and size, with -1
 * standing for no cell. Blocking combines a counter with a list of admitted categories. The random
 * draws take their numbers from the engine runtime, so those tests boot one with a fixed seed
 * before drawing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/runtime.h"
#include "world/anode.h"

namespace game {
namespace {

using engine::Vec2;
using Category = ANode::Category;

std::string Where(Region region, int id) { return std::string(engine::NameOf(region)) + " " + std::to_string(id); }

// Cells are 6 units wide and high, and an id is column + row * columns, counted from the lower
// left. In the field, which starts at (0, -12), the point (11.99, -0.01) lies in column 1 and row
// 1, giving 1 + 32 = 33. A cell owns its left and lower edges but not its right and upper ones, so
// x = 191.9 is still column 31 while x = 192 is off the grid.
TEST(ANodeTest, PositionsFallIntoTheCellThatHoldsThemUpToTheGridsEdges) {
  struct Case {
    Region region;
    Vec2 position;
    int id;
  };
  for (const Case c : {
           Case{Region::Field, {0, -12}, 0},
           Case{Region::Field, {191.9f, -12}, 31},
           Case{Region::Field, {192, -12}, -1},
           Case{Region::Field, {-0.01f, 0}, -1},
           Case{Region::Field, {0, -12.01f}, -1},
           Case{Region::Field, {0, 287.9f}, 1568},
           Case{Region::Field, {0, 288}, -1},
           Case{Region::Field, {191.9f, 287.9f}, 1599},
           Case{Region::Field, {11.99f, -0.01f}, 33},
           Case{Region::Popup, {38, 95}, 0},
           Case{Region::Popup, {37.99f, 95}, -1},
           Case{Region::Popup, {157.9f, 214.9f}, 399},
           Case{Region::Popup, {158, 214.9f}, -1},
           Case{Region::Popup, {157.9f, 215}, -1},
           Case{Region::Dangeon, {-404, -12}, 0},
           Case{Region::Dangeon, {-404.01f, -12}, -1},
           Case{Region::Dangeon, {603.9f, 1067.9f}, 30239},
           Case{Region::Dangeon, {604, 1067.9f}, -1},
           Case{Region::Dangeon, {603.9f, 1068}, -1},
           // The middle of the dungeon's fourth column of cells in its second row.
           Case{Region::Dangeon, {-404 + 3 * 6 + 3, -12 + 6 + 3}, 168 + 3},
       }) {
    EXPECT_EQ(ANode::GetId(c.region, c.position), c.id)
        << engine::NameOf(c.region) << " (" << c.position.x << ", " << c.position.y << ")";
  }
}

TEST(ANodeTest, CornersStandingPointsAndCellsFollowTheIds) {
  struct Case {
    Region region;
    int id;
    Vec2 coord;
    Vec2Int prefix;
  };
  for (const Case c : {
           Case{Region::Field, 0, {0, -12}, {0, 0}},
           Case{Region::Field, 33, {6, -6}, {1, 1}},
           Case{Region::Field, 1599, {186, 282}, {31, 49}},
           Case{Region::Popup, 0, {38, 95}, {0, 0}},
           Case{Region::Popup, 399, {152, 209}, {19, 19}},
           Case{Region::Dangeon, 169, {-398, -6}, {1, 1}},
           Case{Region::Dangeon, 30239, {598, 1062}, {167, 179}},
       }) {
    SCOPED_TRACE(Where(c.region, c.id));
    EXPECT_EQ(ANode::GetCoord(c.region, c.id), c.coord);
    EXPECT_EQ(ANode::GetPrefixId(c.region, c.id), c.prefix);
    // The constructor takes just the id; Init supplies the region, without which the id cannot be
    // turned into a column, a row or a place.
    ANode node(c.id);
    node.Init(c.region, ANode::Type::Ground);
    EXPECT_EQ(node.coord, c.coord);
    EXPECT_EQ(node.prefix_id, c.prefix);
    // The standing point is the middle of the cell's lower edge. It maps back to the same id
    // because the lower edge belongs to the cell: for field node 33 the point is (9, -6), and y =
    // -6 is already row 1.
    EXPECT_EQ(ANode::GetPos(node), c.coord + Vec2(3, 0));
    EXPECT_EQ(ANode::GetId(c.region, node.pos), c.id);
  }
  // Division cut toward zero: the id before the first cell is column -1 of row 0.
  EXPECT_EQ(ANode::GetPrefixId(Region::Field, -1), (Vec2Int{-1, 0}));
  // Columns times rows: 32 * 50, 20 * 20 and 168 * 180.
  EXPECT_EQ(ANode::GetNodesAll(Region::Field), 1600);
  EXPECT_EQ(ANode::GetNodesAll(Region::Popup), 400);
  EXPECT_EQ(ANode::GetNodesAll(Region::Dangeon), 30240);
}

TEST(ANodeTest, NeighboursStopAtTheEdgesAndNeverWrapIntoTheNextRow) {
  // Field is 32 columns by 50 rows: 31 ends row 0, 32 starts row 1, 1568 starts the top row.
  struct Case {
    Region region;
    int id;
    int left, right, upper, lower, left_upper, right_upper, left_lower, right_lower;
  };
  // Upper means a higher id by one row, so 33 has 65 above it and 1 below. Plain arithmetic would
  // give 31 a right neighbour of 32, which is the far end of the next row, hence the -1.
  for (const Case c : {
           Case{Region::Field, 33, 32, 34, 65, 1, 64, 66, 0, 2},
           Case{Region::Field, 0, -1, 1, 32, -1, -1, 33, -1, -1},
           Case{Region::Field, 31, 30, -1, 63, -1, 62, -1, -1, -1},
           Case{Region::Field, 32, -1, 33, 64, 0, -1, 65, -1, 1},
           Case{Region::Field, 63, 62, -1, 95, 31, 94, -1, 30, -1},
           Case{Region::Field, 1568, -1, 1569, -1, 1536, -1, -1, -1, 1537},
           Case{Region::Field, 1599, 1598, -1, -1, 1567, -1, -1, 1566, -1},
           Case{Region::Popup, 19, 18, -1, 39, -1, 38, -1, -1, -1},
           Case{Region::Popup, 380, -1, 381, -1, 360, -1, -1, -1, 361},
           Case{Region::Dangeon, 167, 166, -1, 335, -1, 334, -1, -1, -1},
           Case{Region::Dangeon, 168, -1, 169, 336, 0, -1, 337, -1, 1},
           Case{Region::Dangeon, 30239, 30238, -1, -1, 30071, -1, -1, 30070, -1},
           // Not cells of the grid: no neighbours at all, though id + columns would land on one.
           Case{Region::Field, -1, -1, -1, -1, -1, -1, -1, -1, -1},
           Case{Region::Field, -2, -1, -1, -1, -1, -1, -1, -1, -1},
           Case{Region::Field, 1600, -1, -1, -1, -1, -1, -1, -1, -1},
       }) {
    SCOPED_TRACE(Where(c.region, c.id));
    const Region r = c.region;
    const int id = c.id;
    EXPECT_EQ(ANode::GetLeft(r, id), c.left);
    EXPECT_EQ(ANode::GetRight(r, id), c.right);
    EXPECT_EQ(ANode::GetUpper(r, id), c.upper);
    EXPECT_EQ(ANode::GetLower(r, id), c.lower);
    EXPECT_EQ(ANode::GetLeftUpper(r, id), c.left_upper);
    EXPECT_EQ(ANode::GetRightUpper(r, id), c.right_upper);
    EXPECT_EQ(ANode::GetLeftLower(r, id), c.left_lower);
    EXPECT_EQ(ANode::GetRightLower(r, id), c.right_lower);
    // The Has functions must agree with the getters, including for ids outside the grid.
    EXPECT_EQ(ANode::HasLeft(r, id), c.left != -1);
    EXPECT_EQ(ANode::HasRight(r, id), c.right != -1);
    EXPECT_EQ(ANode::HasUpper(r, id), c.upper != -1);
    EXPECT_EQ(ANode::HasLower(r, id), c.lower != -1);
    EXPECT_EQ(ANode::HasLeftUpper(r, id), c.left_upper != -1);
    EXPECT_EQ(ANode::HasRightUpper(r, id), c.right_upper != -1);
    EXPECT_EQ(ANode::HasLeftLower(r, id), c.left_lower != -1);
    EXPECT_EQ(ANode::HasRightLower(r, id), c.right_lower != -1);
  }
}

TEST(ANodeTest, BlockersStackAndTheAllowListOpensABlockedNodeByCategory) {
  ANode node(40);
  node.Init(Region::Field, ANode::Type::Ground);
  for (const Category c : {Category::None, Category::Main, Category::Enemy, Category::Boss}) {
    EXPECT_FALSE(node.IsRestrict(c)) << "a node without blockers is open to all";
  }
  node.AddArrow(Category::Enemy);
  EXPECT_FALSE(node.IsRestrict(Category::Main)) << "an allow list alone blocks nobody";

  // The Enemy entry has to go first, or the enemy would be let through in the table below.
  node.RemoveArrowAll();
  // Two blockers are set on purpose; the release steps further down count on there being two.
  node.SetRestrict();
  node.SetRestrict();
  node.AddArrow(Category::Main);
  struct Case {
    Category category;
    bool restricted;
  };
  for (const Case c : {Case{Category::Main, false}, Case{Category::Enemy, true}, Case{Category::Boss, true},
                       Case{Category::None, true}}) {
    EXPECT_EQ(node.IsRestrict(c.category), c.restricted) << engine::NameOf(c.category);
  }
  // A test without a character is refused even by a list that names None.
  node.AddArrow(Category::None);
  EXPECT_TRUE(node.IsRestrict(Category::None));
  node.RemoveArrow(Category::None);

  // Entries are taken away one at a time.
  node.AddArrow(Category::Main);
  // The list holds Main twice here. The first removal leaves one entry and the node open to him,
  // the second shuts it, and the third finds nothing and changes nothing.
  node.RemoveArrow(Category::Main);
  EXPECT_FALSE(node.IsRestrict(Category::Main));
  node.RemoveArrow(Category::Main);
  EXPECT_TRUE(node.IsRestrict(Category::Main));
  node.RemoveArrow(Category::Main);
  EXPECT_TRUE(node.arrow_list.empty());

  node.UnsetRestrict();
  EXPECT_TRUE(node.IsRestrict(Category::Enemy)) << "one of two blockers is left";
  node.UnsetRestrict();
  EXPECT_FALSE(node.IsRestrict(Category::Enemy));
  // The counter is already 0 and must stay there. If it fell to -1, the next SetRestrict would
  // only bring it back to 0 and the node would stay open.
  node.UnsetRestrict();
  EXPECT_EQ(node.restrict, 0);
  node.SetRestrict();
  EXPECT_TRUE(node.IsRestrict(Category::Enemy)) << "a third free must not have left a debt";
  node.SetRestrict();
  // The count is 2 at this point, so one call has to drop all blockers, unlike UnsetRestrict,
  // which takes one.
  node.ClearRestrict();
  EXPECT_FALSE(node.IsRestrict(Category::Enemy));

  node.SetOffset(4);
  EXPECT_EQ(node.GetOffset(), 4);
  // Node 40 is column 8 of row 1.
  EXPECT_EQ(node.pos, Vec2(8 * 6 + 3, -6)) << "the standing point keeps its place";
}

TEST(ANodeTest, AroundCountsTheNodeAndItsNeighboursOnly) {
  ANode corner(0);
  corner.Init(Region::Field, ANode::Type::Ground);
  // Off the grid the neighbour getters give -1, which must not count as a neighbour.
  for (const int id : {0, 1, 32, 33}) EXPECT_TRUE(corner.IsAround(id)) << id;
  // Unchecked arithmetic would make 31 the upper left neighbour of 0, as 0 + 32 - 1. Nodes 2, 34
  // and 64 are two steps away.
  for (const int id : {-1, 2, 31, 34, 64, 63}) EXPECT_FALSE(corner.IsAround(id)) << id;

  ANode inner(1000);
  inner.Init(Region::Dangeon, ANode::Type::Ground);
  // A dungeon row has 168 cells, so the nodes straight above and below 1000 are 1168 and 832.
  for (const int id : {1000, 999, 1001, 1168, 832, 1167, 1169, 831, 833}) EXPECT_TRUE(inner.IsAround(id)) << id;
  for (const int id : {-1, 998, 1002, 1336, 664}) EXPECT_FALSE(inner.IsAround(id)) << id;
}

class ANodeRandomTest : public ::testing::Test {
 protected:
  void Boot(uint64_t seed) {
    // The old runtime is destroyed before its successor is built, so two never exist side by side.
    runtime_.reset();
    engine::Services services;
    services.seed = seed;
    runtime_ = std::make_unique<engine::Runtime>(std::move(services));
  }
  std::unique_ptr<engine::Runtime> runtime_;
};

TEST_F(ANodeRandomTest, AroundDrawsOnlyCellsOnTheGridThatAreNotExcluded) {
  ANode corner(31);
  corner.Init(Region::Field, ANode::Type::Ground);
  std::set<int> seen;
  // One first draw per seed, so the set shows that different seeds lead to different cells. Node
  // 31 is the lower right corner and has just three neighbours.
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    Boot(seed);
    seen.insert(corner.GetAround());
  }
  EXPECT_EQ(seen, (std::set<int>{30, 62, 63}));

  Boot(7);
  const std::vector<int> two = {30, 63};
  // With two of the three neighbours excluded, 62 is the sole choice whatever the draw. Excluding
  // all three gives -1.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(corner.GetAround(two), 62);
  const std::vector<int> all = {30, 62, 63};
  EXPECT_EQ(corner.GetAround(all), -1);

  ANode inner(500);
  inner.Init(Region::Field, ANode::Type::Ground);
  seen.clear();
  // The generator goes on from seed 7, so the result is repeatable, and 200 draws are plenty to
  // meet all eight neighbours.
  for (int i = 0; i < 200; ++i) seen.insert(inner.GetAround());
  EXPECT_EQ(seen, (std::set<int>{499, 501, 531, 532, 533, 467, 468, 469}));
}

TEST_F(ANodeRandomTest, AroundGivesTheSameCellsForTheSameSeed) {
  ANode inner(500);
  inner.Init(Region::Field, ANode::Type::Ground);
  std::vector<int> first, second;
  Boot(99);
  for (int i = 0; i < 20; ++i) first.push_back(inner.GetAround());
  // Booting again restarts the sequence; without it the second list would carry on where the first
  // ended.
  Boot(99);
  for (int i = 0; i < 20; ++i) second.push_back(inner.GetAround());
  EXPECT_EQ(first, second);
}

// The direction runs from the first point to the second, and the node itself supplies the
// neighbours. Sectors are 60 degrees wide and none is centred on up or down, so 532 and 468 are
// never the answer here. A boundary angle goes to the sector below it, as 90 degrees goes to the
// upper right, except 330, which goes to the right.
TEST_F(ANodeRandomTest, PushesGoAwayFromTheStrikerInSixSectors) {
  // Node 500 of the field is column 20, row 15.
  ANode node(500);
  node.Init(Region::Field, ANode::Type::Ground);
  const int right = 501, right_upper = 533, left_upper = 531, left = 499, left_lower = 467, right_lower = 469;
  const float root3 = std::sqrt(3.0f);
  struct Case {
    Vec2 direction;
    int pushed;
  };
  for (const Case c : {
           Case{{1, 0}, right}, Case{{root3, 1}, right},                                 // exactly 30 degrees
           Case{{root3, 1.001f}, right_upper}, Case{{0, 1}, right_upper},                // straight up
           Case{{-0.001f, 1}, left_upper}, Case{{-root3, 1}, left_upper},                // 150
           Case{{-root3, 0.999f}, left}, Case{{-1, 0}, left}, Case{{-root3, -1}, left},  // 210
           Case{{-root3, -1.001f}, left_lower}, Case{{0, -1}, left_lower},               // straight down
           Case{{0.001f, -1}, right_lower}, Case{{root3, -1.001f}, right_lower}, Case{{root3, -1}, right},  // 330
       }) {
    // The striker at the origin keeps the directions exact.
    EXPECT_EQ(node.GetPushedNode(Region::Field, {0, 0}, c.direction), c.pushed)
        << c.direction.x << ", " << c.direction.y;
  }
  // At the grid's edge the push can have nowhere to go.
  ANode edge(31);
  edge.Init(Region::Field, ANode::Type::Ground);
  // Node 31 ends its row, so a push to the right gives -1, and callers must be ready for that.
  EXPECT_EQ(edge.GetPushedNode(Region::Field, {0, 0}, {1, 0}), -1);

  // Coinciding points push to a random neighbour.
  Boot(3);
  // Equal points have no direction, so the result is drawn at random and needs the runtime booted
  // just before.
  const int pushed = node.GetPushedNode(Region::Field, node.pos, node.pos);
  // IsAround also accepts the node's own id, so staying put has to be ruled out separately.
  EXPECT_TRUE(node.IsAround(pushed) && pushed != node.id) << pushed;
}

}  // namespace
}  // namespace game
