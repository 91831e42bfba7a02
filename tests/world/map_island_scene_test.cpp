#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "../content/game_runtime.h"
#include "core/game_components.h"
#include "world/anode.h"
#include "world/astar.h"
#include "world/map.h"

namespace game {
namespace {

using Lists = std::map<int, std::vector<Map::Category>>;

// The allow lists of every node the island's blockers and fence rules name.
Lists AllowLists(const AStar& grid) {
  Lists lists;
  for (const auto& [id, arrows] : Map::InvalidNodes()) lists[id] = grid.GetNode(id)->arrow_list;
  for (const auto& [id, rule] : Map::CondNodeArrowMap()) lists[id] = grid.GetNode(id)->arrow_list;
  return lists;
}

TEST(MapIslandScene, StartingTheIslandAgainGivesTheSameAllowListsAndIndex) {
  RegisterGameComponents();
  testing::GameRuntime game(nullptr);
  const auto start = [&game] {
    game.runtime().LoadScene("map_0");
    game.Step();
    Map* map = Map::Instance();
    if (map) map->Post(nullptr, nullptr);
    return map;
  };
  Map* first = start();
  ASSERT_NE(first, nullptr) << "the island's manager carries its map";
  ASSERT_EQ(first->astar->region, Region::Field);
  const Lists lists = AllowLists(*first->astar);
  const Map::PropsNodes index = Map::PropsStateToNode();
  // A new game: no fence stands, so enemies pass the gates and the hero does not.
  EXPECT_EQ(lists.at(680), std::vector<Map::Category>{Map::Category::Enemy});
  EXPECT_EQ(lists.at(1107), std::vector<Map::Category>{Map::Category::Enemy});
  EXPECT_EQ(first->astar->GetNode(1107)->restrict, 1);

  game.runtime().LoadScene("load");
  game.Step();
  Map* second = start();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(AllowLists(*second->astar), lists);
  EXPECT_EQ(Map::PropsStateToNode(), index);
}

}  // namespace
}  // namespace game
