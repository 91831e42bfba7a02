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

// The underground as it is drawn and laid out: the nodes the story names stand where they must, the hero can reach
// every place of work, the Kraken can be hit from each of its pools with the way out open behind, and the chasers
// that come in at the top find the hero within the search's budget.

namespace game {
namespace {

using T = PropsType;
using C = PropsCategory;
using S = PropsState;
using Who = CharacterCategory;

constexpr int kStart = Map::StartNodeId_UnderGround;
constexpr int kWayOut = Map::Endeing_StartPos;
constexpr int kChasersDoor = Map::EnemyStartNodeId_UnderGround;

// Where the Kraken rises and the nodes from which the hero strikes it there.
struct Pool {
  int rise;
  std::vector<int> hits;
};
const std::vector<Pool> kPools = {
    {545, {516, 548, 580, 612, 644}},
    {725, {660, 661, 662, 696, 728, 818, 824, 850, 856, 867, 883, 885, 886}},
    {833, {804, 836, 868, 900, 932}},
    {981, {947, 948, 949, 950, 951, 984, 1016, 1106, 1112, 1138, 1144, 1171, 1172, 1173, 1174, 1175, 1176}},
    {1121, {1092, 1124, 1156, 1188, 1220}},
    {1269, {1235, 1236, 1237, 1238, 1239, 1266, 1394, 1400, 1426, 1432, 1460, 1461, 1462, 1463}},
    {1572, {1540, 1541, 1542, 1543}},
    {1590, {1491, 1492, 1493, 1494, 1495, 1522, 1528, 1554}},
};
// Where the chasers roam while the hero keeps to the camp.
const std::vector<int> kWandering = {552, 625, 648, 869, 913, 1131, 1190, 1199, 1446, 1454};

const PropsData::MetaMap& Rows() { return PropsData::MetaDataUndergroundField(); }
C CategoryOf(const PKey& key) { return static_cast<C>(key.parts[1]); }

/// The cave's walk grid with its objects in given states.
class Cave : public testing::LaidGrid {
 public:
  explicit Cave(const engine::TileMapData& map) : LaidGrid(Area::UnderGround, map, Rows()) {}

  /// Everything the hero and the story can bring about is done: every obstacle, dead end and guard is gone, every
  /// bridge built, and everything that comes out stands.
  void Cleared() {
    for (auto& [key, s] : state) {
      const C category = CategoryOf(key);
      s = category == C::Obstacle || category == C::Enemy ? S::NotExist : S::Exist;
    }
    // The boulder that seals the camp comes only with the Kraken.
    state[PKey(T::FallRock, C::Art, 0)] = S::NotExist;
  }

