#include "engine/render/draw_frame.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/light2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/raster.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"
#include "engine/text/text_mesh.h"

namespace engine {

namespace {

struct Entry {
  Renderer* renderer;
  int layer;
  int sorting_layer, order;
  uint64_t id;
  int index;  // in the walk, so that renderers of one object keep their order
};

template <class T>
struct Seen {
  T* item;
  int layer;
};

// What one frame draws, gathered in one walk over the active part of the tree. Kept between frames so its
// buffers are not allocated anew each time.
struct Scene {
  std::vector<Seen<Camera>> cameras;
  std::vector<Entry> renderers;
  std::vector<Seen<SpriteMask>> masks;
  std::vector<Seen<Light2D>> lights;
  LightMap light;

  void Clear() {
    cameras.clear();
    renderers.clear();
    masks.clear();
    lights.clear();
  }

  void Collect(Object& object) {
    if (object.destroyed() || !object.active_self()) return;
    const int layer = object.layer();
    for (int i = 0; i < object.component_count(); ++i) {
      Component* c = object.component(i);
      if (!c->liveness()->alive || !c->enabled()) continue;
      if (auto* r = dynamic_cast<Renderer*>(c)) {
        renderers.push_back(
            {r, layer, r->sorting_layer(), r->order(), object.id(), static_cast<int>(renderers.size())});
      } else if (auto* cam = dynamic_cast<Camera*>(c)) {
        cameras.push_back({cam, layer});
      } else if (auto* m = dynamic_cast<SpriteMask*>(c)) {
        masks.push_back({m, layer});
      } else if (auto* l = dynamic_cast<Light2D*>(c)) {
        lights.push_back({l, layer});
      }
    }
    for (int i = 0; i < object.child_count(); ++i)
      if (Object* child = object.child(i)) Collect(*child);
  }
};

// The pixels [x0, x1) x [y0, y1) of the canvas.
struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x0 >= x1 || y0 >= y1; }
  void Add(const PixelRect& o) {
    if (o.empty()) return;
    if (empty()) {
      *this = o;
      return;
    }
    x0 = std::min(x0, o.x0);
    y0 = std::min(y0, o.y0);
    x1 = std::max(x1, o.x1);
    y1 = std::max(y1, o.y1);
  }
};

// What one camera shows of one renderer: every setting its pixels depend on, as words, and the pixels it may
// touch. Two frames that show every renderer alike are the same picture.
struct Shown {
  const Renderer* renderer = nullptr;
  uint64_t object = 0;
  int camera = 0;
  bool moving = false;  // particles: new pixels with every step they live
  std::vector<uint32_t> words;
  std::string text;
  PixelRect rect;

  bool KeyBefore(const Shown& o) const {
    if (renderer != o.renderer) return std::less<const Renderer*>()(renderer, o.renderer);
    if (object != o.object) return object < o.object;
    return camera < o.camera;
  }
};

void PushWord(std::vector<uint32_t>& words, float v) { words.push_back(std::bit_cast<uint32_t>(v)); }
void PushWord(std::vector<uint32_t>& words, int v) { words.push_back(static_cast<uint32_t>(v)); }
void PushWord(std::vector<uint32_t>& words, uint32_t v) { words.push_back(v); }
void PushWord(std::vector<uint32_t>& words, uint64_t v) {
  words.push_back(static_cast<uint32_t>(v));
  words.push_back(static_cast<uint32_t>(v >> 32));
}
void PushWord(std::vector<uint32_t>& words, const Affine& m) {
  for (float v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) PushWord(words, v);
}
void PushWord(std::vector<uint32_t>& words, Color c) {
  for (float v : {c.r, c.g, c.b, c.a}) PushWord(words, v);
}
void PushWord(std::vector<uint32_t>& words, Vec2 v) {
  PushWord(words, v.x);
  PushWord(words, v.y);
}
void PushWord(std::vector<uint32_t>& words, const void* p) {
  PushWord(words, static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p)));
}

