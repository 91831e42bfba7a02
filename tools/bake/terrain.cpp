#include "terrain.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace bake {
namespace {

// How a terrain is drawn. Ground lies flat; a raised terrain (canopy, cliff, wall) has a face or crowns and throws a
// shadow down and to the right, away from the light in the upper left.
enum class Look { Sea, Sand, Grass, Forest, Cliff, Path, Deck, Floor, Wall, CaveFloor, Pool, Moss, StoneCave, Panel };

struct Kind {
  std::string_view name;
  bool walkable;
  Look look;
  bool built;  // laid by hand: square edges, never rounded or wobbled
  int height;  // a higher neighbour above shades this one
  // Ramp letters for the drawing: dark, mid (the base), light, and a fourth accent.
  std::array<char, 4> ramp;
};

// The table the painter and the baker share; the index is the terrain id used below.
constexpr std::array<Kind, 20> kKinds = {{
    {"sea", false, Look::Sea, false, 0, {'D', 'c', 'C', 'i'}},
    {"sand", true, Look::Sand, false, 1, {'T', 'n', 'w', 't'}},
    {"grass", true, Look::Grass, false, 2, {'F', 'g', 'G', 'h'}},
    {"forest", false, Look::Forest, false, 4, {'f', 'F', 'g', 'G'}},
    {"cliff", false, Look::Cliff, false, 5, {'s', 'S', 'l', 'K'}},
    {"path", true, Look::Path, false, 1, {'t', 'T', 'n', 'B'}},
    {"deck", true, Look::Deck, true, 2, {'B', 't', 'T', 'b'}},
    {"stone_floor", true, Look::Floor, true, 1, {'K', 's', 'S', 'v'}},
    {"lab_floor", true, Look::Floor, true, 1, {'s', 'S', 'l', 'c'}},
    {"stone_wall", false, Look::Wall, true, 5, {'s', 'S', 'l', 'K'}},
    // The underground: a violet floor, its rock walls, still dark pools and cushions of moss.
    {"cave", true, Look::CaveFloor, false, 1, {'k', 'K', 'v', 'V'}},
    {"rock", false, Look::Cliff, false, 5, {'k', 'v', 'V', 'k'}},
    {"pool", false, Look::Pool, false, 0, {'k', 'd', 'D', 'c'}},
    {"moss", true, Look::Moss, false, 1, {'f', 'F', 'g', 'G'}},
    // Pool water on the walk grid: cells the Kraken rises through and bridges are laid on. Painted as the pool.
    {"shallows", true, Look::Pool, false, 0, {'k', 'd', 'D', 'c'}},
    // The dungeon: a floor of dark grey-blue stone, worn smooth and wet in places, and the rock it is cut from.
    {"dark_cave", true, Look::StoneCave, false, 1, {'k', 'k', 'K', 's'}},
    {"dark_rock", false, Look::Cliff, false, 5, {'k', 'K', 's', 'k'}},
    // Its moss grows low and dark in the damp, and its dressed floors have moss in their joints.
    {"dark_moss", true, Look::Moss, false, 1, {'k', 'f', 'F', 'g'}},
    {"flagstone", true, Look::Floor, true, 1, {'K', 's', 'S', 'F'}},
    // The laboratory under it: walls of riveted metal panels with a teal stripe.
    {"lab_wall", false, Look::Panel, true, 5, {'K', 'S', 'l', 'c'}},
}};

constexpr int kNone = -1;
constexpr int kSea = 0;  // the first row of the table

// Edges wobble by up to this many pixels either way, over a stretch of about kWobbleScale pixels: enough to hide the
// cell grid, smooth enough to stay a clean pixel line.
constexpr float kWobble = 2.2f;
constexpr float kWobbleScale = 7.0f;
// Texture clusters: blobs of about this size in pixels.
constexpr float kClusterScale = 5.0f;
// How far into the cave's rock, in pixels, its top is mottled; deeper it is plain dark.
constexpr int kRockMottle = 14;
// How far from its bank, in pixels, a pool's water still shows; beyond it is the dark of the deep.
constexpr int kPoolDeep = 16;
// The open forest floor around the foot of something standing in the forest, in pixels across the ground.
constexpr float kClearingRadius = 7.5f;

uint32_t Hash(uint32_t x, uint32_t y, uint32_t seed) {
  uint32_t h = seed * 0x9E3779B1u ^ x * 0x85EBCA77u ^ y * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return h;
}

float Unit(uint32_t h) { return static_cast<float>(h >> 8) / static_cast<float>(1u << 24); }

float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

// Value noise in [0, 1): smooth, so thresholds of it give clusters rather than speckle.
float Noise(float x, float y, float scale, uint32_t seed) {
  const float u = x / scale, v = y / scale;
  const float fx = std::floor(u), fy = std::floor(v);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  const float sx = Smooth(u - fx), sy = Smooth(v - fy);
  auto at = [&](int dx, int dy) {
    return Unit(Hash(static_cast<uint32_t>(ix + dx), static_cast<uint32_t>(iy + dy), seed));
  };
  const float top = at(0, 0) + (at(1, 0) - at(0, 0)) * sx;
  const float bottom = at(0, 1) + (at(1, 1) - at(0, 1)) * sx;
  return top + (bottom - top) * sy;
}

// Small stamps scattered on the ground; '.' leaves the ground as it is.
struct Stamp {
  int width, height;
  const char* rows;  // width*height letters, row by row
};

constexpr Stamp kTuft{3, 2, "G.hFGF"};
constexpr Stamp kTuftSmall{2, 2, "h.Gg"};
constexpr Stamp kFlowerWhite{3, 3, ".w.wyw.F."};
constexpr Stamp kFlowerPink{3, 3, ".P.PyP.F."};
constexpr Stamp kFlowerYellow{2, 2, "y.F."};
constexpr Stamp kPebble{3, 2, "lS.SsT"};
constexpr Stamp kShell{2, 2, "wP.t"};
constexpr Stamp kBeachTuft{3, 2, "g.GFgF"};
constexpr Stamp kPathPebble{2, 2, "lStB"};
constexpr Stamp kPathStone{3, 2, ".l.lSB"};
constexpr Stamp kCavePebble{2, 2, "VsKk"};
constexpr Stamp kCaveGlint{2, 2, "P.pV"};
constexpr Stamp kStonePebble{2, 2, "SsKk"};
constexpr Stamp kStoneCrack{4, 2, "k..kkk.."};
constexpr Stamp kStoneDrip{3, 2, ".c.dDd"};
constexpr Stamp kMossTuft{3, 2, "g.gFgF"};
constexpr Stamp kMossBloom{2, 2, "P.Fp"};
constexpr Stamp kFloorCrack{3, 2, "K...KK"};
constexpr Stamp kFloorMoss{3, 2, ".g.Fg."};

struct Scatter {
  const Stamp* stamp;
  float per_cell;  // expected number on one cell
};

class Painter {
 public:
  Painter(const TerrainGrid& grid, std::vector<int> cell_kind)
      : grid_(grid), cell_kind_(std::move(cell_kind)), w_(grid.columns * grid.cell), h_(grid.rows * grid.cell) {}

