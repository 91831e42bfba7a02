/*
 * Checks how route chapters are read and played: the brew, develop and escape steps, the short
 * cuts that top up goods and coins, and the skipping of chapters a save has already passed. Each
 * test writes its chapters as text into a temporary routes folder. The tests that play one then
 * open a Driver on a save folder of their own, store the starting state before the game boots, and
 * judge the run by what it printed and by the game data it left.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/data_holder.h"
#include "driver.h"
#include "engine/enum.h"
#include "route.h"
#include "route_chapters.h"
#include "savedata/dangeon_data.h"
#include "savedata/data.h"
#include "savedata/item_data.h"
#include "savedata/item_type.h"
#include "savedata/property.h"

namespace playtest {
namespace {

using game::ItemType;

class RouteEscapeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("saltwake-route-escape-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A run that was broken off leaves its folder behind, and an old save in it would change where
    // the next run starts.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "routes");
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // The temporary stream closes at the end of the statement, so the text is on disk before a
  // reader opens it; writing the same name again replaces the file.
  void Write(const std::string& name, const std::string& text) { std::ofstream(folder_ / "routes" / name) << text; }
  std::string Routes() const { return (folder_ / "routes").string(); }
  Settings SavedGame(const std::string& save = "save") const {
    Settings settings;
    settings.assets_folder = std::filesystem::path(SALTWAKE_PACK).parent_path().string();
    settings.save_folder = (folder_ / save).string();
    std::filesystem::create_directories(settings.save_folder);
    return settings;
  }
  RouteOptions Options(const std::string& chapter) const {
    RouteOptions options;
    options.chapter = chapter;
    options.routes_folder = Routes();
    options.out_folder = folder_.string();
    return options;
  }
  static std::string Count(ItemType item) { return "ITEM_COUNT_" + std::to_string(engine::ToInt(item)); }
  // The base camp with the engineer met and the alchemist's first pot standing, and the things the tests sell and
  // brew from.
  static void Camp(Driver& driver) {
    driver.Store("AREA", "2");
    driver.Store("CH_NODE_ID_0_0", "841");
    driver.Store("EVENT_38", "1");
    driver.Store("EVENT_39", "1");
    driver.Store("COIN", "0");
    // The numbers in the key are area, region, type, category and id, in that order; the value is
    // the object's state.
    driver.Store("PROPS_STATE_2_0_106_6_0", "2");
    driver.Store(Count(ItemType::AlchemyBook), "1");
    driver.Store(Count(ItemType::Wood), "30");
  }
  // Plays the chapter and answers what the route printed and whether it got through.
  static bool Play(Driver& driver, const RouteOptions& options, std::string& said) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    // Nothing may return between the start and the end of the captures: gtest allows one capture
    // of a stream at a time, and the next Play would abort. The text holds all of stdout before
    // stderr, so it doesn't show the order in which lines of the two were printed.
    const bool done = RunRoute(driver, options);
    said = ::testing::internal::GetCapturedStdout() + ::testing::internal::GetCapturedStderr();
    return done;
  }

  std::filesystem::path folder_;
};

TEST_F(RouteEscapeTest, TheEscapesStepsAreReadAndTheirFaultsNamed) {
  Write("escape.txt",
        "brew Coal 3 props_spot/alchemy_machine_0\nbrew EssenceGold 1 props_spot/alchemy_machine_5\n"
        "develop 110 props_ch/mob_22\nescape props_spot/submarine_0 within 90\nthe-end\n");
  RouteChapter chapter;
  std::string error;
  ASSERT_TRUE(LoadRouteChapter(Routes(), "escape", chapter, error)) << error;
  ASSERT_EQ(chapter.steps.size(), 5u);
  EXPECT_EQ(chapter.steps[0].deed, Deed::Brew);
  EXPECT_EQ(chapter.steps[0].item, ItemType::Coal);
  EXPECT_EQ(chapter.steps[0].count, 3);
  EXPECT_EQ(chapter.steps[1].object, "props_spot/alchemy_machine_5");
  EXPECT_EQ(chapter.steps[2].deed, Deed::Develop);
  EXPECT_EQ(chapter.steps[2].count, 110);
  EXPECT_EQ(chapter.steps[3].deed, Deed::Escape);
  EXPECT_EQ(chapter.steps[3].limit, 90);
  EXPECT_EQ(chapter.steps[4].deed, Deed::TheEnd);

  struct Case {
    const char* line;
    const char* says;
  };
  // The limits are tested from both sides: the good chapter above uses pot 5 and 110 parts, and
  // here pot 6 and 111 parts are refused, as are 0 and 21 units of Coal.
  const Case cases[] = {
      {"brew Wood 1 props_spot/alchemy_machine_0", "no pot brews Wood"},
      {"brew Coal 21 props_spot/alchemy_machine_0", "1 to 20 units"},
      {"brew Coal 0 props_spot/alchemy_machine_0", "1 to 20 units"},
      {"brew Coal 1 props_spot/alchemy_machine_6", "the pots are"},
      {"brew Coal 1 props_spot/tent_0_0", "the pots are"},
      {"develop 111 props_ch/mob_22", "1 to 110 parts"},
      {"develop props_ch/mob_22", "cannot read"},
      {"escape", "cannot read"},
      {"the-end props_spot/submarine_0", "cannot read"},
  };
  for (const Case& c : cases) {
    Write("bad.txt", std::string("brew Coal 1 props_spot/alchemy_machine_0\n") + c.line + "\n");
    EXPECT_FALSE(LoadRouteChapter(Routes(), "bad", chapter, error)) << c.line;
    EXPECT_NE(error.find("bad.txt:2: "), std::string::npos) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

// The top-up gives only what play has brought in during the run: the first part's coal cannot be topped up before
// any has been brewed, and once one lump has come out of the pot the other is topped up, with the coins the wood
// sold for.
TEST_F(RouteEscapeTest, OnlyWhatPlayHasBroughtInIsToppedUp) {
  Write("early.txt", "sell Wood 10 props_ch/mob_19\ndevelop 1 props_ch/mob_22\n");
  Write("brewed.txt",
        "sell Wood 10 props_ch/mob_19\nbrew Coal 1 props_spot/alchemy_machine_0\ndevelop 1 props_ch/mob_22\n");
  {
    // The block ends this game before the second one boots, as both are reached through the one
    // DataHolder.
    Driver driver(SavedGame("early"));
    Camp(driver);
    std::string said;
    EXPECT_FALSE(Play(driver, Options("early"), said));
    EXPECT_NE(said.find("0 Coal are held and part 0 wants 2; play has brought in none in this run"), std::string::npos)
        << said;
    // The sale goes through, but with no Coal brought in the run must stop without moving the
    // clock or topping up anything, coins included.
    EXPECT_EQ(said.find("short cut"), std::string::npos) << said;
  }
  Driver driver(SavedGame("brewed"));
  Camp(driver);
  std::string said;
  ASSERT_TRUE(Play(driver, Options("brewed"), said)) << said;
  EXPECT_NE(said.find("short cut: the clock moved forward 10 s for 1 Coal in props_spot/alchemy_machine_0"),
            std::string::npos)
      << said;
  EXPECT_NE(said.find("short cut: topped up 1 Coal (held 1, part 0 wants 2)"), std::string::npos) << said;
  EXPECT_NE(said.find("short cut: topped up 10 coins (held 10, part 0 costs 20)"), std::string::npos) << said;
  const game::Data* data = game::DataHolder::Get();
  ASSERT_TRUE(data);
  // Part 0 takes 2 Coal and 20 coins. One lump brewed and one topped up make 2, and 10 coins from
  // the sale and 10 topped up make 20, so building it leaves none of either and raises the
  // submarine from 0 to 1.
  EXPECT_EQ(data->dangeondata->GetSubmarineLv(), 1);
  EXPECT_EQ(data->item->GetItemCount(ItemType::Coal), 0);
  EXPECT_EQ(data->property->coin.Get(), 0);
}

// A save that stands past a chapter goes on from the next, and the save is kept after each chapter.
TEST_F(RouteEscapeTest, AChapterTheSaveStandsPastIsSkippedAndEachChaptersSaveIsKept) {
  // Without the shovel the bush cannot be dug: played, this chapter would stick.
  Write("sword.txt", "clear props_obstacle/tree_1_0\n");
  Write("next.txt", "after sword\npick props_item/shovel_0\n");
  {
    Driver driver(SavedGame());
    // The sword in the save is what puts it past the chapter of that name, whose own step could
    // not be done without the shovel.
    driver.Store(Count(ItemType::Sword), "1");
    RouteOptions options = Options("next");
    options.keep_folder = (folder_ / "kept").string();
    std::string said;
    ASSERT_TRUE(Play(driver, options, said)) << said;
    EXPECT_NE(said.find("route: the save stands past sword"), std::string::npos) << said;
    // The skipped chapter's step keeps its number, so the only step played is the second of two.
    EXPECT_NE(said.find("step 2 of 2 (pick up props_item/shovel_0)"), std::string::npos) << said;
    // A skipped chapter gets its kept save too, not just those that were played.
    EXPECT_TRUE(std::filesystem::exists(folder_ / "kept" / "sword" / "save.db"));
    EXPECT_TRUE(std::filesystem::exists(folder_ / "kept" / "next" / "save.db"));
    EXPECT_FALSE(std::filesystem::exists(folder_ / "kept" / "next" / "saltwake.lock"));
  }

  // The save kept after the last chapter holds the shovel.
  std::string said;
  Driver again(SavedGame("again"));
  // SavedGame has made the target folder by now, and the kept save must lie in it before Play
  // boots the game, or the run would start from a new save.
  std::filesystem::copy(folder_ / "kept" / "next", folder_ / "again",
                        std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive);
  // This chapter has no step of its own, so the shovel counted below has to come through the
  // chapters it follows and the save they left.
  Write("check.txt", "after next\n");
  ASSERT_TRUE(Play(again, Options("check"), said)) << said;
  EXPECT_NE(said.find("route: the save stands past sword"), std::string::npos) << said;
  const game::Data* data = game::DataHolder::Get();
  ASSERT_TRUE(data);
  EXPECT_EQ(data->item->GetItemCount(ItemType::Shovel), 1);
}

}  // namespace
}  // namespace playtest
