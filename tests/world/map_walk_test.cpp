/*
 * Walks a hero over a small three-row grid to check what a tap does. A tap enters through
 * MoveCharacter as a local position, or through MapUpdate as a released pointer; it sets a route,
 * which the tests then run until the hero stands still. The last test asks directly which triggers
 * a node fires for a given character.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../actors/character_fixture.h"
#include "engine/render/camera.h"

namespace game {
namespace {

using State = Character::State;
using T = EventsTrigger;

class MapWalkTest : public testing::CharacterTest {
 protected:
  // MoveCharacter is given no character and moves the map's main one, so the hero must be
  // registered there before a tap.
  MapWalkTest() {
    map_->data = data_;
    // Row 1 has no nodes in columns 5 and 9; a rock stands on (5, 2).
    Grid({
        "...........",
        ".....#...#.",
        "...........",
    });
    map_->astar->AddInvalidNode(Id(5, 2));
    hero_ = Other(Id(0, 0), Character::Category::Main);
    map_->main = hero_;
  }

  // The middle of a cell in the manager's local space.
  static engine::Vec2 Middle(int id) { return ANode::GetCoord(Region::Field, id) + engine::Vec2{3, 3}; }

  int WalkTo() {
    RunUntilStill(*hero_);
    return hero_->node->id;
  }

  Character* hero_ = nullptr;
};

// An ignored tap still returns true, so the result alone does not say that a route was set; the
// empty routes do.
TEST_F(MapWalkTest, ATapWhileDyingHurtOrAttackingIsIgnored) {
  for (State busy : {State::Death, State::Hurt, State::Attack}) {
    hero_->state = busy;
    EXPECT_TRUE(map_->MoveCharacter(Middle(Id(3, 0)))) << engine::NameOf(busy);
    EXPECT_TRUE(hero_->routes.empty()) << engine::NameOf(busy);
  }
}

TEST_F(MapWalkTest, ATapOnAFreeNodeWalksThere) {
  EXPECT_TRUE(map_->MoveCharacter(Middle(Id(4, 1))));
  EXPECT_EQ(WalkTo(), Id(4, 1));
}

TEST_F(MapWalkTest, ATapOnARockWalksToTheNearestNodeThatCanBeReached) {
  // Just below the rock's top edge, toward its right: (5, 2)'s nearest free nodes are (6, 2) and (4, 2).
  EXPECT_FALSE(map_->MoveCharacter(ANode::GetCoord(Region::Field, Id(5, 2)) + engine::Vec2{5, 5}));
  // Measured from the cell's corner the tap is at (5, 5), and characters stand at the middle of a
  // cell's bottom edge. That puts (6, 2) about 6.4 units away and (4, 2) about 9.4.
  EXPECT_EQ(WalkTo(), Id(6, 2));
}

TEST_F(MapWalkTest, TheFallbackPassesOverWalledOffAndOccupiedNodes) {
  map_->astar->AddInvalidNode(Id(8, 1));
  map_->astar->AddInvalidNode(Id(10, 1));
  // (9, 2), nearest the tap, is walled in by blocked cells and the grid's top; an enemy stands on (9, 0), next.
  for (int id : {Id(8, 2), Id(10, 2)}) map_->astar->AddInvalidNode(id);
  Other(Id(9, 0));
  EXPECT_FALSE(map_->MoveCharacter(Middle(Id(9, 1))));
  const int reached = WalkTo();
  EXPECT_NE(reached, Id(9, 2));
  EXPECT_NE(reached, Id(9, 0));
  // (8, 0) and (10, 0) lie equally far from the tap, about 10.8 units, so either is accepted.
  EXPECT_TRUE(reached == Id(8, 0) || reached == Id(10, 0)) << reached;
}

TEST_F(MapWalkTest, AReleasedPointerMovesTheHeroOnlyWhileTheMapRuns) {
  engine::Object* eye = engine::Object::Create("camera");
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->set_depth(-10);
  camera->set_size(40);
  engine::Input& input = game_.runtime().input();
  // The pointer is in screen coordinates, so the cell's middle goes from local to world space and
  // then through the camera.
  input.position = camera->WorldToScreen(Manager::ConvWorldPos(Middle(Id(3, 1))));
  input.released = true;

  // The release stays set over both updates, so the enabled flag is the only difference between
  // them.
  Map::SetEnabled(false);
  map_->MapUpdate();
  EXPECT_TRUE(hero_->routes.empty());
  Map::SetEnabled(true);
  map_->MapUpdate();
  input.released = false;
  EXPECT_EQ(WalkTo(), Id(3, 1));
}

TEST_F(MapWalkTest, NodeTriggersGoToTheAreaTableButTheDungeonsNodesAreItsSectionsOwn) {
  Character* enemy = Other(Id(10, 0));
  const auto fired = [](Area area, Region region, int node, Character* ch) {
    const auto t = Map::EventFire(area, region, node, ch);
    return std::vector<int>(t.begin(), t.end());
  };
  const std::vector<int> fences = Map::TriggerList({T::OpenFence_0, T::DestroyFenceWood_0});
  EXPECT_EQ(fired(Area::Island, Region::Field, 713, hero_), fences);
  EXPECT_EQ(fired(Area::Island, Region::Field, 713, enemy), fences);
  EXPECT_EQ(fired(Area::Island, Region::Popup, 713, hero_), fences);
  // The base camp's table does give node 1585 a trigger in the field region; with the dungeon
  // region EventFire does not hand it out.
  EXPECT_EQ(fired(Area::BaseCamp_0, Region::Dangeon, 1585, hero_), std::vector<int>{});
  EXPECT_EQ(fired(Area::BaseCamp_0, Region::Dangeon, 1585, enemy), std::vector<int>{}) << "enemies fire nothing there";
  EXPECT_EQ(fired(Area::Island, Region::Field, 714, hero_), Map::TriggerList({T::CloseFence_0}));
  EXPECT_EQ(fired(Area::Island, Region::Field, 143, hero_), std::vector<int>{});
}

}  // namespace
}  // namespace game
