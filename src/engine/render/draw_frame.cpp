#include "engine/render/draw_frame.h"

#include <algorithm>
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

// Beyond the painted world a lit camera's background lies in the same light as the world, lamps' glows included,
// so that the edge of the picture never shows.
void FillLit(Canvas& canvas, Color back, const LightMap& light) {
  const auto channel = [](float c) { return static_cast<uint32_t>(std::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f); };
  const uint32_t r = channel(back.r), g = channel(back.g), b = channel(back.b), a = channel(back.a);
  const auto lit = [&](uint32_t l) {
    const auto times = [](uint32_t c, uint32_t f) { return (c * f + 127) / 255; };
    return times(r, l & 255) | times(g, (l >> 8) & 255) << 8 | times(b, (l >> 16) & 255) << 16 | a << 24;
  };
  const uint32_t dim = lit(light.ambient());
  for (int y = 0; y < canvas.height(); ++y) {
    uint32_t* row = canvas.row(y);
    std::fill(row, row + canvas.width(), dim);
    int x0 = 0, x1 = 0;
    if (const uint32_t* l = light.row(y, x0, x1))
      for (int x = x0; x < x1; ++x) row[x] = lit(l[x]);
  }
}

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
  if (scene.cameras.empty() || !scene.cameras.front().item->clear()) canvas.Fill(Color::Black());

  for (const auto& seen : scene.cameras) {
    Camera& camera = *seen.item;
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
      scene.light.Finish();
      context.light = &scene.light;
    }
    if (camera.clear()) {
      if (camera.lit())
        FillLit(canvas, camera.background(), scene.light);
      else
        canvas.Fill(camera.background());
    }

    const Rect view = camera.ViewRect(width, height);
    for (const Entry& e : scene.renderers) {
      if (!sees(e.layer)) continue;
      const Rect bounds = e.renderer->Bounds();
      // Renderers that cannot tell their extent yet are drawn rather than culled.
      if (bounds.w > 0 && bounds.h > 0 && !Overlaps(bounds, view)) continue;
      e.renderer->Draw(context);
    }
  }
}

}  // namespace engine