  std::vector<char> Paint() {
    kind_.assign(static_cast<size_t>(w_) * h_, kNone);
    out_.assign(kind_.size(), '.');
    Shape();
    Canopy();
    land_dist_ = Distance([&](int k) { return k != kSea && kKinds[k].look != Look::Deck; });
    sea_dist_ = Distance([&](int k) { return k == kSea; });
    const int path = FindKind("path");
    path_dist_ = Distance([&](int k) { return k == path; });
    off_path_dist_ = Distance([&](int k) { return k != path; });
    const int pool = FindKind("pool");
    shore_dist_ = Distance([&](int k) { return k != pool; });
    const int rock = FindKind("rock");
    const int dark_rock = FindKind("dark_rock");
    rock_depth_ = Distance([&](int k) { return k != rock && k != dark_rock; });
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) out_[Index(x, y)] = Ground(x, y);
    Shadows();
    Trunks();
    DeckFaces();
    ScatterDetails();
    return std::move(out_);
  }

 private:
  size_t Index(int x, int y) const { return static_cast<size_t>(y) * w_ + x; }
  int KindAt(int x, int y) const {
    x = std::clamp(x, 0, w_ - 1);
    y = std::clamp(y, 0, h_ - 1);
    return kind_[Index(x, y)];
  }
  int CellKind(int c, int r) const {
    c = std::clamp(c, 0, grid_.columns - 1);
    r = std::clamp(r, 0, grid_.rows - 1);
    return cell_kind_[static_cast<size_t>(r) * grid_.columns + c];
  }

  // Decides each pixel's terrain: built cells keep their square; between natural ones a smoothed blend of the four
  // nearest cells picks the strongest, so corners come out round, and a warp of the sample point wobbles the edge.
  void Shape() {
    const float cell = static_cast<float>(grid_.cell);
    for (int y = 0; y < h_; ++y) {
      for (int x = 0; x < w_; ++x) {
        const int own = CellKind(x / grid_.cell, y / grid_.cell);
        if (kKinds[own].built) {
          kind_[Index(x, y)] = own;
          continue;
        }
        const float px = x + 0.5f, py = y + 0.5f;
        const float wx = (Noise(px, py, kWobbleScale, grid_.seed * 7 + 1) - 0.5f) * 2 * kWobble;
        const float wy = (Noise(px, py, kWobbleScale, grid_.seed * 7 + 2) - 0.5f) * 2 * kWobble;
        const float u = (px + wx) / cell - 0.5f, v = (py + wy) / cell - 0.5f;
        const float fu = std::floor(u), fv = std::floor(v);
        const int c0 = static_cast<int>(fu), r0 = static_cast<int>(fv);
        const float su = Smooth(std::clamp(u - fu, 0.0f, 1.0f)), sv = Smooth(std::clamp(v - fv, 0.0f, 1.0f));
        const std::array<float, 4> weight = {(1 - su) * (1 - sv), su * (1 - sv), (1 - su) * sv, su * sv};
        std::array<int, 4> kinds{};
        std::array<float, 4> sum{};
        int distinct = 0;
        for (int corner = 0; corner < 4; ++corner) {
          int k = CellKind(c0 + (corner & 1), r0 + (corner >> 1));
          if (kKinds[k].built) k = own;  // a built square takes no part in rounding its neighbours
          int slot = 0;
          while (slot < distinct && kinds[slot] != k) ++slot;
          if (slot == distinct) {
            kinds[distinct] = k;
            sum[distinct++] = 0;
          }
          sum[slot] += weight[corner];
        }
        int best = 0;
        for (int slot = 1; slot < distinct; ++slot)
          if (sum[slot] > sum[best] || (sum[slot] == sum[best] && kinds[slot] < kinds[best])) best = slot;
        kind_[Index(x, y)] = kinds[best];
      }
    }
  }

