#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "driver.h"
#include "engine/log.h"
#include "engine/render/draw_frame.h"
#include "engine/render/renderer.h"

namespace playtest {
namespace {

struct Scene {
  const char* name;
  std::vector<std::pair<std::string, std::string>> save;
  int walk_to;  // a node the castaway walks to while the frames are drawn
};

// The window draws only the part of a frame that may have changed and keeps the rest from the frame before; every
// frame it shows must still be exactly the frame drawn whole. The castaway walks, foes move, the pointing hand
// bobs, particles fly and texts change while it is checked.
TEST(DrawChangesTest, EveryFrameDrawnInPartsIsTheWholeFrame) {
  const std::vector<Scene> scenes = {
      {"island", {{"OPENING", "0"}, {"DOWN_STATE", "0"}}, 139},
      {"dungeon",
       {{"AREA", "4"},
        {"REGION", "2"},
        {"OPENING", "0"},
        {"DOWN_STATE", "0"},
        {"ITEM_COUNT_3", "1"},
        {"ITEM_LEVEL_3", "8"},
        {"DANGEON_SECTION_ARRIVAL_0", "1"},
        {"CURRENT_SECTION", "0"},
        {"CH_NODE_ID_0_0", "2046"}},
       2044},
  };
  for (const Scene& scene : scenes) {
    SCOPED_TRACE(scene.name);
    Settings settings;
    settings.assets_folder = std::filesystem::path(SALTWAKE_PACK).parent_path().string();
    settings.width = 300;
    settings.height = 534;
    Driver driver(settings);
    for (const auto& [key, value] : scene.save) driver.Store(key, value);
    std::string error;
    ASSERT_TRUE(driver.EnsureBooted(error)) << error;
    driver.Wait(6);

    engine::Canvas kept(settings.width, settings.height), whole(settings.width, settings.height);
    engine::Runtime& runtime = driver.game().runtime();
    engine::DrawChanges(runtime, kept);
    if (auto pixel = driver.PixelOfNode(scene.walk_to, error)) driver.Tap(*pixel);
    int partial = 0, unchanged = 0;
    for (int step = 0; step < 160; ++step) {
      driver.Steps(1);
      const engine::Rect drawn = engine::DrawChanges(runtime, kept);
      engine::DrawFrame(runtime, whole);
      ASSERT_EQ(kept.pixels(), whole.pixels()) << "step " << step;
      if (drawn.w <= 0)
        ++unchanged;
      else if (drawn.w < settings.width || drawn.h < settings.height)
        ++partial;
    }
    // The check means something only if frames were in fact drawn in part, or not at all.
    EXPECT_GT(partial + unchanged, 0);
  }
  EXPECT_EQ(engine::LoggedErrorCount(), 0);
}

}  // namespace
}  // namespace playtest
