/*
 * Pins down the plane geometry helpers with hand-computed values: angles and facings, turns,
 * segment crossings, nearest points and the edge rules of boxes. The helpers are called on plain
 * values, so no runtime or fixture is needed. The cases sit on the borders, such as shared edges,
 * end points and zero lengths, where a small change in a comparison would show.
 */
#include <gtest/gtest.h>

#include <array>

#include "core/utils.h"
#include "core/utils_corner.h"

namespace game {
namespace {

using engine::Vec2;
using Dir = Utils::Dir;

TEST(GeometryTest, AnglesAndFacingsFollowTheMove) {
  struct Case {
    Vec2 to;
    float angle;
    Dir from_left;  // the facing after the move for a character facing left before it
  };
  // Angles run counter-clockwise from +x within 0 to 360, so {1, -1} gives 315 and not -45. A
  // vertical move keeps the old facing, but no move at all turns a left-facing character right.
  for (const Case c : {Case{{1, 0}, 0, Dir::Right}, Case{{0, 1}, 90, Dir::Left}, Case{{-1, 0}, 180, Dir::Left},
                       Case{{0, -1}, 270, Dir::Left}, Case{{1, 1}, 45, Dir::Right}, Case{{1, -1}, 315, Dir::Right},
                       Case{{0, 0}, 0, Dir::Right}}) {
    EXPECT_FLOAT_EQ(Utils::GetAngle({0, 0}, c.to), c.angle) << c.to.x << "," << c.to.y;
    EXPECT_EQ(Utils::GetDir(Dir::Left, {0, 0}, c.to), c.from_left) << c.to.x << "," << c.to.y;
  }
  // Straight up or down keeps a right facing too.
  EXPECT_EQ(Utils::GetDir(Dir::Right, {3, 3}, {3, -9}), Dir::Right);
}

TEST(GeometryTest, TurnsAndThetaUseTheGamesCircleConstant) {
  // Half a turn is 3.14 and not pi, so the expected positions below must use 3.14f too: 10 *
  // sin(3.14f) is about 0.016, not 0.
  EXPECT_FLOAT_EQ(Utils::ConvToTheta(180), 3.14f);
  // The difference is the short way round and has no sign: 350 to 10 crosses zero and gives 20 in
  // both directions.
  EXPECT_FLOAT_EQ(Utils::DeltaAngle(350, 10), 20);
  EXPECT_FLOAT_EQ(Utils::DeltaAngle(10, 350), 20);
  EXPECT_FLOAT_EQ(Utils::DeltaAngle(0, 180), 180);
  // The sign of the input is kept: 270 becomes 90, where wrapping into -180 to 180 would give -90.
  EXPECT_FLOAT_EQ(Utils::GetTurnAngle(270), 90);
  EXPECT_FLOAT_EQ(Utils::GetTurnAngle(-270), -90);
  const Vec2 p = Utils::GetTargetPos({0, 0}, 10, 180);
  EXPECT_FLOAT_EQ(p.x, 10 * std::cos(3.14f));
  EXPECT_FLOAT_EQ(p.y, 10 * std::sin(3.14f));
}

TEST(GeometryTest, SegmentsMeetWithinBothEndsIncludedAndParallelOnesNever) {
  struct Case {
    Vec2 a, b, c, d;
    bool meet;
    Vec2 at;
  };
  // The second pair meets exactly at an end point. The last pair's lines would cross at {1.5,
  // 1.5}, but the first segment already ends at {1, 1}.
  for (const Case k :
       {Case{{0, 0}, {4, 4}, {0, 4}, {4, 0}, true, {2, 2}}, Case{{0, 0}, {2, 0}, {2, 0}, {2, 5}, true, {2, 0}},
        Case{{0, 0}, {4, 0}, {0, 1}, {4, 1}, false, {0, 0}}, Case{{0, 0}, {1, 1}, {3, 0}, {0, 3}, false, {0, 0}}}) {
    // Starts away from every expected value, which shows that a miss also writes the point, as {0,
    // 0}.
    Vec2 p{9, 9};
    EXPECT_EQ(Utils::GetIntersect(k.a, k.b, k.c, k.d, p), k.meet);
    EXPECT_EQ(Utils::IsIntersect(k.a, k.b, k.c, k.d), k.meet);
    EXPECT_EQ(p, k.at);
  }
}

TEST(GeometryTest, NearestPointsOnSegmentsAndAmongPoints) {
  EXPECT_EQ(Utils::Nearest({0, 0}, {10, 0}, {4, 3}), Vec2(4, 0));
  EXPECT_EQ(Utils::Nearest({0, 0}, {10, 0}, {-4, 3}), Vec2(0, 0));
  EXPECT_EQ(Utils::Nearest({0, 0}, {10, 0}, {14, 3}), Vec2(10, 0));
  // A segment of zero length answers with its own point.
  EXPECT_EQ(Utils::Nearest({2, 2}, {2, 2}, {5, 5}), Vec2(2, 2));
  const std::array<Vec2, 3> points{Vec2(5, 0), Vec2(0, 2.5f), Vec2(0, 2.9f)};
  EXPECT_EQ(Utils::Nearest({0, 0}, points), Vec2(0, 2.5f));
}

TEST(GeometryTest, CornersCountTheirEdgesAsTheRulesSay) {
  // A default corner has 0.5 on all four edges, left and bottom included, unlike one built from a
  // size, whose left and right lie on either side of its centre.
  const Utils::Corner unit;
  EXPECT_EQ(unit.left, 0.5f);
  EXPECT_EQ(unit.right, 0.5f);
  EXPECT_EQ(unit.top, 0.5f);
  EXPECT_EQ(unit.bottom, 0.5f);

  // Centre {0, 0} and size {4, 2} span x from -2 to 2 and y from -1 to 1.
  Utils::Corner box({0, 0}, {0, 0}, {4, 2});
  EXPECT_EQ(box.left, -2);
  EXPECT_EQ(box.top, 1);
  EXPECT_TRUE(box.OverlapPoint({2, 1}));
  EXPECT_FALSE(box.OverlapPoint({2.01f, 0}));
  // This box spans x from 2 to 6 and shares just the edge x = 2. A point on an edge counts as
  // inside, but two boxes that merely touch do not overlap; moved to 3.9 the box starts at 1.9 and
  // does.
  const Utils::Corner beside({4, 0}, {0, 0}, {4, 2});
  EXPECT_FALSE(box.Overlap(beside));
  EXPECT_TRUE(box.Overlap(Utils::Corner({3.9f, 0}, {0, 0}, {4, 2})));
  // The inner box spans x from 0 to 2, so FitIn lets edges coincide. The argument is the box that
  // has to fit inside.
  EXPECT_TRUE(box.FitIn(Utils::Corner({1, 0}, {0, 0}, {2, 2})));
  EXPECT_FALSE(box.FitIn(beside));
  EXPECT_EQ(box.GetVertex(false)[3], Vec2(2, -1));
  EXPECT_EQ(box.Nearest({0.5f, 5}), Vec2(0.5f, 1));
  EXPECT_EQ(box.Nearest({-9, 0.25f}), Vec2(-2, 0.25f));
}

}  // namespace
}  // namespace game
