#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "actors/character_state.h"
#include "core/data_holder.h"
#include "driver.h"
#include "dungeon/dangeon_culture_medium.h"
#include "engine/enum.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "route.h"
#include "route_chapters.h"
#include "route_story.h"
#include "savedata/area.h"
#include "savedata/dangeon_data.h"
#include "savedata/data.h"
#include "savedata/event_data.h"
#include "savedata/item_data.h"
#include "savedata/labo_data.h"
#include "savedata/property.h"
#include "savedata/props_data_base_camp0.h"
#include "savedata/region.h"
#include "ui/ui.h"
#include "ui/ui_heart_store.h"
#include "world/props.h"
#include "world/props_category.h"
#include "world/props_type.h"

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
  // A game on a save of its own, which the test writes before the boot.
  Settings SavedGame() const {
    Settings settings = Game();
    settings.save_folder = (folder_ / "save").string();
    std::filesystem::create_directories(settings.save_folder);
    return settings;
  }
  static std::string StateKey(game::PropsType type, game::PropsCategory category, int id, int region = 0) {
    return "PROPS_STATE_0_" + std::to_string(region) + "_" + std::to_string(engine::ToInt(type)) + "_" +
           std::to_string(engine::ToInt(category)) + "_" + std::to_string(id);
  }
  // The key of an object's state in the underground, which has only the field.
  static std::string CaveKey(game::PropsType type, game::PropsCategory category, int id) {
    return "PROPS_STATE_1_0_" + std::to_string(engine::ToInt(type)) + "_" + std::to_string(engine::ToInt(category)) +
           "_" + std::to_string(id);
  }
  // The cave freed up to the Kraken's warning: the tent, every bridge and lamp stand, every curtain of ivy, rock,
  // prison, wall and dead end is gone and the gatekeeper with them.
  static void FreeTheCave(Driver& driver) {
    using T = game::PropsType;
    using C = game::PropsCategory;
    struct Rows {
      T type;
      C category;
      int first, last;
      const char* state;
    };
    const Rows rows[] = {
        {T::Tent_2, C::Spot, 0, 0, "2"},       {T::Labo, C::Spot, 1, 1, "2"},
        {T::FairyItem, C::Reuse, 0, 2, "2"},   {T::FairyStand, C::Art, 0, 2, "2"},
        {T::GateKeeper, C::Enemy, 0, 0, "0"},  {T::UnderGroundRock, C::Obstacle, 0, 22, "0"},
        {T::FallRock, C::Obstacle, 0, 2, "0"}, {T::FallRock, C::Art, 0, 0, "0"},
        {T::Ivy_0, C::Obstacle, 0, 42, "0"},   {T::Ivy_0, C::Reuse, 0, 7, "2"},
        {T::Prison_0, C::Obstacle, 0, 4, "0"}, {T::DefensiveWall_0, C::Obstacle, 0, 3, "0"},
        {T::Bridge_0, C::Path, 0, 9, "2"},     {T::Anonymous, C::Obstacle, 0, 13, "0"},
        {T::Mob, C::Ch, 8, 16, "2"},           {T::Fog_0, C::Art, 0, 12, "2"},
        {T::Fog_0, C::Art, 13, 13, "0"},       {T::Lamp_0, C::Art, 0, 14, "2"},
        {T::Transfer, C::Ch, 0, 0, "2"},       {T::Stair, C::Spot, 7, 7, "2"},
    };
    for (const Rows& row : rows)
      for (int id = row.first; id <= row.last; ++id) driver.Store(CaveKey(row.type, row.category, id), row.state);
  }
  static std::string ItemKey(const char* what, game::ItemType item) {
    return std::string(what) + "_" + std::to_string(engine::ToInt(item));
  }
  RouteOptions Options(const std::string& chapter) const {
    RouteOptions options;
    options.chapter = chapter;
    options.routes_folder = Routes();
    options.out_folder = folder_.string();
    return options;
  }

  std::filesystem::path folder_;
};