  // Lays tree crowns over the forest: round, lit from the upper left, overlapping from the back row to the front.
  // Crowns grow from forest pixels only, and may lean a little over the open ground around them, which gives the
  // forest its bumpy edge; a trail is one cell wide, so they keep off it and it reads from end to end.
  void Canopy() {
    constexpr int kSpacingX = 8, kSpacingY = 7;
    constexpr float kRadius = 5.4f;
    const int forest = FindKind("forest");
    crown_.assign(kind_.size(), -1);
    crown_shade_.assign(kind_.size(), 0);
    crown_x_.assign(kind_.size(), -1);
    std::vector<int> result = kind_;
    for (int y = 0; y < h_; ++y) {
      for (int x = 0; x < w_; ++x) {
        const int k = kind_[Index(x, y)];
        if (k != forest &&
            (kKinds[k].built || kKinds[k].height > 2 || kKinds[k].look == Look::Path || !NearForest(x, y, forest)))
          continue;
        int best_cy = -1 << 30, best_cx = -1;
        float best_shade = 0;
        bool covered = false;
        const int gy = y / kSpacingY;
        for (int ry = gy - 1; ry <= gy + 1; ++ry) {
          const int offset = (ry & 1) ? kSpacingX / 2 : 0;
          const int gx = (x - offset) / kSpacingX;
          for (int rx = gx - 1; rx <= gx + 1; ++rx) {
            const uint32_t hc = Hash(static_cast<uint32_t>(rx), static_cast<uint32_t>(ry), grid_.seed * 13 + 5);
            const int cx = rx * kSpacingX + offset + static_cast<int>(hc % 3) - 1;
            const int cy = ry * kSpacingY + static_cast<int>((hc >> 4) % 3) - 1;
            if (cx < 0 || cy < 0 || cx >= w_ || cy >= h_ || kind_[Index(cx, cy)] != forest) continue;
            if (InClearing(cx, cy, kClearingRadius + 3.5f)) continue;
            const float r = kRadius + static_cast<float>((hc >> 8) % 3) * 0.4f;
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d > r || cy < best_cy) continue;
            best_cy = cy;
            best_cx = cx;
            covered = true;
            // Light from the upper left: the shade rises toward the lower right and toward the rim. Each crown is a
            // little lighter or darker than its neighbours, so the canopy reads as many trees and not as a quilt.
            best_shade =
                (dx + dy) / (2 * r) + 0.5f * (d / r) * (d / r) + (static_cast<float>((hc >> 12) % 3) - 1.0f) * 0.14f;
            if (d > r - 1.0f) best_shade = 9;  // the rim, the crown's outline
          }
        }
        if (covered) {
          result[Index(x, y)] = forest;
          crown_shade_[Index(x, y)] = best_shade;
          crown_[Index(x, y)] = 1;
          crown_x_[Index(x, y)] = static_cast<int16_t>(best_cx);
        } else if (k == forest) {
          // The floor of a clearing, or a gap between crowns in deep shade.
          crown_[Index(x, y)] = InClearing(x, y, kClearingRadius) ? 2 : 0;
        }
      }
    }
    kind_ = std::move(result);
  }

  // Whether the pixel lies within `radius` of the foot of something standing in a clearing. The foot is a little
  // below the cell's centre, where a standing thing's picture meets the ground.
  bool InClearing(int x, int y, float radius) const {
    for (const auto& [c, r] : grid_.clearings) {
      const float dx = x + 0.5f - (c + 0.5f) * grid_.cell;
      const float dy = (y + 0.5f - (r + 0.8f) * grid_.cell) * 1.4f;  // wider than tall, as the ground is seen
      if (dx * dx + dy * dy <= radius * radius) return true;
    }
    return false;
  }

  // Whether a forest cell touches the pixel's cell: no crown reaches further.
  bool NearForest(int x, int y, int forest) const {
    const int c = x / grid_.cell, r = y / grid_.cell;
    for (int dr = -1; dr <= 1; ++dr)
      for (int dc = -1; dc <= 1; ++dc)
        if (CellKind(c + dc, r + dr) == forest) return true;
    return false;
  }

  // City-block-and-diagonal distance in pixels to the nearest pixel where `target` holds, capped.
  template <typename Pred>
  std::vector<uint16_t> Distance(Pred target) const {
    constexpr uint16_t kFar = 999;
    std::vector<uint16_t> d(kind_.size(), kFar);
    for (size_t i = 0; i < kind_.size(); ++i)
      if (target(kind_[i])) d[i] = 0;
    auto relax = [&](int x, int y, int nx, int ny, uint16_t step) {
      if (nx < 0 || ny < 0 || nx >= w_ || ny >= h_) return;
      const uint16_t via = static_cast<uint16_t>(std::min<int>(kFar, d[Index(nx, ny)] + step));
      if (via < d[Index(x, y)]) d[Index(x, y)] = via;
    };
    // Steps of 3 straight and 4 diagonal approximate the round distance; divided by 3 at the end.
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) {
        relax(x, y, x - 1, y, 3);
        relax(x, y, x, y - 1, 3);
        relax(x, y, x - 1, y - 1, 4);
        relax(x, y, x + 1, y - 1, 4);
      }
    for (int y = h_ - 1; y >= 0; --y)
      for (int x = w_ - 1; x >= 0; --x) {
        relax(x, y, x + 1, y, 3);
        relax(x, y, x, y + 1, 3);
        relax(x, y, x + 1, y + 1, 4);
        relax(x, y, x - 1, y + 1, 4);
      }
    for (auto& v : d) v = static_cast<uint16_t>(v / 3);
    return d;
  }

  // Three tones in clusters: the base with blobs of the light and the dark tone.
  char Clusters(const Kind& k, int x, int y, uint32_t salt, float light_above, float dark_below) const {
    const float n = 0.82f * Noise(x, y, kClusterScale, grid_.seed + salt) +
                    0.18f * Noise(x, y, kClusterScale * 0.5f, grid_.seed + salt + 1);
    if (n > light_above) return k.ramp[2];
    if (n < dark_below) return k.ramp[0];
    return k.ramp[1];
  }

  // Rows of a face: how far this pixel is above the last pixel of the same kind below it, and below the first above.
  int RunDown(int x, int y, int k, int limit) const {
    int n = 0;
    while (n < limit && y + n + 1 < h_ && kind_[Index(x, y + n + 1)] == k) ++n;
    return n;
  }
  int RunUp(int x, int y, int k, int limit) const {
    int n = 0;
    while (n < limit && y - n - 1 >= 0 && kind_[Index(x, y - n - 1)] == k) ++n;
    return n;
  }

  char Ground(int x, int y) const {
    const int id = kind_[Index(x, y)];
    const Kind& k = kKinds[id];
    const size_t i = Index(x, y);
    switch (k.look) {
      case Look::Sea: {
        const float d = land_dist_[i];
        const float n = Noise(x, y, 6.0f, grid_.seed + 31);
        const float wave = Noise(x, y * 2.0f, 4.0f, grid_.seed + 37);
        if (d <= 1) return n > 0.3f ? 'w' : 'i';
        if (d <= 2) return n > 0.55f ? 'i' : 'C';
        if (d >= 4 && d <= 5 && wave > 0.62f) return 'i';  // a second broken line of foam
        // Swells in the open water, long and thin across the view, fewer the further out; they fade before the edge
        // of the picture, so a wide screen never sees where they stop.
        const bool swell = d > 12 && d < 34 && Noise(x * 0.35f, y * 1.6f, 2.0f, grid_.seed + 39) > 0.77f + d * 0.004f;
        if (d < 9 + n * 5) return 'C';
        if (d < 22 + n * 8) return swell ? 'C' : 'c';
        return swell ? 'c' : 'D';
      }
      case Look::Sand: {
        if (sea_dist_[i] <= 1) return 'T';  // wet sand at the water's edge
        if (sea_dist_[i] == 2) return Noise(x, y, 3.0f, grid_.seed + 41) > 0.5f ? 'T' : 'n';
        return Clusters(k, x, y, 43, 0.9f, 0.27f) == 'T' ? 'T' : 'n';
      }
      case Look::Grass: {
        // Beside a trail the grass is trodden thin: sandy earth shows between the blades.
        if (path_dist_[i] == 1 && Noise(x, y, 2.0f, grid_.seed + 53) > 0.55f) return 'T';
        if (path_dist_[i] <= 2 && Noise(x, y, 2.5f, grid_.seed + 54) > 0.6f) return k.ramp[2];
        return Clusters(k, x, y, 51, 0.68f, 0.24f);
      }
      case Look::Path: {
        // Packed earth, paler than the ground around it; its border is broken by grass or shaded by the canopy.
        if (off_path_dist_[i] <= 1) {
          const int side = NearestOther(x, y, id);
          if (side != kNone && kKinds[side].look == Look::Grass)
            return Noise(x, y, 2.0f, grid_.seed + 63) > 0.55f ? 'G' : 't';
          return 't';
        }
        const char c = Clusters(k, x, y, 61, 0.84f, 0.22f);
        if (c == k.ramp[2] && off_path_dist_[i] <= 2) return k.ramp[1];
        return c;
      }
      case Look::CaveFloor:
      case Look::StoneCave: {
        const float n = 0.8f * Noise(x, y, 8.0f, grid_.seed + 71) + 0.2f * Noise(x, y, 3.0f, grid_.seed + 72);
        if (n > 0.74f) return k.ramp[3];
        // The dungeon's stone is worn smoother than the cave's: fewer and smaller dark hollows.
        if (k.look == Look::StoneCave) return n < 0.22f ? k.ramp[0] : k.ramp[2];
        if (n < 0.3f) return 'K';
        return k.ramp[2];
      }
      case Look::Pool: return PoolWater(k, id, x, y);
      case Look::Moss: {
        // Cushions of moss, dark in the hollows and lit on their tops; where it meets the bare floor it thins into
        // dark patches, so its edge frays rather than ending on a line.
        if (NearestOther(x, y, id) != kNone) return Noise(x, y, 2.0f, grid_.seed + 131) > 0.45f ? 'F' : 'f';
        return Clusters(k, x, y, 133, 0.72f, 0.34f);
      }
      case Look::Forest: {
        if (crown_[i] == 2) return ForestFloor(x, y);
        if (crown_[i] == 0) return 'f';
        const float s = crown_shade_[i];
        if (s > 8) return 'f';
        const float t = s + (Noise(x, y, 3.0f, grid_.seed + 81) - 0.5f) * 0.3f;
        // Darker than the open grass around it, so the canopy reads as dense and closed.
        if (t < -0.42f) return 'G';
        if (t < -0.05f) return 'g';
        return 'F';
      }
      case Look::Cliff: return CliffFace(k, id, x, y);
      case Look::Wall: return WallFace(k, id, x, y);
      case Look::Panel: return PanelFace(k, id, x, y);
      case Look::Deck: return DeckPlanks(x, y);
      case Look::Floor: return FloorTiles(k, x, y);
    }
    return k.ramp[1];
  }

  // A rock face: a lip of the ground above, light upper strata, cracks lit on their left, a dark foot.
  char CliffFace(const Kind& k, int id, int x, int y) const {
    // Deep inside, the cave's rock fades to plain dark, so that it runs on into the dark beyond the picture's edge.
    if (k.ramp[3] == k.ramp[0] && rock_depth_[Index(x, y)] > kRockMottle) return k.ramp[0];
    constexpr int kFace = 12;  // pixels of face shown above the ground at its foot
    const int up = RunUp(x, y, id, 3);
    const int down = RunDown(x, y, id, kFace);
    if (down >= kFace) {
      // The top of the rock: its rim overgrown by the ground above, its sides dark. A cave wall's top is dark
      // inside; a cliff's is weathered stone in the open, with cracks and patches of moss.
      if (up == 0) {
        const int above = KindAt(x, y - 1);
        if (above != id && above != kNone) return LipOf(above);
      }
      if (KindAt(x - 1, y) != id || KindAt(x + 1, y) != id) return k.ramp[0];
      const float n = Noise(x, y, 5.0f, grid_.seed + 97);
      if (k.ramp[3] == k.ramp[0]) return n > 0.62f ? 'K' : k.ramp[0];
      if (up > 1 && Noise(x, y, 4.0f, grid_.seed + 98) > 0.74f) return n > 0.55f ? 'g' : 'F';
      if (n > 0.6f) return k.ramp[1];
      if (n < 0.15f) return k.ramp[3];
      return k.ramp[0];
    }
    if (down == kFace - 1 && up > 0) return k.ramp[2];  // the rim where the top breaks into the face
    if (up == 0) {
      const int above = KindAt(x, y - 1);
      return above == id || above == kNone ? k.ramp[2] : LipOf(above);
    }
    if (down == 0) return k.ramp[3];
    if (up == 1) return k.ramp[2];
    // Vertical cracks every few pixels, placed by the seed per column band.
    const uint32_t band = Hash(static_cast<uint32_t>(x / 5), static_cast<uint32_t>(y / 9), grid_.seed + 91);
    const int crack_x = static_cast<int>(band % 5);
    const int local = x % 5;
    if (local == crack_x && (band >> 8) % 3 != 0) return down <= 2 ? k.ramp[3] : k.ramp[0];
    if (local == (crack_x + 4) % 5 && (band >> 8) % 3 != 0 && down > 2) return k.ramp[2];
    // Ledges: a light line with a dark line under it, every nine rows.
    const int ledge = (y + static_cast<int>(Hash(static_cast<uint32_t>(x / 7), 3, grid_.seed + 93) % 3)) % 9;
    if (ledge == 0 && up > 2 && down > 2) return k.ramp[2];
    if (ledge == 1 && up > 3 && down > 2) return k.ramp[0];
    if (down <= 2) return k.ramp[0];
    return Noise(x, y, 4.0f, grid_.seed + 95) > 0.7f ? k.ramp[2] : k.ramp[1];
  }

  // Still water in a hollow of the floor. The bank above shows as a narrow face and shades the water under it, the
  // near edge catches the light, and long faint reflections lie on the surface; there is no foam, nothing moves it.
  char PoolWater(const Kind& k, int id, int x, int y) const {
    const int shore = shore_dist_[Index(x, y)];
    // Far from any bank the water is deep and dark, and runs on into the dark beyond the picture's edge.
    if (shore > kPoolDeep + 3) return 'k';
    if (shore > kPoolDeep) return (x + y) % 2 ? 'k' : k.ramp[0];
    const int up = RunUp(x, y, id, 3);
    if (up == 0) {
      const int above = KindAt(x, y - 1);
      return above != kNone && kKinds[above].look == Look::Cliff ? k.ramp[0] : 'K';
    }
    if (up <= 2) return k.ramp[0];
    if (RunDown(x, y, id, 1) == 0) return k.ramp[2];
    if (shore <= 1) return k.ramp[0];
    if (shore > 3 && Hash(static_cast<uint32_t>(x), static_cast<uint32_t>(y), grid_.seed + 125) % 160 == 0)
      return k.ramp[3];  // a drop of light on the surface
    if (shore > 2 && Noise(x * 0.4f, y * 1.8f, 2.0f, grid_.seed + 123) > 0.8f) return k.ramp[2];
    return Noise(x, y, 6.0f, grid_.seed + 121) < 0.3f ? k.ramp[0] : k.ramp[1];
  }

  // Leaf litter and moss in a clearing, shaded along its top where the crowns around it overhang.
  char ForestFloor(int x, int y) const {
    for (int d = 1; d <= 2; ++d)
      if (y - d >= 0 && crown_[Index(x, y - d)] == 1) return 'f';
    if (x > 0 && crown_[Index(x - 1, y)] == 1) return 'f';
    const float n = 0.8f * Noise(x, y, 3.0f, grid_.seed + 85) + 0.2f * Noise(x, y, 1.5f, grid_.seed + 86);
    if (n > 0.7f) return 'g';
    if (n < 0.3f) return 'f';
    return 'F';
  }

  // The first kind other than `own` among the eight neighbours, or none.
  int NearestOther(int x, int y, int own) const {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const int k = KindAt(x + dx, y + dy);
        if (k != own && k != kNone) return k;
      }
    return kNone;
  }

  char LipOf(int above) const {
    const Kind& a = kKinds[above];
    if (a.look == Look::Forest) return 'F';
    if (a.look == Look::Sea) return 'C';
    return a.ramp[2];
  }

  // A masonry wall seen from above: its top in dark stone, its south face in courses of bricks.
  char WallFace(const Kind& k, int id, int x, int y) const {
    constexpr int kFace = 10;  // pixels of face shown above the floor
    const int down = RunDown(x, y, id, kFace + 1);
    const int left = x > 0 ? kind_[Index(x - 1, y)] : id;
    const int right = x + 1 < w_ ? kind_[Index(x + 1, y)] : id;
    const int above = y > 0 ? kind_[Index(x, y - 1)] : id;
    if (down >= kFace) {
      // The top: a light rim where it meets the floor, dark inside.
      if (left != id || right != id || above != id) return k.ramp[0];
      return k.ramp[3];
    }
    if (down == kFace - 1) return k.ramp[2];  // the coping's lit edge
    if (down == 0) return k.ramp[3];          // the foot
    const int course = (kFace - 1 - down) / 3;
    const int row = (kFace - 1 - down) % 3;
    if (row == 2) return k.ramp[0];  // mortar
    const int shift = (course & 1) ? 4 : 0;
    const int bx = (x + shift) % 8;
    if (bx == 7) return k.ramp[0];
    if (row == 0 || bx == 0) return k.ramp[2];
    return k.ramp[1];
  }

  // Metal panels twelve pixels wide, the full height of the face: a lit seam on the left of each and a dark one on
  // its right, two rivets under the coping and a teal stripe along the foot. The top is dark inside a lit rim.
  char PanelFace(const Kind& k, int id, int x, int y) const {
    constexpr int kFace = 10;
    constexpr int kPanel = 12;
    const int down = RunDown(x, y, id, kFace + 1);
    if (down >= kFace) {
      const int left = x > 0 ? kind_[Index(x - 1, y)] : id;
      const int right = x + 1 < w_ ? kind_[Index(x + 1, y)] : id;
      const int above = y > 0 ? kind_[Index(x, y - 1)] : id;
      if (left != id || right != id || above != id) return k.ramp[1];
      return 'k';
    }
    if (down == kFace - 1) return k.ramp[2];  // the coping's lit edge
    if (down == 0) return k.ramp[0];          // the foot
    const int bx = x % kPanel;
    if (bx == kPanel - 1) return k.ramp[0];
    if (bx == 0) return k.ramp[2];
    if (down == 2) return k.ramp[3];
    if (down == kFace - 3 && (bx == 2 || bx == kPanel - 3)) return k.ramp[0];  // rivets
    return down < 2 ? 's' : k.ramp[1];
  }

  // Planks laid across, five pixels to a plank: a lit top edge, a dark gap, joints staggered by the seed.
  char DeckPlanks(int x, int y) const {
    constexpr int kPlank = 5;
    const int plank = y / kPlank, row = y % kPlank;
    if (row == kPlank - 1) return 'B';
    const uint32_t h = Hash(static_cast<uint32_t>(plank), 0, grid_.seed + 101);
    const int length = 14 + static_cast<int>(h % 7);
    const int joint = (x + static_cast<int>((h >> 4) % 14)) % length;
    if (joint == 0) return 'B';
    if (joint == 1) return 'T';
    if ((joint == 2 || joint == length - 1) && row == 1) return 'b';  // nails
    if (row == 0) return 'T';
    return Noise(x, y * 3.0f, 5.0f, grid_.seed + 103 + plank) > 0.72f ? 'B' : 't';
  }

  // Flagstones of 11 by 9, every other row shifted so no straight seam runs down the floor; larger and calmer than
  // the bricks of a wall, so floor and wall never look alike.
  char FloorTiles(const Kind& k, int x, int y) const {
    constexpr int kTileW = 11, kTileH = 9;
    const int row = y / kTileH;
    const int tx = (x + ((row & 1) ? kTileW / 2 : 0)) % kTileW, ty = y % kTileH;
    const uint32_t tile = Hash(static_cast<uint32_t>((x + ((row & 1) ? kTileW / 2 : 0)) / kTileW),
                               static_cast<uint32_t>(row), grid_.seed + 111);
    if (tx == kTileW - 1 || ty == kTileH - 1) return k.ramp[0];        // grout
    if ((tx == 0 && ty < 3) || (ty == 0 && tx < 3)) return k.ramp[2];  // a glint on each stone's lit corner
    if (tile % 9 == 0 && tx > 3 && ty > 2 && tx < kTileW - 4 && ty < kTileH - 3) return k.ramp[3];  // an inlay
    return k.ramp[1];
  }

  // Ground under a raised neighbour above or to the upper left lies in its shadow, one tone darker.
  void Shadows() {
    shaded_.assign(kind_.size(), 0);
    for (int y = 0; y < h_; ++y) {
      for (int x = 0; x < w_; ++x) {
        const int id = kind_[Index(x, y)];
        const Kind& k = kKinds[id];
        if (k.look == Look::Sea || k.look == Look::Pool || k.height > 2 || k.look == Look::Deck) continue;
        int reach = 0;
        for (int step = 1; step <= 3 && !reach; ++step) {
          for (int dx = 0; dx <= 1; ++dx) {
            const int other = KindAt(x - dx, y - step);
            if (other == id || other == kNone) continue;
            const int rise = kKinds[other].height - k.height;
            if (rise >= 2 && step <= 3 - dx) reach = step;
            if (rise == 1 && step == 1 && dx == 0) reach = step;
          }
        }
        if (reach) {
          out_[Index(x, y)] = ShadeOf(k);
          shaded_[Index(x, y)] = 1;
        }
      }
    }
  }

  static char ShadeOf(const Kind& k) {
    switch (k.look) {
      case Look::Sand: return 'T';
      case Look::Grass: return 'F';
      case Look::Path: return 't';
      case Look::CaveFloor:
      case Look::StoneCave: return 'k';
      case Look::Moss: return 'f';
      default: return k.ramp[0];
    }
  }

  // Under the front row of crowns, where the forest meets open ground, the trunks show: two pixels wide, lit on the
  // left, standing in the canopy's shadow.
  void Trunks() {
    constexpr int kTrunk = 2;
    const int forest = FindKind("forest");
    for (int y = 0; y + kTrunk < h_; ++y) {
      for (int x = 0; x < w_; ++x) {
        const size_t i = Index(x, y);
        if (kind_[i] != forest || crown_[i] != 1) continue;
        const int left = crown_x_[i] - 1;
        if (x != left && x != left + 1) continue;
        for (int d = 1; d <= kTrunk; ++d) {
          const int below = kind_[Index(x, y + d)];
          if (below == forest || !kKinds[below].walkable || kKinds[below].built) break;
          out_[Index(x, y + d)] = x == left ? 'B' : 'b';
        }
      }
    }
  }

  // The deck stands on posts above the water: its edge facing the viewer shows as a dark board with posts below.
  void DeckFaces() {
    const int deck = FindKind("deck");
    for (int y = 1; y < h_; ++y) {
      for (int x = 0; x < w_; ++x) {
        if (kind_[Index(x, y)] == deck || kind_[Index(x, y - 1)] != deck) continue;
        for (int d = 0; d < 4 && y + d < h_; ++d) {
          if (kind_[Index(x, y + d)] != kSea) break;
          const bool post = (x % 12) < 2;
          if (d == 0)
            out_[Index(x, y + d)] = 'B';
          else if (d == 1)
            out_[Index(x, y + d)] = 'b';
          else if (post)
            out_[Index(x, y + d)] = (x % 12 == 0) ? 'B' : 'b';
          else if (d == 2)
            out_[Index(x, y + d)] = 'D';  // the deck's shadow on the water
        }
      }
    }
  }

  void ScatterDetails() {
    static constexpr Scatter kGrass[] = {
        {&kTuft, 0.3f}, {&kTuftSmall, 0.18f}, {&kFlowerWhite, 0.07f}, {&kFlowerPink, 0.05f}, {&kFlowerYellow, 0.08f}};
    static constexpr Scatter kSand[] = {{&kPebble, 0.08f}, {&kShell, 0.06f}, {&kBeachTuft, 0.05f}};
    static constexpr Scatter kPath[] = {{&kPathPebble, 0.25f}, {&kPathStone, 0.1f}};
    static constexpr Scatter kCave[] = {{&kCavePebble, 0.2f}, {&kCaveGlint, 0.05f}};
    static constexpr Scatter kStone[] = {{&kStonePebble, 0.16f}, {&kStoneCrack, 0.06f}, {&kStoneDrip, 0.04f}};
    static constexpr Scatter kMoss[] = {{&kMossTuft, 0.22f}, {&kMossBloom, 0.06f}};
    static constexpr Scatter kFloor[] = {{&kFloorCrack, 0.05f}, {&kFloorMoss, 0.03f}};
    for (int r = 0; r < grid_.rows; ++r) {
      for (int c = 0; c < grid_.columns; ++c) {
        const int id = CellKind(c, r);
        std::basic_string_view<Scatter> list;
        switch (kKinds[id].look) {
          case Look::Grass: list = {kGrass, std::size(kGrass)}; break;
          case Look::Sand: list = {kSand, std::size(kSand)}; break;
          case Look::Path: list = {kPath, std::size(kPath)}; break;
          case Look::CaveFloor: list = {kCave, std::size(kCave)}; break;
          case Look::StoneCave: list = {kStone, std::size(kStone)}; break;
          case Look::Floor: list = {kFloor, std::size(kFloor)}; break;
          case Look::Moss: list = {kMoss, std::size(kMoss)}; break;
          default: continue;
        }
        for (size_t n = 0; n < list.size(); ++n) {
          const uint32_t h = Hash(static_cast<uint32_t>(c), static_cast<uint32_t>(r), grid_.seed * 31 + 7 + n);
          if (Unit(h) >= list[n].per_cell) continue;
          const Stamp& s = *list[n].stamp;
          const int x0 = c * grid_.cell + static_cast<int>((h >> 3) % static_cast<uint32_t>(grid_.cell));
          const int y0 = r * grid_.cell + static_cast<int>((h >> 11) % static_cast<uint32_t>(grid_.cell));
          if (Fits(s, x0, y0, id)) Put(s, x0, y0);
        }
      }
    }
  }

  // A stamp goes down only on open ground of its own kind, clear of edges and shadows.
  bool Fits(const Stamp& s, int x0, int y0, int id) const {
    for (int y = y0 - 1; y <= y0 + s.height; ++y)
      for (int x = x0 - 1; x <= x0 + s.width; ++x) {
        if (x < 0 || y < 0 || x >= w_ || y >= h_) return false;
        if (kind_[Index(x, y)] != id || shaded_[Index(x, y)]) return false;
      }
    if (kKinds[id].look == Look::Sand && sea_dist_[Index(x0, y0)] < 4) return false;
    return true;
  }

  void Put(const Stamp& s, int x0, int y0) {
    for (int y = 0; y < s.height; ++y)
      for (int x = 0; x < s.width; ++x) {
        const char c = s.rows[y * s.width + x];
        if (c != '.') out_[Index(x0 + x, y0 + y)] = c;
      }
  }

 public:
  static int FindKind(std::string_view name) {
    for (size_t i = 0; i < kKinds.size(); ++i)
      if (kKinds[i].name == name) return static_cast<int>(i);
    return kNone;
  }

 private:
  const TerrainGrid& grid_;
  std::vector<int> cell_kind_;
  int w_, h_;
  std::vector<int> kind_;
  std::vector<int8_t> crown_;  // 1 under a crown, 0 in a gap between crowns, 2 on a clearing's floor
  std::vector<float> crown_shade_;
  std::vector<int16_t> crown_x_;  // the centre column of the crown covering each pixel
  std::vector<uint16_t> land_dist_, sea_dist_;
  std::vector<uint16_t> path_dist_, off_path_dist_;  // to the nearest trail pixel, and to the nearest other
  std::vector<uint16_t> shore_dist_;                 // from a pool's water to its nearest bank
  std::vector<uint16_t> rock_depth_;                 // from the cave's rock to the nearest open ground
  std::vector<uint8_t> shaded_;                      // 1 where a raised neighbour throws its shadow
  std::vector<char> out_;
};

}  // namespace

