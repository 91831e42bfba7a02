#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "../content/game_runtime.h"
#include "../core/frame_fixture.h"
#include "core/data_holder.h"
#include "engine/content.h"
#include "grid_reach.h"
#include "savedata/item.h"
#include "savedata/props_data.h"
#include "tables/props_data.h"
#include "world/astar.h"
#include "world/map.h"

// The island as it is drawn and laid out: its walk cells, its objects' rows and its story played through by a
// hero who works on everything he can reach, with thieves sent after their targets on the way.

namespace game {
namespace {

using T = PropsType;
using C = PropsCategory;
using S = PropsState;
using Who = CharacterCategory;

constexpr int kColumns = 32;
constexpr int kStart = 143;
constexpr int kThievesDoor = 1486;

// What the thieves go for, in their order of choice: the target, the fences that guard it, and the node beside
// a wooden one where a thief goes to break it.
struct Target {
  PKey key;
  std::vector<PKey> fences;
  int break_node;
};
const std::vector<Target> kTargets = {
    {{T::Silver, C::Reuse, 0}, {{T::FenceIron_2, C::Art, 0}}, 1198},
    {{T::Iron, C::Reuse, 0}, {{T::FenceIron_1, C::Art, 0}, {T::FenceWood_1, C::Art, 0}}, 1138},
    {{T::Rock_0, C::Reuse, 0}, {{T::FenceIron_0, C::Art, 0}, {T::FenceWood_0, C::Art, 0}}, 713},
    {{T::Rock_0, C::Reuse, 1}, {{T::FenceIron_0, C::Art, 0}, {T::FenceWood_0, C::Art, 0}}, 713},
    {{T::Rock_1, C::Reuse, 4}, {}, 1198},
    {{T::Tree_0, C::Reuse, 10}, {}, -1},
    {{T::Tree_0, C::Reuse, 15}, {}, -1},
    {{T::Tree_1, C::Reuse, 1}, {}, -1},
    {{T::Tree_1, C::Reuse, 2}, {}, -1},
};

bool IsWoodenFence(const PKey& key) {
  const T type = static_cast<T>(key.parts[0]);
  return type == T::FenceWood_0 || type == T::FenceWood_1;
}

const PropsData::MetaMap& Rows() { return PropsData::MetaDataIslandField(); }

/// The island's walk grid with its objects in given states, and the hero working his way through it.
class Island {
 public:
  explicit Island(const engine::TileMapData& map) : runs(Map::NodeRunsOf(map, Region::Field)) {
    for (const auto& [first, extra] : runs)
      for (int id = first; id <= first + extra; ++id) cells.push_back(id);
    std::sort(cells.begin(), cells.end());
    const Data::PropsData* saved = Data::PropsData::Get(Area::Island, Region::Field);
    for (const auto& [key, meta] : Rows()) state[key] = saved->GetState(key)->state;
    Lay();
  }

  /// Blocks every node as the area map and the objects in their states do, then lets the fence rules say who
  /// passes the gates.
  void Lay() {
    grid = AStar::Init(Region::Field);
    Map::SetNode(*grid, runs);
    Map::SetNodeRestrict(*grid, Map::InvalidNodes());
    for (const auto& [key, meta] : Rows()) {
      const C category = static_cast<C>(key.parts[1]);
      if (!PropsData::CategoryConds()[engine::Index(category)].ChkInvalidNode(state[key])) continue;
      for (int id : meta->invalid_nodes)
        if (ANode* node = grid->GetNode(id)) {
          node->SetRestrict();
          for (Who who : meta->arrow_ch) node->AddArrow(who);
        }
    }
    for (const auto& [id, rule] : Map::CondNodeArrowMap()) {
      const bool holds = std::any_of(rule->props_conds.begin(), rule->props_conds.end(),
                                     [&](const Map::PropsState& c) { return Is(c.tuple, c.state); });
      if (ANode* node = grid->GetNode(id)) {
        node->RemoveArrowAll();
        for (Who who : holds ? rule->arrow_ch : rule->alt_arrow_ch) node->AddArrow(who);
      }
    }
  }

  bool Is(const PKey& key, S s) const {
    const auto found = state.find(key);
    return found != state.end() && found->second == s;
  }

  /// Moves the object and everything its rules move after it, depth first in table order. A rule that would
  /// send a built piece back to Prepare leaves it standing.
  void Move(const PKey& key, S to) {
    state[key] = to;
    if (to == S::Prepare) return;
    for (const auto& [owner, meta] : Rows()) {
      const auto& rule = to == S::Exist ? meta->exist_dependent : meta->not_exist_dependent;
      if (!rule || !rule->targets.Contains(key)) continue;
      if (!std::all_of(rule->targets.begin(), rule->targets.end(), [&](const PKey& k) { return Is(k, to); })) continue;
      if (rule->activate == S::Prepare && Is(owner, S::Exist)) continue;
      Move(owner, rule->activate);
    }
  }

