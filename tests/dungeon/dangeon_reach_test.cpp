// What a room's puzzle asks the player to work must be something the castaway can walk up to from where he comes
// in: the lever in the third ivied bay of the vault once its ivy is cut, and the book behind the falls. A tap on
// something out of reach sends him only as near as the room on show allows.

#include <gtest/gtest.h>

#include "dangeon_fixture.h"
#include "engine/enum.h"
#include "tables/props_meta.h"
#include "world/anode.h"
#include "world/astar.h"
#include "world/map.h"

namespace game {
namespace {

using testing::DangeonScene;

class DangeonReachTest : public DangeonScene {
 protected:
  /// Whether a walk of the game's own route search leads from where the hero stands to a place of work of `p`.
  bool CanWorkOn(const Props& p) {
    AStar* astar = Map::GetAStar(Region::Dangeon);
    const CharacterMain* hero = Hero();
    if (!astar || !hero || !hero->node || !p.meta) return false;
    for (int goal : p.meta->event_nodes[engine::Index(p.GetState())]) {
      AStar::Routes route;
      if (goal == hero->node->id || astar->Set(route, goal, {hero->node->id, hero->category}, false)) return true;
    }
    return false;
  }
};

TEST_F(DangeonReachTest, TheVaultsLeverIsReachedOnceTheIvyOfItsBayIsCut) {
  // By the low way from room 10, into the chamber of the four bays.
  Enter(11, 13983);
  Props* lever = Get(PropsType::Lever, PropsCategory::Spot, 1);
  Props* ivy = Get(PropsType::Dangeon_Ivy_0, PropsCategory::Obstacle, 49);
  ASSERT_TRUE(lever && ivy);
  EXPECT_FALSE(CanWorkOn(*lever)) << "the ivy hangs before the lever's bay";
  ASSERT_TRUE(CanWorkOn(*ivy));
  PropsManager::RequestStateTransition(Region::Dangeon, PKey(PropsType::Dangeon_Ivy_0, PropsCategory::Obstacle, 49),
                                       PropsState::NotExist, false);
  EXPECT_TRUE(CanWorkOn(*lever));
}

TEST_F(DangeonReachTest, TheBookBehindTheFallsIsReachedByWayOfTheLedgesFoot) {
  // The way up lands in the hall below the terrace; the path climbs the east side through the gap in the terrace
  // wall and runs behind the falls along the shallows. The walk's search gives up after 200 steps, too few for the
  // whole way round the pool from the hall: the player walks to the foot of the ledge first.
  constexpr int kColumns = 168;
  constexpr int kLedgeFoot = 132 * kColumns + 86;
  Enter(17, 19060);
  Props* book = Get(PropsType::Alchemy_Book, PropsCategory::Item, 3);
  ASSERT_TRUE(book && Hero() && Hero()->node);
  AStar* astar = Map::GetAStar(Region::Dangeon);
  AStar::Routes route;
  ASSERT_TRUE(astar->Set(route, kLedgeFoot, {Hero()->node->id, Hero()->category}, false));
  Saved().ch_main->SetNode(kLedgeFoot);
  Saved().Save();
  Start();
  ASSERT_TRUE(Hero() && Hero()->node);
  EXPECT_EQ(Hero()->node->id, kLedgeFoot);
  EXPECT_TRUE(CanWorkOn(*Get(PropsType::Alchemy_Book, PropsCategory::Item, 3)));
}

TEST_F(DangeonReachTest, ATapAcrossTheTideHallsWaterKeepsHimInTheHall) {
  // Come down from the sea grotto onto the north-east shore, with no bridge built yet: the way down on the far
  // side of the water is out of reach. The nearest cell he could reach lies in the room beyond the west wall, by
  // way of the passage behind him; the tap sends him to the nearest cell of this room instead.
  constexpr int kFromTheGrotto = 23850;
  constexpr int kWayDown = 18462;
  Enter(19, kFromTheGrotto);
  ASSERT_TRUE(Hero() && Map::Instance());
  Map::Instance()->MoveCharacter(ANode::GetCoord(Region::Dangeon, kWayDown));
  Run(4);
  EXPECT_EQ(Section(), 19);
  const float half = static_cast<float>(ANode::Size) / 2;
  EXPECT_TRUE(Dangeon::IsInRange(19, ANode::GetCoord(Region::Dangeon, HeroNode()) + engine::Vec2{half, half}));
  EXPECT_NE(HeroNode(), kFromTheGrotto) << "he walks to the shore's edge nearest the way down";
}

}  // namespace
}  // namespace game