  void Lay() { LaidGrid::Lay(&Map::InvalidNodesUnderGround()); }
};

class UndergroundMapTest : public testing::FrameTest {
 protected:
  UndergroundMapTest() : map(*testing::Pack().tilemap("underground")) { DataHolder::Init(); }
  const engine::TileMapData& map;
};

TEST_F(UndergroundMapTest, EveryNamedNodeIsDrawnWhereTheStoryNeedsIt) {
  Cave cave(map);
  cave.Lay();
  std::set<int> named = {kStart, Map::GetRecoverNode(Area::UnderGround), kChasersDoor, kWayOut,
                         Map::GatekeeperNodesUnderGround[0]};
  for (const auto& [id, triggers] : Map::EventTriggerUnderGround()) named.insert(id);
  for (const auto& [key, meta] : Rows()) {
    named.insert(meta->invalid_nodes.begin(), meta->invalid_nodes.end());
    for (const auto& list : meta->event_nodes) named.insert(list.begin(), list.end());
  }
  for (const Pool& pool : kPools) named.insert(pool.hits.begin(), pool.hits.end());
  named.insert(kWandering.begin(), kWandering.end());
  for (int id : named) EXPECT_NE(cave.grid->GetNode(id), nullptr) << "node " << id << " is not drawn";

  // The Kraken's pools take nobody else, the hero's gate no enemy, the chasers' door no hero.
  for (const Pool& pool : kPools) {
    const ANode* rise = cave.grid->GetNode(pool.rise);
    ASSERT_NE(rise, nullptr);
    EXPECT_FALSE(rise->IsRestrict(Who::Boss));
    EXPECT_TRUE(rise->IsRestrict(Who::Main));
    EXPECT_TRUE(rise->IsRestrict(Who::Enemy));
  }
  for (int id : {495, 496}) EXPECT_TRUE(cave.grid->GetNode(id)->IsRestrict(Who::Enemy));
  EXPECT_TRUE(cave.grid->GetNode(kChasersDoor)->IsRestrict(Who::Main));
}

TEST_F(UndergroundMapTest, AFreshCaveKeepsTheHeroInTheCamp) {
  Cave cave(map);
  cave.Lay();
  const std::set<int> reach = cave.Reach(kStart, Who::Main);
  for (int id : {317, 215, 221, 248})  // the fairy who flies up, the tent site, the stair, the camp's ivy
    EXPECT_TRUE(reach.contains(id)) << id;
  for (int id : {268, 264, 495, 714, 1322, kWayOut})  // the landing, the first prison, the way north, the top
    EXPECT_FALSE(reach.contains(id)) << id;
}

// Once what stands in the way is gone, every place where the hero builds, cuts, breaks, gathers or talks lies
// within his reach from the stair.
TEST_F(UndergroundMapTest, EveryPlaceOfWorkCanBeReachedFromTheStair) {
  Cave cave(map);
  cave.Cleared();
  cave.Lay();
  const std::set<int> reach = cave.Reach(kStart, Who::Main);
  for (const auto& [key, meta] : Rows())
    for (S s : {S::Prepare, S::Exist}) {
      const auto& list = meta->event_nodes[engine::Index(s)];
      if (list.empty()) continue;
      EXPECT_TRUE(std::any_of(list.begin(), list.end(), [&](int id) { return reach.contains(id); }))
          << engine::NameOf(static_cast<T>(key.parts[0])) << " " << key.parts[2] << " in " << engine::NameOf(s);
    }
}

// With the boulder sealing the camp, the hero can strike the Kraken from every node listed for each of its pools,
// and walk from there to the way out: all of them lie in the one stretch of cave that holds the way out.
TEST_F(UndergroundMapTest, TheKrakenCanBeStruckAtEveryPoolWithTheWayOutOpen) {
  Cave cave(map);
  cave.Cleared();
  cave.state[PKey(T::FallRock, C::Art, 0)] = S::Exist;
  cave.Lay();
  const std::set<int> fight = cave.Reach(kWayOut, Who::Main);
  EXPECT_FALSE(fight.contains(kStart));
  for (const Pool& pool : kPools)
    for (int hit : pool.hits) EXPECT_TRUE(fight.contains(hit)) << "pool " << pool.rise << " hit node " << hit;
}

// The chasers come in at the top once the first wall is down. Within its budget the search takes them to every
// place they roam, and to the hero wherever he can stand beyond the camp and its gate.
TEST_F(UndergroundMapTest, TheChasersFindTheirWaysWithinTheSearchBudget) {
  Cave cave(map);
  cave.state[PKey(T::DefensiveWall_0, C::Obstacle, 0)] = S::NotExist;
  cave.Lay();
  for (int point : kWandering) EXPECT_TRUE(cave.Route(kChasersDoor, point, Who::Enemy)) << point;

  cave.Cleared();
  cave.Lay();
  const std::set<int> hero = cave.Reach(kWayOut, Who::Main);
  const std::set<int> chasers = cave.Reach(kChasersDoor, Who::Enemy);
  // The hero's gate lets no enemy through: the camp and the gate's foot stay out of their reach.
  for (int id : {495, 496, kStart, 431}) EXPECT_FALSE(chasers.contains(id)) << id;
  int routed = 0;
  for (int id : hero) {
    if (id <= Map::PlayerSafeArea || !chasers.contains(id)) continue;
    EXPECT_TRUE(cave.Route(kChasersDoor, id, Who::Enemy)) << "to " << id;
    ++routed;
  }
  EXPECT_GT(routed, 500);
}

}  // namespace
}  // namespace game
