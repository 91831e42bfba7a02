/*
 * Draws small scenes through DrawFrame and compares single canvas pixels with values worked out by
 * hand. The fixture owns the assets, the canvas, a seeded runtime and one camera; its helpers make
 * plain sprites, place them and read pixels back. A test typically changes a component, calls Draw
 * again and looks at the same pixel, so each check builds on the scene left by the one before.
 * Particle tests also step the runtime, since emission and the stop callback advance there. The
 * last two tests build their own runtimes, for other canvas shapes and for timing a crowded frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/content.h"
#include "engine/host.h"
#include "engine/random.h"
#include "engine/render/camera.h"
#include "engine/render/draw_frame.h"
#include "engine/render/light2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"

namespace engine {
namespace {

// Pixels hold alpha in the top byte, then blue, green and red, so a hex colour appears with its
// bytes reversed: 0x112233 becomes 0xff332211.
constexpr uint32_t kRed = 0xff0000ffu, kGreen = 0xff00ff00u, kBlue = 0xffff0000u, kWhite = 0xffffffffu;
constexpr uint32_t kBackground = 0xff332211u;  // the camera's clear colour, 0x112233
// These are indices into render_layers, and a camera's layer mask has bit 1 << index for each
// layer it sees.
constexpr int kWorldLayer = 0, kScreenLayer = 5;

// A runtime over in-memory content with one camera at the origin, one canvas pixel per world unit.
class RenderTest : public ::testing::Test {
 protected:
  // The camera's size is half the visible height, so 8 rows and size 4 give one pixel per unit.
  // World (0, 0) then falls on the corner between pixels 3 and 4 on both axes. Since y runs up in
  // the world and down on the canvas, a sprite standing on the origin has its bottom left pixel at
  // (4, 3).
  explicit RenderTest(int width = 8, int height = 8) : canvas_(width, height) {
    LayerTable layers;
    // The empty names hold places so that "UI" lands on index 5, matching kScreenLayer.
    layers.render_layers = {"Default", "", "", "", "", "UI"};
    layers.sorting_layers = {"Bg", "Default", "Front"};
    assets_.SetLayers(layers);
    Services services;
    services.assets = &assets_;
    // The particle test compares the runtime's generator with a fresh one made from this same
    // seed.
    services.seed = 99;
    services.screen_width = width;
    services.screen_height = height;
    runtime_ = std::make_unique<Runtime>(std::move(services));
    camera_ = Object::Create("camera")->AddComponent<Camera>();
    camera_->set_size(height / 2.0f);
    camera_->set_background(Color::Hex(0x112233));
  }

  // With the default pivot the sprite extends right and up from its object's position. Tests keep
  // several of the returned pointers at once, so adding a sprite must leave the earlier ones where
  // they are.
  const Sprite* Solid(const std::string& name, int w, int h, uint32_t pixel, Vec2 pivot = {}) {
    Sprite s;
    s.name = name;
    s.width = w;
    s.height = h;
    s.pivot = pivot;
    s.pixels.assign(static_cast<size_t>(w) * h, pixel);
    return &assets_.AddSprite(std::move(s));
  }

  // Each call makes a new object, so the order of the calls is the creation order that settles
  // ties between equal orders.
  SpriteRenderer* Place(const Sprite* sprite, Vec2 at, int order = 0, int layer = kWorldLayer) {
    Object* o = Object::Create(sprite->name);
    o->set_local_position({at.x, at.y, 0});
    o->set_layer(layer);
    auto* r = o->AddComponent<SpriteRenderer>();
    r->set_sprite(sprite);
    r->set_order(order);
    return r;
  }

  // Row 0 is the top of the canvas.
  uint32_t At(int x, int y) const { return canvas_.row(y)[x]; }
  void Draw() { DrawFrame(*runtime_, canvas_); }

  Assets assets_;
  Canvas canvas_;
  // Holds a pointer to assets_, so it is declared after it and destroyed before it.
  std::unique_ptr<Runtime> runtime_;
  Camera* camera_ = nullptr;
};

TEST_F(RenderTest, EqualOrdersDrawInCreationOrderThenOrderThenSortingLayer) {
  const Sprite* red = Solid("red", 2, 2, kRed);
  const Sprite* green = Solid("green", 2, 2, kGreen);
  const Sprite* blue = Solid("blue", 2, 2, kBlue);
  SpriteRenderer* a = Place(red, {0, 0});
  SpriteRenderer* b = Place(green, {0, 0});
  Draw();
  EXPECT_EQ(At(4, 3), kGreen);  // the later object wins a tie
  a->set_order(1);
  Draw();
  EXPECT_EQ(At(4, 3), kRed);
  // Index 2 is "Front". Green still has order 0, and blue comes in with order 50, so only the
  // sorting layer can put green on top.
  b->set_sorting_layer(2);
  Place(blue, {0, 0}, 50);
  Draw();
  EXPECT_EQ(At(4, 3), kGreen);  // the front sorting layer beats any order
  // With green gone the orders decide again: blue at 50 covers red at 1.
  b->set_enabled(false);
  Draw();
  EXPECT_EQ(At(4, 3), kBlue);
  EXPECT_EQ(At(0, 0), kBackground);
}

TEST_F(RenderTest, CameraDrawsOnlyItsLayersAndActiveObjectsInDepthOrder) {
  // A centred pivot makes the 8 x 8 sprite fill the canvas, so any background pixel seen later
  // means a camera cleared over it or the sprite was not drawn.
  SpriteRenderer* world = Place(Solid("w", 8, 8, kRed, {4, 4}), {0, 0});
  Place(Solid("ui", 2, 2, kGreen), {0, 0}, 0, kScreenLayer);
  // The UI sprite overlaps pixel (4, 3) and was created later with the same order, so it would win
  // there if the mask did not leave its layer out.
  camera_->set_layer_mask(1u << kWorldLayer);
  Draw();
  EXPECT_EQ(At(4, 3), kRed);

  Camera* screen = Object::Create("screen")->AddComponent<Camera>();
  screen->set_size(4);
  screen->set_clear(false);
  screen->set_depth(1);
  screen->set_layer_mask(1u << kScreenLayer);
  Draw();
  EXPECT_EQ(At(4, 3), kGreen);
  EXPECT_EQ(At(1, 1), kRed);  // the screen camera did not clear

  // Pixel (1, 1) lies outside the 2 x 2 UI sprite, so once the world sprite is inactive only the
  // clear colour is left there.
  world->object().SetActive(false);
  Draw();
  EXPECT_EQ(At(1, 1), kBackground);
  screen->set_depth(-1);  // now drawn first and cleared over by the world camera
  Draw();
  EXPECT_EQ(At(4, 3), kBackground);
}

TEST_F(RenderTest, SlicedKeepsBordersAndTiledRepeats) {
  // 3 x 3: a red border of one texel round a green middle.
  Sprite frame;
  frame.name = "frame";
  frame.width = frame.height = 3;
  frame.pixels = {kRed, kRed, kRed, kRed, kGreen, kRed, kRed, kRed, kRed};
  // One texel of border on all four sides leaves a middle of one texel, which has to stretch to 4
  // x 2 when the sprite is drawn at 6 x 4.
  frame.slice[0] = frame.slice[1] = frame.slice[2] = frame.slice[3] = 1;
  const Sprite* f = &assets_.AddSprite(frame);
  // World x from -3 to 3 and y from -2 to 2 cover canvas columns 1 to 6 and rows 2 to 5, hence the
  // offsets in the loop below.
  SpriteRenderer* r = Place(f, {-3, -2});
  r->set_draw_mode(DrawMode::Sliced);
  r->set_size({6, 4});
  Draw();
  const char* want =
      "RRRRRR"
      "RGGGGR"
      "RGGGGR"
      "RRRRRR";
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) EXPECT_EQ(At(1 + x, 2 + y), want[y * 6 + x] == 'R' ? kRed : kGreen) << x << "," << y;

  Sprite stripe;
  stripe.name = "stripe";
  stripe.width = 2;
  stripe.height = 1;
  stripe.pixels = {kRed, kBlue};
  r->set_sprite(&assets_.AddSprite(stripe));
  r->set_draw_mode(DrawMode::Tiled);
  // Five units hold two and a half copies of the two-texel stripe, so the last copy is cut: red,
  // blue, red, blue, red. The pivot stays at (-3, -2), so a height of 2 now covers rows 4 and 5.
  r->set_size({5, 2});
  Draw();
  for (int x = 0; x < 5; ++x)
    for (int y = 0; y < 2; ++y) EXPECT_EQ(At(1 + x, 4 + y), x % 2 ? kBlue : kRed) << x << "," << y;
  // Column 6 was covered by the sliced picture; a tile drawn whole instead of cut would still
  // reach it.
  EXPECT_EQ(At(6, 4), kBackground);
}

TEST_F(RenderTest, FlipMirrorsAboutThePivotAndAlphaBlends) {
  Sprite s;
  s.name = "pair";
  s.width = 2;
  s.height = 1;
  // The pivot sits between the two texels, so mirroring swaps them in place: they keep columns 3
  // and 4. Mirroring about any other line would move the pair.
  s.pivot = {1, 0};
  s.pixels = {kRed, kGreen};
  SpriteRenderer* r = Place(&assets_.AddSprite(s), {0, 0});
  Draw();
  EXPECT_EQ(At(3, 3), kRed);
  EXPECT_EQ(At(4, 3), kGreen);
  r->set_flip_x(true);
  // Half alpha acts as 128 of 255. For the green pixel, green is 128 + 34 * 127/255, about 145
  // (0x91), while red and blue keep only their background share, 8 and 25.
  r->set_color({1, 1, 1, 0.5f});
  Draw();
  // Green now left of the pivot, half over the background 0x112233.
  EXPECT_EQ(At(3, 3), 0xff199108u);
  EXPECT_EQ(At(4, 3), 0xff191188u);
}

TEST_F(RenderTest, MasksOfTheCameraClipInsideAndOutside) {
  const Sprite* white = Solid("white", 8, 8, kWhite, {4, 4});
  // Order 1 is picked to sit on the edge of the mask ranges tried below.
  SpriteRenderer* inside = Place(white, {0, 0}, 1);
  inside->set_mask(MaskMode::Inside);
  Object* window = Object::Create("window");
  window->set_local_position({1, 1, 0});
  window->set_local_scale({1, 0.5f});
  SpriteMask* mask = window->AddComponent<SpriteMask>();
  mask->set_size({4, 4});  // scaled to 4 x 2 around (1, 1): x -1..3, y 0..2
  Draw();
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      // World x -1..3 becomes columns 3 to 6, and y 0..2 becomes rows 2 and 3 counted from the
      // top.
      const bool in = x >= 3 && x < 7 && y >= 2 && y < 4;
      EXPECT_EQ(At(x, y), in ? kWhite : kBackground) << x << "," << y;
    }
  inside->set_mask(MaskMode::Outside);
  Draw();
  EXPECT_EQ(At(4, 3), kBackground);
  EXPECT_EQ(At(0, 0), kWhite);

  // A mask whose range leaves the renderer's order out, or on a layer the camera does not see, clips nothing.
  mask->set_range(1, 5);  // orders 2 to 5
  Draw();
  EXPECT_EQ(At(4, 3), kWhite);
  mask->set_range(0, 5);
  Draw();
  EXPECT_EQ(At(4, 3), kBackground);
  // The renderer stays on the world layer; only the mask leaves the camera's view, so the white
  // returns although the range still matches.
  window->set_layer(kScreenLayer);
  camera_->set_layer_mask(1u << kWorldLayer);
  Draw();
  EXPECT_EQ(At(4, 3), kWhite);
}

TEST_F(RenderTest, HueVariantsAreCachedPerSpriteHueAndContrast) {
  const Sprite* red = Solid("red", 1, 1, kRed);
  SpriteRenderer* a = Place(red, {-2, 0});
  SpriteRenderer* b = Place(red, {2, 0});
  const auto cache = TextureCache::Shared();
  // Only growth from this point is checked, so textures cached before it do not matter.
  const size_t before = cache->size();
  // The variant is already made when the hue is set, before any drawing, and the second renderer
  // with the same hue shares it.
  a->set_hue(120);
  b->set_hue(120);
  EXPECT_EQ(cache->size(), before + 1);
  b->set_contrast(2);
  EXPECT_EQ(cache->size(), before + 2);
  // Going back to contrast 1 finds the entry for hue 120 again, and the one for contrast 2 stays
  // cached, so the size does not change.
  b->set_contrast(1);
  EXPECT_EQ(cache->size(), before + 2);
  Draw();
  EXPECT_EQ(At(2, 3), kGreen);
  EXPECT_EQ(At(6, 3), kGreen);
  EXPECT_EQ(red->pixels.front(), kRed);  // the sprite itself keeps its colours
}

TEST_F(RenderTest, LitCameraMultipliesAmbientAndAddsGlowsExceptForUnlit) {
  const Sprite* white = Solid("white", 4, 8, kWhite);
  // The lit sprite fills columns 0 to 3 and the unlit one columns 4 to 7, so one frame shows both
  // behaviours.
  Place(white, {-4, -4});
  SpriteRenderer* unlit = Place(white, {0, -4});
  unlit->set_unlit(true);
  camera_->set_lit(true);
  // Half of 255 rounds to 128, which gives 0x80 in each channel over white.
  camera_->set_ambient({0.5f, 0.5f, 0.5f, 1});
  Draw();
  EXPECT_EQ(At(1, 1), 0xff808080u);
  EXPECT_EQ(At(5, 1), kWhite);

  Object* lamp = Object::Create("lamp");
  // The lamp stands at canvas point (2, 4) with a reach of 2. The centre of pixel (1, 3) is about
  // 0.7 away, and that of pixel (1, 7) about 3.5.
  lamp->set_local_position({-2, 0, 0});
  lamp->AddComponent<Light2D>()->set_radius(2);
  Draw();
  EXPECT_GT(At(1, 3) & 255, 0xc0u);  // next to the lamp
  EXPECT_EQ(At(1, 7), 0xff808080u);  // out of its reach
  EXPECT_EQ(At(5, 3), kWhite);
  // However dark the ambient, the least light still shows the world, and the ambient reads back as it was set.
  camera_->set_ambient(Color::Black());
  // A floor of 0.5 gives the same 0x80 as the half ambient did before. The pixel checked is beyond
  // the lamp's reach, so only the floor can light it.
  camera_->set_least_light(0.5f);
  Draw();
  EXPECT_EQ(At(1, 7), 0xff808080u);
  EXPECT_EQ(camera_->ambient(), Color::Black());
  camera_->set_lit(false);
  Draw();
  EXPECT_EQ(At(1, 7), kWhite);
}

TEST_F(RenderTest, LitCameraDimsItsBackgroundLikeTheWorld) {
  // No sprite is placed here, so each pixel shows the clear colour after lighting.
  camera_->set_lit(true);
  camera_->set_ambient(Color::Black());
  camera_->set_least_light(0.5f);
  Draw();
  const uint32_t back = At(0, 0);
  // 0x11, 0x22 and 0x33 halve to 8, 17 and 25; the margin of one allows for rounding either way.
  EXPECT_NEAR(static_cast<int>(back & 255), 0x11 / 2, 1);
  EXPECT_NEAR(static_cast<int>((back >> 8) & 255), 0x22 / 2, 1);
  EXPECT_NEAR(static_cast<int>((back >> 16) & 255), 0x33 / 2, 1);
  // A lamp by the corner lights the background there as it would the ground.
  Object* lamp = Object::Create("lamp");
  // This is the centre of the top left pixel, while the opposite corner lies far outside the
  // radius and must keep its colour exactly.
  lamp->set_local_position({-3.5f, 3.5f, 0});
  lamp->AddComponent<Light2D>()->set_radius(2);
  Draw();
  EXPECT_GT(At(0, 0) & 255, back & 255);
  EXPECT_EQ(At(7, 7), back);
  camera_->set_lit(false);
  Draw();
  EXPECT_EQ(At(0, 0), kBackground);
}

TEST_F(RenderTest, ParticlesCallTheStopCallbackOnceAndLeaveTheGameRandomAlone) {
  Object* o = Object::Create("sparks");
  auto* ps = o->AddComponent<ParticleSystem>();
  ps->set_rate(80);
  ps->set_lifetime(0.1f);
  ps->set_loop(true);
  int stopped = 0;
  // Counts the calls, so that both a missing callback and a repeated one show up.
  ps->set_on_stopped([&] { ++stopped; });
  ps->Play();
  for (int i = 0; i < 20; ++i) runtime_->Step();
  EXPECT_TRUE(ps->IsPlaying());
  EXPECT_GT(ps->particle_count(), 0);
  Draw();
  // Stopping ends emission only. Particles already born live out their lifetime, and the callback
  // waits until the last one is gone.
  ps->Stop();
  EXPECT_FALSE(ps->IsPlaying());
  runtime_->Step();
  EXPECT_EQ(stopped, 0);  // particles still in flight
  for (int i = 0; i < 20; ++i) runtime_->Step();
  EXPECT_EQ(ps->particle_count(), 0);
  EXPECT_EQ(stopped, 1);

  // A second play without looping ends by itself after its duration, and calls back once more.
  ps->set_loop(false);
  ps->set_duration(0.05f);
  ps->Play();
  for (int i = 0; i < 40; ++i) runtime_->Step();
  EXPECT_FALSE(ps->IsPlaying());
  EXPECT_EQ(stopped, 2);

  // The runtime's first number must equal the first from the same seed. Had emitting, moving or
  // drawing particles taken even one, effects would change the game's own random results.
  Random fresh(99);
  EXPECT_EQ(runtime_->random().Next(), fresh.Next());
}

TEST_F(RenderTest, ParticlesAreBornAnywhereInTheirAreaOrAtTheirPoint) {
  Object* o = Object::Create("grit");
  o->set_position({100, 50, 0});
  auto* ps = o->AddComponent<ParticleSystem>();
  ps->set_rate(400);
  ps->set_lifetime(10);
  // Without speed the particles stay where they were born, so the bounds show the birth area and
  // no movement.
  ps->set_speed({0, 0});
  ps->Play();
  runtime_->Step();
  ASSERT_GT(ps->particle_count(), 1);
  EXPECT_LE(ps->Bounds().w, 2.01f);  // one unit square each side of the point

  ps->Stop();
  ps->set_lifetime(0);
  runtime_->Step();
  ps->set_lifetime(10);
  // The area is centred on the object: 60 x 20 plus one unit on each side gives at most 62 x 22.
  ps->set_area({60, 20});
  ps->Play();
  for (int i = 0; i < 5; ++i) runtime_->Step();
  const Rect b = ps->Bounds();
  // Birth places are random, so the lower limits leave room for particles that miss the edges.
  EXPECT_GT(b.w, 50);
  EXPECT_LE(b.w, 62.01f);
  EXPECT_GT(b.h, 15);
  EXPECT_LE(b.h, 22.01f);
  // A box wider than 50 within a span of 62 can have its centre at most 6 away from the middle.
  EXPECT_NEAR(b.x + b.w / 2, 100, 6);
  EXPECT_NEAR(b.y + b.h / 2, 50, 6);
}

TEST_F(RenderTest, TemplateFieldsConfigureTheDrawingComponents) {
  // The result is not kept: the template finds the sprite by its name, which must be in the assets
  // before Instantiate runs.
  Solid("hat", 3, 2, kRed);
  // Template values arrive as text, and each component turns them into its own types while the
  // object is built.
  const auto field = [](std::string name, std::vector<std::string> items) {
    return FieldValue{std::move(name), std::move(items), "t:1"};
  };
  TemplateData t{"lamp post", {}};
  t.root.name = "Post";
  t.root.components.push_back({"SpriteRenderer",
                               {{field("sprite", {"hat"}), field("color", {"#ff000080"}), field("flip_x", {"true"}),
                                 field("draw_mode", {"sliced"}), field("size", {"9 4"}), field("mask", {"outside"}),
                                 field("hue", {"30"}), field("contrast", {"1.5"}), field("blend", {"add"}),
                                 field("sorting_layer", {"Front"}), field("order", {"7"}), field("unlit", {"true"})}}});
  t.root.components.push_back(
      {"Camera",
       {{field("layers", {"Default", "UI"}), field("depth", {"3"}), field("size", {"20"}), field("fit", {"200 356"}),
         field("clear", {"false"}), field("lit", {"true"}), field("least_light", {"0.4"})}}});
  t.root.components.push_back(
      {"SpriteMask", {{field("size", {"4 6"}), field("offset", {"1 2"}), field("back_order", {"-1"})}}});
  t.root.components.push_back({"Light2D", {{field("radius", {"30"}), field("intensity", {"0.5"})}}});
  t.root.components.push_back({"ParticleSystem", {{field("play_on_awake", {"true"}), field("rate", {"80"})}}});
  Object* o = runtime_->Instantiate(t, nullptr);
  ASSERT_NE(o, nullptr);

  const auto* r = o->GetComponent<SpriteRenderer>();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->sprite(), assets_.sprite("hat"));
  // The last two digits of #ff000080 are the alpha, 0x80 or 128 of 255, which is slightly more
  // than a half.
  EXPECT_NEAR(r->color().a, 128 / 255.0f, 1e-6f);
  EXPECT_TRUE(r->flip_x());
  EXPECT_EQ(r->draw_mode(), DrawMode::Sliced);
  EXPECT_EQ(r->size(), (Vec2{9, 4}));
  EXPECT_EQ(r->mask(), MaskMode::Outside);
  EXPECT_EQ(r->hue(), 30);
  EXPECT_EQ(r->contrast(), 1.5f);
  EXPECT_EQ(r->blend(), BlendMode::Add);
  // The name "Front" has become its index in the fixture's sorting layers.
  EXPECT_EQ(r->sorting_layer(), 2);
  EXPECT_EQ(r->order(), 7);
  EXPECT_TRUE(r->unlit());

  const auto* c = o->GetComponent<Camera>();
  ASSERT_NE(c, nullptr);
  // The names "Default" and "UI" are looked up in render_layers and become bits 0 and 5.
  EXPECT_EQ(c->layer_mask(), (1u << kWorldLayer) | (1u << kScreenLayer));
  EXPECT_EQ(c->depth(), 3);
  EXPECT_EQ(c->size(), 20);
  EXPECT_EQ(c->fit(), (Vec2{200, 356}));
  EXPECT_FALSE(c->clear());
  EXPECT_TRUE(c->lit());
  EXPECT_FLOAT_EQ(c->least_light(), 0.4f);

  const auto* m = o->GetComponent<SpriteMask>();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->size(), (Vec2{4, 6}));
  EXPECT_EQ(m->offset(), (Vec2{1, 2}));
  EXPECT_EQ(m->back_order(), -1);
  EXPECT_EQ(o->GetComponent<Light2D>()->radius(), 30);
  EXPECT_EQ(o->GetComponent<Light2D>()->intensity(), 0.5f);
  // No step has run yet, so playing must already begin during instantiation.
  EXPECT_TRUE(o->GetComponent<ParticleSystem>()->IsPlaying());
}

// Any window shape keeps the whole play area in view and paints every pixel.
TEST(RenderCamera, FitKeepsThePlayAreaInViewOnWideAndTallCanvases) {
  // The first shape is limited by its height and the second by its width; the third is nearly the
  // shape of the play area, with height just the limit.
  for (const auto& [width, height] : {std::pair{1334, 750}, std::pair{400, 1334}, std::pair{750, 1334}}) {
    Assets assets;
    Services services;
    services.assets = &assets;
    services.screen_width = width;
    services.screen_height = height;
    Runtime runtime(std::move(services));
    Object* eye = Object::Create("camera");
    eye->set_local_position({95, 170, 0});
    Camera* camera = eye->AddComponent<Camera>();
    // With size 0 the scale comes from the fit rectangle instead of a fixed visible height.
    camera->set_size(0);
    camera->set_fit({200, 356});
    camera->set_background(Color::Hex(0x1b2f5e));

    const float ppu = camera->PixelsPerUnit(width, height);
    // The smaller ratio wins so that both sides fit: 1334 x 750 gives min(6.67, 2.11), and 400 x
    // 1334 gives min(2, 3.75).
    EXPECT_FLOAT_EQ(ppu, std::min(width / 200.0f, height / 356.0f));
    // The corners lie 100 and 178 units, half the fit size, from the camera at (95, 170).
    for (const Vec2 corner : {Vec2{-5, -8}, Vec2{195, -8}, Vec2{-5, 348}, Vec2{195, 348}}) {
      const Vec2 p = camera->WorldToScreen(corner);
      EXPECT_GE(p.x, -0.01f);
      EXPECT_LE(p.x, width + 0.01f);
      EXPECT_GE(p.y, -0.01f);
      EXPECT_LE(p.y, height + 0.01f);
      const Vec2 back = camera->ScreenToWorld(p);
      EXPECT_NEAR(back.x, corner.x, 1e-3f);
      EXPECT_NEAR(back.y, corner.y, 1e-3f);
    }

    // Art reaching past the play area is drawn there too; the rest of the canvas is background.
    Sprite sea;
    sea.name = "sea";
    sea.width = 1000;
    sea.height = 2;
    sea.pixels.assign(2000, kBlue);
    Object* strip = Object::Create("strip");
    // The strip runs from x -405 to 595, centred on the camera. The widest canvas shows about 633
    // units, so the strip reaches past both edges.
    strip->set_local_position({-405, 170, 0});
    strip->AddComponent<SpriteRenderer>()->set_sprite(&assets.AddSprite(sea));

    Canvas canvas(width, height);
    // Zero cannot be a finished pixel, as painted ones have full alpha; any zero left afterwards
    // was never painted.
    std::fill(canvas.pixels().begin(), canvas.pixels().end(), 0u);
    DrawFrame(runtime, canvas);
    EXPECT_EQ(std::count(canvas.pixels().begin(), canvas.pixels().end(), 0u), 0);
    // World y 171 is the middle of the two-unit strip, which keeps the sampled row clear of its
    // edges.
    const int row = static_cast<int>(camera->WorldToScreen({0, 171}).y);
    EXPECT_EQ(canvas.row(row)[0], kBlue);
    EXPECT_EQ(canvas.row(row)[width - 1], kBlue);
    EXPECT_EQ(canvas.row(0)[0], 0xff5e2f1bu);
  }
}

// The busiest kind of frame: a full-screen ground, a few hundred characters and props with clear margins
// over it under a lit camera with lamps, and a screen layer on top.
TEST(RenderBench, BusyPortraitFrame) {
  constexpr int kWidth = 750, kHeight = 1334, kSprites = 300, kFrames = 40;
  Assets assets;
  LayerTable layers;
  layers.render_layers = {"Default", "", "", "", "", "UI"};
  assets.SetLayers(layers);
  Services services;
  services.assets = &assets;
  services.screen_width = kWidth;
  services.screen_height = kHeight;
  Runtime runtime(std::move(services));

  // The fixed seed gives the same scene on every run, so timings can be compared.
  std::mt19937 rng(3);
  Sprite ground;
  ground.name = "ground";
  ground.width = 192;
  ground.height = 300;
  // At most 7 is added to each channel, too little to carry into the next one, so the ground is
  // noisy but fully opaque.
  for (int i = 0; i < 192 * 300; ++i) ground.pixels.push_back(0xff000000u | (0x3c9646u + (rng() % 8) * 0x010101u));
  Sprite hero;
  hero.name = "hero";
  hero.width = 12;
  hero.height = 16;
  hero.pivot = {6, 0};
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 12; ++x) {
      // A diamond that narrows towards the top and bottom: the middle row y = 8 is filled from x =
      // 1 to 11, the first row only from 5 to 7.
      const bool body = std::abs(x - 6) + std::abs(y - 8) / 2 < 6;
      // Scattered translucent pixels around the body: the costly case of blending, and rows that are
      // neither clear nor opaque.
      hero.pixels.push_back(body ? 0xff000000u | (rng() & 0xffffffu) : (x + y) % 7 == 0 ? 0x80202020u : 0u);
    }
  const Sprite* ground_sprite = &assets.AddSprite(ground);
  const Sprite* hero_sprite = &assets.AddSprite(hero);

  Object* eye = Object::Create("camera");
  eye->set_local_position({95, 170, 0});
  Camera* world = eye->AddComponent<Camera>();
  world->set_size(0);
  world->set_fit({200, 356});
  world->set_lit(true);
  world->set_ambient({0.8f, 0.8f, 0.9f, 1});
  // Bit 0 alone, so the buttons on layer 5 are left to the second, unlit camera, which draws later
  // and does not clear.
  world->set_layer_mask(1u);
  Object* ui_eye = Object::Create("ui camera");
  ui_eye->set_local_position({95, 170, 0});
  Camera* screen = ui_eye->AddComponent<Camera>();
  screen->set_size(0);
  screen->set_fit({200, 356});
  screen->set_clear(false);
  screen->set_depth(1);
  screen->set_layer_mask(1u << 5);

  Object* g = Object::Create("ground");
  g->set_local_position({-1, 20, 0});
  g->AddComponent<SpriteRenderer>()->set_sprite(ground_sprite);
  for (int i = 0; i < kSprites; ++i) {
    Object* o = Object::Create("thing");
    o->set_local_position({static_cast<float>(rng() % 200), static_cast<float>(rng() % 340), 0});
    // The steps of 5, 7 and 11 share no factor, so mirrored, translucent and recoloured sprites
    // also occur combined: number 35 is mirrored and translucent, and number 0 is all three.
    if (i % 5 == 0) o->set_local_scale({-1, 1});
    auto* r = o->AddComponent<SpriteRenderer>();
    r->set_sprite(hero_sprite);
    r->set_order(static_cast<int>(rng() % 100));
    if (i % 7 == 0) r->set_color({1, 1, 1, 0.6f});
    if (i % 11 == 0) r->set_hue(90);
  }
  for (int i = 0; i < 4; ++i) {
    Object* lamp = Object::Create("lamp");
    lamp->set_local_position({40.0f + 40 * i, 60.0f + 60 * i, 0});
    auto* light = lamp->AddComponent<Light2D>();
    light->set_radius(24);
    light->set_color(Color::Hex(0xf9c846));
  }
  // Six columns by five rows, on the layer only the screen camera draws.
  for (int i = 0; i < 30; ++i) {
    Object* o = Object::Create("button");
    o->set_layer(5);
    o->set_local_position({10.0f + (i % 6) * 30, 20.0f + (i / 6) * 14, 0});
    o->AddComponent<SpriteRenderer>()->set_sprite(hero_sprite);
  }

  // Thread CPU time as well as wall time: on a shared machine the wall clock also counts the time the
  // thread waited for a core.
  const auto cpu_ms = [] {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
  };
  Canvas canvas(kWidth, kHeight);
  std::vector<double> wall, cpu;
  for (int i = 0; i < kFrames; ++i) {
    const auto start = std::chrono::steady_clock::now();
    const double cpu_start = cpu_ms();
    DrawFrame(runtime, canvas);
    cpu.push_back(cpu_ms() - cpu_start);
    wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  // The two lists are sorted separately, so the printed medians may come from different frames.
  std::sort(wall.begin(), wall.end());
  std::sort(cpu.begin(), cpu.end());
  // The median keeps a few slow frames, such as a first one that still has to fill caches, from
  // deciding the result.
  const double median = cpu[cpu.size() / 2];
  std::printf("busy %dx%d frame: median %.2f ms of CPU time (%.2f ms wall) over %d frames\n", kWidth, kHeight, median,
              wall[wall.size() / 2], kFrames);
  std::string error;
  const std::string shot = ::testing::TempDir() + "render_bench.png";
  // The picture is saved whether or not the time bound applies, so the scene can be looked at
  // after any run.
  EXPECT_TRUE(canvas.SavePng(shot, error)) << error;
  std::printf("picture: %s\n", shot.c_str());
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__)
  // The aim is well under 6 ms; the bound is looser because build machines are shared and a busy one
  // slows every frame. It still catches drawing that has become several times slower.
  EXPECT_LT(median, 15.0);
#endif
}

}  // namespace
}  // namespace engine