// The canvas pixels a world rectangle covers, with a margin for the rounding of drawing, within the canvas.
PixelRect PixelsOf(const Rect& world, const Affine& to_pixel, int width, int height) {
  const Rect r = to_pixel.Bounds(world);
  const float x0 = r.x, y0 = r.y, x1 = r.x + r.w, y1 = r.y + r.h;
  constexpr float kMargin = 4;
  const auto clamp = [](float v, int hi) { return static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(hi))); };
  return {clamp(std::floor(x0 - kMargin), width), clamp(std::floor(y0 - kMargin), height),
          clamp(std::ceil(x1 + kMargin), width), clamp(std::ceil(y1 + kMargin), height)};
}

// The pixels a renderer may touch. A text's extent is measured at one size and drawn at another, so it is given
// room.
PixelRect Reach(Renderer& renderer, const Rect& bounds, const Affine& to_pixel, int width, int height) {
  PixelRect rect = PixelsOf(bounds, to_pixel, width, height);
  if (rect.empty() || !dynamic_cast<TextMesh*>(&renderer)) return rect;
  const int room = std::max(4, (rect.y1 - rect.y0) / 4);
  return {std::max(0, rect.x0 - room), std::max(0, rect.y0 - room), std::min(width, rect.x1 + room),
          std::min(height, rect.y1 + room)};
}

// Describes what `renderer` shows through a camera; false for a kind of renderer whose settings are not known
// here, which is then drawn again with every frame.
bool Describe(Renderer& renderer, const Entry& entry, Shown& shown) {
  std::vector<uint32_t>& w = shown.words;
  PushWord(w, entry.layer);
  PushWord(w, entry.sorting_layer);
  PushWord(w, entry.order);
  PushWord(w, static_cast<int>(renderer.unlit()));
  PushWord(w, renderer.object().WorldMatrix());
  if (auto* sprite = dynamic_cast<SpriteRenderer*>(&renderer)) {
    PushWord(w, static_cast<const void*>(sprite->sprite()));
    PushWord(w, sprite->color());
    PushWord(w, static_cast<int>(sprite->flip_x()) | static_cast<int>(sprite->flip_y()) << 1 |
                    static_cast<int>(sprite->draw_mode()) << 2 | static_cast<int>(sprite->mask()) << 6 |
                    static_cast<int>(sprite->blend()) << 10);
    PushWord(w, sprite->size());
    PushWord(w, sprite->hue());
    PushWord(w, sprite->contrast());
    return true;
  }
  if (auto* text = dynamic_cast<TextMesh*>(&renderer)) {
    shown.text = text->text();
    PushWord(w, static_cast<int>(text->face()) | static_cast<int>(text->anchor()) << 4 |
                    static_cast<int>(text->alignment()) << 10 | static_cast<int>(text->mask()) << 14);
    PushWord(w, text->color());
    PushWord(w, text->character_size());
    PushWord(w, text->line_spacing());
    return true;
  }
  if (auto* particles = dynamic_cast<ParticleSystem*>(&renderer)) {
    const Rect bounds = particles->Bounds();
    shown.moving = bounds.w > 0 || bounds.h > 0;
    return true;
  }
  return false;
}

// What the last frame drawn part by part showed, to draw only what changes in the next. There is one such canvas,
// the window's; a full frame drawn into any canvas leaves this alone.
struct LastFrame {
  const Canvas* canvas = nullptr;
  std::vector<uint32_t> settings;  // size, cameras, masks, lights
  std::vector<Shown> shown;        // in key order
  std::vector<Shown> spare;        // the frame before's, its buffers reused for the next
};

thread_local Scene scene;
thread_local LastFrame last_frame;

