#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "world/anode.h"
#include "world/astar.h"
#include "world/map.h"

namespace game {
namespace {

using Category = Map::Category;

constexpr int kColumns = Map::HorizontalNodes;

int Id(int column, int row) { return column + row * kColumns; }

// Where characters stand on a field cell: the middle of its bottom edge.
engine::Vec2 StandingPoint(int id) { return ANode::GetCoord(Region::Field, id) + engine::Vec2{3, 0}; }

std::vector<int> Order(const std::vector<Map::NodeDis>& list) {
  std::vector<int> ids;
  for (const Map::NodeDis& c : list) ids.push_back(c.node_id);
  return ids;
}

struct Grid {
  explicit Grid(std::initializer_list<int> ids) : astar(AStar::Init(Region::Field)) {
    for (int id : ids) astar->AddNode(id, ANode::Type::Ground);
  }
  std::unique_ptr<AStar> astar;
};

TEST(MapNearestNode, CandidatesAreSortedByDistanceToTheTouchNotByRing) {
  // A rock on (10, 10); the tap lands on its right edge, so a node two cells to the right is nearer than the one
  // to its upper left.
  Grid g{Id(10, 10), Id(9, 11), Id(12, 10), Id(20, 20)};
  g.astar->AddInvalidNode(Id(10, 10));
  const engine::Vec2 touch = ANode::GetCoord(Region::Field, Id(10, 10)) + engine::Vec2{5.9f, 1};
  const auto list = Map::GetCandidates(*g.astar, Id(10, 10), touch, Category::Main);
  EXPECT_EQ(Order(list), (std::vector<int>{Id(12, 10), Id(9, 11), Id(20, 20)}));
  EXPECT_FLOAT_EQ(list[0].dis, (StandingPoint(Id(12, 10)) - touch).Length());
}

TEST(MapNearestNode, OnlyFreeNodesTheCharacterMayEnterCount) {
  Grid g{Id(5, 5), Id(6, 5), Id(4, 5), Id(5, 6)};
  g.astar->AddInvalidNode(Id(6, 5));
  g.astar->AddInvalidNode(Id(4, 5));
  g.astar->GetNode(Id(4, 5))->AddArrow(Category::Main);
  const engine::Vec2 touch = StandingPoint(Id(5, 5));
  // The tapped cell itself is never a candidate; a gate counts for the hero only.
  EXPECT_EQ(Order(Map::GetCandidates(*g.astar, Id(5, 5), touch, Category::Main)),
            (std::vector<int>{Id(5, 6), Id(4, 5)}));
  EXPECT_EQ(Order(Map::GetCandidates(*g.astar, Id(5, 5), touch, Category::Enemy)), (std::vector<int>{Id(5, 6)}));
}

TEST(MapNearestNode, EqualDistancesKeepTheRingOrderAndSmallDifferencesCount) {
  // Left and right of the tapped cell at the same distance: the ring meets the right one first (its bottom row is
  // walked right to left, after the right side top down).
  Grid g{Id(9, 10), Id(11, 10), Id(20, 10)};
  const engine::Vec2 touch = StandingPoint(Id(10, 10));
  EXPECT_EQ(Order(Map::GetCandidates(*g.astar, Id(10, 10), touch, Category::Main)),
            (std::vector<int>{Id(11, 10), Id(9, 10), Id(20, 10)}));
  // Two hundredths nearer comes first, even though the ring meets it later.
  const engine::Vec2 nearer_left = touch - engine::Vec2{0.01f, 0};
  EXPECT_EQ(Order(Map::GetCandidates(*g.astar, Id(10, 10), nearer_left, Category::Main)),
            (std::vector<int>{Id(9, 10), Id(11, 10), Id(20, 10)}));
}

TEST(MapNearestNode, ATapOffTheGridStillReachesEveryCell) {
  // Centred one cell left of cell 0, fifty rings reach the grid's far corner.
  Grid g{Id(31, 49), Id(0, 0)};
  const engine::Vec2 touch{1000, 1000};
  EXPECT_EQ(ANode::GetId(Region::Field, touch), -1);
  EXPECT_EQ(Order(Map::GetCandidates(*g.astar, -1, touch, Category::Main)), (std::vector<int>{Id(31, 49), Id(0, 0)}));
}

}  // namespace
}  // namespace game