  std::set<int> Reach(int from, Who who) const { return testing::ReachOnField(*grid, from, who); }

  /// The search the characters walk by, within its budget.
  bool Route(int from, int to, Who who) const {
    AStar::Routes route;
    return grid->Set(route, to, {from, who}, false);
  }

  Map::NodeRuns runs;
  std::vector<int> cells;
  std::unordered_map<PKey, S, PKeyHash> state;
  std::unique_ptr<AStar> grid;
};

class IslandLayoutTest : public testing::FrameTest {
 protected:
  IslandLayoutTest() : map(*testing::Pack().tilemap("map_0")) { DataHolder::Init(); }
  const engine::TileMapData& map;
};

TEST_F(IslandLayoutTest, TheDrawnCellsAreTheNodesOfTheField) {
  ASSERT_EQ(map.columns, kColumns);
  ASSERT_EQ(map.rows, 50);
  EXPECT_EQ(map.origin.x, 0.0f);
  EXPECT_EQ(map.origin.y, -12.0f);
  const Island island(map);
  EXPECT_EQ(island.cells.size(), 350u);
  std::vector<std::pair<int, int>> runs;  // (first, extra)
  for (const auto& [first, extra] : island.runs) runs.emplace_back(first, extra);
  std::sort(runs.begin(), runs.end());
  for (const auto& run :
       std::vector<std::pair<int, int>>{{76, 5}, {107, 7}, {137, 10}, {168, 13}, {1486, 1}, {1518, 1}})
    EXPECT_TRUE(std::binary_search(runs.begin(), runs.end(), run)) << run.first << " + " << run.second;

  // Every node a row, a blocker, a fence rule, a story trigger or a fixed place names is a cell one can stand on.
  std::set<int> named = {Map::GetStartNode(Area::Island), Map::GetRecoverNode(Area::Island),
                         Map::GetEnemyStartNode(Area::Island)};
  for (const auto& [id, passers] : Map::InvalidNodes()) named.insert(id);
  for (const auto& [id, rule] : Map::CondNodeArrowMap()) named.insert(id);
  for (const auto& [id, triggers] : Map::EventTrigger()) named.insert(id);
  for (const auto& [key, meta] : Rows()) {
    named.insert(meta->invalid_nodes.begin(), meta->invalid_nodes.end());
    for (const auto& list : meta->event_nodes) named.insert(list.begin(), list.end());
  }
  for (int id : named) EXPECT_NE(island.grid->GetNode(id), nullptr) << "node " << id << " is not drawn walkable";
}

TEST_F(IslandLayoutTest, AFreshIslandKeepsTheHeroOnTheBeach) {
  const Island island(map);
  const std::set<int> reach = island.Reach(kStart, Who::Main);
  for (int id : {141, 206, 239, 336})  // the treasure box, the tent, the anvil, the big tree
    EXPECT_TRUE(reach.contains(id)) << id;
  for (int id :
       {199, 486, 713, 590, 1014, 1194, 1518})  // the trail, the village, the porch, the moles, mine, silver, lab
    EXPECT_FALSE(reach.contains(id)) << id;
}

// The hero works on whatever he can reach until nothing is left: the shovel digs, the villager's axe and pickaxe
// cut and break, the sword-smith's story opens the skeleton's path, and the thieves' first theft and the mine
// bring the wooden fences to be built. On the way every thief must find his target and his way home.
TEST_F(IslandLayoutTest, TheHeroClearsTheWholeIslandAndEveryThiefFindsHisWay) {
  Island island(map);
  std::set<ItemType> tools;
  std::set<int> visited;
  bool skeleton = false, fence_0 = false, fence_1 = false;
  const PKey craftsman{T::Mob, C::Ch, 1}, smith{T::Mob, C::Ch, 2};

  auto check_thieves = [&](int step) {
    for (const Target& target : kTargets) {
      if (!island.Is(target.key, S::Exist)) continue;
      int goal = Rows().Find(target.key)->get()->event_nodes[engine::Index(S::Exist)].front();
      bool guarded = false;
      for (const PKey& fence : target.fences) {
        if (!island.Is(fence, S::Exist)) continue;
        if (IsWoodenFence(fence) && target.break_node != -1)
          goal = target.break_node;
        else
          guarded = true;
      }
      if (guarded) continue;
      EXPECT_TRUE(island.Route(kThievesDoor, goal, Who::Enemy)) << "step " << step << ": to " << goal;
      EXPECT_TRUE(island.Route(goal, kThievesDoor, Who::Enemy)) << "step " << step << ": home from " << goal;
    }
  };

  for (int step = 0;; ++step) {
    island.Lay();
    if (skeleton) check_thieves(step);
    const std::set<int> reach = island.Reach(kStart, Who::Main);
    visited.insert(reach.begin(), reach.end());
    auto reaches = [&](const PropsMeta& meta, S s) {
      const auto& nodes = meta.event_nodes[engine::Index(s)];
      return std::any_of(nodes.begin(), nodes.end(), [&](int id) { return reach.contains(id); });
    };
    bool acted = false;
    for (const auto& [key, meta] : Rows()) {
      const T type = static_cast<T>(key.parts[0]);
      const C category = static_cast<C>(key.parts[1]);
      const S now = island.state[key];
      if (now == S::Prepare && reaches(*meta, S::Prepare)) {
        island.Move(key, S::Exist);  // built
      } else if (now == S::Exist && (category == C::Obstacle || category == C::Item) && reaches(*meta, S::Exist)) {
        const PropsArrivedAction* rule = PropsData::ArrivedActionMap().Find(PKey(type, category));
        const ItemType tool = rule ? Data::Item::GetActionItem(rule->action[engine::Index(S::Exist)]) : ItemType::None;
        if (tool != ItemType::None && !tools.contains(tool)) continue;
        if (type == T::Shovel) tools.insert(ItemType::Shovel);
        island.Move(key, S::NotExist);
      } else if (key == craftsman && now == S::Exist && reaches(*meta, S::Exist) &&
                 !tools.contains(ItemType::Pickaxe)) {
        tools.insert({ItemType::Axe, ItemType::Pickaxe});
      } else if (key == smith && now == S::Exist && reaches(*meta, S::Exist) && !skeleton) {
        skeleton = true;
        island.Move({T::Path_1, C::Path, 6}, S::Exist);
      } else {
        continue;
      }
      acted = true;
      break;
    }
    if (acted) continue;
    if (skeleton && !fence_0) {  // the first theft
      fence_0 = true;
      for (int id = 0; id < 6; ++id) island.Move({T::FenceWood_0, C::Art, id}, S::Prepare);
      for (int id = 0; id < 2; ++id) island.Move({T::FenceWood_0, C::Door, id}, S::Prepare);
      continue;
    }
    if (!fence_1 && island.Is({T::Mine, C::Art, 0}, S::Exist) && (reach.contains(854) || reach.contains(855))) {
      fence_1 = true;
      for (int id = 0; id < 3; ++id) island.Move({T::FenceWood_1, C::Art, id}, S::Prepare);
      continue;
    }
    break;
  }

  for (const auto& [key, meta] : Rows()) {
    const C category = static_cast<C>(key.parts[1]);
    const S now = island.state[key];
    const std::string name =
        std::to_string(key.parts[0]) + "/" + std::to_string(key.parts[1]) + "/" + std::to_string(key.parts[2]);
    if (category == C::Obstacle || category == C::Item) {
      EXPECT_EQ(now, S::NotExist) << name;
    }
    if (category == C::Path) {
      EXPECT_EQ(now, S::Exist) << name;
    }
    EXPECT_NE(now, S::Prepare) << name;
    for (const auto& list : meta->event_nodes)
      for (int id : list) EXPECT_TRUE(visited.contains(id)) << name << " work node " << id;
  }
  EXPECT_TRUE(visited.contains(1518));
}

// Each fence is what keeps the thieves from what it guards: with everything else cleared, they reach it without
// the fence and not with it, whatever way round they try.
TEST_F(IslandLayoutTest, TheFencesCannotBeWalkedAround) {
  struct Case {
    PKey fence;
    std::vector<int> guarded;  // the target's work nodes and the ground around it
  };
  for (const Case& c : std::vector<Case>{{{T::FenceWood_0, C::Art, 0}, {613, 648, 679, 486, 550}},
                                         {{T::FenceIron_0, C::Art, 0}, {613, 648, 679, 486, 550}},
                                         {{T::FenceWood_1, C::Art, 0}, {1014, 1078, 918, 854}},
                                         {{T::FenceIron_1, C::Art, 0}, {1014, 1078, 918, 854}},
                                         {{T::FenceIron_2, C::Art, 0}, {1194, 1160, 1195}}}) {
    Island island(map);
    for (auto& [key, s] : island.state) {
      const C category = static_cast<C>(key.parts[1]);
      s = category == C::Path ? S::Exist : category == C::Obstacle ? S::NotExist : s;
    }
    island.Lay();
    const std::set<int> open = island.Reach(kThievesDoor, Who::Enemy);
    island.state[c.fence] = S::Exist;
    island.Lay();
    const std::set<int> fenced = island.Reach(kThievesDoor, Who::Enemy);
    const std::set<int> hero = island.Reach(kStart, Who::Main);
    for (int id : c.guarded) {
      EXPECT_TRUE(open.contains(id)) << c.fence.parts[0] << ": " << id;
      EXPECT_FALSE(fenced.contains(id)) << c.fence.parts[0] << ": " << id;
      EXPECT_TRUE(hero.contains(id)) << c.fence.parts[0] << ": the hero still passes to " << id;
    }
  }
}

}  // namespace
}  // namespace game