const std::map<std::string, bool>& TerrainKinds() {
  static const std::map<std::string, bool> kinds = [] {
    std::map<std::string, bool> m;
    for (const Kind& k : kKinds) m.emplace(std::string(k.name), k.walkable);
    return m;
  }();
  return kinds;
}

bool PaintTerrain(const TerrainGrid& grid, const Palette& palette, engine::Sprite& out, std::string& error) {
  const std::string where = "map " + grid.name + ": ";
  if (grid.columns <= 0 || grid.rows <= 0 || grid.cell <= 0) {
    error = where + "the grid has no cells";
    return false;
  }
  if (grid.cells.size() != static_cast<size_t>(grid.columns) * grid.rows) {
    error = where + "the grid holds " + std::to_string(grid.cells.size()) + " cells, not " +
            std::to_string(grid.columns) + " by " + std::to_string(grid.rows);
    return false;
  }
  std::map<char, int> legend;
  for (const auto& [c, name] : grid.legend) {
    const int id = Painter::FindKind(name);
    if (id == kNone) {
      error = where + "unknown terrain '" + name + "' for '" + std::string(1, c) + "'";
      return false;
    }
    legend[c] = id;
  }
  std::vector<int> cell_kind(grid.cells.size());
  for (size_t i = 0; i < grid.cells.size(); ++i) {
    const auto it = legend.find(grid.cells[i]);
    if (it == legend.end()) {
      error = where + "cell '" + std::string(1, grid.cells[i]) + "' at column " + std::to_string(i % grid.columns) +
              ", row " + std::to_string(i / grid.columns) + " has no terrain in the legend";
      return false;
    }
    cell_kind[i] = it->second;
  }
  // Water that may be walked is painted as one with the pool around it, with no bank between the two.
  const int pool = Painter::FindKind("pool");
  for (int& kind : cell_kind)
    if (kKinds[static_cast<size_t>(kind)].look == Look::Pool) kind = pool;

  Painter painter(grid, std::move(cell_kind));
  const std::vector<char> letters = painter.Paint();

  out = engine::Sprite{};
  out.name = grid.name;
  out.width = grid.columns * grid.cell;
  out.height = grid.rows * grid.cell;
  out.pivot = {0, 0};  // the ground lies with its lower left corner on the map's origin
  // Letters are ASCII; a table by letter saves a map search per pixel.
  std::array<uint32_t, 128> colour{};
  std::array<bool, 128> known{};
  for (const auto& [c, rgba] : palette)
    if (static_cast<unsigned char>(c) < colour.size()) {
      colour[static_cast<unsigned char>(c)] = rgba;
      known[static_cast<unsigned char>(c)] = true;
    }
  out.pixels.resize(letters.size());
  for (size_t i = 0; i < letters.size(); ++i) {
    const auto c = static_cast<unsigned char>(letters[i]);
    if (!known[c]) {
      error = where + "the palette has no colour '" + std::string(1, letters[i]) + "'";
      return false;
    }
    out.pixels[i] = colour[c];
  }
  return true;
}

}  // namespace bake
