#include "engine/render/raster.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <functional>

#include "engine/content.h"

namespace engine {

namespace {

// Exact round(x / 255) for x up to 255 * 255 * 2.
inline uint32_t Div255(uint32_t x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

inline int RoundPixel(float v) { return static_cast<int>(std::floor(v + 0.5f)); }

inline uint32_t ToByte(float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

inline uint32_t Pack(uint32_t r, uint32_t g, uint32_t b, uint32_t a) { return r | (g << 8) | (b << 16) | (a << 24); }

// The smallest k >= 0 with floor((2k + 1) * src / (2 * dst)) >= t: the first destination pixel that samples
// texel t or a later one.
inline int FirstPixelOf(int t, int src, int dst) {
  const long long num = 2LL * dst * t - src, den = 2LL * src;
  if (num <= 0) return 0;
  return static_cast<int>((num + den - 1) / den);
}

struct Modulation {
  uint32_t r = 255, g = 255, b = 255, a = 255;
  bool identity() const { return r == 255 && g == 255 && b == 255 && a == 255; }
};

Modulation FromColor(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

[[gnu::always_inline]] inline Modulation Times(Modulation m, uint32_t light) {
  return {Div255(m.r * (light & 255)), Div255(m.g * ((light >> 8) & 255)), Div255(m.b * ((light >> 16) & 255)), m.a};
}

// Div255 on the two 16-bit lanes of x at once; exact while each lane stays below 65536 - 383.
[[gnu::always_inline]] inline uint32_t Div255Lanes(uint32_t x) {
  x += 0x00800080u;
  return ((x + ((x >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
}

/// Lays colour `s` (its alpha byte ignored) at opacity `a` onto `dst`.
template <BlendMode kBlend>
[[gnu::always_inline]] inline void Put(uint32_t& dst, uint32_t s, uint32_t a) {
  const uint32_t d = dst;
  if constexpr (kBlend == BlendMode::Normal) {
    if (a == 255) {
      dst = s | 0xff000000u;
      return;
    }
    // Red with blue, and green with alpha, two channels to a multiply. The source alpha lane is full, so the
    // result's alpha is a + d.a * (1 - a).
    const uint32_t ia = 255 - a;
    const uint32_t rb = Div255Lanes((s & 0x00ff00ffu) * a + (d & 0x00ff00ffu) * ia);
    const uint32_t ga = Div255Lanes((((s >> 8) & 0xffu) | 0x00ff0000u) * a + ((d >> 8) & 0x00ff00ffu) * ia);
    dst = rb | (ga << 8);
  } else {
    dst = Pack(std::min(255u, (d & 255) + Div255((s & 255) * a)),
               std::min(255u, ((d >> 8) & 255) + Div255(((s >> 8) & 255) * a)),
               std::min(255u, ((d >> 16) & 255) + Div255(((s >> 16) & 255) * a)), std::min(255u, (d >> 24) + a));
  }
}

[[gnu::always_inline]] inline uint32_t Modulate(uint32_t t, const Modulation& m) {
  const uint32_t a = Div255((t >> 24) * m.a);
  if (a == 0) return 0;
  return Pack(Div255((t & 255) * m.r), Div255(((t >> 8) & 255) * m.g), Div255(((t >> 16) & 255) * m.b), a);
}

template <BlendMode kBlend>
[[gnu::always_inline]] inline void PutModulated(uint32_t& dst, uint32_t t, const Modulation& m) {
  const uint32_t a = Div255((t >> 24) * m.a);
  if (a == 0) return;
  Put<kBlend>(dst, Pack(Div255((t & 255) * m.r), Div255(((t >> 8) & 255) * m.g), Div255(((t >> 16) & 255) * m.b), 0),
              a);
}

// The columns one row may touch: the clip, narrowed or cut by the masks that apply.
class Spans {
 public:
  Spans(const DrawContext& context, const Paint& paint, int x0, int y0, int x1, int y1)
      : mode_(paint.mask), x0_(x0), x1_(x1), y0_(y0), y1_(y1) {
    if (mode_ == MaskMode::None || !context.masks) {
      // No mask to be inside of: nothing shows; outside of none: all of it.
      empty_ = mode_ == MaskMode::Inside;
      mode_ = MaskMode::None;
      return;
    }
    int top = y1, bottom = y0;
    for (const PixelMask& m : *context.masks) {
      if (paint.order <= m.back_order || paint.order > m.front_order) continue;
      if (m.x1 <= m.x0 || m.y1 <= m.y0) continue;
      masks_.push_back(m);
      top = std::min(top, m.y0);
      bottom = std::max(bottom, m.y1);
    }
    if (masks_.empty()) {
      empty_ = mode_ == MaskMode::Inside;
      mode_ = MaskMode::None;
      return;
    }
    if (mode_ == MaskMode::Inside) {
      y0_ = std::max(y0_, top);
      y1_ = std::min(y1_, bottom);
    }
  }
  bool empty() const { return empty_ || y0_ >= y1_ || x0_ >= x1_; }
  int y0() const { return y0_; }
  int y1() const { return y1_; }

  /// Calls draw(begin, end) for each allowed run of row y within [lo, hi).
  template <class F>
  void ForRow(int y, int lo, int hi, F&& draw) {
    lo = std::max(lo, x0_);
    hi = std::min(hi, x1_);
    if (lo >= hi) return;
    if (mode_ == MaskMode::None) {
      draw(lo, hi);
      return;
    }
    runs_.clear();
    for (const PixelMask& m : masks_)
      if (y >= m.y0 && y < m.y1) runs_.emplace_back(m.x0, m.x1);
    std::sort(runs_.begin(), runs_.end());
    merged_.clear();
    for (auto r : runs_) {
      if (!merged_.empty() && r.first <= merged_.back().second)
        merged_.back().second = std::max(merged_.back().second, r.second);
      else
        merged_.push_back(r);
    }
    if (mode_ == MaskMode::Inside) {
      for (auto r : merged_) {
        const int a = std::max(lo, r.first), b = std::min(hi, r.second);
        if (a < b) draw(a, b);
      }
      return;
    }
    int at = lo;
    for (auto r : merged_) {
      const int b = std::min(hi, r.first);
      if (at < b) draw(at, b);
      at = std::max(at, r.second);
    }
    if (at < hi) draw(at, hi);
  }

 private:
  MaskMode mode_;
  int x0_, x1_, y0_, y1_;
  bool empty_ = false;
  std::vector<PixelMask> masks_;
  std::vector<std::pair<int, int>> runs_, merged_;
};

// Column-to-texel table and tinted texel row, reused between drawings to spare allocations per sprite.
thread_local std::vector<int> column_texel, column_run_end, column_first;
thread_local std::vector<uint32_t> tinted_row;

template <BlendMode kBlend>
void DrawAxisAligned(const DrawContext& context, const Texture& texture, int src_x, int src_y, int src_w, int src_h,
                     int left, int top, int right, int bottom, bool mirror_x, bool mirror_y, Spans& spans,
                     Modulation base, const LightMap* light) {
  const int n = right - left, m = bottom - top;
  // Away from glows the light is the ambient one, folded into the tint.
  const Modulation mod = light ? Times(base, light->ambient()) : base;
  const bool white_base = base.identity();
  const int cx0 = std::max(left, static_cast<int>(context.clip_pixels.x));
  const int cx1 = std::min(right, static_cast<int>(context.clip_pixels.x + context.clip_pixels.w));
  const int cy0 = std::max({top, static_cast<int>(context.clip_pixels.y), spans.y0()});
  const int cy1 = std::min({bottom, static_cast<int>(context.clip_pixels.y + context.clip_pixels.h), spans.y1()});
  if (cx0 >= cx1 || cy0 >= cy1) return;

  // Indexed by canvas column; only [cx0, cx1) is filled.
  column_texel.resize(static_cast<size_t>(cx1));
  int* const texel_of = column_texel.data();
  {
    // Pixel c samples texel floor((2 (c - left) + 1) src_w / 2n), stepped without a division per column.
    const long long den = 2LL * n;
    long long rem = (2LL * (cx0 - left) + 1) * src_w;
    int u = static_cast<int>(rem / den);
    rem %= den;
    for (int c = cx0; c < cx1; ++c) {
      texel_of[c] = src_x + (mirror_x ? src_w - 1 - u : u);
      rem += 2LL * src_w;
      while (rem >= den) {
        rem -= den;
        ++u;
      }
    }
  }
  column_run_end.resize(static_cast<size_t>(cx1));
  int* const run_end = column_run_end.data();  // the first column after c that shows another texel
  for (int c = cx1 - 1; c >= cx0; --c)
    run_end[c] = c + 1 < cx1 && texel_of[c + 1] == texel_of[c] ? run_end[c + 1] : c + 1;
  // For each texel offset t in [0, src_w], the first column (from `left`) that shows texel t or a later one
  // in sampling order: turns a row's span of texels with alpha into columns without a division per row.
  column_first.resize(static_cast<size_t>(src_w) + 1);
  for (int t = 0; t <= src_w; ++t) column_first[t] = FirstPixelOf(t, src_w, n);
  // Rows step through the texture by src_h / m per pixel, kept as a quotient and remainder.
  const long long row_den = 2LL * m;
  long long row_rem = (2LL * (cy0 - top) + 1) * src_h;
  int row_v0 = static_cast<int>(row_rem / row_den);
  row_rem %= row_den;

  // Each texel of a row is tinted once into a scratch row rather than once for every pixel it covers:
  // scaled up, neighbouring rows show the same texel row.
  const bool premultiply = !mod.identity();
  if (premultiply) tinted_row.resize(static_cast<size_t>(texture.width));
  int tinted_v = -1;
  // An opaque row over the same texels and columns as the row above it is that row again: copied whole.
  const bool may_repeat = kBlend == BlendMode::Normal && mod.a == 255;
  int repeat_v = -1, repeat_a = 0, repeat_b = 0;
  const uint32_t* repeat_row = nullptr;

  for (int r = cy0; r < cy1; ++r) {
    if (r > cy0) {
      row_rem += 2LL * src_h;
      while (row_rem >= row_den) {
        row_rem -= row_den;
        ++row_v0;
      }
    }
    const int v0 = row_v0;
    const int v = src_y + (mirror_y ? src_h - 1 - v0 : v0);
    const int t0 = std::max(texture.row_begin[v], src_x) - src_x;
    const int t1 = std::min(texture.row_end[v], src_x + src_w) - src_x;
    if (t0 >= t1) continue;
    int k0, k1;
    if (mirror_x) {
      k0 = column_first[src_w - t1];
      k1 = column_first[src_w - t0];
    } else {
      k0 = column_first[t0];
      k1 = column_first[t1];
    }
    const uint32_t* src = texture.pixels + static_cast<size_t>(v) * texture.width;
    const uint32_t* const raw = src;
    if (premultiply) {
      if (v != tinted_v) {
        for (int i = src_x + t0; i < src_x + t1; ++i) tinted_row[i] = Modulate(raw[i], mod);
        tinted_v = v;
      }
      src = tinted_row.data();
    }
    uint32_t* const dst = context.canvas.row(r);
    int lx0 = 0, lx1 = 0;
    const uint32_t* const light_row = light ? light->row(r, lx0, lx1) : nullptr;
    const auto copy = [&](int a, int b) {
      uint32_t* const out = dst;
      const uint32_t* const texels = src;
      // Pixel by run of pixels that show one texel: the texel is read and tested once per run.
      for (int c = a; c < b;) {
        const int end = std::min(run_end[c], b);
        const uint32_t t = texels[texel_of[c]];
        const uint32_t alpha = t >> 24;
        if (alpha == 0) {
          c = end;
        } else if (kBlend == BlendMode::Normal && alpha == 255) {
          for (; c < end; ++c) out[c] = t;
        } else {
          for (; c < end; ++c) Put<kBlend>(out[c], t, alpha);
        }
      }
    };
    int runs = 0;
    const bool opaque_row = may_repeat && texture.row_opaque[v];
    spans.ForRow(r, std::max(cx0, left + k0), std::min(cx1, left + k1), [&](int a, int b) {
      ++runs;
      if (!light_row || lx1 <= a || b <= lx0) {
        if (opaque_row && runs == 1 && v == repeat_v && a == repeat_a && b == repeat_b) {
          std::memcpy(dst + a, repeat_row + a, static_cast<size_t>(b - a) * sizeof(uint32_t));
        } else {
          copy(a, b);
          if (opaque_row && runs == 1) {
            repeat_v = v;
            repeat_a = a;
            repeat_b = b;
            repeat_row = dst;
          } else {
            repeat_v = -1;
          }
        }
        return;
      }
      repeat_v = -1;
      // Where glows reach, the light changes from pixel to pixel. The pointers are taken into locals so that the
      // compiler keeps them in registers rather than reading them back after every pixel written.
      const int ga = std::max(a, lx0), gb = std::min(b, lx1);
      copy(a, ga);
      uint32_t* const out = dst;
      const uint32_t* const texels = raw;
      const int* const texel_at = texel_of;
      const uint32_t* const lights = light_row;
      if (white_base) {
        for (int c = ga; c < gb; ++c) {
          const uint32_t t = texels[texel_at[c]];
          if ((t >> 24) == 0) continue;
          const uint32_t l = lights[c];
          PutModulated<kBlend>(out[c], t, Modulation{l & 255, (l >> 8) & 255, (l >> 16) & 255, 255});
        }
      } else {
        for (int c = ga; c < gb; ++c) {
          const uint32_t t = texels[texel_at[c]];
          if ((t >> 24) == 0) continue;
          PutModulated<kBlend>(out[c], t, Times(base, lights[c]));
        }
      }
      copy(gb, b);
    });
    if (runs != 1) repeat_v = -1;
  }
}

// Rotated or skewed pictures: each pixel centre is taken back into the texture.
template <BlendMode kBlend>
void DrawTransformed(const DrawContext& context, const Texture& texture, int src_x, int src_y, int src_w, int src_h,
                     const Affine& local_to_pixel, Rect local, Spans& spans, Modulation mod, const LightMap* light) {
  const Vec2 corners[4] = {local_to_pixel.Apply({local.x, local.y}), local_to_pixel.Apply({local.x + local.w, local.y}),
                           local_to_pixel.Apply({local.x, local.y + local.h}),
                           local_to_pixel.Apply({local.x + local.w, local.y + local.h})};
  float min_x = corners[0].x, max_x = corners[0].x, min_y = corners[0].y, max_y = corners[0].y;
  for (const Vec2& p : corners) {
    min_x = std::min(min_x, p.x);
    max_x = std::max(max_x, p.x);
    min_y = std::min(min_y, p.y);
    max_y = std::max(max_y, p.y);
  }
  const int cx0 = std::max(static_cast<int>(std::floor(min_x)), static_cast<int>(context.clip_pixels.x));
  const int cx1 =
      std::min(static_cast<int>(std::ceil(max_x)), static_cast<int>(context.clip_pixels.x + context.clip_pixels.w));
  const int cy0 = std::max({static_cast<int>(std::floor(min_y)), static_cast<int>(context.clip_pixels.y), spans.y0()});
  const int cy1 = std::min({static_cast<int>(std::ceil(max_y)),
                            static_cast<int>(context.clip_pixels.y + context.clip_pixels.h), spans.y1()});
  if (cx0 >= cx1 || cy0 >= cy1) return;

  const Affine to_local = local_to_pixel.Inverse();
  const float su = src_w / local.w, sv = src_h / local.h;
  for (int r = cy0; r < cy1; ++r) {
    uint32_t* const dst = context.canvas.row(r);
    int lx0 = 0, lx1 = 0;
    const uint32_t* const light_row = light ? light->row(r, lx0, lx1) : nullptr;
    spans.ForRow(r, cx0, cx1, [&](int a, int b) {
      for (int c = a; c < b; ++c) {
        const Vec2 p = to_local.Apply({c + 0.5f, r + 0.5f});
        const float fu = (p.x - local.x) * su, fv = (local.y + local.h - p.y) * sv;
        if (fu < 0 || fv < 0 || fu >= src_w || fv >= src_h) continue;
        const uint32_t t = texture.pixels[static_cast<size_t>(src_y + static_cast<int>(fv)) * texture.width + src_x +
                                          static_cast<int>(fu)];
        if ((t >> 24) == 0) continue;
        const Modulation m =
            !light ? mod : Times(mod, light_row && c >= lx0 && c < lx1 ? light_row[c] : light->ambient());
        PutModulated<kBlend>(dst[c], t, m);
      }
    });
  }
}

const Texture& WhiteTexel() {
  static const uint32_t white = 0xffffffffu;
  static const Texture texture = [] {
    Texture t;
    t.Build(1, 1, &white);
    return t;
  }();
  return texture;
}

}  // namespace

void Texture::Build(int w, int h, const uint32_t* source) {
  width = w;
  height = h;
  pixels = source;
  row_begin.assign(static_cast<size_t>(h), 0);
  row_end.assign(static_cast<size_t>(h), 0);
  row_opaque.assign(static_cast<size_t>(h), 0);
  for (int y = 0; y < h; ++y) {
    const uint32_t* row = source + static_cast<size_t>(y) * w;
    int begin = 0, end = w;
    while (begin < w && (row[begin] >> 24) == 0) ++begin;
    while (end > begin && (row[end - 1] >> 24) == 0) --end;
    row_begin[y] = begin;
    row_end[y] = end;
    row_opaque[y] = std::all_of(row + begin, row + end, [](uint32_t p) { return (p >> 24) == 255; });
  }
}

void Recolour(const uint32_t* in, uint32_t* out, size_t count, float hue_degrees, float contrast) {
  const float shift = std::fmod(std::fmod(hue_degrees, 360.0f) + 360.0f, 360.0f) / 60.0f;
  for (size_t i = 0; i < count; ++i) {
    const uint32_t p = in[i];
    float r = (p & 255) / 255.0f, g = ((p >> 8) & 255) / 255.0f, b = ((p >> 16) & 255) / 255.0f;
    if (shift != 0) {
      const float max = std::max({r, g, b}), min = std::min({r, g, b}), chroma = max - min;
      if (chroma > 0) {
        float h;  // in sixths of a turn
        if (max == r)
          h = std::fmod((g - b) / chroma + 6.0f, 6.0f);
        else if (max == g)
          h = (b - r) / chroma + 2.0f;
        else
          h = (r - g) / chroma + 4.0f;
        h = std::fmod(h + shift, 6.0f);
        const float x = chroma * (1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f));
        const int sector = static_cast<int>(h);
        const float rgb[6][3] = {{chroma, x, 0}, {x, chroma, 0}, {0, chroma, x},
                                 {0, x, chroma}, {x, 0, chroma}, {chroma, 0, x}};
        r = rgb[sector][0] + min;
        g = rgb[sector][1] + min;
        b = rgb[sector][2] + min;
      }
    }
    if (contrast != 1) {
      r = (r - 0.5f) * contrast + 0.5f;
      g = (g - 0.5f) * contrast + 0.5f;
      b = (b - 0.5f) * contrast + 0.5f;
    }
    out[i] = Pack(ToByte(r), ToByte(g), ToByte(b), p >> 24);
  }
}

std::shared_ptr<TextureCache> TextureCache::Shared() {
  // Weak, so the cache goes with the last renderer of a run and a new run starts empty.
  static std::weak_ptr<TextureCache> shared;
  auto cache = shared.lock();
  if (!cache) {
    cache = std::make_shared<TextureCache>();
    shared = cache;
  }
  return cache;
}

size_t TextureCache::KeyHash::operator()(const Key& k) const {
  const size_t h = std::hash<const void*>()(k.sprite);
  return h ^ (std::bit_cast<uint32_t>(k.hue) * 0x9e3779b9u) ^ (std::bit_cast<uint32_t>(k.contrast) * 0x85ebca6bu);
}

const Texture* TextureCache::Get(const Sprite* sprite, float hue_degrees, float contrast) {
  if (!sprite || sprite->width <= 0 || sprite->height <= 0 ||
      sprite->pixels.size() < static_cast<size_t>(sprite->width) * sprite->height)
    return nullptr;
  const Key key{sprite, hue_degrees, contrast};
  auto found = textures_.find(key);
  if (found != textures_.end()) return found->second.get();
  auto texture = std::make_unique<Texture>();
  if (hue_degrees == 0 && contrast == 1) {
    texture->Build(sprite->width, sprite->height, sprite->pixels.data());
  } else {
    texture->recoloured.resize(sprite->pixels.size());
    Recolour(sprite->pixels.data(), texture->recoloured.data(), sprite->pixels.size(), hue_degrees, contrast);
    texture->Build(sprite->width, sprite->height, texture->recoloured.data());
  }
  return textures_.emplace(key, std::move(texture)).first->second.get();
}

void LightMap::Reset(int width, int height, Color ambient) {
  width_ = width;
  height_ = height;
  ambient_ = Pack(ToByte(ambient.r), ToByte(ambient.g), ToByte(ambient.b), 255);
  band_y0_ = band_y1_ = 0;
  glows_.clear();
}

bool LightMap::Touches(int x0, int y0, int x1, int y1) const {
  for (const Glow& g : glows_)
    if (x0 < g.x1 && g.x0 < x1 && y0 < g.y1 && g.y0 < y1) return true;
  return false;
}

void LightMap::AddGlow(Vec2 centre, float radius, Color color, float intensity) {
  if (radius <= 0 || intensity <= 0) return;
  const int x0 = std::max(0, static_cast<int>(std::floor(centre.x - radius)));
  const int x1 = std::min(width_, static_cast<int>(std::ceil(centre.x + radius)));
  const int y0 = std::max(0, static_cast<int>(std::floor(centre.y - radius)));
  const int y1 = std::min(height_, static_cast<int>(std::ceil(centre.y + radius)));
  if (x0 >= x1 || y0 >= y1) return;
  glows_.push_back({centre, radius, color, intensity, x0, y0, x1, y1});
}

void LightMap::Finish() {
  Layout();
  Paint(0, height_);
}

void LightMap::Layout() {
  // Lamps mostly stand still: the same glows on the same map give the same light as last time, already painted.
  reuse_ = !glows_.empty() && glows_ == painted_ && width_ == painted_width_ && height_ == painted_height_ &&
           ambient_ == painted_ambient_;
  if (!reuse_) {
    painted_ = glows_;
    painted_width_ = width_;
    painted_height_ = height_;
    painted_ambient_ = ambient_;
  }
  if (glows_.empty()) return;
  band_y0_ = height_;
  band_y1_ = 0;
  for (const Glow& g : glows_) {
    band_y0_ = std::min(band_y0_, g.y0);
    band_y1_ = std::max(band_y1_, g.y1);
  }
  const size_t rows = static_cast<size_t>(band_y1_ - band_y0_);
  // Buffers keep their capacity from frame to frame; only the reach of the glows is filled.
  rows_.resize(rows * width_);
  row_x0_.assign(rows, width_);
  row_x1_.assign(rows, 0);
  for (const Glow& g : glows_)
    for (int y = g.y0; y < g.y1; ++y) {
      const size_t i = static_cast<size_t>(y - band_y0_);
      row_x0_[i] = std::min(row_x0_[i], g.x0);
      row_x1_[i] = std::max(row_x1_[i], g.x1);
    }
  for (size_t i = 0; i < rows; ++i)
    if (row_x0_[i] >= row_x1_[i]) row_x0_[i] = row_x1_[i] = 0;
}

void LightMap::Paint(int y0, int y1) {
  if (glows_.empty() || reuse_) return;
  y0 = std::max(y0, band_y0_);
  y1 = std::min(y1, band_y1_);
  for (int y = y0; y < y1; ++y) {
    const size_t i = static_cast<size_t>(y - band_y0_);
    std::fill(rows_.begin() + i * width_ + row_x0_[i], rows_.begin() + i * width_ + row_x1_[i], ambient_);
  }

  for (const Glow& g : glows_) {
    const float inv_r2 = 1.0f / (g.radius * g.radius);
    // Fixed point: the glow's full strength per channel (capped at four times full light) and the falloff
    // in 16 bits, so each pixel converts one float rather than three.
    const auto strength = [&g](float channel) {
      constexpr float kMaxStrength = 4 * 255.0f;
      return static_cast<uint32_t>(std::min(std::max(channel * g.intensity * 255.0f, 0.0f), kMaxStrength) + 0.5f);
    };
    const uint32_t add_r = strength(g.color.r), add_g = strength(g.color.g), add_b = strength(g.color.b);
    for (int y = std::max(g.y0, y0); y < std::min(g.y1, y1); ++y) {
      uint32_t* row = rows_.data() + static_cast<size_t>(y - band_y0_) * width_;
      const float dy = y + 0.5f - g.centre.y;
      const float reach2 = g.radius * g.radius - dy * dy;
      if (reach2 <= 0) continue;
      const float reach = std::sqrt(reach2);
      const int from = std::max(g.x0, static_cast<int>(std::floor(g.centre.x - reach)));
      const int to = std::min(g.x1, static_cast<int>(std::ceil(g.centre.x + reach)));
      for (int x = from; x < to; ++x) {
        const float dx = x + 0.5f - g.centre.x;
        const float q = (dx * dx + dy * dy) * inv_r2;
        // Soft to the rim, without a visible edge; beyond it nothing is added (rounding adds nothing to 0).
        const float f = q < 1 ? (1 - q) * (1 - q) : 0.0f;
        const uint32_t fixed = static_cast<uint32_t>(static_cast<int32_t>(f * 65536.0f));
        const uint32_t p = row[x];
        const auto add = [fixed](uint32_t base, uint32_t amount) {
          return std::min(255u, base + ((amount * fixed + 32768u) >> 16));
        };
        row[x] = Pack(add(p & 255, add_r), add((p >> 8) & 255, add_g), add((p >> 16) & 255, add_b), 255);
      }
    }
  }
}

void DrawTexture(const DrawContext& context, const Texture& texture, int src_x, int src_y, int src_w, int src_h,
                 const Affine& local_to_pixel, Rect local, const Paint& paint) {
  if (src_w <= 0 || src_h <= 0 || local.w <= 0 || local.h <= 0 || paint.tint.a <= 0) return;
  const Affine& m = local_to_pixel;
  const Vec2 top_left = m.Apply({local.x, local.y + local.h});
  const Vec2 bottom_right = m.Apply({local.x + local.w, local.y});
  const bool axis_aligned = std::fabs(m.b) <= 1e-5f * (std::fabs(m.a) + std::fabs(m.d)) &&
                            std::fabs(m.c) <= 1e-5f * (std::fabs(m.a) + std::fabs(m.d));

  const int xa = RoundPixel(top_left.x), xb = RoundPixel(bottom_right.x);
  const int ya = RoundPixel(top_left.y), yb = RoundPixel(bottom_right.y);
  int bx0 = std::min(xa, xb), bx1 = std::max(xa, xb), by0 = std::min(ya, yb), by1 = std::max(ya, yb);
  if (!axis_aligned) {
    // The rotated picture's bounding box, for the light test and the spans.
    const Vec2 other[2] = {m.Apply({local.x, local.y}), m.Apply({local.x + local.w, local.y + local.h})};
    for (const Vec2& p : other) {
      bx0 = std::min(bx0, static_cast<int>(std::floor(p.x)));
      bx1 = std::max(bx1, static_cast<int>(std::ceil(p.x)));
      by0 = std::min(by0, static_cast<int>(std::floor(p.y)));
      by1 = std::max(by1, static_cast<int>(std::ceil(p.y)));
    }
  }
  Spans spans(context, paint, static_cast<int>(context.clip_pixels.x), by0,
              static_cast<int>(context.clip_pixels.x + context.clip_pixels.w), by1);
  if (spans.empty()) return;

  Modulation mod = FromColor(paint.tint);
  const LightMap* per_pixel_light = nullptr;
  if (paint.lit && context.light) {
    if (context.light->has_glows() && context.light->Touches(bx0, by0, bx1, by1))
      per_pixel_light = context.light;
    else
      mod = Times(mod, context.light->ambient());
  }

  if (axis_aligned) {
    if (bx0 == bx1 || by0 == by1) return;
    const bool mirror_x = xb < xa, mirror_y = yb < ya;
    if (paint.blend == BlendMode::Add)
      DrawAxisAligned<BlendMode::Add>(context, texture, src_x, src_y, src_w, src_h, bx0, by0, bx1, by1, mirror_x,
                                      mirror_y, spans, mod, per_pixel_light);
    else
      DrawAxisAligned<BlendMode::Normal>(context, texture, src_x, src_y, src_w, src_h, bx0, by0, bx1, by1, mirror_x,
                                         mirror_y, spans, mod, per_pixel_light);
    return;
  }
  if (paint.blend == BlendMode::Add)
    DrawTransformed<BlendMode::Add>(context, texture, src_x, src_y, src_w, src_h, m, local, spans, mod,
                                    per_pixel_light);
  else
    DrawTransformed<BlendMode::Normal>(context, texture, src_x, src_y, src_w, src_h, m, local, spans, mod,
                                       per_pixel_light);
}

void FillRect(const DrawContext& context, const Affine& local_to_pixel, Rect local, const Paint& paint) {
  DrawTexture(context, WhiteTexel(), local_to_pixel, local, paint);
}

}  // namespace engine
