/*
 * Tests the dungeon first as plain tables and then as a running scene. The table tests follow each
 * entry to its partner and compare it with the arithmetic of a grid five sections wide. The scene
 * tests enter with a chosen section and hero node in the save, start a walk or a warp, let time
 * run and compare camera, shown sections, touch areas and saved data, which have to agree once the
 * change is over. After a warp or a repaired start they also expect no unsaved change to be left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "actors/touch_event.h"
#include "dangeon_fixture.h"
#include "engine/render/sprite_renderer.h"
#include "story/events_trigger.h"
#include "ui/ui.h"
#include "ui/ui_menu.h"
#include "world/anode.h"
#include "world/map.h"

// The dungeon's controller on its real scene: the shown section with its camera, light and background touch areas
// after loading, the walk and warp tables against the grid, the node triggers by section, the walks with the
// camera's slide and the warps, and a hero who wakes outside the saved section.

namespace game {
namespace {

using T = EventsTrigger;
using Dir = Dangeon::NextSection::Dir;

// GetCoord gives the corner of the cell, so half a cell is added on both axes.
engine::Vec2 CentreOf(int node) {
  const float half = static_cast<float>(ANode::Size) / 2;
  return ANode::GetCoord(Region::Dangeon, node) + engine::Vec2{half, half};
}

/// How far the centre of the node's cell lies outside the section's square; 0 inside.
float Outside(int section, int node) {
  const engine::Vec2 c = CentreOf(node);
  const engine::Vec2 corner = Dangeon::SectionPosCorrection[static_cast<std::size_t>(section)];
  // Each difference is positive only beyond its own edge of the square, whose low corner is the
  // correction and whose side is MOVE_POS. The largest one wins, so a point 3 past the left edge
  // and 5 below the bottom is 5 outside, and the final 0 covers everything within.
  return std::max(
      {corner.x - c.x, c.x - corner.x - Dangeon::MOVE_POS, corner.y - c.y, c.y - corner.y - Dangeon::MOVE_POS, 0.0f});
}

// Works out the neighbour from the grid alone, independently of the tables it is used to check.
// Rows hold five sections and the numbers grow to the right and upward.
int Neighbour(int section, Dir dir) {
  switch (dir) {
    // The last column must not run on into the next row: 9 % 5 == 4, so section 9 has nothing to
    // its right instead of 10.
    case Dir::Right: return section % 5 == 4 ? -1 : section + 1;
    case Dir::Left: return section % 5 == 0 ? -1 : section - 1;
    case Dir::Up: return section + 5 < 25 ? section + 5 : -1;
    // No check is needed here: from the bottom row, 3 gives -2, which matches no section either.
    case Dir::Down: return section - 5;
    default: return -1;
  }
}

// ---- Geometry and tables --------------------------------------------------------------------------------------

TEST(DangeonGeometry, ASectionsSquareHoldsOnlyWhatLiesStrictlyInsideIt) {
  struct Case {
    int section;
    engine::Vec2 p;
    bool inside;
  };
  // Section 2 spans -4 to 196 across and 43 to 243 upward, and a point exactly on an edge is
  // outside. Section 25 is one past the last and simply contains nothing.
  for (const Case& c : std::vector<Case>{{2, {-4, 100}, false},
                                         {2, {196, 100}, false},
                                         {2, {-3.9f, 100}, true},
                                         {2, {100, 43}, false},
                                         {2, {100, 242.9f}, true},
                                         {24, {500, 900}, true},
                                         {0, {-404, 43}, false},
                                         {25, {0, 0}, false}})
    EXPECT_EQ(Dangeon::IsInRange(c.section, c.p), c.inside) << c.section << " " << c.p.x << "," << c.p.y;
  // Camera corrections are counted from section 2: section 0 lies two columns of 200 to its left,
  // and section 24 four rows above it.
  EXPECT_EQ(Dangeon::GetCameraPosCorrection(0).x, -400);
  EXPECT_EQ(Dangeon::GetCameraPosCorrection(24).y, 800);
}

TEST(DangeonTables, EveryWalkLeadsToTheNeighbourItFacesAndItsWayBackLeavesFromThere) {
  ASSERT_EQ(Dangeon::SectionMoveMap0.size(), 54u);
  for (const auto& [id, next] : Dangeon::SectionMoveMap0) {
    SCOPED_TRACE("walk " + std::to_string(id));
    // An entry stores where its walk leads and the id of the walk back, but not where it starts.
    const auto back = Dangeon::SectionMoveMap0.find(next.id);
    ASSERT_NE(back, Dangeon::SectionMoveMap0.end());
    // The walk back leads into the section this walk leaves, and back again.
    EXPECT_EQ(back->second.id, id);
    // The start is therefore taken from the way back. Walk 16 faces right into section 9 and its
    // way back leads into 8; the neighbour to the right of 8 is 9.
    EXPECT_EQ(Neighbour(back->second.section, next.dir), next.section);
    ASSERT_EQ(next.nodes.size(), 1u);
    EXPECT_TRUE(Dangeon::IsInRange(next.section, CentreOf(next.nodes[0]))) << "entry node " << next.nodes[0];
  }
  for (const auto& [id, next] : Dangeon::SectionWarp) {
    // A warp has no direction because nothing slides, and no way back is asked of it.
    EXPECT_EQ(next.dir, Dir::None);
    EXPECT_TRUE(Dangeon::IsInRange(next.section, CentreOf(next.nodes.at(0)))) << "warp " << id;
  }
}

TEST(DangeonTables, EachWalksTriggerNodeLiesInTheSectionItLeavesAndNamesThatWalk) {
  std::set<int> walks;
  for (int s = 0; s < Dangeon::NORMAL_STAGE_SECTION_MAX; ++s) {
    for (const auto& [node, triggers] : Dangeon::EventTriggers0[static_cast<std::size_t>(s)]) {
      ASSERT_EQ(triggers.size(), 1u);
      // Nodes with another trigger start no walk and have no entry to look up below.
      if (triggers[0] != engine::ToInt(T::MoveDangeon)) continue;
      SCOPED_TRACE("node " + std::to_string(node));
      // A way out may lie on the edge's last cell, on either side.
      EXPECT_LT(Outside(s, node), ANode::Size) << "by section " << s;
      // The walk is found through the node, so a MoveDangeon node missing from this table makes
      // the lookup throw and the test fail.
      const int walk = Dangeon::TriggersToSpotID.at(node);
      walks.insert(walk);
      // The walk back from where this one leads comes into this section.
      const Dangeon::NextSection& next = Dangeon::SectionMoveMap0.at(walk);
      EXPECT_EQ(Dangeon::SectionMoveMap0.at(next.id).section, s);
    }
  }
  // The set drops repeats, so 53 walks from a table of 53 nodes mean that no two nodes start the
  // same walk. Of the 54 walks only number 25 has no node.
  EXPECT_EQ(walks.size(), 53u);
  EXPECT_EQ(Dangeon::TriggersToSpotID.size(), 53u);
  EXPECT_FALSE(walks.contains(25)) << "the walk from section 7 back to 6 starts only at its spot";
}

TEST(DangeonTables, ANextSectionsMoveGoesOneSquareItsWayAndAWarpStaysPut) {
  using Next = Dangeon::NextSection;
  // The distance is the side of a section, 200: 95 - 200 = -105. Left and right shift x, up and
  // down shift y.
  EXPECT_EQ(Next::GetMovePos(Dir::Left, 95, 170).x, -105);
  EXPECT_EQ(Next::GetMovePos(Dir::Right, 95, 170).x, 295);
  EXPECT_EQ(Next::GetMovePos(Dir::Up, 95, 170).y, 370);
  EXPECT_EQ(Next::GetMovePos(Dir::Down, 95, 370).y, 170);
  EXPECT_EQ(Next::GetMovePos(Dir::None, 95, 170).x, 95);
}

// ---- The scene ------------------------------------------------------------------------------------------------

class DangeonCoreTest : public testing::DangeonScene {
 protected:
  /// The areas that take a press outside the shown section, by section.
  std::vector<int> TouchesOn() {
    std::vector<int> on;
    // A section may have no touch area, so empty slots are passed over. The result is in ascending
    // order, like that of AllBut, and the two can be compared directly.
    for (std::size_t i = 0; i < D().bg_touches.size(); ++i)
      if (TouchEvent* t = D().bg_touches[i].get(); t && t->GetEnabled()) on.push_back(static_cast<int>(i));
    return on;
  }
  static std::vector<int> AllBut(int section) {
    std::vector<int> all;
    for (int s = 0; s < Dangeon::NORMAL_STAGE_SECTION_MAX; ++s)
      if (s != section) all.push_back(s);
    return all;
  }
};

TEST_F(DangeonCoreTest, LoadingShowsTheSavedSectionAloneWithItsCameraLightAndTouchAreas) {
  struct Case {
    int section;
    engine::Vec2 camera;
    engine::Vec2 light;
  };
  // Section 24 lies two columns right and four rows above section 2, so both camera and light move
  // by 400 and 800.
  for (const Case& c : std::vector<Case>{{2, {95, 170}, {0, 0}}, {24, {495, 970}, {400, 800}}}) {
    SCOPED_TRACE("section " + std::to_string(c.section));
    Enter(c.section, Dangeon::EntryNodeOf(c.section));
    EXPECT_FALSE(Dangeon::IsMobing());
    EXPECT_EQ(Shown(), std::vector<int>{c.section});
    EXPECT_EQ(Camera().x, c.camera.x);
    EXPECT_EQ(Camera().y, c.camera.y);
    const engine::Vec3 light = D().common_light->local_position();
    EXPECT_EQ(light.x, c.light.x);
    EXPECT_EQ(light.y, c.light.y);
    EXPECT_EQ(TouchesOn(), AllBut(c.section));
    EXPECT_EQ(Hero()->ground, c.section);
  }
}

TEST_F(DangeonCoreTest, APressOnAHiddenSectionIsKeptAndGoesNoFurther) {
  Enter(kEntrance, Map::StartNodeId_dangeon0);
  EXPECT_EQ(D().touch_map_bg, -1);
  // The index of the area is the number of its section, and that number replaces the -1 that
  // stands for no press.
  D().bg_touches[7]->ClickDown.Raise();
  EXPECT_EQ(D().touch_map_bg, 7);
}

TEST_F(DangeonCoreTest, OnlyTheHerosStepsFireTheSectionsNodeTriggersOwnNodeFirst) {
  Enter(Dangeon::BATTLE_SECTION, Dangeon::SectionMoveMap0.at(25).nodes[0]);
  const int spot = 8969;
  // The node's own trigger comes first and the one that holds for the whole section follows. The
  // next node has only the latter.
  EXPECT_EQ(Dangeon::EventTriggerDangeon(Area::Dangeon_0, spot, Hero()),
            (std::vector<int>{engine::ToInt(T::MoveDangeon), engine::ToInt(T::BattleWin)}));
  EXPECT_EQ(Dangeon::EventTriggerDangeon(Area::Dangeon_0, spot + 1, Hero()),
            std::vector<int>{engine::ToInt(T::BattleWin)});
  // In another area the same node fires nothing.
  EXPECT_TRUE(Dangeon::EventTriggerDangeon(Area::BaseCamp_0, spot, Hero()).empty());
  // The section's table follows the saved section, not the node.
  Saved().dangeondata->SetCurrentSection(kEntrance);
  EXPECT_TRUE(Dangeon::EventTriggerDangeon(Area::Dangeon_0, spot, Hero()).empty());
}

// ---- Walks and warps ------------------------------------------------------------------------------------------

/// Room 8, where the glade leads right into room 9 and up into room 13.
class DangeonWalkTest : public DangeonCoreTest {
 protected:
  static constexpr int kGlade = 8;
  static constexpr int kRightTo9 = 16;
  static constexpr int kUpTo13 = 17;
  // Where a walk in from room 9 ends.
  static constexpr int kFrom9 = 9872;

  // Each walk test thus begins with the hero standing in the glade on a known node, with the scene
  // loaded.
  DangeonWalkTest() { Enter(kGlade, kFrom9); }
  bool HeroSeen() { return Hero()->body->enabled(); }
  /// Starts the walk through the move spot with that id; counts the ends of the hero's action.
  void Walk(int id) { Hero()->EventMoveDangeon(id); }
};

TEST_F(DangeonWalkTest, AWalkShowsBothSectionsWhileTheCameraSlidesAndEndsInTheNextOneSaved) {
  ASSERT_TRUE(Hero()->node) << "the hero stands in room 8";
  Walk(kRightTo9);
  EXPECT_TRUE(Dangeon::IsMobing());
  // Both rooms have to be visible during the slide, since the camera shows parts of each.
  EXPECT_EQ(Shown(), (std::vector<int>{kGlade, 9}));
  EXPECT_TRUE(HeroSeen()) << "a walk to the side keeps him in view";
  // Room 8 has its camera at x = 295 and room 9 at 495, so after 0.2 s it must be strictly between
  // the two.
  Run(0.2f);
  EXPECT_EQ(Section(), kGlade) << "the section changes only when the camera is there";
  EXPECT_GT(Camera().x, 95 + 200.0f) << "half-way";
  EXPECT_LT(Camera().x, 95 + 400.0f);
  // With these 0.5 s the walk has had 0.7 s in all, enough for the slide and for what is done at
  // its end.
  Run(0.5f);
  EXPECT_FALSE(Dangeon::IsMobing());
  EXPECT_EQ(Shown(), std::vector<int>{9});
  EXPECT_EQ(Camera().x, 495);
  EXPECT_EQ(Camera().y, 370);
  EXPECT_EQ(Section(), 9);
  EXPECT_TRUE(Saved().dangeondata->IsSectionArrival(9));
  // The hero ends on the walk's entry node, and the saved node and the one he stands on must
  // agree.
  EXPECT_EQ(HeroNode(), Dangeon::SectionMoveMap0.at(kRightTo9).nodes[0]);
  EXPECT_EQ(Hero()->node->id, HeroNode());
  EXPECT_EQ(Hero()->ground, 9);
  EXPECT_EQ(TouchesOn(), AllBut(9));
  EXPECT_FALSE(game_->store().dirty()) << "the section and the hero's node are stored together";
  EXPECT_EQ(Hero()->target_props.get(), nullptr);
  EXPECT_FALSE(UIMenu::Instance()->hidden) << "the menu bar is back";
}

TEST_F(DangeonWalkTest, AWalkUpIntoAHidingSectionHidesTheHeroUntilHeIsThere) {
  // Room 13 lies directly above room 8, as 8 + 5 = 13, so the camera rises by one side, from 370
  // to 570.
  Walk(kUpTo13);
  EXPECT_FALSE(HeroSeen());
  EXPECT_EQ(Shown(), (std::vector<int>{kGlade, 13}));
  Run(0.7f);
  EXPECT_EQ(Section(), 13);
  EXPECT_TRUE(HeroSeen());
  EXPECT_EQ(Camera().y, 570);
}

TEST_F(DangeonWalkTest, AWarpSwitchesAtOnceWithoutMarkingTheSectionReached) {
  int ended = 0;
  UI::SetWarpSection(30, [&] { ++ended; });
  // No time has run yet, so the action was called inside SetWarpSection itself.
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(Dangeon::IsMobing());
  EXPECT_EQ(Shown(), std::vector<int>{18});
  // Section 18 is in column 3 and row 3: 95 + 200 = 295 and 170 + 3 * 200 = 770.
  EXPECT_EQ(Camera().x, 295);
  EXPECT_EQ(Camera().y, 770);
  EXPECT_EQ(Section(), 18);
  EXPECT_EQ(HeroNode(), 19762);
  // Unlike a walk, a warp leaves the arrival mark of its section unset.
  EXPECT_FALSE(Saved().dangeondata->IsSectionArrival(18));
  EXPECT_FALSE(game_->store().dirty());
  // Dropping the data in memory forces the next reads to come from the store, which shows that the
  // warp has really been saved.
  DataHolder::Clear();
  EXPECT_EQ(Section(), 18) << "as stored";
  EXPECT_EQ(HeroNode(), 19762);
  EXPECT_EQ(TouchesOn(), AllBut(18));
}

TEST_F(DangeonWalkTest, TheMineCarsWarpsLandOnTheirOwnNodes) {
  for (const auto& [warp, section, node] : std::vector<std::tuple<int, int, int>>{{12, 1, 2076}, {5, 5, 10759}}) {
    // The end action is optional. The second warp starts from where the first one ended, without a
    // fresh scene.
    UI::SetWarpSection(warp, nullptr);
    EXPECT_EQ(Section(), section);
    EXPECT_EQ(HeroNode(), node);
    EXPECT_EQ(Shown(), std::vector<int>{section});
  }
}

// ---- After a restart ------------------------------------------------------------------------------------------

TEST_F(DangeonCoreTest, AHeroSavedOutsideHisSectionWakesOnAnEntryOfIt) {
  struct Case {
    int section;
    int node;  // in a neighbouring section, as a walk cut short leaves him
    int wakes;
  };
  // Node 9879 lies in the room to the right of 8, so the hero is put back on the node where a walk
  // from there comes in. At the entrance he gets the dungeon's start node.
  for (const Case& c : std::vector<Case>{{8, 9879, 9872}, {kEntrance, 5775, Map::StartNodeId_dangeon0}}) {
    SCOPED_TRACE("section " + std::to_string(c.section));
    Enter(c.section, c.node);
    EXPECT_EQ(Section(), c.section);
    EXPECT_EQ(HeroNode(), c.wakes);
    // The corrected node is already stored by the time the scene is up, so another restart finds
    // nothing to repair.
    EXPECT_FALSE(game_->store().dirty());
  }
  Enter(8, 9872);
  EXPECT_EQ(HeroNode(), 9872) << "inside his section he stays where he was";
  Enter(8, 9877);
  EXPECT_EQ(HeroNode(), 9875) << "from the cell just over the edge he wakes further in, on screen, past the way out";
  EXPECT_FALSE(game_->store().dirty());
}

TEST_F(DangeonCoreTest, AHeroWithoutHeartsOutsideHisSectionStartsOverAtTheEntrance) {
  testing::LogLines log;
  // Only the save is prepared and no scene is entered: the penalty works on the data alone.
  Save(8, 9879);
  Data& data = Saved();
  data.property->heart.min = 0;
  data.CheckDeathPenalty();
  EXPECT_EQ(Section(), kEntrance);
  // He is put on the recovery node, while a hero with hearts left who is found outside the
  // entrance gets the start node.
  EXPECT_EQ(HeroNode(), Map::RecoverNodeId_dangeon0);
  EXPECT_EQ(data.property->down_state, Data::On);
  EXPECT_FALSE(game_->store().dirty());
  // Exactly one line, naming the section he was saved in and not the entrance he is moved to.
  EXPECT_EQ(log.Count("Out of range Section : 8"), 1);

  // The same empty hearts, but with a node inside room 8: being out of hearts is not enough for
  // the move to the entrance.
  Save(8, 9872);
  data.property->heart.min = 0;
  data.CheckDeathPenalty();
  EXPECT_EQ(Section(), 8) << "inside his section nothing changes";
  EXPECT_EQ(HeroNode(), 9872);
}

}  // namespace
}  // namespace game
