#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "../content/game_runtime.h"
#include "../core/frame_fixture.h"
#include "core/data_holder.h"
#include "engine/content.h"
#include "grid_reach.h"
#include "savedata/props_data.h"
#include "tables/props_data.h"
#include "world/anode.h"
#include "world/astar.h"
#include "world/map.h"

// The base camp as it is drawn and laid out: every node its objects name stands on the walk grid, the fog keeps
// the newcomer at the landing, the passage down opens only with both of its falls cleared, every place of work
// can be walked to whatever has come into being, and the boss of the bomb defence finds each of its bomb places
// within the search's budget.

namespace game {
namespace {

using T = PropsType;
using C = PropsCategory;
using S = PropsState;
using Who = CharacterCategory;

constexpr int kLanding = Map::StartNodeId_BaseCamp0;
constexpr int kFromDungeon = Map::StartNodeId_BaseCamp0_Return;
constexpr int kWayDown = 1585;
constexpr int kPassage = 1553;
// Where the boss of the bomb defence comes in, and the places where it sets its bombs, one for each bomb.
constexpr int kBossArrives = 1393;
const std::vector<int> kBombSpots = {620, 634, 777, 1065, 1168, 1272};
// Blocked nodes of the table that lie on rock or water beside the grid.
const std::set<int> kBesideTheGrid = {480, 1558, 988, 281, 282, 314, 346};

const PropsData::MetaMap& Rows() { return *PropsData::MetaDataBasecamp0()[engine::Index(Region::Field)]; }
T TypeOf(const PKey& key) { return static_cast<T>(key.parts[0]); }
std::string Name(const PKey& key) {
  return std::string(engine::NameOf(TypeOf(key))) + " " + std::to_string(key.parts[2]);
}

const PKey kFog0(T::Fog_1, C::Art, 0), kFog1(T::Fog_1, C::Art, 1);
const PKey kFall3(T::Anonymous, C::Art, 3), kFall4(T::Anonymous, C::Art, 4);
const PKey kExit(T::Dangeon_Exit, C::Spot, 0);

/// The camp's walk grid with its objects in given states.
class Camp : public testing::LaidGrid {
 public:
  explicit Camp(const engine::TileMapData& map) : LaidGrid(Area::BaseCamp_0, map, Rows()) {
    // Every bomb is hidden when the scene starts, and the way down is shown only by the story.
    for (auto& [key, s] : state)
      if (TypeOf(key) == T::Bomb) s = S::NotExist;
    state[kExit] = S::NotExist;
  }