// A pending chapter does not fail the playtests, so nothing else notices when one of its objects is renamed: each
// object a chapter names stands in the island's scene, the underground's or, once there is one, the base camp's.
TEST_F(RouteTest, EveryChapterReadsAndNamesObjectsOfItsScenes) {
  struct Named {
    std::string chapter, object;
    bool tapped;
  };
  std::vector<Named> named;
  int chapters = 0;
  std::string error;
  for (const auto& entry : std::filesystem::directory_iterator(kRoutes)) {
    if (entry.path().extension() != ".txt") continue;
    const std::string name = entry.path().stem().string();
    std::vector<RouteStep> steps;
    ASSERT_TRUE(StepsFromTheBeach(kRoutes, name, steps, error)) << error;
    ++chapters;
    for (const RouteStep& step : steps) {
      std::vector<std::string> objects = step.sources;
      if (!step.object.empty()) objects.push_back(step.object);
      // What the castaway only walks up to takes no taps of its own.
      for (const std::string& object : objects) named.push_back({name, object, step.deed != Deed::WalkTo});
    }
  }
  EXPECT_GE(chapters, 4);
  std::vector<game::Area> areas{game::Area::Island, game::Area::UnderGround};
  for (std::size_t i = 0; i < areas.size(); ++i) {
    std::filesystem::remove_all(folder_ / "save");
    Driver driver(SavedGame());
    driver.Store("AREA", std::to_string(engine::ToInt(areas[i])));
    if (areas[i] == game::Area::Dangeon_0) driver.Store("REGION", std::to_string(engine::ToInt(game::Region::Dangeon)));
    ASSERT_TRUE(driver.EnsureBooted(error)) << error;
    driver.Wait(9);
    if (i == 0 && driver.game().runtime().assets().scene("basecamp_0")) areas.push_back(game::Area::BaseCamp_0);
    if (i == 0 && driver.game().runtime().assets().scene("dangeon_0")) areas.push_back(game::Area::Dangeon_0);
    std::erase_if(named, [&](const Named& n) {
      const engine::Object* o = driver.Find(ScenePath(n.object));
      return o && (!n.tapped || (o->GetComponent<game::Props>() && o->Find("touch")));
    });
  }
  for (const Named& n : named) ADD_FAILURE() << n.chapter << ": " << n.object;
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
      {"wait-for Sunrise", "no story moment is called Sunrise"},
      {"wait-for None", "no story moment is called None"},
      {"fight props_ch/mob_1", "cannot read"},
      {"leave props_spot/labo_0", "cannot read"},
      {"stairs 22", "floor from 0 to 21"},
      {"stairs -1", "floor from 0 to 21"},
      {"ride 12", "stops at floors 0, 5, 10, 15 and 20"},
      {"level Sword 2.5 props_spot/anvil_0_0", "whole level"},
      {"level Stick 3 props_spot/anvil_0_0", "no item is called Stick"},
      {"sell Wood 2.5 props_ch/mob_0", "sell takes a whole count"},
      {"sell Gold 3 props_ch/mob_0", "no item is called Gold"},
      {"sell Wood props_ch/mob_0", "cannot read"},
      {"buy-hearts 0 props_ch/mob_3", "buy-hearts takes a whole count"},
      {"buy-hearts props_ch/mob_3", "cannot read"},
      {"vases Mithril 5 21", "floors 1 to 20"},
      {"vases Mithril 5 0", "floors 1 to 20"},
      {"vases Mithril 2.5 20", "vases takes a whole count"},
      {"vases Mithril 5", "cannot read"},
      {"travel", "cannot read"},
      {"kraken props_ch/mob_16", "cannot read"},
      {"underground 21", "cannot read"},
      {"warp dangeon/section_1/props/minecar_frame/minecar_0 25", "rooms are 0 to 24"},
      {"warp dangeon/section_1/props/minecar_frame/minecar_0", "cannot read"},
      {"colour dangeon/section_21/props/lab_culturemedium_0 OFF", "RED or GREEN"},
      {"colour dangeon/section_21/props/lab_culturemedium_0 BLUE", "RED or GREEN"},
      {"use", "cannot read"},
      {"battle dangeon/section_6/props/battle_mob_0 3", "cannot read"},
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

TEST_F(RouteTest, TheStorysStepsReadTheirMomentFloorAndLevel) {
  Write("story.txt",
        "wait-for FirstStealItem within 900\nfight\nenter props_spot/labo_0\nstairs 0\nstairs 21\n"
        "level Sword 12 props_spot/anvil_0_0\nending\nwalk-to labo/props_B20F_labo/mob_6\n");
  RouteChapter chapter;
  std::string error;
  ASSERT_TRUE(LoadRouteChapter(Routes(), "story", chapter, error)) << error;
  ASSERT_EQ(chapter.steps.size(), 8u);
  EXPECT_EQ(chapter.steps[0].deed, Deed::WaitFor);
  EXPECT_EQ(chapter.steps[0].moment, EventsTrigger::FirstStealItem);
  EXPECT_EQ(chapter.steps[0].limit, 900);
  EXPECT_EQ(chapter.steps[1].deed, Deed::Fight);
  EXPECT_EQ(chapter.steps[2].deed, Deed::Enter);
  EXPECT_EQ(chapter.steps[2].object, "props_spot/labo_0");
  EXPECT_EQ(chapter.steps[3].count, 0);
  EXPECT_EQ(chapter.steps[4].count, 21);
  EXPECT_EQ(chapter.steps[5].deed, Deed::Level);
  EXPECT_EQ(chapter.steps[5].item, ItemType::Sword);
  EXPECT_EQ(chapter.steps[5].count, 12);
  EXPECT_EQ(chapter.steps[6].deed, Deed::Ending);
  EXPECT_EQ(chapter.steps[7].deed, Deed::WalkTo);
  EXPECT_EQ(chapter.steps[7].object, "labo/props_B20F_labo/mob_6");
}

TEST_F(RouteTest, TheDungeonsStepsReadTheirRoomAndColour) {
  Write("dungeon.txt",
        "warp dangeon/section_1/props/minecar_frame/minecar_0 5\nuse dangeon/section_1/props/lever_0\n"
        "colour dangeon/section_21/props/lab_culturemedium_3 GREEN\nbattle dangeon/section_6/props/battle_mob_0\n");
  RouteChapter chapter;
  std::string error;
  ASSERT_TRUE(LoadRouteChapter(Routes(), "dungeon", chapter, error)) << error;
  ASSERT_EQ(chapter.steps.size(), 4u);
  EXPECT_EQ(chapter.steps[0].deed, Deed::Warp);
  EXPECT_EQ(chapter.steps[0].count, 5);
  EXPECT_EQ(chapter.steps[1].deed, Deed::Use);
  EXPECT_EQ(chapter.steps[1].object, "dangeon/section_1/props/lever_0");
  EXPECT_EQ(chapter.steps[2].deed, Deed::Colour);
  EXPECT_EQ(chapter.steps[2].count, engine::ToInt(game::DangeonCultureMedium::GREEN));
  EXPECT_EQ(chapter.steps[3].deed, Deed::Battle);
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
  EXPECT_NE(said.find("tapped props_obstacle/tree_1_0 6 times and nothing came of it"), std::string::npos) << said;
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

// From the laboratory's door on the island: into the cottage, through the lid of the cellar hatch, three floors
// down by the stairs of each and one back up.
TEST_F(RouteTest, TheCastawayWalksIntoTheLaboratoryAndTakesItsStairsByPointer) {
  using game::PropsCategory;
  using game::PropsType;
  Write("cellars.txt", "enter props_spot/labo_0\nclear labo/props_1F/labo_lid_0\nstairs 3\nstairs 2\n");
  Driver driver(SavedGame());
  driver.Store("CH_NODE_ID_0_0", "1486");
  driver.Store(StateKey(PropsType::Labo, PropsCategory::Spot, 0), "2");
  driver.Store(StateKey(PropsType::LaboLid, PropsCategory::Obstacle, 0, 1), "0");
  driver.Store(StateKey(PropsType::Stair, PropsCategory::Spot, 0, 1), "2");
  driver.Store(StateKey(PropsType::Labo, PropsCategory::Door, 0), "2");
  driver.Store(ItemKey("ITEM_COUNT", ItemType::Pickaxe), "1");
  ASSERT_TRUE(RunRoute(driver, Options("cellars")));
  const game::Data* data = game::DataHolder::Get();
  ASSERT_TRUE(data);
  EXPECT_EQ(data->labo->floor, 2);
  EXPECT_EQ(data->property->region, game::Region::Popup);
}

// On the first cellar floor its four chasers come at the castaway: with a sword above their level he beats them and
// the fight is won; without one he cannot hurt them, falls, and the fight says so instead of counting the empty
// floor he wakes far from as won.
TEST_F(RouteTest, ACellarFightIsWonWithASwordAndLostWithout) {
  struct Case {
    const char* sword_level;  // empty: no sword
    bool won;
  };
  for (const Case c : {Case{"30", true}, Case{"", false}}) {
    std::filesystem::remove_all(folder_ / "save");
    Write("cellar.txt", "fight within 120\n");
    Driver driver(SavedGame());
    driver.Store("REGION", "1");
    driver.Store("LABO_FLOOR", "1");
    driver.Store("CH_NODE_ID_0_0", "203");
    if (*c.sword_level) {
      driver.Store(ItemKey("ITEM_COUNT", ItemType::Sword), "1");
      driver.Store(ItemKey("ITEM_LEVEL", ItemType::Sword), c.sword_level);
    }
    ::testing::internal::CaptureStderr();
    const bool done = RunRoute(driver, Options("cellar"));
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(done, c.won) << said;
    if (c.won) {
      const game::Data* data = game::DataHolder::Get();
      ASSERT_TRUE(data);
      EXPECT_EQ(data->property->region, game::Region::Popup);
      EXPECT_EQ(data->labo->floor, 1);
    } else {
      EXPECT_NE(said.find("fell in the fight"), std::string::npos) << said;
    }
  }
}

// From a cellar floor the castaway climbs to the cottage and walks out of its door: the window closes and he
// stands on the island again.
TEST_F(RouteTest, TheCastawayLeavesTheLaboratoryByTheCottagesDoor) {
  Write("out.txt", "leave\n");
  Driver driver(SavedGame());
  driver.Store("REGION", "1");
  driver.Store("LABO_FLOOR", "1");
  driver.Store("CH_NODE_ID_0_0", "203");
  driver.Store(ItemKey("ITEM_COUNT", ItemType::Sword), "1");
  driver.Store(ItemKey("ITEM_LEVEL", ItemType::Sword), "30");
  ASSERT_TRUE(RunRoute(driver, Options("out")));
  const game::Data* data = game::DataHolder::Get();
  ASSERT_TRUE(data);
  EXPECT_EQ(data->property->region, game::Region::Field);
  EXPECT_EQ(data->labo->floor, 0);
}

// The cottage's elevator takes the castaway down to floor 10 once its elevator there stands, and that one back up.
TEST_F(RouteTest, TheElevatorIsRiddenDownAndUpByItsPicker) {
  Write("lift.txt", "ride 10\nride 0\n");
  Driver driver(SavedGame());
  driver.Store("REGION", "1");
  driver.Store("LABO_FLOOR", "0");
  driver.Store("CH_NODE_ID_0_0", "153");
  driver.Store("PROPS_STATE_0_1_116_6_1", "2");
  ASSERT_TRUE(RunRoute(driver, Options("lift")));
  const game::Data* data = game::DataHolder::Get();
  ASSERT_TRUE(data);
  EXPECT_EQ(data->property->region, game::Region::Popup);
  EXPECT_EQ(data->labo->floor, 0);
}

// The chapter's last steps, for a castaway strong enough for them, from the last cellar: its four beaten, the
// passage down, the doctor met and beaten, the island's ending sat through, and the boots that then wait on the
// last cellar taken.
TEST_F(RouteTest, TheDoctorIsBeatenAndTheBootsTakenAfterTheIslandsEnding) {
  Write("master.txt",
        "fight\nstairs 21\nwalk-to labo/props_B20F_labo/mob_6\nwait-for DrTrans\nfight\nending\n"
        "pick labo/props_B20F/boots_0\n");
  Driver driver(SavedGame());
  driver.Store("REGION", "1");
  driver.Store("LABO_FLOOR", "20");
  driver.Store("CH_NODE_ID_0_0", "115");
  driver.Store("HEART_MAX", "40");
  driver.Store("HEART_CUR", "40");
  driver.Store(ItemKey("ITEM_COUNT", ItemType::Sword), "1");
  driver.Store(ItemKey("ITEM_LEVEL", ItemType::Sword), "30");
  ASSERT_TRUE(RunRoute(driver, Options("master")));
  const game::Data* data = game::DataHolder::Get();
  ASSERT_TRUE(data);
  EXPECT_TRUE(data->property->IsHuntFirstBoss());
  EXPECT_EQ(data->item->GetItemCount(ItemType::Boots), 1);
  EXPECT_EQ(data->labo->floor, 20);
}

// An ending fades out, tells its line, shakes the island and opens the game again: the player sits through it
// until he can play on, with the first master counted as beaten.
TEST_F(RouteTest, TheEndingIsSatThroughUntilTheGameOpensAgain) {
  Write("end.txt", "ending\n");
  Driver driver(SavedGame());
  std::string error;
  ASSERT_TRUE(driver.EnsureBooted(error)) << error;
  driver.Wait(9);
  game::UI::Ending();
  ASSERT_TRUE(RunRoute(driver, Options("end")));
  const game::Data* data = game::DataHolder::Get();
  ASSERT_TRUE(data);
  EXPECT_TRUE(data->property->IsHuntFirstBoss());
}

// From the laboratory proper, its master beaten, the castaway takes its last stairs down into the underground,
// rests in the camp's tent and flies up to the island with the fairy who waits by it.
TEST_F(RouteTest, TheCastawayGoesDownToTheUndergroundRestsThereAndFliesUp) {
  using game::PropsCategory;
  using game::PropsType;
  Write("below.txt", "underground\nrest props_spot/tent_2_0\ntravel props_ch/transfer_0\n");
  Driver driver(SavedGame());
  driver.Store("REGION", "1");
  driver.Store("LABO_FLOOR", "21");
  driver.Store("CH_NODE_ID_0_0", "209");
  driver.Store("HUNT_FIRST_BOSS", "1");
  driver.Store("HEART_MAX", "24");
  driver.Store("HEART_CUR", "4");
  driver.Store(CaveKey(PropsType::Tent_2, PropsCategory::Spot, 0), "2");
  driver.Store(CaveKey(PropsType::Anonymous, PropsCategory::Obstacle, 0), "0");
  for (int ivy : {0, 1, 2, 27, 28}) driver.Store(CaveKey(PropsType::Ivy_0, PropsCategory::Obstacle, ivy), "0");
  ASSERT_TRUE(RunRoute(driver, Options("below")));
  const game::Data* data = game::DataHolder::Get();
  ASSERT_TRUE(data);
  EXPECT_EQ(driver.game().runtime().scene_name(), "map_0");
  EXPECT_EQ(data->property->area, game::Area::Island);
  EXPECT_EQ(data->property->heart.min, 24);
}

// On a cellar floor and the one above it by turns the castaway beats the chasers and breaks the vases that stand,
// each arrival bringing a fresh set, until he holds what he came for.
TEST_F(RouteTest, VasesAreBrokenFloorAfterFloorUntilEnoughIsHeld) {
  Write("vases.txt", "vases Iron 4 2\n");
  Driver driver(SavedGame());
  driver.Store("REGION", "1");
  driver.Store("LABO_FLOOR", "1");
  driver.Store("CH_NODE_ID_0_0", "203");
  driver.Store(ItemKey("ITEM_COUNT", ItemType::Sword), "1");
  driver.Store(ItemKey("ITEM_LEVEL", ItemType::Sword), "30");
  driver.Store(ItemKey("ITEM_COUNT", ItemType::Pickaxe), "1");
  driver.Store(ItemKey("ITEM_LEVEL", ItemType::Pickaxe), "3");
  ASSERT_TRUE(RunRoute(driver, Options("vases")));
  const game::Data* data = game::DataHolder::Get();
  ASSERT_TRUE(data);
  EXPECT_GE(data->item->GetItemCount(ItemType::Iron), 4);
  EXPECT_TRUE(data->labo->floor == 1 || data->labo->floor == 2) << data->labo->floor;
}

// Where the pickaxe is too weak for a floor's vases he leaves them standing and beats the chasers for their bones;
// worn down, he first climbs to the cottage, rests in the beach tent and comes back down.
TEST_F(RouteTest, AWornCastawayRestsOnTheIslandAndPassesOverVasesTooStrongForHisPickaxe) {
  Write("bones.txt", "vases Bone_0 6 6\n");
  Driver driver(SavedGame());
  driver.Store("REGION", "1");
  driver.Store("LABO_FLOOR", "6");
  driver.Store("CH_NODE_ID_0_0", "165");
  driver.Store("HEART_MAX", "24");
  driver.Store("HEART_CUR", "8");
  // The beach tent stands and the island is cleared from the laboratory's door down to it.
  using game::PropsCategory;
  using game::PropsType;
  driver.Store(StateKey(PropsType::Tent_0, PropsCategory::Spot, 0), "2");
  driver.Store(StateKey(PropsType::Labo, PropsCategory::Spot, 0), "2");
  driver.Store(StateKey(PropsType::LaboLid, PropsCategory::Obstacle, 0, 1), "0");
  driver.Store(StateKey(PropsType::Stair, PropsCategory::Spot, 0, 1), "2");
  for (auto [type, last] :
       {std::pair{PropsType::Tree_0, 47}, {PropsType::Tree_1, 18}, {PropsType::Rock_0, 1}, {PropsType::Rock_1, 8}})
    for (int id = 0; id <= last; ++id) driver.Store(StateKey(type, PropsCategory::Obstacle, id), "0");
  for (auto [type, last] : {std::pair{PropsType::Path_0, 3},
                            {PropsType::Path_1, 8},
                            {PropsType::Path_2, 6},
                            {PropsType::Path_3, 1},
                            {PropsType::Path_4, 3},
                            {PropsType::Path_5, 2},
                            {PropsType::Path_6, 0}})
    for (int id = 0; id <= last; ++id) driver.Store(StateKey(type, PropsCategory::Path, id), "2");
  driver.Store(ItemKey("ITEM_COUNT", ItemType::Sword), "1");
  driver.Store(ItemKey("ITEM_LEVEL", ItemType::Sword), "30");
  driver.Store(ItemKey("ITEM_COUNT", ItemType::Pickaxe), "1");
  driver.Store(ItemKey("ITEM_LEVEL", ItemType::Pickaxe), "3");  // floors 5 to 8 want 4
  ASSERT_TRUE(RunRoute(driver, Options("bones")));
  const game::Data* data = game::DataHolder::Get();
  ASSERT_TRUE(data);
  EXPECT_GE(data->item->GetItemCount(ItemType::Bone_0), 6);
  EXPECT_NE(data->property->recovered, 0);
  EXPECT_GT(data->property->heart.min, 8);
  EXPECT_TRUE(data->labo->floor == 5 || data->labo->floor == 6) << data->labo->floor;
}

// The king by the Kraken's pool warns of it and it rises. It sinks after every blow and comes up at another pool,
// where it can be struck only from that pool's own nodes: the castaway walks onto one each time, and with the sword
// at the highest level before the fairies raise its cap he fells it before the countdown runs out. The cave then
// comes down and the collapse saves the base camp as where he wakes, which ends the underground's ending while the
// base camp has no scene.
TEST_F(RouteTest, TheKrakenIsStruckFromWhereverItRisesUntilItFalls) {
  Write("kraken.txt", "visit props_ch/mob_16\nkraken\nending\n");
  Driver driver(SavedGame());
  driver.Store("AREA", "1");
  driver.Store("CH_NODE_ID_0_0", "1466");
  driver.Store("HEART_MAX", "24");
  driver.Store("HEART_CUR", "24");
  driver.Store(ItemKey("ITEM_COUNT", ItemType::Sword), "1");
  driver.Store(ItemKey("ITEM_LEVEL", ItemType::Sword), "30");
  FreeTheCave(driver);
  ASSERT_TRUE(RunRoute(driver, Options("kraken")));
  const game::Data* data = game::DataHolder::Get();
  ASSERT_TRUE(data);
  EXPECT_EQ(data->property->hunt_first_boss, 2);  // the Kraken is saved as beaten
  EXPECT_EQ(data->property->area, game::Area::BaseCamp_0);
}

// In the base camp the words under each picture story are tapped away as they come: the first contact lifts the
// fog, the princess brings the engineer, and asking him opens his workshop, which the castaway cannot pay and closes
// again; the alchemist and her first pot come out.
TEST_F(RouteTest, TheCampsFirstFolkAreMetAndTheEngineerAsked) {
  using game::PropsCategory;
  using game::PropsType;
  Write("camp.txt", "visit props_ch/mob_17\nvisit props_ch/mob_21\nask props_ch/mob_22\n");
  Driver driver(SavedGame());
  driver.Store("AREA", std::to_string(engine::ToInt(game::Area::BaseCamp_0)));
  driver.Store("CH_NODE_ID_0_0", "303");
  ASSERT_TRUE(RunRoute(driver, Options("camp")));
  const game::Data* data = game::DataHolder::Get();
  ASSERT_TRUE(data && data->props_basecamp0);
  const auto state = [&](PropsType type, PropsCategory category, int id) {
    const auto& cell = data->props_basecamp0->GetState(type, category, id);
    return cell ? cell->state : game::PropsState::None;
  };
  EXPECT_TRUE(data->events->IsOccured(game::EventsTrigger::BasecampPrincess));
  EXPECT_EQ(state(PropsType::Fog_1, PropsCategory::Art, 0), game::PropsState::NotExist);
  EXPECT_EQ(state(PropsType::Mob, PropsCategory::Ch, 23), game::PropsState::Exist);
  EXPECT_EQ(state(PropsType::AlchemyMachine, PropsCategory::Spot, 0), game::PropsState::Exist);
  EXPECT_EQ(data->dangeondata->GetSubmarineLv(), 0);
}

// The anvil raises the sword one level a visit while the materials last, and says so when they run short.
TEST_F(RouteTest, TheSwordIsRaisedAtTheAnvilUntilTheMaterialsRunShort) {
  Write("anvil.txt", "level Sword 3 props_spot/anvil_0_0\nlevel Sword 4 props_spot/anvil_0_0\n");
  Driver driver(SavedGame());
  driver.Store("CH_NODE_ID_0_0", "239");
  driver.Store(StateKey(game::PropsType::Anvil_0, game::PropsCategory::Spot, 0), "2");
  driver.Store(ItemKey("ITEM_COUNT", ItemType::Sword), "1");
  driver.Store(ItemKey("ITEM_LEVEL", ItemType::Sword), "1");
  // Levels 1 to 3 take 60 wood, 31 stone, 13 iron and 4 silver; level 3 to 4 five more silver.
  driver.Store(ItemKey("ITEM_COUNT", ItemType::Wood), "90");
  driver.Store(ItemKey("ITEM_COUNT", ItemType::Rock), "50");
  driver.Store(ItemKey("ITEM_COUNT", ItemType::Iron), "30");
  driver.Store(ItemKey("ITEM_COUNT", ItemType::Silver), "4");
  ::testing::internal::CaptureStderr();
  const bool done = RunRoute(driver, Options("anvil"));
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(done);
  const game::Data* data = game::DataHolder::Get();
  ASSERT_TRUE(data);
  EXPECT_EQ(data->item->GetLevel(ItemType::Sword), 3);
  EXPECT_EQ(data->item->GetItemCount(ItemType::Silver), 0);
  EXPECT_NE(said.find("stuck at step 2 of 2 (raise the Sword to level 4"), std::string::npos) << said;
  // Only what play brought in during the run may be topped up, and the silver came with the save.
  EXPECT_NE(said.find("0 Silver are held"), std::string::npos) << said;
  EXPECT_NE(said.find("play has brought in none in this run"), std::string::npos) << said;
}

// In the village the castaway sells just the count asked for, not all he holds, and the coins buy hearts from the
// heart seller, one a visit, until the next costs more than he has: the step says so and leaves the store.
TEST_F(RouteTest, GoodsAreSoldForCoinsThatBuyHeartsWhileTheyLast) {
  using game::PropsCategory;
  using game::PropsType;
  Write("shop.txt", "sell Wood 25 props_ch/mob_0\nbuy-hearts 6 props_ch/mob_3\nbuy-hearts 7 props_ch/mob_3\n");
  Driver driver(SavedGame());
  driver.Store("CH_NODE_ID_0_0", "580");
  for (auto [type, id] : {std::pair{PropsType::Tent_1, 0}, {PropsType::Mob, 0}, {PropsType::Mob, 3}})
    driver.Store(StateKey(type, type == PropsType::Mob ? PropsCategory::Ch : PropsCategory::Art, id), "2");
  // The way from the village to the heart seller: every tree, bush and boulder gone, the trails laid.
  for (auto [type, last] : {std::pair{PropsType::Tree_0, 30}, {PropsType::Tree_1, 15}, {PropsType::Rock_1, 3}})
    for (int id = 0; id <= last; ++id) driver.Store(StateKey(type, PropsCategory::Obstacle, id), "0");
  for (int id = 0; id <= 3; ++id) driver.Store(StateKey(PropsType::Path_0, PropsCategory::Path, id), "2");
  driver.Store("COIN", "0");
  driver.Store(ItemKey("ITEM_COUNT", ItemType::Wood), "30");
  ::testing::internal::CaptureStderr();
  const bool done = RunRoute(driver, Options("shop"));
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(done);
  // 25 wood at 3 coins; the fifth and sixth hearts cost 20 and 30, the seventh 60.
  EXPECT_NE(said.find("stuck at step 3 of 3"), std::string::npos) << said;
  EXPECT_NE(said.find("25 coins do not pay for a heart of 60"), std::string::npos) << said;
  const game::Data* data = game::DataHolder::Get();
  ASSERT_TRUE(data);
  EXPECT_EQ(data->item->GetItemCount(ItemType::Wood), 5);
  EXPECT_EQ(data->property->coin.Get(), 25);
  EXPECT_EQ(data->property->heart.max, 12);
  EXPECT_EQ(data->property->heart.min, 12);
  EXPECT_EQ(game::UIHeartStore::Instance(), nullptr);
}

// Every renewable thing on the island takes a tap where it shows once all of them stand: none hides under another's
// tap box (the iron seam once lay whole under a tree's).
TEST_F(RouteTest, EveryRenewableThingOfTheIslandCanBeTapped) {
  Driver driver(SavedGame());
  driver.Store(StateKey(game::PropsType::Mine, game::PropsCategory::Art, 0), "2");
  driver.Store(StateKey(game::PropsType::SilverMine, game::PropsCategory::Art, 0), "2");
  for (auto [type, id] : {std::pair{game::PropsType::Iron, 0},
                          {game::PropsType::Silver, 0},
                          {game::PropsType::Rock_0, 0},
                          {game::PropsType::Rock_0, 1},
                          {game::PropsType::Rock_1, 4}})
    driver.Store(StateKey(type, game::PropsCategory::Reuse, id), "2");
  std::string error;
  ASSERT_TRUE(driver.EnsureBooted(error)) << error;
  driver.Wait(9);
  engine::Object* reuse = driver.Find("Manager/props_reuse");
  ASSERT_TRUE(reuse);
  int seen = 0;
  for (int i = 0; i < reuse->child_count(); ++i) {
    engine::Object* child = reuse->child(i);
    const auto* p = child->GetComponent<game::Props>();
    if (!p || p->GetState() != game::PropsState::Exist) continue;
    ++seen;
    EXPECT_TRUE(driver.PixelOf(child->Path() + "/touch", error)) << error;
  }
  EXPECT_EQ(seen, reuse->child_count());
}

}  // namespace
}  // namespace playtest
