#include "engine/render/draw_frame.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/light2d.h"
#include "engine/render/raster.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_mask.h"
#include "engine/runtime.h"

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
  std::vector<PixelMask> pixel_masks;
  std::vector<Renderer*> drawn;  // by the camera at hand, in drawing order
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

thread_local Scene scene;

bool Overlaps(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

uint32_t PackColor(Color c) {
  const auto channel = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return channel(c.r) | channel(c.g) << 8 | channel(c.b) << 16 | channel(c.a) << 24;
}

void FillRows(Canvas& canvas, Color back, int y0, int y1) {
  const uint32_t packed = PackColor(back);
  for (int y = y0; y < y1; ++y) std::fill(canvas.row(y), canvas.row(y) + canvas.width(), packed);
}

// Beyond the painted world a lit camera's background lies in the same light as the world, lamps' glows included,
// so that the edge of the picture never shows.
void FillLit(Canvas& canvas, Color back, const LightMap& light, int y0, int y1) {
  const auto channel = [](float c) { return static_cast<uint32_t>(std::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f); };
  const uint32_t r = channel(back.r), g = channel(back.g), b = channel(back.b), a = channel(back.a);
  const auto lit = [&](uint32_t l) {
    const auto times = [](uint32_t c, uint32_t f) { return (c * f + 127) / 255; };
    return times(r, l & 255) | times(g, (l >> 8) & 255) << 8 | times(b, (l >> 16) & 255) << 16 | a << 24;
  };
  const uint32_t dim = lit(light.ambient());
  for (int y = y0; y < y1; ++y) {
    uint32_t* row = canvas.row(y);
    std::fill(row, row + canvas.width(), dim);
    int x0 = 0, x1 = 0;
    if (const uint32_t* l = light.row(y, x0, x1))
      for (int x = x0; x < x1; ++x) row[x] = lit(l[x]);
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
      work(0);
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

void DrawFrame(Runtime& runtime, Canvas& canvas) {
  const int width = canvas.width(), height = canvas.height();
  if (width <= 0 || height <= 0) return;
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

  // Nothing may show through from an earlier frame.
  const bool blank = scene.cameras.empty() || !scene.cameras.front().item->clear();
  if (scene.cameras.empty()) {
    canvas.Fill(Color::Black());
    return;
  }

  Bands& bands = Bands::Shared();
  const int band_count = bands.count();
  const auto band_rows = [&](int band, int& y0, int& y1) {
    y0 = height * band / band_count;
    y1 = height * (band + 1) / band_count;
  };
  for (size_t index = 0; index < scene.cameras.size(); ++index) {
    Camera& camera = *scene.cameras[index].item;
    const uint32_t mask = camera.layer_mask();
    const auto sees = [mask](int layer) { return layer >= 0 && layer < 32 && ((mask >> layer) & 1u); };
    DrawContext context{canvas, camera.WorldToPixel(width, height), camera.PixelsPerUnit(width, height),
                        Rect{0, 0, static_cast<float>(width), static_cast<float>(height)}, &camera};
    scene.pixel_masks.clear();
    for (const auto& m : scene.masks)
      if (sees(m.layer)) scene.pixel_masks.push_back(m.item->ToPixels(context.world_to_pixel));
    context.masks = &scene.pixel_masks;
    if (camera.lit()) {
      scene.light.Reset(width, height, camera.light());
      for (const auto& l : scene.lights) {
        if (!sees(l.layer)) continue;
        const Light2D& light = *l.item;
        scene.light.AddGlow(context.world_to_pixel.Apply(light.object().position().xy()),
                            light.radius() * context.pixels_per_unit, light.color(), light.intensity());
      }
      scene.light.Layout();
      context.light = &scene.light;
    }

    // What this camera draws, each made ready here so that the bands only read it.
    const Rect view = camera.ViewRect(width, height);
    scene.drawn.clear();
    for (const Entry& e : scene.renderers) {
      if (!sees(e.layer)) continue;
      const Rect bounds = e.renderer->Bounds();
      // Renderers that cannot tell their extent yet are drawn rather than culled.
      if (bounds.w > 0 && bounds.h > 0 && !Overlaps(bounds, view)) continue;
      e.renderer->Prepare(context);
      scene.drawn.push_back(e.renderer);
    }
    context.prepared = true;

    const bool first = index == 0;
    // The scene is the drawing thread's own: the bands reach it through this reference.
    Scene& frame = scene;
    bands.Run([&](int band) {
      int y0 = 0, y1 = 0;
      band_rows(band, y0, y1);
      if (y0 >= y1) return;
      if (first && blank) FillRows(canvas, Color::Black(), y0, y1);
      if (context.light) frame.light.Paint(y0, y1);
      if (camera.clear()) {
        if (context.light)
          FillLit(canvas, camera.background(), frame.light, y0, y1);
        else
          FillRows(canvas, camera.background(), y0, y1);
      }
      DrawContext part = context;
      part.clip_pixels = Rect{0, static_cast<float>(y0), static_cast<float>(width), static_cast<float>(y1 - y0)};
      for (Renderer* renderer : frame.drawn) renderer->Draw(part);
    });
  }
}

}  // namespace engine