  /// The camp once its fog has lifted, with everything else that can come into being in place (`all`) or gone.
  void Settled(bool all) {
    for (auto& [key, s] : state)
      if (TypeOf(key) != T::Bomb && key != kFall3 && key != kFall4) s = all ? S::Exist : S::NotExist;
    state[kFog0] = S::NotExist;
    state[kFog1] = S::NotExist;
  }
};

class BaseCampMapTest : public testing::FrameTest {
 protected:
  BaseCampMapTest() : map(*testing::Pack().tilemap("basecamp_0")) { DataHolder::Init(); }
  const engine::TileMapData& map;
};

TEST_F(BaseCampMapTest, EveryNodeTheCampNamesIsDrawnAndTheSevenBesideItAreNot) {
  Camp camp(map);
  camp.Lay();
  std::set<int> named = {kLanding, kFromDungeon, kBossArrives, Map::GetRecoverNode(Area::BaseCamp_0)};
  named.insert(kBombSpots.begin(), kBombSpots.end());
  for (const auto& [id, triggers] : Map::EventTriggerBasecamp()) named.insert(id);
  for (const auto& [key, meta] : Rows()) {
    named.insert(meta->invalid_nodes.begin(), meta->invalid_nodes.end());
    for (const auto& list : meta->event_nodes) named.insert(list.begin(), list.end());
  }
  for (int id : named) EXPECT_EQ(camp.grid->GetNode(id) != nullptr, !kBesideTheGrid.contains(id)) << "node " << id;
  // The way down is a dead end off the passage: its only neighbour on the grid is the passage's last node.
  std::vector<int> around;
  for (int id : {ANode::GetLeft(Region::Field, kWayDown), ANode::GetRight(Region::Field, kWayDown),
                 ANode::GetLower(Region::Field, kWayDown), ANode::GetLeftLower(Region::Field, kWayDown),
                 ANode::GetRightLower(Region::Field, kWayDown)})
    if (camp.grid->GetNode(id)) around.push_back(id);
  EXPECT_EQ(around, std::vector<int>{kPassage});
}

TEST_F(BaseCampMapTest, TheFogKeepsTheNewcomerAtTheLandingUntilItLifts) {
  Camp camp(map);
  camp.Lay();
  const std::set<int> landing = camp.Reach(kLanding, Who::Main);
  // Inside the fog: the heart seller, and the places of the pot, the anvil and the first pot that come later.
  const std::set<int> inside = {335, 299, 392, 404};
  for (const auto& [key, meta] : Rows())
    for (const auto& list : meta->event_nodes)
      for (int id : list) EXPECT_EQ(landing.contains(id), inside.contains(id)) << Name(key) << " at " << id;

  // Either wall alone still holds; once both lift the whole camp up to the passage lies open.
  for (const PKey& gone : {kFog0, kFog1}) {
    Camp one(map);
    one.state[gone] = S::NotExist;
    one.Lay();
    EXPECT_EQ(one.Reach(kLanding, Who::Main).contains(620), gone == kFog1) << Name(gone);
  }
  camp.Settled(false);
  camp.Lay();
  const std::set<int> open = camp.Reach(kLanding, Who::Main);
  for (int id : {620, 627, 600, 504, 711, 841, 968, 1165, 1272, 1423, 1432, 1483, 1487, 1491})
    EXPECT_TRUE(open.contains(id)) << id;
  EXPECT_FALSE(open.contains(kPassage));
}

TEST_F(BaseCampMapTest, TheWayDownOpensOnlyWithBothFallsCleared) {
  for (const S fall_3 : {S::Exist, S::NotExist})
    for (const S fall_4 : {S::Exist, S::NotExist}) {
      SCOPED_TRACE(std::string("falls ") + std::string(engine::NameOf(fall_3)) + ", " +
                   std::string(engine::NameOf(fall_4)));
      Camp camp(map);
      camp.Settled(true);
      camp.state[kFall3] = fall_3;
      camp.state[kFall4] = fall_4;
      camp.Lay();
      const bool open = fall_3 == S::NotExist && fall_4 == S::NotExist;
      EXPECT_EQ(camp.Reach(kLanding, Who::Main).contains(kPassage), open);
      EXPECT_EQ(camp.Route(kLanding, kWayDown, Who::Main), open);
      EXPECT_EQ(camp.Route(1423, kWayDown, Who::Main), open);
    }
}

// Once the fog is gone, every place where the hero buys, brews, crafts, rests or talks can be walked to from the
// landing and, once the way down is open, from where the dungeon lets him out, within the search's budget: with
// none of the camp's people, pots and stations come yet and with all of them, in each order the falls can go.
TEST_F(BaseCampMapTest, EveryPlaceOfWorkCanBeWalkedToWhateverHasComeIntoBeing) {
  for (const bool all : {false, true})
    for (const std::vector<PKey>& cleared :
         {std::vector<PKey>{}, {kFall3}, {kFall4}, std::vector<PKey>{kFall3, kFall4}}) {
      Camp camp(map);
      camp.Settled(all);
      for (const PKey& key : cleared) camp.state[key] = S::NotExist;
      const bool down = cleared.size() == 2;
      camp.state[kExit] = down ? S::Exist : S::NotExist;
      camp.Lay();
      SCOPED_TRACE((all ? "everything in place, " : "nothing yet, ") + std::to_string(cleared.size()) +
                   " falls cleared");
      for (const auto& [key, meta] : Rows()) {
        if (TypeOf(key) == T::Bomb || (key == kExit && !down)) continue;
        for (const S s : {S::Prepare, S::Exist}) {
          const auto& list = meta->event_nodes[engine::Index(s)];
          if (list.empty()) continue;
          EXPECT_TRUE(camp.RouteToAny(kLanding, list, Who::Main)) << Name(key) << " from the landing";
          if (down) {
            EXPECT_TRUE(camp.RouteToAny(kFromDungeon, list, Who::Main)) << Name(key) << " from the passage";
          }
        }
      }
    }
}

// The engineer is worked from either side; while the bomb by him stands, only his west side is open.
TEST_F(BaseCampMapTest, TheBombByTheEngineerLeavesHimOnlyHisWestSide) {
  Camp camp(map);
  camp.Settled(true);
  camp.state[PKey(T::Bomb, C::Obstacle, 4)] = S::Exist;
  camp.Lay();
  EXPECT_TRUE(camp.grid->GetNode(1169)->IsRestrict(Who::Main));
  EXPECT_FALSE(camp.grid->GetNode(1165)->IsRestrict(Who::Main));
  EXPECT_TRUE(camp.Route(1171, 1165, Who::Main));
}

// In the bomb defence the camp has boarded the submarine and the passage is shut again. From where it comes in
// and from each bomb place, the boss finds its way to every other bomb place with the other bombs down; the hero,
// from the quay, finds his way to each bomb with the others down.
TEST_F(BaseCampMapTest, TheBossOfTheDefenceReachesEveryBombPlaceWithinTheBudget) {
  for (const S fall_3 : {S::Exist, S::NotExist}) {
    Camp camp(map);
    camp.Settled(true);
    for (int id : {17, 18, 19, 20, 21, 22, 23, 24, 26, 28}) camp.state[PKey(T::Mob, C::Ch, id)] = S::NotExist;
    for (const PKey& key :
         {PKey(T::Tent_3, C::Spot, 0), PKey(T::RecoveryDrink, C::Reuse, 0), PKey(T::Anvil_1, C::Spot, 0),
          PKey(T::FairyItem, C::Reuse, 3), PKey(T::FairyItem, C::Reuse, 4)})
      camp.state[key] = S::NotExist;
    for (int id = 0; id < 6; ++id) camp.state[PKey(T::AlchemyMachine, C::Spot, id)] = S::NotExist;
    camp.state[kFall3] = fall_3;
    camp.state[kFall4] = S::Exist;
    std::vector<int> from = kBombSpots;
    from.push_back(kBossArrives);
    for (std::size_t to = 0; to < kBombSpots.size(); ++to) {
      for (std::size_t b = 0; b < kBombSpots.size(); ++b)
        camp.state[PKey(T::Bomb, C::Obstacle, static_cast<int>(b))] = b == to ? S::NotExist : S::Exist;
      camp.Lay();
      for (int start : from) {
        if (camp.grid->GetNode(start)->IsAround(kBombSpots[to])) continue;
        EXPECT_TRUE(camp.Route(start, kBombSpots[to], Who::Boss)) << start << " to " << kBombSpots[to];
      }
      const PropsMeta* bomb =
          PropsData::GetMeta(Area::BaseCamp_0, Region::Field, T::Bomb, C::Obstacle, static_cast<int>(to));
      ASSERT_NE(bomb, nullptr);
      EXPECT_TRUE(camp.RouteToAny(841, bomb->event_nodes[engine::Index(S::Exist)], Who::Main)) << "bomb " << to;
    }
  }
}

}  // namespace
}  // namespace game