bool Overlaps(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

uint32_t PackColor(Color c) {
  const auto channel = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return channel(c.r) | channel(c.g) << 8 | channel(c.b) << 16 | channel(c.a) << 24;
}

void FillRows(Canvas& canvas, Color back, int y0, int y1, int x0, int x1) {
  const uint32_t packed = PackColor(back);
  for (int y = y0; y < y1; ++y) std::fill(canvas.row(y) + x0, canvas.row(y) + x1, packed);
}

// Beyond the painted world a lit camera's background lies in the same light as the world, lamps' glows included,
// so that the edge of the picture never shows.
void FillLit(Canvas& canvas, Color back, const LightMap& light, int y0, int y1, int from, int to) {
  const auto channel = [](float c) { return static_cast<uint32_t>(std::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f); };
  const uint32_t r = channel(back.r), g = channel(back.g), b = channel(back.b), a = channel(back.a);
  const auto lit = [&](uint32_t l) {
    const auto times = [](uint32_t c, uint32_t f) { return (c * f + 127) / 255; };
    return times(r, l & 255) | times(g, (l >> 8) & 255) << 8 | times(b, (l >> 16) & 255) << 16 | a << 24;
  };
  const uint32_t dim = lit(light.ambient());
  for (int y = y0; y < y1; ++y) {
    uint32_t* row = canvas.row(y);
    std::fill(row + from, row + to, dim);
    int x0 = 0, x1 = 0;
    if (const uint32_t* l = light.row(y, x0, x1))
      for (int x = std::max(x0, from); x < std::min(x1, to); ++x) row[x] = lit(l[x]);
  }
}

// Draws a frame in horizontal bands on a few threads: every pixel belongs to one band, and a picture clipped to a
// band lays down exactly the pixels it would lay there unclipped, so the frame is the same on any number of
// threads. The workers live for the process and sleep between frames.
class Bands {
 public:
  static Bands& Shared() {
    static Bands bands;
    return bands;
  }

  /// How many bands a frame is cut into: a few per thread, so that a thread done with a band of open sky takes
  /// another while one stays on a band full of lamps.
  int count() const { return (static_cast<int>(workers_.size()) + 1) * kBandsPerThread; }

  /// Runs work(band) for every band and returns when all are done; the calling thread takes its share.
  void Run(const std::function<void(int)>& work) {
    if (workers_.empty()) {
      for (int band = 0; band < count(); ++band) work(band);
      return;
    }
    {
      std::lock_guard lock(mutex_);
      work_ = &work;
      next_.store(0);
      busy_ = static_cast<int>(workers_.size());
      ++generation_;
    }
    wake_.notify_all();
    Take(work);
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return busy_ == 0; });
    work_ = nullptr;
  }

 private:
  static constexpr int kBandsPerThread = 4;

  Bands() {
    // A few threads are enough for a frame: beyond four the bands grow too thin to pay for the handing out.
    const unsigned cores = std::thread::hardware_concurrency();
    const int threads = static_cast<int>(std::clamp(cores, 1u, 4u));
    for (int i = 1; i < threads; ++i) workers_.emplace_back([this] { Serve(); });
  }

  ~Bands() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : workers_) t.join();
  }

  void Take(const std::function<void(int)>& work) {
    for (int band; (band = next_.fetch_add(1)) < count();) work(band);
  }

  void Serve() {
    uint64_t seen = 0;
    for (;;) {
      const std::function<void(int)>* work = nullptr;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
        if (stopping_) return;
        seen = generation_;
        work = work_;
      }
      Take(*work);
      std::lock_guard lock(mutex_);
      if (--busy_ == 0) done_.notify_one();
    }
  }

  std::vector<std::thread> workers_;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  const std::function<void(int)>* work_ = nullptr;
  std::atomic<int> next_{0};
  int busy_ = 0;
  uint64_t generation_ = 0;
  bool stopping_ = false;
};

}  // namespace

namespace {

// Draws the frame, all of it or only the part that differs from the last frame drawn into this canvas; answers
// the pixels drawn.
PixelRect Draw(Runtime& runtime, Canvas& canvas, bool everything) {
  const int width = canvas.width(), height = canvas.height();
  if (width <= 0 || height <= 0) return {};
  scene.Clear();
  for (Object* root : runtime.Roots())
    if (root) scene.Collect(*root);
  std::stable_sort(scene.cameras.begin(), scene.cameras.end(), [](const auto& a, const auto& b) {
    if (a.item->depth() != b.item->depth()) return a.item->depth() < b.item->depth();
    return a.item->object().id() < b.item->object().id();
  });
  std::sort(scene.renderers.begin(), scene.renderers.end(), [](const Entry& a, const Entry& b) {
    if (a.sorting_layer != b.sorting_layer) return a.sorting_layer < b.sorting_layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.id != b.id) return a.id < b.id;
    return a.index < b.index;
  });
  const PixelRect whole{0, 0, width, height};
  LastFrame& last = last_frame;
  if (scene.cameras.empty()) {
    canvas.Fill(Color::Black());
    if (!everything) last = LastFrame{};
    return whole;
  }

