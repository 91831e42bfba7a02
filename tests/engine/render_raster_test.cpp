#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/content.h"
#include "engine/render/raster.h"

namespace engine {
namespace {

constexpr uint32_t kRed = 0xff0000ffu, kGreen = 0xff00ff00u, kBlue = 0xffff0000u, kClear = 0;

struct Picture {
  std::vector<uint32_t> pixels;
  Texture texture;
  Picture(int w, int h, std::vector<uint32_t> p) : pixels(std::move(p)) { texture.Build(w, h, pixels.data()); }
};

// Local units (y up) onto pixels (y down) at `scale`, with the local origin at pixel (ox, oy).
Affine View(float scale, float ox = 0, float oy = 0) { return {scale, 0, 0, -scale, ox, oy}; }

struct Target {
  Canvas canvas;
  std::vector<PixelMask> masks;
  LightMap light;
  explicit Target(int w, int h, Color background = Color::Black()) : canvas(w, h) { canvas.Fill(background); }
  DrawContext Context(bool lit = false) {
    DrawContext c{canvas, {}, 1, Rect{0, 0, static_cast<float>(canvas.width()), static_cast<float>(canvas.height())}};
    c.masks = &masks;
    if (lit) c.light = &light;
    return c;
  }
  uint32_t at(int x, int y) const { return canvas.row(y)[x]; }
};

TEST(Raster, FlipsMirrorAroundTheLocalRectangle) {
  const Picture pic(2, 2, {kRed, kGreen, kBlue, kClear});
  struct Case {
    Affine m;
    uint32_t top_left, top_right, bottom_left, bottom_right;
  };
  const Case cases[] = {
      {View(2, 0, 4), kRed, kGreen, kBlue, kClear},         // as drawn
      {{-2, 0, 0, -2, 4, 4}, kGreen, kRed, kClear, kBlue},  // flipped x
      {{2, 0, 0, 2, 0, 0}, kBlue, kClear, kRed, kGreen},    // flipped y
  };
  for (const Case& c : cases) {
    Target t(4, 4);
    const DrawContext ctx = t.Context();
    DrawTexture(ctx, pic.texture, c.m, {0, 0, 2, 2}, Paint{});
    // Each texel is a whole 2x2 block.
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) {
        const uint32_t want = y < 2 ? (x < 2 ? c.top_left : c.top_right) : (x < 2 ? c.bottom_left : c.bottom_right);
        EXPECT_EQ(t.at(x, y), want == kClear ? 0xff000000u : want) << x << "," << y;
      }
  }
}

TEST(Raster, TintAlphaAndAdditiveBlend) {
  const Picture white(1, 1, {0xffffffffu});
  const Picture half(1, 1, {0x80ffffffu});
  struct Case {
    const Picture* pic;
    Paint paint;
    uint32_t want;
  };
  const Case cases[] = {
      {&white, Paint{Color{1, 0, 0, 1}}, 0xff0000ffu},
      // Half alpha over blue: red 255 * 128/255, blue 255 * 127/255.
      {&white, Paint{Color{1, 0, 0, 128 / 255.0f}}, 0xff7f0080u},
      {&half, Paint{Color{0, 1, 0, 1}}, 0xff7f8000u},
      {&half, Paint{Color{1, 1, 1, 1}, BlendMode::Add}, 0xffff8080u},
  };
  for (const Case& c : cases) {
    Target t(1, 1, Color{0, 0, 1, 1});
    DrawTexture(t.Context(), c.pic->texture, View(1, 0, 1), {0, 0, 1, 1}, c.paint);
    EXPECT_EQ(t.at(0, 0), c.want) << std::hex << t.at(0, 0);
  }
}

// Every pixel centre taken back into the texture by hand, against the row tables of the fast path: scales
// above and below one, mirrored, clipped at every edge, with clear margins of all widths.
TEST(Raster, AxisAlignedMatchesSamplingEachPixelCentre) {
  std::mt19937 rng(7);
  for (int round = 0; round < 300; ++round) {
    const int w = 1 + rng() % 9, h = 1 + rng() % 9;
    std::vector<uint32_t> px(static_cast<size_t>(w) * h);
    for (auto& p : px) p = rng() % 3 == 0 ? kClear : (0xff000000u | (rng() & 0xffffffu));
    const Picture pic(w, h, px);
    const float scale = 0.5f + (rng() % 40) / 8.0f;
    const bool flip_x = rng() % 2, flip_y = rng() % 2;
    const float ox = static_cast<float>(rng() % 30) - 10 + (rng() % 4) / 4.0f;
    const float oy = static_cast<float>(rng() % 30) - 10 + (rng() % 4) / 4.0f;
    const Affine m{flip_x ? -scale : scale, 0, 0, flip_y ? scale : -scale, ox, oy};
    Target t(24, 24);
    DrawTexture(t.Context(), pic.texture, m, {0, 0, static_cast<float>(w), static_cast<float>(h)}, Paint{});

    const Vec2 p0 = m.Apply({0, static_cast<float>(h)}), p1 = m.Apply({static_cast<float>(w), 0});
    const int xa = static_cast<int>(std::floor(p0.x + 0.5f)), xb = static_cast<int>(std::floor(p1.x + 0.5f));
    const int ya = static_cast<int>(std::floor(p0.y + 0.5f)), yb = static_cast<int>(std::floor(p1.y + 0.5f));
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 24; ++x) {
        uint32_t want = 0xff000000u;
        const int left = std::min(xa, xb), right = std::max(xa, xb), top = std::min(ya, yb), bottom = std::max(ya, yb);
        if (x >= left && x < right && y >= top && y < bottom) {
          // The centre of pixel k of n lies at (k + 1/2) / n of the way across.
          int u = (2 * (x - left) + 1) * w / (2 * (right - left));
          int v = (2 * (y - top) + 1) * h / (2 * (bottom - top));
          if (xb < xa) u = w - 1 - u;
          if (yb < ya) v = h - 1 - v;
          if (px[v * w + u]) want = px[v * w + u];
        }
        ASSERT_EQ(t.at(x, y), want) << "round " << round << " pixel " << x << "," << y;
      }
  }
}

