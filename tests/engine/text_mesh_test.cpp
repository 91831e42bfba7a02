/*
 * Checks text components by measuring them and by drawing them onto in-memory canvases. The
 * fixture boots a runtime with fonts, MakeText places a label at a fixed world position, DrawOn
 * renders it through a simple camera, and FindInk reduces the picture to the box of its drawn
 * pixels. Expected sizes come from the same Fonts object that the runtime uses, so the tests do
 * not hold exact glyph widths. The last test needs no runtime and draws the sample of scripts
 * directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/content.h"
#include "engine/engine_components.h"
#include "engine/fields.h"
#include "engine/host.h"
#include "engine/object.h"
#include "engine/render/raster.h"
#include "engine/render/renderer.h"
#include "engine/runtime.h"
#include "engine/text/fonts.h"
#include "engine/text/script_sample.h"
#include "engine/text/text_mesh.h"

namespace engine {
namespace {

// World units per em: at 2 pixels per unit an em is 20 pixels high.
constexpr float kCharacterSize = 10;
constexpr Vec3 kPosition{100, 50};

/// The ink of a canvas: the box of the pixels that are not the background, and their brightest red.
struct Ink {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
  int max_red = 0, max_green = 0;
  bool any() const { return x1 >= 0; }
  int height() const { return y1 - y0 + 1; }
};

// Any pixel that differs from the background counts, so the faint edges of smoothed glyphs widen
// the box too.
Ink FindInk(const Canvas& canvas, uint32_t background) {
  Ink ink;
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) {
      const uint32_t p = canvas.row(y)[x];
      if (p == background) continue;
      ink.x0 = std::min(ink.x0, x), ink.x1 = std::max(ink.x1, x);
      ink.y0 = std::min(ink.y0, y), ink.y1 = std::max(ink.y1, y);
      // Red sits in the lowest byte of a pixel and green in the next one.
      ink.max_red = std::max(ink.max_red, static_cast<int>(p & 0xFF));
      ink.max_green = std::max(ink.max_green, static_cast<int>((p >> 8) & 0xFF));
    }
  return ink;
}

// What a canvas filled with Color::Black() holds, alpha in the top byte. It must match DrawOn's
// fill exactly, or the whole canvas would count as ink.
constexpr uint32_t kOpaqueBlack = 0xFF000000u;

// Lends its assets and fonts to the runtime by pointer, so both have to live longer than the
// runtime does.
class TextMeshTest : public ::testing::Test {
 protected:
  TextMeshTest() { Boot(&fonts_); }
  void Boot(Fonts* fonts) {
    // The old runtime is destroyed before the next one is built, so a test that boots again never
    // has two alive at once.
    runtime_.reset();
    Services services;
    services.clock = std::make_unique<ManualClock>();
    services.assets = &assets_;
    services.fonts = fonts;
    runtime_ = std::make_unique<Runtime>(std::move(services));
  }
  // Object::Create takes no runtime argument, so this counts on Boot having run; the constructor
  // sees to that. Each call makes a new object at the same position.
  TextMesh* MakeText(const std::string& text, TextAnchor anchor = TextAnchor::UpperLeft) {
    Object* object = Object::Create("label");
    object->set_local_position(kPosition);
    auto* mesh = object->AddComponent<TextMesh>();
    mesh->set_text(text);
    mesh->set_character_size(kCharacterSize);
    mesh->set_anchor(anchor);
    return mesh;
  }
  /// Draws with a camera of `pixels_per_unit` whose canvas shows world (0, 0) at its lower left corner.
  Canvas DrawOn(TextMesh& mesh, int width, int height, float pixels_per_unit, Rect clip = {},
                const std::vector<PixelMask>* masks = nullptr) {
    Canvas canvas(width, height);
    canvas.Fill(Color::Black());
    // A clip of zero width, the default argument, stands for the whole canvas.
    if (clip.w == 0) clip = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    // Flips y, since world y grows upwards and canvas rows grow downwards. At 2 pixels per unit on
    // a 400 by 200 canvas, the label's position (100, 50) lands on pixel (200, 200 - 100) = (200,
    // 100).
    DrawContext context{canvas, Affine{pixels_per_unit, 0, 0, -pixels_per_unit, 0, static_cast<float>(height)},
                        pixels_per_unit, clip};
    context.masks = masks;
    mesh.Draw(context);
    return canvas;
  }
  // The text measured at the reference pixel size and scaled down to world units, with the default
  // line spacing. It holds for the bold face, which MakeText relies on as the component's default.
  Vec2 ExpectedSize(const std::string& text) {
    const TextSize size = fonts_.Measure(text, FontFace::Bold, Fonts::kReferencePixelSize);
    return Vec2(size.width, size.height) * (kCharacterSize / Fonts::kReferencePixelSize);
  }

  // Members are destroyed in reverse order, so declaring the runtime last makes it go first, while
  // the assets and fonts it points to still exist.
  Assets assets_;
  Fonts fonts_;  // outlives the runtime
  std::unique_ptr<Runtime> runtime_;
};

TEST_F(TextMeshTest, BoundsPlaceTheAnchorOnThePosition) {
  const std::string text = "Cut the tree\nwith your axe";
  const Vec2 size = ExpectedSize(text);
  // With a zero size each anchor would give the same box and the cases below would prove nothing.
  ASSERT_GT(size.x, 0);
  struct Case {
    TextAnchor anchor;
    // World y grows upwards, so an upper anchor puts the bottom edge a full box height below the
    // position (-1), and a lower anchor puts it on the position (0).
    float left, bottom;  // of the box, relative to the position, in box sizes
  };
  const Case cases[] = {
      {TextAnchor::UpperLeft, 0, -1},
      {TextAnchor::UpperCenter, -0.5f, -1},
      {TextAnchor::UpperRight, -1, -1},
      {TextAnchor::MiddleLeft, 0, -0.5f},
      {TextAnchor::MiddleCenter, -0.5f, -0.5f},
      {TextAnchor::MiddleRight, -1, -0.5f},
      {TextAnchor::LowerLeft, 0, 0},
      {TextAnchor::LowerCenter, -0.5f, 0},
      {TextAnchor::LowerRight, -1, 0},
  };
  for (const Case& c : cases) {
    const Rect bounds = MakeText(text, c.anchor)->Bounds();
    EXPECT_FLOAT_EQ(bounds.x, kPosition.x + c.left * size.x) << static_cast<int>(c.anchor);
    EXPECT_FLOAT_EQ(bounds.y, kPosition.y + c.bottom * size.y) << static_cast<int>(c.anchor);
    EXPECT_FLOAT_EQ(bounds.w, size.x);
    EXPECT_FLOAT_EQ(bounds.h, size.y);
  }
}

TEST_F(TextMeshTest, BoundsFollowScaleAndAnswerWhileInactive) {
  TextMesh* mesh = MakeText("Cut the tree");
  const Rect upright = mesh->Bounds();
  // The scale enlarges the bounds, while LocalSize stays as laid out.
  mesh->object().set_local_scale({2, 2});
  EXPECT_FLOAT_EQ(mesh->Bounds().w, upright.w * 2);
  EXPECT_FLOAT_EQ(mesh->Bounds().h, upright.h * 2);
  EXPECT_FLOAT_EQ(mesh->LocalSize().x, upright.w);  // before scale

  mesh->object().set_local_scale({1, 1});
  mesh->object().SetActive(false);
  // An inactive object still answers with the same box, so a layout can be worked out before the
  // label is shown.
  EXPECT_EQ(mesh->Bounds(), upright);

  // A zero scale leaves no area but keeps the position. Drawing must cope with a transform that
  // cannot be inverted and leave the canvas untouched.
  mesh->object().set_local_scale({0, 0});
  EXPECT_EQ(mesh->Bounds(), (Rect{kPosition.x, kPosition.y, 0, 0}));
  const Canvas canvas = DrawOn(*mesh, 100, 100, 1);
  EXPECT_FALSE(FindInk(canvas, kOpaqueBlack).any());

  mesh->object().set_local_scale({1, 1});
  mesh->set_text("");
  EXPECT_EQ(mesh->Bounds(), (Rect{kPosition.x, kPosition.y, 0, 0}));
}

TEST_F(TextMeshTest, AnswersEmptyBoundsWithoutFonts) {
  // Replaces the fixture's runtime by one without fonts, before the label is made.
  Boot(nullptr);
  TextMesh* mesh = MakeText("Cut the tree");
  EXPECT_EQ(mesh->Bounds(), (Rect{kPosition.x, kPosition.y, 0, 0}));
  EXPECT_FALSE(FindInk(DrawOn(*mesh, 100, 100, 1), kOpaqueBlack).any());
}

TEST_F(TextMeshTest, DrawsAtTheCanvasResolutionInsideItsBounds) {
  TextMesh* mesh = MakeText("HH");
  const Rect bounds = mesh->Bounds();
  int heights[2] = {};
  const float scales[2] = {2, 4};
  // The same 200 by 100 units of world on two canvases. Glyphs rendered at the canvas's own
  // resolution stay sharp on both, whereas a scaled-up bitmap would lose its full-strength
  // strokes.
  for (int i = 0; i < 2; ++i) {
    const float ppu = scales[i];
    const Canvas canvas = DrawOn(*mesh, static_cast<int>(200 * ppu), static_cast<int>(100 * ppu), ppu);
    const Ink ink = FindInk(canvas, kOpaqueBlack);
    ASSERT_TRUE(ink.any());
    heights[i] = ink.height();
    // The ink lies inside the bounds as the camera sees them (give or take the rounding of the size).
    const float slack = 2;
    EXPECT_GE(ink.x0, bounds.x * ppu - slack);
    EXPECT_LE(ink.x1, (bounds.x + bounds.w) * ppu + slack);
    // The box's top edge in the world gives the smallest row on the canvas, hence the subtraction
    // from the world height of 100.
    EXPECT_GE(ink.y0, (100 - (bounds.y + bounds.h)) * ppu - slack);
    EXPECT_LE(ink.y1, (100 - bounds.y) * ppu + slack);
    EXPECT_EQ(ink.max_red, 255);  // solid strokes at full strength, not a blurred resample
  }
  // Capital H is about 0.71 em: 10 units per em at 2 and 4 pixels per unit.
  EXPECT_NEAR(heights[0], 14, 1.5);
  // 10 units times 0.71 gives about 14 pixels at scale 2 and 28 at scale 4.
  EXPECT_NEAR(heights[1], 2 * heights[0], 1.5);

  // The object's scale counts like the camera's.
  mesh->object().set_local_scale({2, 2});
  // Object scale 2 under a camera of 2 pixels per unit must match scale 1 under 4.
  EXPECT_NEAR(FindInk(DrawOn(*mesh, 400, 200, 2), kOpaqueBlack).height(), heights[1], 1.5);
}

TEST_F(TextMeshTest, BlendsItsColourOnlyInsideTheClipAndItsMasks) {
  TextMesh* mesh = MakeText("HHHH");
  mesh->set_color({1, 0, 0, 0.5f});
  const Canvas whole = DrawOn(*mesh, 400, 200, 2);
  const Ink ink = FindInk(whole, kOpaqueBlack);
  ASSERT_TRUE(ink.any());
  // Half opacity over black gives 255 * 0.5 = 127.5, so either way of rounding passes.
  EXPECT_NEAR(ink.max_red, 128, 1);
  EXPECT_EQ(ink.max_green, 0);

  // Splits the ink itself, so that there is text on both sides of the cut whatever the glyph
  // widths are.
  const int middle = (ink.x0 + ink.x1) / 2;
  const Canvas clipped = DrawOn(*mesh, 400, 200, 2, Rect{0, 0, static_cast<float>(middle), 200});
  const Ink kept = FindInk(clipped, kOpaqueBlack);
  ASSERT_TRUE(kept.any());
  EXPECT_EQ(kept.x0, ink.x0);
  // Strictly less: the clip ends before column `middle`, so that column must stay empty.
  EXPECT_LT(kept.x1, middle);

  // A text set to show inside the masks shows only where a mask over its order is.
  const std::vector<PixelMask> masks = {{0, 0, middle, 200, -1, 1}};
  mesh->set_mask(MaskMode::Inside);
  const Ink masked = FindInk(DrawOn(*mesh, 400, 200, 2, {}, &masks), kOpaqueBlack);
  ASSERT_TRUE(masked.any());
  EXPECT_LT(masked.x1, middle);
  // The mask covers orders -1 to 1. The label drew through it with its default order, and at 5 it
  // has no mask left to show in.
  mesh->set_order(5);  // above the mask's orders: not in it
  EXPECT_FALSE(FindInk(DrawOn(*mesh, 400, 200, 2, {}, &masks), kOpaqueBlack).any());
  mesh->set_mask(MaskMode::None);
  // With masking off, the same masks in the context must have no effect, and the ink reaches its
  // full width again.
  EXPECT_EQ(FindInk(DrawOn(*mesh, 400, 200, 2, {}, &masks), kOpaqueBlack).x1, ink.x1);
}

TEST_F(TextMeshTest, DrawsFlippedAndStretchedTextThroughItsTransform) {
  TextMesh* mesh = MakeText("HH");
  const Ink upright = FindInk(DrawOn(*mesh, 400, 200, 2), kOpaqueBlack);
  // A negative x scale mirrors the text about its anchor without changing its size.
  mesh->object().set_local_scale({-1, 1});
  const Ink flipped = FindInk(DrawOn(*mesh, 400, 200, 2), kOpaqueBlack);
  ASSERT_TRUE(flipped.any());
  // Anchored at its upper left, a mirrored text reaches to the left of the position.
  EXPECT_LE(flipped.x1, kPosition.x * 2 + 1);
  EXPECT_NEAR(flipped.x1 - flipped.x0, upright.x1 - upright.x0, 2);
  EXPECT_NEAR(flipped.height(), upright.height(), 1);

  // Stretched along x alone, so the width doubles and the height stays. A renderer that picked a
  // single font size from the scale would get one of the two wrong.
  mesh->object().set_local_scale({2, 1});
  const Ink wide = FindInk(DrawOn(*mesh, 400, 200, 2), kOpaqueBlack);
  EXPECT_NEAR(wide.x1 - wide.x0, 2 * (upright.x1 - upright.x0), 3);
  EXPECT_NEAR(wide.height(), upright.height(), 1);
}

TEST_F(TextMeshTest, SettersMarkAVisualChangeAndUpdateTheLayout) {
  TextMesh* mesh = MakeText("Cut");
  const float narrow = mesh->Bounds().w;
  // A counter that rises with visual changes. The checks ask only that it grew, so a setter may
  // raise it by more than one.
  uint64_t epoch = runtime_->visual_epoch();
  mesh->set_text("Cut the tree");
  EXPECT_GT(runtime_->visual_epoch(), epoch);
  EXPECT_GT(mesh->Bounds().w, narrow);
  epoch = runtime_->visual_epoch();
  mesh->set_text("Cut the tree");
  EXPECT_EQ(runtime_->visual_epoch(), epoch);  // the same text again changes nothing
  mesh->set_color(Color::Hex(0x1d1a2b));
  EXPECT_GT(runtime_->visual_epoch(), epoch);
  epoch = runtime_->visual_epoch();
  mesh->set_line_spacing(2);
  EXPECT_GT(runtime_->visual_epoch(), epoch);
  mesh->set_text("Cut\nthe tree");
  const TextSize spaced = fonts_.Measure("Cut\nthe tree", FontFace::Bold, Fonts::kReferencePixelSize, 2);
  // Measured with the same spacing factor of 2, so the bounds must follow the new spacing and not
  // a layout kept from before.
  EXPECT_FLOAT_EQ(mesh->Bounds().h, spaced.height * kCharacterSize / Fonts::kReferencePixelSize);
}

TEST_F(TextMeshTest, TakesItsValuesFromContent) {
  RegisterEngineComponents();  // the runtime did already; a second call changes nothing
  const ComponentType* type = Registry::Get().Find("TextMesh");
  ASSERT_NE(type, nullptr);
  Fields fields;
  // Builds one field as content would hold it: a name, a list with a single item, and the place to
  // name in messages.
  auto value = [&](const char* name, const char* item) { fields.values.push_back({name, {item}, "test:1"}); };
  value("text", "Zetnij drzewo");
  value("face", "regular");
  value("font", "QuillfenBold");
  value("character_size", "7");
  value("line_spacing", "1.25");
  value("color", "#1d1a2b");
  value("anchor", "lower_right");
  value("alignment", "center");
  value("mask", "inside");
  value("order", "3");
  Object* object = Object::Create("label");
  // Made by its registered name, the way content does it. The cast gives null if that name is
  // bound to another type.
  auto* mesh = dynamic_cast<TextMesh*>(object->AddComponent("TextMesh"));
  ASSERT_NE(mesh, nullptr);
  static_cast<Component*>(mesh)->Configure(fields);
  EXPECT_EQ(mesh->text(), "Zetnij drzewo");
  EXPECT_EQ(mesh->face(), FontFace::Regular);
  EXPECT_EQ(mesh->font(), "QuillfenBold");
  EXPECT_FLOAT_EQ(mesh->character_size(), 7);
  EXPECT_FLOAT_EQ(mesh->line_spacing(), 1.25f);
  EXPECT_EQ(mesh->color(), Color::Hex(0x1d1a2b));
  EXPECT_EQ(mesh->anchor(), TextAnchor::LowerRight);
  EXPECT_EQ(mesh->alignment(), TextAlignment::Center);
  EXPECT_EQ(mesh->mask(), MaskMode::Inside);
  EXPECT_EQ(mesh->order(), 3);
  // Sorting_layer and unlit get no value above; for these two only the presence in the registered
  // field list is checked.
  for (const char* name : {"text", "face", "font", "character_size", "line_spacing", "color", "anchor", "alignment",
                           "mask", "sorting_layer", "order", "unlit"})
    EXPECT_TRUE(std::any_of(type->fields.begin(), type->fields.end(), [&](const FieldSpec& f) {
      return f.name == name;
    })) << name;
}

TEST(ScriptSample, DrawsEveryScriptAndSavesIt) {
  Fonts fonts;
  for (const ScriptSampleLine& line : kScriptSampleLines) {
    // Filled with what the font lacks, so that a failure names the gap as well as the language.
    std::string missing;
    EXPECT_TRUE(fonts.HasGlyphs(line.text, &missing)) << line.language << " lacks " << missing;
  }
  constexpr int kWidth = 1000, kHeight = 560;
  Canvas canvas(kWidth, kHeight);
  DrawScriptSample(canvas);
  // The lines are spread evenly: each sixth of the picture holds one, in ink.
  const uint32_t paper = canvas.row(0)[0];
  // 560 / 6 = 93 rows for each line, which leaves the last two rows of the picture uncounted.
  const int band = kHeight / static_cast<int>(kScriptSampleLines.size());
  for (int i = 0; i < static_cast<int>(kScriptSampleLines.size()); ++i) {
    int inked = 0;
    for (int y = i * band; y < (i + 1) * band; ++y)
      for (int x = 0; x < kWidth; ++x) inked += canvas.row(y)[x] != paper;
    // A band holds 93,000 pixels; a thousand inked ones is far more than a stray mark but little
    // for a line of text.
    EXPECT_GT(inked, 1000) << kScriptSampleLines[i].language;
  }
  // The gallery keeps the picture to look at (docs/screenshots/scripts.png); here it must save.
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "saltwake-scripts-test.png";
  std::string error;
  EXPECT_TRUE(canvas.SavePng(file.string(), error)) << error;
  // A save that reported success but wrote next to nothing would be caught here.
  EXPECT_GT(std::filesystem::file_size(file), 1000u);
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace engine
