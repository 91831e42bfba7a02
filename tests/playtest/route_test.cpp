#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "driver.h"
#include "engine/object.h"
#include "route.h"
#include "route_chapters.h"
#include "world/props.h"

namespace playtest {
namespace {

const std::string kRoutes = std::string(SALTWAKE_SOURCE_DIR) + "/tests/playtest/routes";

class RouteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("saltwake-route-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "routes");
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  void Write(const std::string& name, const std::string& text) { std::ofstream(folder_ / "routes" / name) << text; }
  std::string Routes() const { return (folder_ / "routes").string(); }
  static Settings Game() {
    Settings settings;
    settings.assets_folder = std::filesystem::path(SALTWAKE_PACK).parent_path().string();
    return settings;
  }

  std::filesystem::path folder_;
};

// A pending chapter does not fail the playtests, so nothing else notices when one of its objects is renamed.
TEST_F(RouteTest, EveryChapterReadsAndNamesObjectsOfTheIsland) {
  Driver driver(Game());
  std::string error;
  ASSERT_TRUE(driver.EnsureBooted(error)) << error;
  driver.Wait(9);
  int chapters = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kRoutes)) {
    if (entry.path().extension() != ".txt") continue;
    const std::string name = entry.path().stem().string();
    std::vector<RouteStep> steps;
    ASSERT_TRUE(StepsFromTheBeach(kRoutes, name, steps, error)) << error;
    ++chapters;
    for (const RouteStep& step : steps) {
      std::vector<std::string> objects = step.sources;
      objects.push_back(step.object);
      for (const std::string& object : objects) {
        const engine::Object* o = driver.Find("Manager/" + object);
        EXPECT_TRUE(o && o->GetComponent<game::Props>() && o->Find("touch")) << name << ": " << object;
      }
    }
  }
  EXPECT_GE(chapters, 3);
}

TEST_F(RouteTest, TheReaderNamesTheLineOfAFaultyStep) {
  struct Case {
    const char* line;
    const char* says;
  };
  const Case cases[] = {
      {"clear", "cannot read"},
      {"pick props_item/shovel_0 props_item/shovel_0", "cannot read"},
      {"gather Wood props_reuse/tree_1_0", "cannot read"},
      {"gather Wood 2.5 props_reuse/tree_1_0", "whole count"},
      {"gather Timber 3 props_reuse/tree_1_0", "no item is called Timber"},
      {"craft None props_ch/mob_1", "no item is called None"},
      {"rest within 0", "within"},
      {"dance props_ch/mob_1", "cannot read"},
  };
  for (const Case& c : cases) {
    Write("bad.txt", std::string("# a comment\npick props_item/shovel_0\n") + c.line + "\n");
    RouteChapter chapter;
    std::string error;
    EXPECT_FALSE(LoadRouteChapter(Routes(), "bad", chapter, error)) << c.line;
    EXPECT_NE(error.find("bad.txt:3: "), std::string::npos) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

TEST_F(RouteTest, AChapterFollowsTheChaptersBeforeItAndALoopIsRefused) {
  Write("one.txt", "pick props_item/shovel_0\n");
  Write("two.txt", "after one\npending not yet\nclear props_obstacle/tree_1_0 within 30\nrest\n");
  std::vector<RouteStep> steps;
  std::string error;
  ASSERT_TRUE(StepsFromTheBeach(Routes(), "two", steps, error)) << error;
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[0].deed, Deed::Pick);
  EXPECT_EQ(steps[1].object, "props_obstacle/tree_1_0");
  EXPECT_EQ(steps[1].limit, 30);
  EXPECT_EQ(steps[2].object, "props_spot/tent_0_0");

  Write("one.txt", "after two\n");
  EXPECT_FALSE(StepsFromTheBeach(Routes(), "two", steps, error));
  EXPECT_NE(error.find("loop"), std::string::npos) << error;
}

// A route that cannot get on stops at that step and says where and why, with the screen as it was.
TEST_F(RouteTest, AStuckStepFailsWithItsReasonAndAScreenshot) {
  Write("dig.txt", "clear props_obstacle/tree_1_0\npick props_item/shovel_0\n");
  Driver driver(Game());
  RouteOptions options;
  options.chapter = "dig";
  options.routes_folder = Routes();
  options.out_folder = folder_.string();
  ::testing::internal::CaptureStderr();
  const bool done = RunRoute(driver, options);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(done);
  // Without the shovel the bush cannot be dug: the castaway only sweats.
  EXPECT_NE(said.find("stuck at step 1 of 2 (clear props_obstacle/tree_1_0)"), std::string::npos) << said;
  EXPECT_NE(said.find("\"items\":{}"), std::string::npos) << said;
  EXPECT_TRUE(std::filesystem::exists(folder_ / "route_dig_stuck.png"));
}

TEST_F(RouteTest, TheBeachIsClearedForTheTentByPointerAlone) {
  Write("beach.txt",
        "pick props_item/shovel_0\nclear props_obstacle/tree_1_0\nclear props_obstacle/tree_1_1\n"
        "clear props_obstacle/tree_1_14\n");
  Driver driver(Game());
  RouteOptions options;
  options.chapter = "beach";
  options.routes_folder = Routes();
  options.out_folder = folder_.string();
  ASSERT_TRUE(RunRoute(driver, options));
  const engine::Object* tent = driver.Find("Manager/props_spot/tent_0_0");
  ASSERT_TRUE(tent);
  EXPECT_EQ(tent->GetComponent<game::Props>()->GetState(), game::PropsState::Prepare);
}

}  // namespace
}  // namespace playtest
