// The laboratory window's layout rows: what blocks, where the hero stands to work, and the one rule of the lid.

#include <gtest/gtest.h>

#include <set>

#include "tables/props_data.h"

namespace game {
namespace {

using T = PropsType;
using C = PropsCategory;
using S = PropsState;

TEST(LaboLayout, RowsBlockDistinctNodesForEveryoneAndWorkOnTheWindowsGrid) {
  const PropsData::MetaMap& labo = PropsData::MetaDataLabo();
  EXPECT_EQ(labo.size(), 27u);
  // One set for the whole table: a node may be blocked only once, whether the repeat comes from
  // another row or from the same one.
  std::set<int> blocked;
  for (const auto& [key, meta] : labo) {
    ASSERT_NE(meta, nullptr);
    EXPECT_TRUE(meta->arrow_ch.empty());
    for (const int id : meta->invalid_nodes) EXPECT_TRUE(blocked.insert(id).second) << id;
    // Goes through the node lists of all states. The range 82 to 269 includes both ends and is
    // asked of work nodes only, not of blocked ones.
    for (const auto& nodes : meta->event_nodes)
      for (const int id : nodes) {
        EXPECT_GE(id, 82);
        EXPECT_LE(id, 269);
      }
  }
  // Stair 7 has an arrival rule of its own but no layout row in this window.
  EXPECT_EQ(PropsData::GetMeta(Area::Island, Region::Popup, T::Stair, C::Spot, 7), nullptr);
}

TEST(LaboLayout, ElevatorsAreWorkedFacingRightBeforeAndAfterTheyAreBuilt) {
  // The four ids share node 176 in both states, so the place to stand does not move when an
  // elevator passes from Prepare to Exist.
  for (int id = 0; id < 4; ++id) {
    const PropsMeta* meta = PropsData::GetMeta(Area::Island, Region::Popup, T::UndergroundElevator, C::Spot, id);
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(meta->event_dir, Dir::Right);
    EXPECT_EQ(meta->event_nodes[engine::Index(S::Prepare)], PropsMeta::NodeList{176});
    EXPECT_EQ(meta->event_nodes[engine::Index(S::Exist)], PropsMeta::NodeList{176});
  }
  const PropsMeta* cottage = PropsData::GetMeta(Area::Island, Region::Popup, T::LaboElevator, C::Spot, 0);
  ASSERT_NE(cottage, nullptr);
  EXPECT_EQ(cottage->event_dir, Dir::Right);
}

TEST(LaboLayout, TheLidBringsTheFirstStairsAndTheLastWallThePassage) {
  const PropsMeta* stair = PropsData::GetMeta(Area::Island, Region::Popup, T::Stair, C::Spot, 0);
  // The && stops at a null row before its rule is read, and the lines below dereference the rule.
  ASSERT_TRUE(stair && stair->not_exist_dependent);
  EXPECT_EQ(stair->not_exist_dependent->activate, S::Exist);
  EXPECT_TRUE(stair->not_exist_dependent->targets.Contains(PKey(T::LaboLid, C::Obstacle, 0)));
  const PropsMeta* passage = PropsData::GetMeta(Area::Island, Region::Popup, T::Arrow, C::Spot, 0);
  ASSERT_TRUE(passage && passage->not_exist_dependent);
  EXPECT_TRUE(passage->not_exist_dependent->targets.Contains(PKey(T::Wall_0, C::Obstacle, 1)));
  // has_value adds 0 or 1 for each kind of rule. A total of two means that the stair and the
  // passage above hold the only ones in this table.
  int rules = 0;
  for (const auto& [key, meta] : PropsData::MetaDataLabo())
    rules += meta->exist_dependent.has_value() + meta->not_exist_dependent.has_value();
  EXPECT_EQ(rules, 2);
}

}  // namespace
}  // namespace game
