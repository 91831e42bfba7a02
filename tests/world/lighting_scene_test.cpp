// A small cave lit by its lamps at day, evening and night, drawn as the game draws it; the pictures are kept in the
// test folder to be looked at.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "../content/game_runtime.h"
#include "bake/palette.h"
#include "bake/terrain.h"
#include "engine/content.h"
#include "engine/render/camera.h"
#include "engine/render/draw_frame.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "world/date_manager.h"
#include "world/light_object.h"

namespace game {
namespace {

constexpr int kZoom = 4;
constexpr float kWidth = 120, kHeight = 96;
// The cave camera's least light: dark enough that a lamp makes a difference, light enough to see the way.
constexpr float kCaveLeastLight = 0.2f;
// Where one of the cave folk stands, in the dark between the lamps, and a point of his white beard.
constexpr engine::Vec2 kFolkAt{12, -42};
constexpr engine::Vec2 kBeard{kFolkAt.x - 1.5f, kFolkAt.y + 8.5f};

struct Rgb {
  int r = 0, g = 0, b = 0;
};

class LightingSceneTest : public ::testing::Test {
 protected:
  LightingSceneTest() : game_(nullptr), canvas_(static_cast<int>(kWidth) * kZoom, static_cast<int>(kHeight) * kZoom) {
    PaintGround();
    engine::Object* eye = engine::Object::Create("camera");
    camera_ = eye->AddComponent<engine::Camera>();
    camera_->set_size(0);
    camera_->set_fit({kWidth, kHeight});
    camera_->set_lit(true);
    // The cave scene's own setting: the day transition starts from it.
    camera_->set_ambient(DateManager::NightColor);
    camera_->set_least_light(kCaveLeastLight);
    for (const auto& [name, x, y] : {Place{"lamp_0", -34, -30}, Place{"lamp_0", 30, -12}, Place{"lamp_1", -6, 8}}) {
      const engine::TemplateData* t = game_.runtime().assets().templ(name);
      EXPECT_NE(t, nullptr) << name;
      if (!t) continue;
      engine::Object* lamp = game_.runtime().Instantiate(*t, nullptr);
      lamp->set_local_position({x, y, 0});
      auto* glow = lamp->Find("light_0")->GetComponent<LightObject>();
      glow->Init(nullptr);
      lamps_.push_back(glow);
    }
    PlaceFolk();
  }

  void PlaceFolk() {
    auto* folk = engine::Object::Create("folk")->AddComponent<engine::SpriteRenderer>();
    folk->set_sprite(game_.runtime().assets().sprite("cave_miner_idle_0"));
    folk->set_sorting_layer(2);
    folk->object().set_local_position({kFolkAt.x, kFolkAt.y, 0});
  }

  struct Place {
    const char* name;
    float x, y;
  };

  void PaintGround() {
    bake::Diagnostics diag;
    const std::string palette_path = std::string(SALTWAKE_SOURCE_DIR) + "/assets/palette.yaml";
    const bake::Palette palette = bake::LoadPalette({palette_path, palette_path, "assets/palette.yaml"}, diag);
    ASSERT_TRUE(diag.ok());
    bake::TerrainGrid grid;
    grid.name = "cave";
    grid.rows = 16;
    grid.columns = 20;
    for (const char* row :
         {"VVVVVVVVVVVVVVVVVVVV", "VVVVVVVVVVVVVVVVVVVV", "VVVoooooVVVVVVVoooVV", "VVoooooooooVVoooooVV",
          "Vooooooooooooooooooo", "oooooooooooooooooooo", "oooooooooooooooooooo", "oooooooooooooooooooo",
          "oooooooooooooooooooo", "oooooooooooooooooooo", "ooooooooooooooooooVV", "oooooooooooooooooVVV",
          "ooooooooommmoowwwVVV", "Voooooooommmowwwwwoo", "VVoooooooomoowwwwooo", "VVVVooooooooooowoooo"})
      grid.cells.insert(grid.cells.end(), row, row + grid.columns);
    grid.legend = {{'o', "cave"}, {'V', "rock"}, {'w', "pool"}, {'m', "moss"}};
    grid.seed = 5;
    std::string error;
    ASSERT_TRUE(bake::PaintTerrain(grid, palette, ground_, error)) << error;
    ground_.name = "cave_ground";
    ground_.pivot = {ground_.width / 2.0f, ground_.height / 2.0f};
    auto* sr = engine::Object::Create("ground")->AddComponent<engine::SpriteRenderer>();
    sr->set_sprite(&ground_);
    sr->set_sorting_layer(0);
  }

