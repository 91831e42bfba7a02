/*
 * Pins the tuning values that PropsData keeps for each props type: heart costs, base power, gauge
 * offsets and smoke offsets. Heart masks and gauge offsets are read by type index, so an unset
 * type still yields a zero value. Power and smoke are looked up with Find, where null means no
 * entry, which differs from an entry holding zero. Totals guard the tables as a whole, and sample
 * rows tie values to particular types.
 */
#include <gtest/gtest.h>

#include <string>

#include "tables/props_data.h"

namespace game {
namespace {

using P = PropsData;
using T = PropsType;
using S = PropsState;
using engine::Vec2;

bool CostsHeart(T type, S state) { return P::Chk(P::ConsumeHeartMap()[engine::Index(type)], state); }

// The counts compare whole masks, so a type that costs in both states adds to both alone, not to
// exist or prepare.
TEST(PropsDataHeartTest, MaskCountsAndTheStatesThatCost) {
  int exist = 0, prepare = 0, both = 0, never = 0;
  for (StateMask mask : P::ConsumeHeartMap()) {
    exist += mask == P::mExist ? 1 : 0;
    prepare += mask == P::mPrepare ? 1 : 0;
    both += mask == P::mExistPrepare ? 1 : 0;
    never += mask == 0 ? 1 : 0;
  }
  EXPECT_EQ(exist, 31);
  EXPECT_EQ(prepare, 17);
  EXPECT_EQ(both, 2);
  EXPECT_EQ(never, 67);

  EXPECT_TRUE(CostsHeart(T::Path_0, S::Prepare));
  EXPECT_FALSE(CostsHeart(T::Path_0, S::Exist));
  EXPECT_TRUE(CostsHeart(T::Anvil_1, S::Prepare));
  EXPECT_TRUE(CostsHeart(T::Anvil_1, S::Exist));
  EXPECT_TRUE(CostsHeart(T::Dirty_Ring, S::Exist));
  for (T type : {T::TreasureBox, T::FallRock, T::Dangeon_Mithril, T::Lab_Box}) {
    for (S state : {S::NotExist, S::Prepare, S::Exist}) EXPECT_FALSE(CostsHeart(type, state));
  }
  EXPECT_FALSE(CostsHeart(T::Tree_0, S::None));
}

TEST(PropsDataPowerTest, BasePowersByValue) {
  EXPECT_EQ(P::HasPower().size(), 42u);
  struct Row {
    T type;
    int power;
  };
  for (const Row& row : {Row{T::Dangeon_Gimmick_1, 1}, Row{T::Rock_0, 2}, Row{T::Tree_0, 3}, Row{T::Anvil_1, 3},
                         Row{T::Iron, 4}, Row{T::FenceIron_2, 5}, Row{T::Lab_Box, 5}, Row{T::Stalactites_0, 6},
                         Row{T::FallRock, 8}, Row{T::Pillar_Ruby, 10}}) {
    SCOPED_TRACE(std::string(engine::NameOf(row.type)));
    const int* power = P::HasPower().Find(row.type);
    // Guards the dereference below; a missing row ends the test here, leaving later rows
    // unchecked.
    ASSERT_NE(power, nullptr);
    EXPECT_EQ(*power, row.power);
  }
  for (T type : {T::Path_0, T::FenceWood_0, T::Lamp_0, T::Bridge_0, T::Tent_0, T::Mob}) {
    EXPECT_EQ(P::HasPower().Find(type), nullptr) << engine::NameOf(type);
  }
}

TEST(PropsDataGaugeTest, OffsetsByType) {
  int set = 0;
  // An explicit zero offset counts the same as none, so adding one leaves the total at 50.
  for (const Vec2& offset : P::ProgressBarOffset()) set += offset == Vec2{} ? 0 : 1;
  EXPECT_EQ(set, 50);
  struct Row {
    T type;
    Vec2 offset;
  };
  for (const Row& row :
       {Row{T::Tent_0, {-8, -1}}, Row{T::Path_6, {-10, 20}}, Row{T::FenceIron_1, {-22, 10}},
        Row{T::Dangeon_iron, {-10, -13}}, Row{T::Ruby, {-9, -9}}, Row{T::Stalactites_1, {1, 3}},
        Row{T::Lab_Box, {-4, 0}}, Row{T::Anvil_1, {}}, Row{T::Dangeon_BigStone, {}}, Row{T::Dangeon_Scrap, {}}}) {
    EXPECT_EQ(P::ProgressBarOffset()[engine::Index(row.type)], row.offset) << engine::NameOf(row.type);
  }
}

TEST(PropsDataSmokeTest, SecondPuffsByStateThenType) {
  const auto& smoke = P::SmokeOffset();
  EXPECT_FALSE(smoke[engine::Index(S::Prepare)].has_value());
  // The maps are optional per state, and Prepare has none. These two must be asserted before they
  // are dereferenced below.
  ASSERT_TRUE(smoke[engine::Index(S::NotExist)].has_value());
  ASSERT_TRUE(smoke[engine::Index(S::Exist)].has_value());
  const auto& gone = *smoke[engine::Index(S::NotExist)];
  const auto& made = *smoke[engine::Index(S::Exist)];
  EXPECT_EQ(gone.size(), 4u);
  EXPECT_EQ(made.size(), 46u);

  // Mob has an entry with a zero offset, while Tree_0 has no entry. Both the pointer and the value
  // are checked, since a zero offset alone can't tell them apart.
  ASSERT_NE(gone.Find(T::Mob), nullptr);
  EXPECT_EQ(*gone.Find(T::Mob), Vec2{});
  EXPECT_EQ(gone.Find(T::Tree_0), nullptr);
  struct Row {
    T type;
    Vec2 offset;
  };
  for (const Row& row : {Row{T::Tent_0, {0, -16}}, Row{T::Tent_3, {0, -16}}, Row{T::Stair, {0, -10}},
                         Row{T::Dangeon_Tree_0, {}}, Row{T::UndergroundElevator, {}}}) {
    const Vec2* offset = made.Find(row.type);
    ASSERT_NE(offset, nullptr) << engine::NameOf(row.type);
    EXPECT_EQ(*offset, row.offset) << engine::NameOf(row.type);
  }
  // Dangeon_Tree_0 above is present with a zero offset, yet its neighbour must stay absent.
  EXPECT_EQ(made.Find(T::Dangeon_Tree_1), nullptr);
}

}  // namespace
}  // namespace game
