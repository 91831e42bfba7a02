// The laboratory's floors in the island scene: the way in and out, the stairs and the elevator between floors,
// the walls of floors 10 and 20, and a game restored inside the window.

#include <string>

#include "actors/selector.h"
#include "content/layer.h"
#include "engine/object.h"
#include "engine/render/raster.h"
#include "engine/render/sprite_renderer.h"
#include "labo_fixture.h"
#include "savedata/event_data.h"
#include "savedata/item_data.h"
#include "savedata/pkey.h"
#include "ui/ui_transfer.h"
#include "world/astar.h"

namespace game {
namespace {

using testing::LaboScene;
using PT = PropsType;
using PC = PropsCategory;
using PS = PropsState;

TEST_F(LaboScene, TheWindowWaitsHiddenWithEveryNodeOfItsGrid) {
  EXPECT_FALSE(Popup::IsOpen());
  ASSERT_NE(Labo::Instance(), nullptr);
  // The grid must be complete while the window is still closed, because entering looks nodes up by
  // id.
  for (int id = 0; id < ANode::GetNodesAll(Region::Popup); ++id) ASSERT_NE(Window().astar->GetNode(id), nullptr);
  EXPECT_EQ(Map::GetAStar(Region::Popup), Window().astar.get());
}

TEST_F(LaboScene, TheHeroWalksInAtTheCottageDoorAndOutOntoTheIsland) {
  Enter(0);
  EXPECT_TRUE(Popup::IsOpen());
  EXPECT_EQ(Saved().property->region, Region::Popup);
  EXPECT_EQ(HeroNode(), Labo::EnterId);
  EXPECT_EQ(Hero().body->object().layer(), Layer::Popup);
  EXPECT_EQ(Hero().body->mask(), engine::MaskMode::Inside);
  // Only the cottage's objects are registered, and the field's take no taps meanwhile.
  EXPECT_EQ(StateOf(PT::LaboLid, PC::Obstacle, 0), PS::Exist);
  // Asks for the object itself, since StateOf answers None both for an unregistered object and for
  // one whose state is None.
  EXPECT_EQ(PropsManager::GetProps(Region::Popup, PT::Stair, PC::Spot, 1, true), nullptr);

  Events::Fire(EventsTrigger::ExitLabo, Area::Island, Region::Popup, &Hero(), false);
  Run(kFrameTime);
  EXPECT_FALSE(Popup::IsOpen());
  EXPECT_EQ(Saved().property->region, Region::Field);
  EXPECT_EQ(HeroNode(), Popup::FieldReturnNode);
  EXPECT_EQ(Hero().body->object().layer(), Layer::Main);
  EXPECT_EQ(Hero().body->mask(), engine::MaskMode::None);
}

TEST_F(LaboScene, OnlyTheLayoutsRunsAreWalkableAndNobodyCrossesTheRest) {
  Enter(1);
  const AStar& grid = *Window().astar;
  for (const int id : {82, 96, 236}) EXPECT_FALSE(grid.GetNode(id)->IsRestrict(CharacterCategory::Main)) << id;
  for (const int id : {81, 97, 242, 0}) EXPECT_TRUE(grid.GetNode(id)->IsRestrict(CharacterCategory::Main)) << id;
  // A node opened by two runs is still open; the last cellar adds its passage.
  std::vector<Popup::NodeRun> overlapping{{82, 4}, {84, 4}};
  // Node 84 starts the second run and also lies inside the first. Node 89 lies past both, so it
  // must end up shut.
  Window().SetNode(overlapping);
  EXPECT_FALSE(grid.GetNode(84)->IsRestrict(CharacterCategory::Main));
  EXPECT_TRUE(grid.GetNode(89)->IsRestrict(CharacterCategory::Main));
  EXPECT_EQ(Labo::NodeList(Labo::Floor::_B20F).back(), 269);
  EXPECT_EQ(Labo::NodeList(Labo::Floor::_BF_Odd).size(), 120u);
}

TEST_F(LaboScene, StairsArriveOnTheFacingStairsOfTheNextFloor) {
  struct Case {
    int from;
    bool up;
    int floor;
    int node;
  };
  // Facing stairs share a node id: going down from 1 to 2 and up from 2 to 1 both arrive on 115,
  // while 2 to 3 and 3 to 2 both arrive on 203. The cottage and the laboratory proper break the
  // pattern, so they have cases of their own.
  for (const Case c : {Case{1, true, 0, 205}, Case{0, false, 1, 203}, Case{2, true, 1, 115}, Case{3, true, 2, 203},
                       Case{1, false, 2, 115}, Case{2, false, 3, 203}, Case{19, false, 20, 115},
                       Case{20, false, 21, 89}, Case{21, true, 20, 269}}) {
    SCOPED_TRACE(std::to_string(c.from) + (c.up ? " up" : " down"));
    Enter(c.from);
    c.up ? Labo::UpStairs() : Labo::DownStairs();
    // One frame time lets the window slide shut on the old floor, the second lets it open on the
    // new one.
    Run(2 * kFrameTime);
    EXPECT_TRUE(Popup::IsOpen());
    EXPECT_EQ(Saved().labo->floor, c.floor);
    EXPECT_EQ(HeroNode(), c.node);
    EXPECT_EQ(Window().floor, Labo::GetFloor(c.floor));
    // Leaves the window so that the next case walks in from the island again.
    Events::Fire(EventsTrigger::ExitLabo, Area::Island, Region::Popup, &Hero(), true);
    Run(kFrameTime);
  }
}

TEST_F(LaboScene, AStairNodeTakesTheStairsOnlyOnTheWayToTheTappedStairs) {
  // From the corner behind the up stairs of floor 15 every way east crosses them.
  struct Case {
    const char* tapped;
    PropsType type;
    int id;
    int floor;
  };
  // Both walks start at the same node and cross the same stairs. They differ in what was tapped,
  // and so in whether the floor changes from 15 to 14 or stays 15.
  for (const Case c :
       {Case{"the up stairs", PT::Stair, 1, 14}, Case{"the elevator's site", PT::UndergroundElevator, 2, 15}}) {
    SCOPED_TRACE(c.tapped);
    Enter(15);
    // With the chasers beaten, nothing is left to fight the hero during the four seconds of
    // walking below.
    BeatTheFloor();
    // The old node is released before the hero is moved and the new one occupied after, so that
    // the grid's record of who stands where follows him.
    Hero().Release();
    Hero().SetNode(nullptr, Window().astar->GetNode(222));
    Hero().Occupy();
    // The elevator's site waits to be built once the floor is clear.
    if (c.type == PT::UndergroundElevator)
      PropsManager::RequestStateTransition(Region::Popup, PKey(c.type, PC::Spot, c.id), PS::Prepare, false);
    Run(kFrameTime);
    Props* target = PropsManager::GetProps(Region::Popup, c.type, PC::Spot, c.id, true);
    ASSERT_NE(target, nullptr);
    target->OnTouch();
    // The active selector marks that the tap was taken up; without it the walk below would prove
    // nothing about the stairs.
    ASSERT_TRUE(PropsManager::GetSelector(Region::Popup)->object().active_self());
    Run(4);
    EXPECT_EQ(Saved().labo->floor, c.floor);
    Events::Fire(EventsTrigger::ExitLabo, Area::Island, Region::Popup, &Hero(), true);
    Run(kFrameTime);
  }
  // A walk to nothing in particular takes no stairs either.
  Enter(1);
  // Hiding the selector leaves the walk without a tapped target.
  PropsManager::GetSelector(Region::Popup)->object().SetActive(false);
  // The event reports true even though no stairs are taken, so its result does not tell whether
  // the floor changed; the saved floor does.
  EXPECT_TRUE(Events::Fire(EventsTrigger::UpStairsLabo, Area::Island, Region::Popup, &Hero(), false));
  Run(2 * kFrameTime);
  EXPECT_EQ(Saved().labo->floor, 1);
}

TEST_F(LaboScene, TheElevatorShutsTheWindowUntilItsScreenOpensItAgain) {
  for (const auto& [to, node] : {std::pair{0, 153}, std::pair{10, 176}, std::pair{20, 176}}) {
    SCOPED_TRACE(to);
    Enter(5);
    // The new floor is saved as the window shuts, before anything opens it again, so the floor is
    // checked ahead of ForceOpen and the hero's node after it.
    Labo::FreeStairs(to);
    Run(kFrameTime);
    EXPECT_EQ(Saved().labo->floor, to);
    // Shut, not closed: the hero stays inside, hidden, and nobody can act.
    EXPECT_TRUE(Popup::IsOpen());
    // IsOpen stays true during the ride, so the frame's root object is what tells a shut window
    // from a visible one.
    EXPECT_FALSE(Window().frame->root->active_self());
    EXPECT_EQ(Saved().property->region, Region::Popup);
    Labo::ForceOpen();
    Run(kFrameTime);
    EXPECT_TRUE(Window().frame->root->active_self());
    EXPECT_EQ(HeroNode(), node);
    Events::Fire(EventsTrigger::ExitLabo, Area::Island, Region::Popup, &Hero(), true);
    Run(kFrameTime);
  }
}

TEST_F(LaboScene, AWallStandsOnlyOnItsFloorAndFallsForGoodOnceTheFloorIsClear) {
  Enter(12);
  EXPECT_EQ(StateOf(PT::Wall_0, PC::Obstacle, 0), PS::NotExist);
  // Floor 12 has no wall standing, so the event is refused and reports false.
  EXPECT_FALSE(Events::Fire(EventsTrigger::DestroyLaboWall_0, Area::Island, Region::Popup, &Hero(), false));
  // Climbs from 12 to 11 and then to 10, so the wall has to appear through a change of floor
  // inside the window, not on entering it.
  for (int step = 0; step < 2; ++step) {
    Labo::UpStairs();
    Run(2 * kFrameTime);
  }
  ASSERT_EQ(Saved().labo->floor, 10);
  EXPECT_EQ(StateOf(PT::Wall_0, PC::Obstacle, 0), PS::Exist);
  EXPECT_TRUE(Window().astar->GetNode(203)->IsRestrict(CharacterCategory::Main));
  // While the floor's chasers stand the wall stays; once they are beaten the next step brings it down.
  EXPECT_EQ(EnemyManager::GetEnemyCount(Region::Popup), 4);
  // Raises the events of the hero's own node directly, in place of a real step onto it.
  Window().EventTrigger(HeroNode(), &Hero());
  EXPECT_EQ(StateOf(PT::Wall_0, PC::Obstacle, 0), PS::Exist);
  BeatTheFloor();
  Window().EventTrigger(HeroNode(), &Hero());
  EXPECT_EQ(StateOf(PT::Wall_0, PC::Obstacle, 0), PS::NotExist);
  EXPECT_TRUE(Saved().events->IsOccured(EventsTrigger::DestroyLaboWall_0));
  // The fall is kept in two places, the event's record and the saved state of the wall, and both
  // must agree with what stands on the floor.
  EXPECT_EQ(Saved().labo->GetSavedState(PT::Wall_0, PC::Obstacle, 0), PS::NotExist);
  EXPECT_FALSE(Window().astar->GetNode(203)->IsRestrict(CharacterCategory::Main));
}

TEST_F(LaboScene, TheLastWallOpensThePassageToTheLaboratory) {
  Enter(20);
  EXPECT_EQ(StateOf(PT::Arrow, PC::Spot, 0), PS::NotExist);
  BeatTheFloor();
  // The same call that brings the wall down must also make the arrow appear, with no frames run in
  // between.
  Window().EventTrigger(HeroNode(), &Hero());
  EXPECT_EQ(StateOf(PT::Wall_0, PC::Obstacle, 1), PS::NotExist);
  EXPECT_EQ(StateOf(PT::Arrow, PC::Spot, 0), PS::Exist);
}

TEST_F(LaboScene, TakingAwayTheLidBringsTheCottagesStairs) {
  Enter(0);
  EXPECT_EQ(StateOf(PT::Stair, PC::Spot, 0), PS::NotExist);
  // The stairs are checked without running a frame, so the change they depend on has to happen
  // within this request.
  PropsManager::RequestStateTransition(Region::Popup, PKey(PT::LaboLid, PC::Obstacle, 0), PS::NotExist, false);
  EXPECT_EQ(StateOf(PT::Stair, PC::Spot, 0), PS::Exist);
}

TEST_F(LaboScene, BeforeTheFirstBossTheLaboratoryOffersNothingToTapAndNoWayBack) {
  Enter(21);
  EXPECT_EQ(StateOf(PT::Arrow, PC::Spot, 1), PS::NotExist);
  EXPECT_EQ(StateOf(PT::Stair, PC::Spot, 6), PS::NotExist);
  EXPECT_TRUE(Labo::IsLastBattle());
  // The escape button is hidden here, which is why the test leaves by firing the exit event
  // itself.
  EXPECT_FALSE(Window().object().Find("frame/escape")->active_self());
  Events::Fire(EventsTrigger::ExitLabo, Area::Island, Region::Popup, &Hero(), true);
  Run(kFrameTime);
  // Leaving the window ends the last battle, so the flag must not outlive the visit.
  EXPECT_FALSE(Labo::IsLastBattle());
}

TEST_F(LaboScene, ARestoredGameOpensOnTheSavedFloorAndNodeWithItsBrokenVases) {
  // A sword that fells the floor's chasers at a blow keeps the hero standing where he was saved.
  Saved().item->AddItem(ItemType::Sword, 1);
  Saved().item->SetLevel(ItemType::Sword, 30);
  Enter(7);
  // Going down to 8 and back up puts the hero on a stair node instead of the entrance, and gives
  // the save a floor reached from inside the window.
  Labo::DownStairs();
  Run(2 * kFrameTime);
  Labo::UpStairs();
  Run(2 * kFrameTime);
  ASSERT_EQ(Saved().labo->floor, 7);
  std::vector<PS> vases;
  for (int id = 0; id < Data::LaboData::VaseMax; ++id) vases.push_back(StateOf(PT::TreasureBox, PC::Obstacle, id));
  // The node and the vases are copied into locals because Restart clears the loaded data and
  // builds the scene anew.
  const int node = HeroNode();
  Restart();
  EXPECT_TRUE(Popup::IsOpen());
  EXPECT_EQ(Saved().property->region, Region::Popup);
  EXPECT_EQ(HeroNode(), node);
  // The vases are compared one by one with their states from before the restart, so a floor filled
  // afresh instead of restored would show up here.
  for (int id = 0; id < Data::LaboData::VaseMax; ++id)
    EXPECT_EQ(StateOf(PT::TreasureBox, PC::Obstacle, id), vases[static_cast<std::size_t>(id)]) << id;
}

TEST_F(LaboScene, TheWayBackEndsAtTheCottagesElevatorWithSavingOnAndTheSlideStopped) {
  Enter(20);
  // Saving is held back beforehand so that the check below proves the way back turns it on again.
  Data::DeterSaved(true);
  Window().OnEscape();
  Run(kFrameTime);
  ASSERT_TRUE(UITransfer::IsActive());
  // OnEscape brings up the transfer screen, and the way back starts from its OK.
  UITransfer::instance->OnOK();
  Run(3 * kFrameTime);
  EXPECT_EQ(Saved().labo->floor, 0);
  EXPECT_EQ(HeroNode(), Labo::_1F_Elevator);
  EXPECT_FALSE(Data::deter_saved);
  // Two seconds on, the hero has not moved: the slide ended when the floor changed.
  const float x = Hero().object().local_position().x;
  Run(4 * kFrameTime);
  // The comparison is exact on purpose: a slide still running would shift x by some amount within
  // the two seconds, even if the hero's node stayed the same.
  EXPECT_EQ(Hero().object().local_position().x, x);
  EXPECT_EQ(HeroNode(), Labo::_1F_Elevator);
}

}  // namespace
}  // namespace game