  void Draw() { engine::DrawFrame(game_.runtime(), canvas_); }
  void Save(const std::string& name) {
    const std::string path = ::testing::TempDir() + "lighting_" + name + ".png";
    std::string error;
    EXPECT_TRUE(canvas_.SavePng(path, error)) << error;
    std::printf("picture: %s\n", path.c_str());
  }
  /// The colour of the canvas at a world point.
  Rgb At(engine::Vec2 world) const {
    const engine::Vec2 p = camera_->WorldToPixel(canvas_.width(), canvas_.height()).Apply(world);
    const uint32_t c = canvas_.row(static_cast<int>(p.y))[static_cast<int>(p.x)];
    return {static_cast<int>(c & 255), static_cast<int>((c >> 8) & 255), static_cast<int>((c >> 16) & 255)};
  }
  /// The summed brightness of the canvas within `radius` world units of a point.
  long Brightness(engine::Vec2 world, float radius) const {
    long sum = 0;
    for (float y = -radius; y <= radius; y += 1)
      for (float x = -radius; x <= radius; x += 1) {
        const Rgb c = At({world.x + x, world.y + y});
        sum += c.r + c.g + c.b;
      }
    return sum;
  }
  engine::Vec2 GlowAt(const LightObject* lamp) const { return lamp->object().position().xy(); }

  testing::GameRuntime game_;
  engine::Canvas canvas_;
  engine::Sprite ground_;
  engine::Camera* camera_ = nullptr;
  std::vector<LightObject*> lamps_;
};

TEST_F(LightingSceneTest, TheCaveIsVioletAtNightAndEachLitLampWarmsItsGround) {
  ASSERT_EQ(lamps_.size(), 3u);
  DateManager::Init(nullptr);
  game_.Run(2);
  ASSERT_EQ(camera_->ambient(), DateManager::DaytimeColor);
  Draw();
  Save("day");
  const Rgb day_floor = At({45, 30});
  const Rgb day_beard = At(kBeard);

  DateManager::instance->SetTimeZone(DateManager::TimeZone::Evening, {});
  game_.Run(0.85f);
  EXPECT_GT(camera_->ambient().r, DateManager::NightColor.r);
  EXPECT_LT(camera_->ambient().r, DateManager::DaytimeColor.r);
  Draw();
  Save("evening");
  const Rgb evening_floor = At({45, 30});

  game_.Run(2);
  ASSERT_EQ(camera_->ambient(), DateManager::NightColor);
  Draw();
  Save("night");
  const Rgb night_floor = At({45, 30});
  EXPECT_LT(evening_floor.r + evening_floor.g + evening_floor.b, day_floor.r + day_floor.g + day_floor.b);
  EXPECT_LT(night_floor.r + night_floor.g + night_floor.b, evening_floor.r + evening_floor.g + evening_floor.b);
  // Away from the lamps the cave is violet: blue leads, red stays above green.
  EXPECT_GT(night_floor.b, night_floor.g);
  EXPECT_GE(night_floor.r, night_floor.g);
  // Yet the way stays readable: away from every lamp, what stands in the cave keeps about a third of its daylight.
  const Rgb night_beard = At(kBeard);
  EXPECT_GT((night_beard.r + night_beard.g + night_beard.b) * 10, (day_beard.r + day_beard.g + day_beard.b) * 3);

  for (size_t i = 0; i < lamps_.size(); ++i) {
    SCOPED_TRACE(i);
    LightObject* lamp = lamps_[i];
    const engine::Vec2 at = GlowAt(lamp);
    // Beside the lamp the violet ground turns warm: red gains on blue against the ground in the dark.
    const Rgb near = At({at.x + 8, at.y - 10});
    EXPECT_GT(near.r * night_floor.b, near.b * night_floor.r * 5 / 4);
    const long with = Brightness(at, 20);
    lamp->LightDown();
    game_.Run(1);
    Draw();
    Save("night_without_" + std::to_string(i));
    const long without = Brightness(at, 20);
    EXPECT_GT(with, without * 3 / 2) << with << " against " << without;
    lamp->LightUp();
    game_.Run(1);
    Draw();
    EXPECT_GT(Brightness(at, 20), without * 3 / 2);
  }
}

}  // namespace
}  // namespace game