TEST(Raster, WholeScalesGiveEqualSquaresAndOthersNearest) {
  const Picture pic(3, 1, {kRed, kGreen, kBlue});
  Target whole(9, 3);
  DrawTexture(whole.Context(), pic.texture, View(3, 0, 3), {0, 0, 3, 1}, Paint{});
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 3; ++y) EXPECT_EQ(whole.at(x, y), (x < 3 ? kRed : x < 6 ? kGreen : kBlue));

  // Four pixels for three texels: the middle pixel pair splits between the nearest texels.
  Target part(4, 1);
  DrawTexture(part.Context(), pic.texture, View(4.0f / 3.0f, 0, 1.0f), {0, 0, 3, 0.75f}, Paint{});
  EXPECT_EQ(part.at(0, 0), kRed);
  EXPECT_EQ(part.at(1, 0), kGreen);
  EXPECT_EQ(part.at(2, 0), kGreen);
  EXPECT_EQ(part.at(3, 0), kBlue);
}

TEST(Raster, RotatedQuarterTurn) {
  const Picture pic(2, 1, {kRed, kGreen});
  Target t(3, 3);
  // A quarter turn counter-clockwise about the local origin, then y down, origin at pixel (1, 2).
  const Affine m = View(1, 1, 2) * Affine{0, 1, -1, 0, 0, 0};
  DrawTexture(t.Context(), pic.texture, m, {0, 0, 2, 1}, Paint{});
  // Local x runs up the screen, local y runs left.
  EXPECT_EQ(t.at(0, 1), kRed);
  EXPECT_EQ(t.at(0, 0), kGreen);
  EXPECT_EQ(t.at(1, 1), 0xff000000u);
}

TEST(Raster, MasksKeepInsideOrOutsideTheirUnionWithinTheirOrders) {
  const Picture white(1, 1, {0xffffffffu});
  struct Case {
    MaskMode mode;
    int order;
    const char* rows;  // '#' drawn, '.' untouched, over 6 x 2
  };
  // Two overlapping masks on row 0 (columns 1-3 and 2-4), one on row 1 (column 5) for orders (0, 10] only.
  const Case cases[] = {
      {MaskMode::None, 5,
       "######"
       "######"},
      {MaskMode::Inside, 5,
       ".####."
       ".....#"},
      {MaskMode::Outside, 5,
       "#....#"
       "#####."},
      {MaskMode::Inside, 20,
       ".####."
       "......"},
      {MaskMode::Outside, 20,
       "#....#"
       "######"},
  };
  for (const Case& c : cases) {
    Target t(6, 2);
    t.masks = {{1, 0, 4, 1, -100, 100}, {2, 0, 5, 1, -100, 100}, {5, 1, 6, 2, 0, 10}};
    Paint paint;
    paint.mask = c.mode;
    paint.order = c.order;
    DrawTexture(t.Context(), white.texture, View(1, 0, 2), {0, 0, 6, 2}, paint);
    for (int i = 0; i < 12; ++i)
      EXPECT_EQ(t.at(i % 6, i / 6), c.rows[i] == '#' ? 0xffffffffu : 0xff000000u)
          << "mode " << static_cast<int>(c.mode) << " order " << c.order << " pixel " << i;
  }
  // Inside with no mask at all draws nothing.
  Target bare(2, 2);
  Paint inside;
  inside.mask = MaskMode::Inside;
  DrawTexture(bare.Context(), white.texture, View(1, 0, 2), {0, 0, 2, 2}, inside);
  EXPECT_EQ(bare.at(0, 0), 0xff000000u);
}