  // Each camera's view, masks and light, and what it shows of each renderer.
  struct View {
    DrawContext context;
    std::vector<PixelMask> masks;
    std::vector<std::pair<Renderer*, PixelRect>> drawn;  // in drawing order, with the pixels each may touch
  };
  std::vector<View> views;
  views.reserve(scene.cameras.size());
  std::vector<uint32_t> settings;
  std::vector<Shown>& shown = last.spare;
  size_t shown_count = 0;
  PushWord(settings, width);
  PushWord(settings, height);
  bool unknown = false;
  for (size_t index = 0; index < scene.cameras.size(); ++index) {
    Camera& camera = *scene.cameras[index].item;
    const uint32_t mask = camera.layer_mask();
    const auto sees = [mask](int layer) { return layer >= 0 && layer < 32 && ((mask >> layer) & 1u); };
    View& view = views.emplace_back(
        View{DrawContext{canvas, camera.WorldToPixel(width, height), camera.PixelsPerUnit(width, height),
                         Rect{0, 0, static_cast<float>(width), static_cast<float>(height)}, &camera},
             {},
             {}});
    DrawContext& context = view.context;
    for (const auto& m : scene.masks)
      if (sees(m.layer)) view.masks.push_back(m.item->ToPixels(context.world_to_pixel));
    const Rect seen = camera.ViewRect(width, height);
    // Adds the renderer to this view's list unless it lies outside the camera's sight; answers whether it did,
    // and whether the renderer could tell its extent (one that cannot yet is drawn rather than culled).
    const auto cull = [&](const Entry& e, bool& extent) {
      if (!sees(e.layer)) return false;
      const Rect bounds = e.renderer->Bounds();
      extent = bounds.w > 0 && bounds.h > 0;
      if (extent && !Overlaps(bounds, seen)) return false;
      view.drawn.emplace_back(e.renderer,
                              extent ? Reach(*e.renderer, bounds, context.world_to_pixel, width, height) : whole);
      return true;
    };
    if (everything) {
      for (const Entry& e : scene.renderers) {
        bool extent = false;
        cull(e, extent);
      }
      continue;
    }
    PushWord(settings, camera.object().id());
    PushWord(settings, context.world_to_pixel);
    PushWord(settings, mask);
    PushWord(settings, static_cast<int>(camera.clear()) | static_cast<int>(camera.lit()) << 1);
    PushWord(settings, camera.background());
    if (camera.lit()) PushWord(settings, camera.light());
    for (const PixelMask& pm : view.masks)
      for (int v : {pm.x0, pm.y0, pm.x1, pm.y1, pm.back_order, pm.front_order}) PushWord(settings, v);
    if (camera.lit())
      for (const auto& l : scene.lights) {
        if (!sees(l.layer)) continue;
        PushWord(settings, context.world_to_pixel.Apply(l.item->object().position().xy()));
        PushWord(settings, l.item->radius() * context.pixels_per_unit);
        PushWord(settings, l.item->color());
        PushWord(settings, l.item->intensity());
      }
    PushWord(settings, 0xffffffffu);

    for (const Entry& e : scene.renderers) {
      bool extent = false;
      if (!cull(e, extent)) continue;
      if (shown_count == shown.size()) shown.emplace_back();
      Shown& s = shown[shown_count++];
      s.words.clear();
      s.text.clear();
      s.moving = false;
      s.renderer = e.renderer;
      s.object = e.id;
      s.camera = static_cast<int>(index);
      if (!Describe(*e.renderer, e, s)) unknown = true;
      // Without an extent the known kinds draw nothing.
      s.rect = extent ? view.drawn.back().second : PixelRect{};
    }
  }
  shown.resize(shown_count);
  std::sort(shown.begin(), shown.end(), [](const Shown& a, const Shown& b) { return a.KeyBefore(b); });

