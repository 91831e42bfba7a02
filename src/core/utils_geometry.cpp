/*
 * Angle, segment and rectangle calculations in a y-up plane. Angles travel in degrees and become
 * radians only in ConvToTheta, on the way into GetTargetPos, which GetArcPos builds on. Corner
 * holds four edges as its source of truth and derives its vertex arrays from them on request. Its
 * outline search runs the segment form of Utils::Nearest on each side and keeps the closest
 * result.
 */
#include <algorithm>
#include <cmath>

#include "core/utils.h"
#include "core/utils_corner.h"
#include "engine/random.h"
#include "engine/runtime.h"

namespace game {

namespace {

// The degrees-per-radian factor and the circle constant the game's geometry has always used.
constexpr float kDegreesPerRadian = 57.29578f;
// Positions from GetTargetPos and GetArcPos depend on this exact value, so a finer one would shift
// them: sin(3.14) is about 0.0016, which puts a target 100 away at 180 degrees about 0.16 above
// its start.
constexpr float kPi = 3.14f;
constexpr float kFullTurn = 360;
constexpr float kHalfTurn = 180;
constexpr float kUp = 90;
constexpr float kDown = 270;
// The widened outline of a rectangle reaches this far beyond its edges.
constexpr float kSurroundX = 0.05f;
constexpr float kSurroundY = 0.01f;
// Distances are compared as whole thousandths, so 0.0014 and 0.0019 both become 1 and tie.
constexpr float kDistanceScale = 1000;

float Cross(engine::Vec2 a, engine::Vec2 b) { return a.x * b.y - a.y * b.x; }
float Dot(engine::Vec2 a, engine::Vec2 b) { return a.x * b.x + a.y * b.y; }

}  // namespace

// atan2 answers from -180 to 180 degrees; adding a turn before the remainder brings that to 0 up
// to 360, so -90 becomes 270. Two equal points give 0.
float Utils::GetAngle(engine::Vec2 from, engine::Vec2 to) {
  const float degrees = std::atan2(to.y - from.y, to.x - from.x) * kDegreesPerRadian;
  return std::fmod(degrees + kFullTurn, kFullTurn);
}

// Only the horizontal side matters. Equal points have angle 0 and therefore give Right, not
// current_dir.
Utils::Dir Utils::GetDir(Dir current_dir, engine::Vec2 from, engine::Vec2 to) {
  const float a = GetAngle(from, to);
  if (a == kUp || a == kDown) return current_dir;
  if (a < kUp || a > kDown) return Dir::Right;
  return Dir::Left;
}

// `dir` must not be empty, and a runtime must be current. A direction listed twice is twice as
// likely.
Utils::Dir Utils::GetRandomDir(std::span<const Dir> dir) {
  return dir[static_cast<std::size_t>(engine::Runtime::current()->random().Range(0, static_cast<int>(dir.size())))];
}

float Utils::GetTurnAngle(float angle) { return std::fmod(angle + kHalfTurn, kFullTurn); }

float Utils::ConvToTheta(float angle) { return angle / kHalfTurn * kPi; }

// The smallest turn between two angles, 0 to 180, without its sign. From 350 to 10 the difference
// -340 is wrapped to 20; from 10 to 350 it is 340, then -20, and also gives 20.
float Utils::DeltaAngle(float a1, float a2) {
  float d = a2 - a1;
  d = d - std::floor(d / kFullTurn) * kFullTurn;
  if (d > kHalfTurn) d -= kFullTurn;
  return std::fabs(d);
}

engine::Vec2 Utils::GetTargetPos(engine::Vec2 from, float dis, float angle) {
  const float theta = ConvToTheta(angle);
  return from + engine::Vec2(std::cos(theta), std::sin(theta)) * dis;
}

// Steps to the midpoint, then `radius` sideways from the line. Right is as seen when facing `to`:
// from (0, 0) to (4, 0) with radius 1 it is about (2, -1), and the left side about (2, 1).
engine::Vec2 Utils::GetArcPos(engine::Vec2 from, engine::Vec2 to, float radius, bool right_side) {
  const float a = GetAngle(from, to);
  const engine::Vec2 middle = GetTargetPos(from, (to - from).Length() / 2, a);
  return GetTargetPos(middle, radius, right_side ? a - kUp : a + kUp);
}

// Solves a + u * s = c + v * r, with s along ab and r along cd; both must lie in 0 to 1, so
// touching ends count. For (0, 0)-(4, 0) and (1, -1)-(1, 1), den is 8, r is 0.5, s is 0.25 and p
// is (1, 0). On failure p stays (0, 0).
bool Utils::GetIntersect(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 d, engine::Vec2& p) {
  p = {0, 0};
  const engine::Vec2 u = b - a, v = d - c, w = c - a;
  const float den = Cross(u, v);
  // Parallel segments stop here, including ones that lie on the same line and overlap.
  if (den == 0) return false;
  const float r = Cross(w, u) / den;
  if (r > 1 || r < 0) return false;
  const float s = Cross(w, v) / den;
  if (s < 0 || s > 1) return false;
  p = a + u * s;
  return true;
}

bool Utils::IsIntersect(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 d) {
  engine::Vec2 unused;
  return GetIntersect(a, b, c, d, unused);
}

engine::Vec2 Utils::Nearest(engine::Vec2 a, engine::Vec2 b, engine::Vec2 p) {
  const engine::Vec2 ab = b - a;
  const float length2 = ab.SqrLength();
  // A segment of no length is its one point; the division below would give no number.
  if (length2 == 0) return a;
  // The projection of p as a fraction of ab; values outside 0 to 1 fall beyond an end and snap to
  // it.
  const float t = Dot(ab, p - a) / length2;
  if (t <= 0) return a;
  if (t >= 1) return b;
  return a + ab * t;
}

engine::Vec2 Utils::Nearest(engine::Vec2 target, std::span<const engine::Vec2> vectors) {
  engine::Vec2 best = vectors.front();
  float best_whole = std::trunc((best - target).Length());
  for (const engine::Vec2& v : vectors.subspan(1)) {
    const float whole = std::trunc((v - target).Length());
    // Strictly less keeps the earlier entry on a tie: distances 2.9 and 2.1 both count as 2, so
    // the first one stays.
    if (whole < best_whole) {
      best = v;
      best_whole = whole;
    }
  }
  return best;
}

// ---- Corner --------------------------------------------------------------------------------------------------

Utils::Corner::ShortestCoord::ShortestCoord(engine::Vec2 a, engine::Vec2 b, engine::Vec2 p)
    : pos(Utils::Nearest(a, b, p)), dis(static_cast<int>((pos - p).Length() * kDistanceScale)) {}

Utils::Corner::Corner() { Set({0, 0}, {0.5f, 0.5f}, {0, 0}); }

Utils::Corner::Corner(engine::Vec2 center, engine::Vec2 size) { Set(center, size); }

Utils::Corner::Corner(engine::Vec2 center, engine::Vec2 pivot, engine::Vec2 size) { Set(center, pivot, size); }

// With this default pivot a centre of (2, 3) and size (1, 1) spans x from 2 to 3 and y from 3 to
// 4.
void Utils::Corner::Set(engine::Vec2 center, engine::Vec2 size) { Set(center, {0.5f, 0.5f}, size); }

void Utils::Corner::Set(engine::Vec2 center, engine::Vec2 pivot, engine::Vec2 size) {
  left = Ceil3rd(center.x + pivot.x - size.x / 2);
  right = Ceil3rd(center.x + pivot.x + size.x / 2);
  top = Ceil3rd(center.y + pivot.y + size.y / 2);
  bottom = Ceil3rd(center.y + pivot.y - size.y / 2);
}

void Utils::Corner::Set(float left_, float right_, float top_, float bottom_) {
  left = left_;
  right = right_;
  top = top_;
  bottom = bottom_;
}

// Puts the edges at 0, not at the 0.5 of a default-built Corner, and raises both flags so that the
// next vertex requests rebuild.
void Utils::Corner::Clear() {
  left = right = top = bottom = 0;
  reset_vertexs = true;
  reset_surround_vertexs = true;
}

bool Utils::Corner::FitIn(const Corner& other) const {
  return top >= other.top && other.bottom >= bottom && other.left >= left && other.right <= right;
}

// `yield` is the share of the other's width and height that each edge must reach past. With the
// other spanning x 0 to 10 and a yield of 0.3, left must be at most 7 and right at least 3. A
// yield of 0 accepts mere contact; 1 asks for full containment.
bool Utils::Corner::FitIn(const Corner& other, float yield) const {
  const float h = other.top - other.bottom;
  const float w = other.right - other.left;
  return top >= other.bottom + h * yield && bottom <= other.top - h * yield && left <= other.right - w * yield &&
         right >= other.left + w * yield;
}

bool Utils::Corner::Overlap(const Corner& other) const {
  return left < other.right && right > other.left && other.top > bottom && other.bottom < top;
}

bool Utils::Corner::OverlapPoint(engine::Vec2 point) const {
  return left <= point.x && point.x <= right && bottom <= point.y && point.y <= top;
}

// The reference is to the member array, so a later SetVertex changes what the caller holds.
const std::array<engine::Vec2, 4>& Utils::Corner::GetVertex(bool reset) {
  if (reset || reset_vertexs) SetVertex();
  return vertexs;
}

void Utils::Corner::SetVertex() {
  vertexs = {engine::Vec2(left, top), engine::Vec2(right, top), engine::Vec2(left, bottom),
             engine::Vec2(right, bottom)};
}

const std::array<engine::Vec2, 4>& Utils::Corner::GetSurroundVertex(bool reset) {
  if (reset || reset_surround_vertexs) SetSurroundVertex();
  return surround_vertexs;
}

// Same corner order as SetVertex. The widened coordinates are not rounded to hundredths.
void Utils::Corner::SetSurroundVertex() {
  const float l = left - kSurroundX, r = right + kSurroundX, t = top + kSurroundY, b = bottom - kSurroundY;
  surround_vertexs = {engine::Vec2(l, t), engine::Vec2(r, t), engine::Vec2(l, b), engine::Vec2(r, b)};
}

engine::Vec2 Utils::Corner::Nearest(engine::Vec2 point) {
  // Set changes the edges but not `vertexs`, so the corners are rebuilt before they are read.
  SetVertex();
  const auto& [top_left, top_right, bottom_left, bottom_right] = vertexs;
  std::array<ShortestCoord, 4> sides{
      ShortestCoord(top_left, top_right, point), ShortestCoord(top_right, bottom_right, point),
      ShortestCoord(bottom_left, bottom_right, point), ShortestCoord(top_left, bottom_left, point)};
  // A stable sort settles ties in the order top, right, bottom, left: the middle of a unit square
  // is 500 from each side and gets the point on the top.
  std::stable_sort(sides.begin(), sides.end(),
                   [](const ShortestCoord& a, const ShortestCoord& b) { return a.dis < b.dis; });
  return {Ceil3rd(sides.front().pos.x), Ceil3rd(sides.front().pos.y)};
}

}  // namespace game
