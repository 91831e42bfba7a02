/*
 * Checks the tables that link a node to the event triggers it fires: the area picks a table, the
 * node picks the entry, and the triggers come back as integers in their listed order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "world/map.h"

namespace game {
namespace {

using T = EventsTrigger;

std::vector<int> Ints(std::initializer_list<T> triggers) { return Map::TriggerList(triggers); }

TEST(MapTriggers, EachAreaTableGivesTheNodesTriggersInOrder) {
  struct Row {
    Area area;
    Region region;
    int node;
    std::vector<int> triggers;
  };
  // Node 713 appears under two areas to show that the area decides: it has two triggers on the
  // island and none underground. A node without an entry gives an empty list, not an error.
  for (const Row& row : std::vector<Row>{
           {Area::Island, Region::Field, 713, Ints({T::OpenFence_0, T::DestroyFenceWood_0})},
           {Area::Island, Region::Field, 1518, Ints({T::CloseLabo, T::EnterLabo, T::EnemyLevel_2})},
           {Area::Island, Region::Field, 1138, Ints({T::DestroyFenceWood_1})},
           {Area::Island, Region::Field, 143, {}},
           // The region is not consulted: the window's nodes read the island's table.
           {Area::Island, Region::Popup, 1486, Ints({T::OpenLabo})},
           {Area::UnderGround, Region::Field, 1259, Ints({T::EnemyLevel_5})},
           {Area::UnderGround, Region::Field, 1467, Ints({T::EndingUnderground})},
           {Area::UnderGround, Region::Field, 713, {}},
           {Area::BaseCamp_0, Region::Field, 1585, Ints({T::GoDangeon})},
           {Area::Dangeon_0, Region::Dangeon, 1585, {}},
           {Area::BaseCamp_1, Region::Field, 1585, {}},
       }) {
    const auto fired = Map::TriggersAt(Map::GetEventTrigerDictionary(row.area, row.region), row.node);
    EXPECT_EQ(std::vector<int>(fired.begin(), fired.end()), row.triggers)
        << engine::NameOf(row.area) << " " << row.node;
  }
  // The expectations above go through the same conversion as Ints, so only these literal numbers
  // would notice a changed trigger value.
  EXPECT_EQ(Ints({T::OpenFence_0, T::GoDangeon}), (std::vector<int>{6, 56}));
}

}  // namespace
}  // namespace game
