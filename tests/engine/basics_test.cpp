/*
 * Pins down the small value types the engine builds on: dates as tick counts, seeded random
 * numbers, text fields and 2D transforms. No runtime is created. The tests call the functions
 * directly and stress the edges: malformed text, empty ranges and a transform that has no inverse.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/clock.h"
#include "engine/fields.h"
#include "engine/math.h"
#include "engine/random.h"

namespace engine {
namespace {

TEST(ClockTest, DatesUseOneFixedFormatAndRejectAnythingElse) {
  const int64_t t = TicksFromDate(2024, 2, 29, 23, 5, 9);
  EXPECT_EQ(FormatDate(t), "2024/02/29 23:05:09");
  // Ticks count from the start of year 1.
  EXPECT_EQ(TicksFromDate(1, 1, 1), 0);
  EXPECT_EQ(FormatDate(0), "0001/01/01 00:00:00");
  // 1970-01-01 is 719162 days after 0001-01-01.
  EXPECT_EQ(TicksFromDate(1970, 1, 1), 719'162 * Clock::kTicksPerDay);

  int64_t read = -1;
  ASSERT_TRUE(ParseDate("2024/02/29 23:05:09", read));
  EXPECT_EQ(read, t);
  // Each text breaks one rule, such as a leap day in 2023, month 13, a missing leading zero, hour
  // 24 or a leading space.
  for (const char* bad : {"2023/02/29 00:00:00", "2024/13/01 00:00:00", "2024/1/01 00:00:00", "2024-01-01 00:00:00",
                          "2024/01/01 24:00:00", "2024/01/01 00:00", " 2024/01/01 00:00:00", "abcd/01/01 00:00:00"}) {
    // A failed parse must leave the caller's value as it was.
    int64_t untouched = 7;
    EXPECT_FALSE(ParseDate(bad, untouched)) << bad;
    EXPECT_EQ(untouched, 7);
  }

  ManualClock clock(t);
  clock.Advance(-3600.5);
  // 3600.5 s before 23:05:09 is 22:05:08.5, and the format drops the half second.
  EXPECT_EQ(FormatDate(clock.NowTicks()), "2024/02/29 22:05:08");
  EXPECT_GT(SystemClock().NowTicks(), TicksFromDate(2020, 1, 1));
}

TEST(RandomTest, RangesKeepTheirBoundsAndSeedsRepeat) {
  Random a(42), b(42);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = a.Range(-2, 3);
    EXPECT_EQ(v, b.Range(-2, 3));
    EXPECT_GE(v, -2);
    EXPECT_LT(v, 3);
    seen.insert(v);
    const float f = a.Range(1.5f, 2.5f);
    // b must draw here as well, or the two sequences would drift apart.
    b.Range(1.5f, 2.5f);
    EXPECT_GE(f, 1.5f);
    EXPECT_LE(f, 2.5f);
  }
  // The upper bound is left out for integers: -2 to 2 makes five values. For floats it may be
  // reached.
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_EQ(a.Range(4, 4), 4);
  // An empty or reversed range answers its first bound.
  EXPECT_EQ(a.Range(9, 2), 9);
  // The sequence is fixed by the seed alone, whatever the standard library.
  Random c(7);
  // Braces evaluate from left to right, so the draws are stored in order.
  const int first[] = {c.Range(0, 1000), c.Range(0, 1000), c.Range(0, 1000)};
  Random d(7);
  for (int v : first) EXPECT_EQ(d.Range(0, 1000), v);
  Random e(8);
  EXPECT_FALSE(e.Range(0, 1000) == first[0] && e.Range(0, 1000) == first[1] && e.Range(0, 1000) == first[2]);
}

TEST(FieldsTest, ValuesParseAsWrittenAndFallBackWhenAbsentOrMalformed) {
  Fields f;
  f.values = {{"flag", {"true"}, "t:1"}, {"n", {"-12"}, "t:2"},      {"x", {"0.25"}, "t:3"},
              {"at", {"3 -4.5"}, "t:4"}, {"ink", {"k"}, "t:5"},      {"see", {"#3392c480"}, "t:6"},
              {"bad", {"12px"}, "t:7"},  {"list", {"a", "b"}, "t:8"}};
  EXPECT_TRUE(f.GetBool("flag"));
  EXPECT_EQ(f.GetInt("n"), -12);
  EXPECT_EQ(f.GetFloat("x"), 0.25f);
  EXPECT_EQ(f.GetVec2("at"), Vec2(3, -4.5f));
  EXPECT_EQ(f.GetColor("ink"), Color::Hex(0x1d1a2b));
  // Eight digits carry alpha last: 80 becomes 128 / 255.
  EXPECT_EQ(f.GetColor("see"), (Color{0x33 / 255.0f, 0x92 / 255.0f, 0xc4 / 255.0f, 0x80 / 255.0f}));
  // Trailing letters spoil the whole value; it does not read as 12.
  EXPECT_EQ(f.GetInt("bad", 5), 5);
  EXPECT_EQ(f.GetInt("missing", 6), 6);
  EXPECT_EQ(f.GetText("missing", "x"), "x");
  EXPECT_EQ(f.GetList("list"), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(f.GetList("missing").empty());
  EXPECT_EQ(f.GetSprite("ink"), nullptr);  // no context: nothing resolves

  Color c;
  for (const char* bad : {"", "#12345", "#gg0000", "q", "kk"}) EXPECT_FALSE(ParseColor(bad, c)) << bad;
}

TEST(AffineTest, NodeAndInverseRoundTripAndQuarterTurnsStayExact) {
  const Affine quarter = Affine::Node({10, 0}, 90, {2, 1});
  // Scale, then turn, then move: (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
  EXPECT_EQ(quarter.Apply({1, 0}), Vec2(10, 2));
  EXPECT_EQ(quarter.Apply({0, 1}), Vec2(9, 0));
  const Affine m = Affine::Node({3, -2}, 30, {2, -0.5f});
  const Vec2 p = m.Inverse().Apply(m.Apply({5, 7}));
  EXPECT_NEAR(p.x, 5, 1e-4);
  EXPECT_NEAR(p.y, 7, 1e-4);
  // A zero scale cannot be undone; the result sends this point to the origin instead of dividing
  // by zero.
  const Affine flat = Affine::Node({1, 1}, 0, {0, 1}).Inverse();
  EXPECT_EQ(flat.Apply({4, 4}), Vec2(0, 0));
}

}  // namespace
}  // namespace engine
