/*
 * Checks how the saved state of the island's fences decides which categories may pass the gate
 * nodes. The fixture starts a map that is walkable on those nodes only and marks five fences as
 * absent. A test then writes a fence's state to the store and has the map apply its rules, for one
 * fence or for all, before it reads the nodes' allow lists back. The store has to be written
 * first, because the rules read the state from there.
 */
#include <gtest/gtest.h>

#include <vector>

#include "map_fixture.h"
#include "savedata/props_data.h"

namespace game {
namespace {

using testing::MapTest;
using testing::RunIds;
using Category = Map::Category;
using Cats = std::vector<Category>;

// The island's gate nodes and their neighbours.
const std::vector<int> kGates = RunIds({{680, 0}, {1076, 1}, {1107, 0}, {1128, 2}, {1198, 1}, {143, 0}});

class MapArrowsTest : public MapTest {
 protected:
  void SetUp() override {
    map_ = StartMap(Area::Island, kGates);
    ASSERT_NE(map_, nullptr);
    store_ = Data::PropsData::Get(Area::Island, Region::Field);
    ASSERT_NE(store_, nullptr);
    // Gives every test the same start, with none of these fences standing, whatever state the
    // store held before.
    for (PropsType fence : {PropsType::FenceWood_0, PropsType::FenceIron_0, PropsType::FenceWood_1,
                            PropsType::FenceIron_1, PropsType::FenceIron_2})
      Set(fence, PropsState::NotExist);
  }
  // A fence's state as its state change leaves it: saved, then passed on to the map.
  void Set(PropsType fence, PropsState state, Region region = Region::Field) {
    // The write goes through the returned pointer into the store's own record. The region argument
    // only reaches the map call; the store is the field's in any case.
    store_->GetState(fence, PropsCategory::Art, 0)->state = state;
    Map::SetArrowNodes(Area::Island, region, fence, PropsCategory::Art, 0);
  }
  void Apply() { Map::InitArrowNodes(*map_->astar, Area::Island, Region::Field); }
  Cats At(int id) const { return Arrows(*map_->astar, id); }

