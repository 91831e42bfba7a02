#include "ui/ui_mini_map.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/touch_event.h"
#include "content/sprite_asset.h"
#include "core/data_holder.h"
#include "dungeon/dangeon.h"
#include "engine/object.h"
#include "engine/render/sprite_renderer.h"
#include "savedata/dangeon_data.h"
#include "ui/ui_setting.h"
#include "ui_fixture.h"

// The dungeon's mini map on the HUD of the dungeon's UI root: the rooms reached, the symbol on the current room,
// the coliseum's pickaxe, the trophies of the rank battles and the debug taps.

namespace game {
namespace {

using Icon = UIMiniMap::Icon;

class UIMiniMapTest : public testing::UITest {
 protected:
  /// The dungeon's root, set up in the dungeon with the save as the test has left it.
  UIMiniMap* MakeDungeon() {
    engine::Object* root = runtime_->Instantiate(*assets_.templ("ui_root_dangeon"), nullptr);
    root->set_name(std::string(UI::kObjectName));
    manager_ = MakeManager(Manager::Area::Dangeon_0);
    data_ = DataHolder::Get();
    data_->property->area = Area::Dangeon_0;
    UI::Init();
    return UIMiniMap::Instance();
  }
  /// The save the scene will start from; it is made at the first call and kept.
  Data* Save() { return DataHolder::Init(); }
  bool TileShown(const UIMiniMap& map, int section) const { return map.sections[section]->object().active_self(); }
  engine::Vec2 SymbolFromTile(const UIMiniMap& map, int section) const {
    return map.main->object().local_position().xy() - map.sections[section]->object().local_position().xy();
  }
  int Sent(std::string_view kind) const {
    int n = 0;
    for (const std::string& line : LinesWith("Achivement!!!! :")) n += line.find(kind) != std::string::npos;
    return n;
  }
};

TEST_F(UIMiniMapTest, OnlyTheDungeonHasOneAndElsewhereItsCallsDoNothing) {
  MakeScene(Manager::Area::Island);
  EXPECT_FALSE(UIMiniMap::Instance());
  UIMiniMap::SetActive(false);
  UIMiniMap::UpdateDisplay(6);
  UIMiniMap::SetRankImage(0);
  UIMiniMap::SetMainSymbol(3, true);
}

TEST_F(UIMiniMapTest, TilesShowTheRoomsReachedAndTheSymbolFollowsEvenIntoAWarpedRoom) {
  Save()->dangeondata->SetSectionArrival(7);
  UIMiniMap* map = MakeDungeon();
  ASSERT_TRUE(map);
  for (int s = 0; s < UIMiniMap::kSections; ++s) EXPECT_EQ(TileShown(*map, s), s == 2 || s == 7) << s;
  // Outside debug the tiles take no taps, and the enemy button is away.
  for (int s = 0; s < UIMiniMap::kSections; ++s) {
    EXPECT_FALSE(map->debug_touches[s]);
    EXPECT_FALSE(Utils::GetComponent<TouchEvent>(&map->sections[s]->object(), "touch")->GetEnabled()) << s;
  }
  EXPECT_FALSE(map->object().Find("attck")->active_self());

  UIMiniMap::UpdateDisplay(7);
  EXPECT_EQ(map->main->sprite(), SpriteAsset::GetMiniMapIcon(engine::ToInt(Icon::Main)));
  EXPECT_EQ(SymbolFromTile(*map, 7), (engine::Vec2{0, 2}));

  // A warp into room 13 records no arrival: no tile, but the symbol stands where its tile would be.
  UIMiniMap::UpdateDisplay(13);
  EXPECT_FALSE(TileShown(*map, 13));
  EXPECT_EQ(SymbolFromTile(*map, 13), (engine::Vec2{0, 2}));
  // Walking in later shows the tile at the next refresh.
  Save()->dangeondata->SetSectionArrival(13);
  UIMiniMap::UpdateDisplay(13);
  EXPECT_TRUE(TileShown(*map, 13));
}

TEST_F(UIMiniMapTest, TheColiseumDarkensTheMapUnderThePickaxeUntilItsStonesAreBroken) {
  Save()->dangeondata->SetSectionArrival(6);
  UIMiniMap* map = MakeDungeon();
  ASSERT_TRUE(map);
  auto tiles_are = [&](engine::Color c) {
    for (const auto& tile : map->sections)
      if (tile->color() != c) return false;
    return true;
  };

  UIMiniMap::UpdateDisplay(6);
  EXPECT_EQ(map->main->sprite(), SpriteAsset::GetMiniMapIcon(engine::ToInt(Icon::PickAxe)));
  EXPECT_EQ(SymbolFromTile(*map, 6), (engine::Vec2{0, 0}));
  EXPECT_TRUE(tiles_are(UIMiniMap::kShade));
  // The puzzle points the pickaxe at another stone's tile, and back where the hat would sit when the order breaks.
  UIMiniMap::SetMainSymbol(11, true);
  EXPECT_EQ(SymbolFromTile(*map, 11), (engine::Vec2{0, 0}));
  UIMiniMap::ReSetMainSymbol(6);
  EXPECT_EQ(SymbolFromTile(*map, 6), (engine::Vec2{0, 2}));

  // Out of the coliseum everything is as before.
  UIMiniMap::UpdateDisplay(7);
  EXPECT_EQ(map->main->sprite(), SpriteAsset::GetMiniMapIcon(engine::ToInt(Icon::Main)));
  EXPECT_TRUE(tiles_are(UIMiniMap::kWhite));

  Save()->dangeondata->SetGimmickAchievement(DangeonGimmick::Section6);
  UIMiniMap::UpdateDisplay(6);
  EXPECT_EQ(map->main->sprite(), SpriteAsset::GetMiniMapIcon(engine::ToInt(Icon::Main)));
  EXPECT_EQ(SymbolFromTile(*map, 6), (engine::Vec2{0, 2}));
  EXPECT_TRUE(tiles_are(UIMiniMap::kWhite));
  // Each entry into the coliseum counts as completing the dungeon once more; nowhere else does.
  EXPECT_EQ(Sent("Complete_Dungeon"), 2);
}

struct RankCase {
  int rank;
  int shown;
  std::vector<std::string> sent;
};

class UIMiniMapRankTest : public UIMiniMapTest, public ::testing::WithParamInterface<RankCase> {};

TEST_P(UIMiniMapRankTest, TrophiesFollowTheBattleRankAndSoDoItsAchievements) {
  const RankCase& c = GetParam();
  Save()->property->battle_rank = c.rank;
  UIMiniMap* map = MakeDungeon();
  ASSERT_TRUE(map);
  for (int k = 0; k < UIMiniMap::kRanks; ++k) EXPECT_EQ(map->rank[k]->object().active_self(), k < c.shown) << k;
  lines_.clear();
  UIMiniMap::CheckRankAchievement();
  std::vector<std::string> sent;
  for (const std::string& line : LinesWith("Achivement!!!! :")) {
    const std::string kind = line.substr(line.find(':') + 1);
    sent.push_back(kind.substr(0, kind.find(' ')));
  }
  EXPECT_EQ(sent, c.sent);
}

INSTANTIATE_TEST_SUITE_P(Ranks, UIMiniMapRankTest,
                         ::testing::Values(RankCase{0, 0, {}}, RankCase{1, 1, {"Rank_0"}},
                                           RankCase{2, 2, {"Rank_1", "Rank_0"}},
                                           RankCase{3, 3, {"Rank_2", "Rank_1", "Rank_0"}},
                                           RankCase{5, 3, {"Rank_2", "Rank_1", "Rank_0"}}));

TEST_F(UIMiniMapTest, EachRightStoneOfTheColiseumSendsThePickaxeOnAndAWrongOneBringsTheHatBack) {
  Save()->dangeondata->SetSectionArrival(6);
  Save()->dangeondata->SetCurrentSection(6);
  UIMiniMap* map = MakeDungeon();
  ASSERT_TRUE(map);
  engine::Object::Create("dangeon")->AddComponent<Dangeon>()->Init();
  const auto tiles_are = [&](engine::Color c) {
    for (const auto& tile : map->sections)
      if (tile->color() != c) return false;
    return true;
  };
  UIMiniMap::UpdateDisplay(6);
  // Stone 25 + n stands for room n: after each right one the pickaxe stands on the tile of the next.
  const std::vector<std::pair<int, int>> right = {{31, 19}, {44, 3}, {28, 21}, {46, 9}};
  for (const auto& [stone, next_tile] : right) {
    SCOPED_TRACE(stone);
    EXPECT_FALSE(Dangeon::CheckGimmic(stone));
    EXPECT_EQ(map->main->sprite(), SpriteAsset::GetMiniMapIcon(engine::ToInt(Icon::PickAxe)));
    EXPECT_EQ(SymbolFromTile(*map, next_tile), (engine::Vec2{0, 0}));
    EXPECT_TRUE(tiles_are(UIMiniMap::kShade));
  }
  EXPECT_FALSE(Dangeon::CheckGimmic(31)) << "stone 34 was next";
  EXPECT_EQ(map->main->sprite(), SpriteAsset::GetMiniMapIcon(engine::ToInt(Icon::Main)));
  EXPECT_EQ(SymbolFromTile(*map, 6), (engine::Vec2{0, 2}));
  EXPECT_TRUE(tiles_are(UIMiniMap::kWhite));
}

TEST_F(UIMiniMapTest, ATrophyJustWonGlowsForTwoSecondsAndStays) {
  UIMiniMap* map = MakeDungeon();
  ASSERT_TRUE(map);
  engine::Object& first = map->rank[0]->object();
  engine::Object& second = map->rank[1]->object();
  UIMiniMap::SetRankImage(0);
  Run(1.5f);
  UIMiniMap::SetRankImage(1);
  EXPECT_TRUE(first.active_self());
  ASSERT_EQ(first.child_count(), 1);
  EXPECT_EQ(first.child(0)->local_position().xy(), UIMiniMap::kHaloPos);
  Run(0.6f);
  EXPECT_EQ(first.child_count(), 0) << "the first glow goes after its own two seconds";
  EXPECT_EQ(second.child_count(), 1) << "the second keeps its own";
  Run(1.5f);
  EXPECT_EQ(second.child_count(), 0);
  EXPECT_TRUE(first.active_self());
  EXPECT_TRUE(second.active_self());
}

TEST_F(UIMiniMapTest, ASlideInPanelHidesTheMapWhileItIsUp) {
  UIMiniMap* map = MakeDungeon();
  ASSERT_TRUE(map);
  ASSERT_TRUE(UISetting::Show());
  Run(0.1f);
  EXPECT_FALSE(map->object().active_self());
  UISetting::BackClose();
  Run(0.1f);
  EXPECT_TRUE(map->object().active_self());
}

TEST_F(UIMiniMapTest, InDebugATileTapChoosesItsRoomForTheWarp) {
  Save();
  DataHolder::Instance()->debug_button = true;
  UIMiniMap* map = MakeDungeon();
  ASSERT_TRUE(map);
  EXPECT_TRUE(map->object().Find("attck")->active_self());
  ASSERT_TRUE(map->debug_touches[13]);
  EXPECT_EQ(map->debug_touches[13]->param.value1, 13);
  EXPECT_TRUE(map->debug_touches[13]->GetEnabled());
  map->debug_touches[13]->ClickUp.Raise();
  EXPECT_EQ(UIMiniMap::debug_warp_section, 13);
  // Every room's warp enters it, on a node of its own square.
  for (const auto& [section, entry] : UIMiniMap::DebugWarp) {
    EXPECT_EQ(entry.section, section);
    ASSERT_EQ(entry.nodes.size(), 1u);
    const engine::Vec2 at{-404.0f + 6.0f * static_cast<float>(entry.nodes[0] % 168) + 3.0f,
                          -12.0f + 6.0f * static_cast<float>(entry.nodes[0] / 168) + 3.0f};
    EXPECT_TRUE(Dangeon::IsInRange(section, at)) << "room " << section;
  }
  EXPECT_EQ(UIMiniMap::DebugWarp.size(), 25u);
}

}  // namespace
}  // namespace game
