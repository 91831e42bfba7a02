#include "ui/ui_reward.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "savedata/enemy_managed.h"
#include "savedata/item_data.h"
#include "savedata/property.h"
#include "ui_fixture.h"

namespace game {
namespace {

using I = ItemType;
using Type = UIReward::Type;

class UIRewardTest : public testing::UITest {
 protected:
  void SetUp() override { MakeScene(); }
  /// Sets an item's count and lifetime total directly.
  void Give(I item, int count, int total) {
    Data::Item& entry = data_->item->items[engine::Index(item)];
    entry.count = count;
    entry.total = total;
  }
  void SetDangeonLevel(int level) { data_->enemy_managed[engine::Index(Area::Dangeon_0)]->level = level; }
  void SetCounter(int n) {
    data_->property->SetRewardCount(true);
    for (int i = 0; i < n; ++i) data_->property->SetRewardCount(false);
  }
};

TEST_F(UIRewardTest, TheButtonOffersCoinsUntilIronThenTakesTurnsOfThree) {
  struct Case {
    bool iron;
    int counter, heart, dungeon;
    Area area;
    Type type;
  };
  for (const Case& c : {
           Case{false, 1, 8, 0, Area::Island, Type::Present},
           Case{true, 0, 8, 0, Area::Island, Type::ItemsRandom},
           Case{true, 0, 8, 1, Area::Island, Type::ItemsAlchemy},
           Case{true, 1, 8, 1, Area::Island, Type::ItemsRandom},
           Case{true, 2, 8, 1, Area::Island, Type::Present},
           Case{true, 2, 48, 0, Area::UnderGround, Type::ItemsRandom},
           Case{true, 2, 48, 0, Area::BaseCamp_0, Type::Present},
       }) {
    Give(I::Iron, c.iron ? 1 : -1, c.iron ? 1 : 0);
    SetCounter(c.counter);
    data_->property->heart.max = c.heart;
    data_->property->area = c.area;
    SetDangeonLevel(c.dungeon);
    EXPECT_EQ(UIReward::GetRewardType(*data_), c.type) << c.counter << " " << c.heart << " " << c.dungeon;
  }
}

TEST_F(UIRewardTest, TheListTakesTheLeastHeldOfWhatWasEverHadWithAmountsCutToTheArea) {
  data_->property->area = Area::Island;
  Give(I::Mithril, 0, 0);    // never gathered: never offered, however few are held
  Give(I::Bone_2, 50, 123);  // 123 / 5 = 24, cut to 10 before the first boss
  Give(I::Silver, 3, 4);     // a total under 5 still gives 1
  Give(I::Rock, 99, 500);    // held most: left out while eight others hold less
  Give(I::Ruby, 1, 40);      // a dungeon item on the island: capped as the dungeon caps it
  const std::vector<Data::Item> list = UIReward::SetRewardList(*data_, Type::ItemsRandom);
  std::vector<std::pair<I, int>> got;
  for (const Data::Item& item : list) got.emplace_back(item.type, item.count);
  const std::vector<std::pair<I, int>> want = {{I::Ruby, 8}, {I::Bone_2, 10}, {I::Silver, 1}, {I::Rock, 30}};
  EXPECT_EQ(got, want);

  for (I item : {I::FossilizedBone, I::Aquamarine, I::BlackPearl, I::WhitePearl, I::Bone_3, I::ShellFossils, I::Copper,
                 I::FairyItem, I::Stalactites})
    Give(item, 5, 10);
  const std::vector<Data::Item> full = UIReward::SetRewardList(*data_, Type::ItemsRandom);
  ASSERT_EQ(full.size(), UIReward::kListMax);
  EXPECT_EQ(full.front().type, I::FossilizedBone) << "equal counts go in the set's order";
  for (const Data::Item& item : full) EXPECT_NE(item.type, I::Rock);
}

TEST_F(UIRewardTest, MaximaFollowTheAreaTheFirstBossAndTheDungeonLevel) {
  struct Case {
    Area area;
    bool boss;
    int dungeon;
    I item;
    int max;
  };
  for (const Case& c : {Case{Area::Island, false, 0, I::Wood, 30}, Case{Area::Island, true, 0, I::Wood, 50},
                        Case{Area::BaseCamp_0, false, 0, I::Wood, 30}, Case{Area::Dangeon_0, false, 1, I::Wood, 60},
                        Case{Area::Island, false, 0, I::Coal, 20}, Case{Area::BaseCamp_0, false, 0, I::Coal, 20}}) {
    data_->property->area = c.area;
    data_->property->SetHuntFirstBoss(c.boss ? 1 : 0);
    SetDangeonLevel(c.dungeon);
    EXPECT_EQ(UIReward::GetMax(*data_, c.item), c.max) << engine::NameOf(c.item) << " in " << engine::NameOf(c.area);
  }
}

}  // namespace
}  // namespace game