  Map* map_ = nullptr;
  Data::PropsData* store_ = nullptr;
};

TEST_F(MapArrowsTest, TheFirstGateFollowsEitherOfItsFences) {
  Apply();
  EXPECT_EQ(At(680), Cats{Category::Enemy});
  // Node 680 hangs on two fences: one standing is enough to turn it from enemies only to the hero
  // only.
  Set(PropsType::FenceIron_0, PropsState::Exist);
  EXPECT_EQ(At(680), Cats{Category::Main});
  Set(PropsType::FenceIron_0, PropsState::NotExist);
  EXPECT_EQ(At(680), Cats{Category::Enemy});
  Set(PropsType::FenceWood_0, PropsState::Exist);
  EXPECT_EQ(At(680), Cats{Category::Main});
  // A rule sets who may pass, never how often the node is blocked.
  EXPECT_EQ(map_->astar->GetNode(680)->restrict, 0);
}

TEST_F(MapArrowsTest, TheSecondFencesPlaceIsClosedToAllWhileOneStands) {
  Apply();
  // Held by reference, so the checks after the fence goes up see the node's new list.
  const ANode& node = *map_->astar->GetNode(1107);
  EXPECT_EQ(node.restrict, 1);
  EXPECT_EQ(At(1107), Cats{Category::Enemy});
  // The node is blocked once, yet its allow list lets the enemy through; the hero is not on the
  // list and stays out.
  EXPECT_FALSE(node.IsRestrict(Category::Enemy));
  EXPECT_TRUE(node.IsRestrict(Category::Main));
  Set(PropsType::FenceWood_1, PropsState::Exist);
  // An empty list leaves nobody the block makes an exception for, so the enemy is now refused too,
  // with the block count unchanged.
  for (int id : {1076, 1077, 1107}) EXPECT_EQ(At(id), Cats{}) << id;
  EXPECT_TRUE(node.IsRestrict(Category::Enemy));
  EXPECT_EQ(node.restrict, 1);
}

TEST_F(MapArrowsTest, ChangesNoRuleNamesOrOutsideTheFieldLeaveTheListsAlone) {
  Apply();
  // Written past Set on purpose: the store already says the fence stands, but the lists must wait
  // for a call that names exactly this fence.
  store_->GetState(PropsType::FenceIron_2, PropsCategory::Art, 0)->state = PropsState::Exist;
  // Another object, the same fence under another id, the fence's door, and the fence seen from the window.
  Map::SetArrowNodes(Area::Island, Region::Field, PropsType::Tree_0, PropsCategory::Reuse, 0);
  Map::SetArrowNodes(Area::Island, Region::Field, PropsType::FenceIron_2, PropsCategory::Art, 1);
  Map::SetArrowNodes(Area::Island, Region::Field, PropsType::FenceIron_2, PropsCategory::Door, 0);
  Map::SetArrowNodes(Area::Island, Region::Popup, PropsType::FenceIron_2, PropsCategory::Art, 0);
  for (int id : {1128, 1129, 1130, 1198, 1199}) EXPECT_EQ(At(id), Cats{Category::Enemy}) << id;
  Map::SetArrowNodes(Area::Island, Region::Field, PropsType::FenceIron_2, PropsCategory::Art, 0);
  // The one matching call turns all five nodes of the fence, and node 680, which belongs to other
  // fences, keeps its list.
  for (int id : {1128, 1129, 1130, 1198, 1199}) EXPECT_EQ(At(id), Cats{Category::Main}) << id;
  EXPECT_EQ(At(680), Cats{Category::Enemy});
}

TEST_F(MapArrowsTest, ApplyingTheRulesAgainGivesTheSameListsAndIndex) {
  // One standing fence makes the lists differ between gates, so the comparison covers both
  // outcomes of a rule.
  Set(PropsType::FenceWood_0, PropsState::Exist);
  Apply();
  const Map::PropsNodes once = Map::PropsStateToNode();
  std::vector<Cats> lists;
  for (int id : kGates) lists.push_back(At(id));
  // A second pass that appended instead of replacing would show up as doubled entries in the lists
  // or the index.
  Apply();
  EXPECT_EQ(Map::PropsStateToNode(), once);
  for (std::size_t i = 0; i < kGates.size(); ++i) EXPECT_EQ(At(kGates[i]), lists[i]) << kGates[i];

  // A fence missing from the index makes at() throw, which fails the test.
  const auto nodes = [&once](PropsType fence) { return once.at(PKey(fence, PropsCategory::Art, 0)); };
  EXPECT_EQ(once.size(), 5u);
  EXPECT_EQ(nodes(PropsType::FenceWood_0), std::vector<int>{680});
  EXPECT_EQ(nodes(PropsType::FenceIron_0), std::vector<int>{680});
  EXPECT_EQ(nodes(PropsType::FenceWood_1), (std::vector<int>{1076, 1077, 1107}));
  EXPECT_EQ(nodes(PropsType::FenceIron_2), (std::vector<int>{1128, 1129, 1130, 1198, 1199}));
}

TEST_F(MapArrowsTest, AConditionOnAnUnregisteredObjectReadsTheSharedCell) {
  // The rule holds its condition, the list for when it is met and the list for when it is not.
  // Boss in the result shows that the state read for id 99 counted as Exist.
  Map::CondNodeArrow rule{
      Map::PropsStateList({{PKey(PropsType::FenceIron_2, PropsCategory::Art, 99), PropsState::Exist}}),
      {Category::Boss},
      {Category::Enemy}};
  Map::SetArrowNodes(*map_->astar->GetNode(143), rule, Area::Island, Region::Field);
  EXPECT_EQ(At(143), Cats{Category::Boss});
}

}  // namespace
}  // namespace game