TEST(Raster, AmbientMultipliesLitArtAndGlowsAddNearThem) {
  const Picture white(1, 1, {0xffffffffu});
  Target t(20, 2);
  t.light.Reset(20, 2, Color{0.5f, 0.5f, 0.5f, 1});
  t.light.AddGlow({15, 1}, 4, Color{1, 0, 0, 1}, 1);
  t.light.Finish();
  Paint lit;
  lit.lit = true;
  DrawTexture(t.Context(true), white.texture, View(1, 0, 2), {0, 0, 20, 2}, lit);
  EXPECT_EQ(t.at(2, 0), 0xff808080u);  // ambient alone
  const uint32_t centre = t.at(15, 0);
  EXPECT_GT(centre & 255, 0xe0u);  // red glow on top of the ambient
  EXPECT_EQ((centre >> 8) & 255, 0x80u);

  // The same art unlit is untouched by either.
  Target u(20, 2);
  u.light = t.light;
  DrawTexture(u.Context(true), white.texture, View(1, 0, 2), {0, 0, 20, 2}, Paint{});
  EXPECT_EQ(u.at(2, 0), 0xffffffffu);
  EXPECT_EQ(u.at(15, 0), 0xffffffffu);
}

// A frame paints its light in bands, and keeps the light of the frame before when no glow has changed; either way
// the light must be the light painted afresh, also once a glow has moved.
TEST(Raster, LightPaintedInBandsOrKeptIsTheLightPaintedAfresh) {
  const auto lay = [](LightMap& map, Vec2 moving) {
    map.Reset(40, 30, Color{0.3f, 0.3f, 0.3f, 1});
    map.AddGlow(moving, 9, Color{1, 0.5f, 0, 1}, 1.5f);
    map.AddGlow({30, 20}, 6, Color{0, 0, 1, 1}, 1);
  };
  LightMap kept;
  for (const Vec2 glow : {Vec2{10, 10}, Vec2{10, 10}, Vec2{14, 12}, Vec2{14, 12}}) {
    LightMap fresh;
    lay(fresh, glow);
    fresh.Finish();
    lay(kept, glow);
    kept.Layout();
    for (int y = 0; y < 30; y += 7) kept.Paint(y, y + 7);
    for (int y = 0; y < 30; ++y) {
      int a0 = 0, a1 = 0, b0 = 0, b1 = 0;
      const uint32_t* a = kept.row(y, a0, a1);
      const uint32_t* b = fresh.row(y, b0, b1);
      ASSERT_EQ(a0, b0) << "row " << y;
      ASSERT_EQ(a1, b1) << "row " << y;
      for (int x = a0; x < a1; ++x) ASSERT_EQ(a[x], b[x]) << "glow at " << glow.x << " pixel " << x << ", " << y;
    }
  }
}

TEST(Raster, RecolourRotatesHueAndStretchesContrast) {
  const uint32_t in[3] = {kRed, 0xffa0a0a0u, 0x80ff0000u};
  uint32_t out[3];
  Recolour(in, out, 3, 120, 1);
  EXPECT_EQ(out[0], kGreen);
  EXPECT_EQ(out[1], 0xffa0a0a0u);  // grey has no hue
  EXPECT_EQ(out[2], 0x800000ffu);  // blue turns red a third of a turn on; alpha kept
  Recolour(in, out, 3, 0, 1.5f);
  EXPECT_EQ(out[1], 0xffb0b0b0u);  // 160 is 32.5 above the middle, then 48.75
  EXPECT_EQ(out[0], kRed);
}

TEST(Raster, TextureCacheKeepsOneTexturePerSpriteHueAndContrast) {
  Sprite s;
  s.width = 1;
  s.height = 1;
  s.pixels = {kRed};
  auto cache = TextureCache::Shared();
  EXPECT_EQ(TextureCache::Shared(), cache);
  const Texture* plain = cache->Get(&s);
  const Texture* green = cache->Get(&s, 120, 1);
  EXPECT_EQ(plain->pixels, s.pixels.data());  // the sprite's own pixels, not a copy
  EXPECT_EQ(green->pixels[0], kGreen);
  EXPECT_EQ(cache->Get(&s, 120, 1), green);
  EXPECT_NE(cache->Get(&s, 120, 2), green);
  EXPECT_EQ(cache->size(), 3u);
}

}  // namespace
}  // namespace engine