  // The pixels where this frame may differ from the last: wherever a renderer came, went, moved or changed.
  PixelRect dirty;
  if (everything || unknown || last.canvas != &canvas || settings != last.settings) {
    dirty = whole;
  } else {
    size_t i = 0, j = 0;
    while (i < shown.size() || j < last.shown.size()) {
      if (j == last.shown.size() || (i < shown.size() && shown[i].KeyBefore(last.shown[j]))) {
        dirty.Add(shown[i++].rect);
      } else if (i == shown.size() || last.shown[j].KeyBefore(shown[i])) {
        dirty.Add(last.shown[j++].rect);
      } else {
        const Shown& now = shown[i++];
        const Shown& before = last.shown[j++];
        if (now.moving || before.moving || now.words != before.words || now.text != before.text) {
          dirty.Add(now.rect);
          dirty.Add(before.rect);
        }
      }
    }
  }
  if (!everything) {
    last.canvas = &canvas;
    last.settings = std::move(settings);
    std::swap(last.shown, last.spare);
  }
  if (dirty.empty()) return dirty;
  const bool partial = dirty.x0 > 0 || dirty.y0 > 0 || dirty.x1 < width || dirty.y1 < height;

  // Nothing may show through from an earlier frame.
  const bool blank = !scene.cameras.front().item->clear();
  Bands& bands = Bands::Shared();
  const int band_count = bands.count();
  const int rows = dirty.y1 - dirty.y0;
  for (size_t index = 0; index < views.size(); ++index) {
    View& view = views[index];
    Camera& camera = *view.context.camera;
    DrawContext& context = view.context;
    context.masks = &view.masks;
    if (camera.lit()) {
      const uint32_t mask = camera.layer_mask();
      scene.light.Reset(width, height, camera.light());
      for (const auto& l : scene.lights) {
        if (l.layer < 0 || l.layer >= 32 || !((mask >> l.layer) & 1u)) continue;
        const Light2D& light = *l.item;
        scene.light.AddGlow(context.world_to_pixel.Apply(light.object().position().xy()),
                            light.radius() * context.pixels_per_unit, light.color(), light.intensity());
      }
      scene.light.Layout();
      // A part of the frame reads only part of the map, but the map is kept whole for the frames after.
      if (partial) scene.light.Paint(0, height);
      context.light = &scene.light;
    }
    // Each renderer is made ready here so that the bands only read it.
    for (const auto& [renderer, rect] : view.drawn) renderer->Prepare(context);
    context.prepared = true;

    const bool first = index == 0;
    // The scene is the drawing thread's own: the bands reach it through this reference.
    Scene& frame = scene;
    bands.Run([&](int band) {
      const int y0 = dirty.y0 + rows * band / band_count, y1 = dirty.y0 + rows * (band + 1) / band_count;
      if (y0 >= y1) return;
      if (first && blank) FillRows(canvas, Color::Black(), y0, y1, dirty.x0, dirty.x1);
      if (context.light && !partial) frame.light.Paint(y0, y1);
      if (camera.clear()) {
        if (context.light)
          FillLit(canvas, camera.background(), frame.light, y0, y1, dirty.x0, dirty.x1);
        else
          FillRows(canvas, camera.background(), y0, y1, dirty.x0, dirty.x1);
      }
      DrawContext part = context;
      part.clip_pixels = Rect{static_cast<float>(dirty.x0), static_cast<float>(y0),
                              static_cast<float>(dirty.x1 - dirty.x0), static_cast<float>(y1 - y0)};
      for (const auto& [renderer, rect] : view.drawn)
        if (rect.x0 < dirty.x1 && dirty.x0 < rect.x1 && rect.y0 < y1 && y0 < rect.y1) renderer->Draw(part);
    });
  }
  return dirty;
}

}  // namespace

void DrawFrame(Runtime& runtime, Canvas& canvas) { Draw(runtime, canvas, true); }

Rect DrawChanges(Runtime& runtime, Canvas& canvas) {
  const PixelRect drawn = Draw(runtime, canvas, false);
  if (drawn.empty()) return {};
  return Rect{static_cast<float>(drawn.x0), static_cast<float>(drawn.y0), static_cast<float>(drawn.x1 - drawn.x0),
              static_cast<float>(drawn.y1 - drawn.y0)};
}

}  // namespace engine
