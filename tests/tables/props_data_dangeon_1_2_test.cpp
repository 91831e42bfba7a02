/*
 * Pins the layouts of MetaDataDangeon1 and MetaDataDangeon2 by size, by the order of chosen rows
 * and by their work nodes and facing, then checks that lookups for Area::Dangeon_0 find none of
 * four sample keys. Table takes the map out of the region array, and Name turns a key back into
 * readable text for the failure messages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tables/props_data.h"

// The layouts of the two further dungeons: held in their own tables, in the dungeon region's slot, and never
// answered for the dungeon that the game has.

namespace game {
namespace {

using T = PropsType;
using C = PropsCategory;
using S = PropsState;

// 30240 nodes, so valid ids run from 0 to 30239 and the limit itself is excluded.
constexpr int kDangeonNodes = 168 * 180;

// Casts the parts back to their enums, so it fits only keys built from a type, a category and an
// id.
std::string Name(const PKey& key) {
  return std::string(engine::NameOf(static_cast<T>(key.parts[0]))) + " " +
         std::string(engine::NameOf(static_cast<C>(key.parts[1]))) + " " + std::to_string(key.parts[2]);
}

// Checks the other two region slots on the way, and needs the Dangeon slot to be filled because it
// returns a reference to the map.
const PropsData::MetaMap& Table(const PropsData::RegionMetas& metas) {
  EXPECT_EQ(metas[engine::Index(Region::Field)], nullptr);
  EXPECT_EQ(metas[engine::Index(Region::Popup)], nullptr);
  return *metas[engine::Index(Region::Dangeon)];
}

TEST(DangeonOneTwoLayout, RowsStandInTableOrderWithOneWorkNodeAtMost) {
  struct Expected {
    T type;
    C category;
    int id;
    int node;  // -1: no work node in any state
    Dir dir;
  };
  const std::vector<Expected> first = {
      {T::WarpSpot, C::Spot, 4, 4216, Dir::None},       {T::WarpSpot, C::Spot, 17, 7778, Dir::None},
      {T::Dangeon_Gimmick_0, C::Art, 0, -1, Dir::None}, {T::Dangeon_Gimmick_0, C::Art, 4, -1, Dir::None},
      {T::WarpSpot, C::Spot, 26, 10667, Dir::None},     {T::WarpSpot, C::Spot, 7, 26605, Dir::None},
      {T::Dangeon_Key_0, C::Item, 1, 26625, Dir::None}, {T::WarpSpot, C::Spot, 34, 28307, Dir::None},
      {T::WarpSpot, C::Spot, 1, 28542, Dir::None},
  };
  const std::vector<Expected> second = {{T::Bomb, C::Reuse, 0, 4281, Dir::Right},
                                        {T::Dangeon_Key_0, C::Item, 2, 10534, Dir::Left}};

  const PropsData::MetaMap& one = Table(PropsData::MetaDataDangeon1());
  const PropsData::MetaMap& two = Table(PropsData::MetaDataDangeon2());
  ASSERT_EQ(one.size(), 41u);
  ASSERT_EQ(two.size(), 2u);

  // The listed rows keep their relative order, and each reads as written.
  for (const auto& [table, rows] : {std::pair{&one, &first}, std::pair{&two, &second}}) {
    // The iterator is not reset between expected rows. Other rows may stand in between, but a row
    // placed before the previous match is never reached and is reported as missing or out of
    // order.
    auto at = table->begin();
    for (const Expected& e : *rows) {
      const PKey key(e.type, e.category, e.id);
      while (at != table->end() && !(at->first == key)) ++at;
      ASSERT_NE(at, table->end()) << Name(key) << " missing or out of order";
      const PropsMeta& meta = *at->second;
      EXPECT_EQ(meta.event_dir, e.dir) << Name(key);
      // The marker -1 becomes an empty list, and a real node a list of exactly one, so a second
      // work node on a listed row fails as well.
      const std::vector<int32_t> exist = e.node < 0 ? std::vector<int32_t>{} : std::vector<int32_t>{e.node};
      EXPECT_EQ(meta.event_nodes[engine::Index(S::Exist)], exist) << Name(key);
    }
  }

  // Nothing blocks, follows another object or lets anybody through; work happens only on what is in place, on a
  // node of the grid.
  int warp_spots = 0;
  for (const PropsData::MetaMap* table : {&one, &two}) {
    for (const auto& [key, meta] : *table) {
      if (key.parts[0] == engine::ToInt(T::WarpSpot)) ++warp_spots;
      EXPECT_TRUE(meta->invalid_nodes.empty()) << Name(key);
      EXPECT_FALSE(meta->exist_dependent.has_value()) << Name(key);
      EXPECT_FALSE(meta->not_exist_dependent.has_value()) << Name(key);
      EXPECT_TRUE(meta->arrow_ch.empty()) << Name(key);
      EXPECT_TRUE(meta->event_nodes[engine::Index(S::NotExist)].empty()) << Name(key);
      EXPECT_TRUE(meta->event_nodes[engine::Index(S::Prepare)].empty()) << Name(key);
      for (int32_t node : meta->event_nodes[engine::Index(S::Exist)]) {
        EXPECT_GE(node, 0) << Name(key);
        EXPECT_LT(node, kDangeonNodes) << Name(key);
      }
    }
  }
  // The sum runs over both tables, but the two rows of the second are a bomb and a key, so all 35
  // come from the first.
  EXPECT_EQ(warp_spots, 35);
}

TEST(DangeonOneTwoLayout, TheDungeonOfTheGameNeverAnswersWithTheirRows) {
  for (const PKey& key : {PKey(T::WarpSpot, C::Spot, 4), PKey(T::Dangeon_Key_0, C::Item, 1),
                          PKey(T::Dangeon_Key_0, C::Item, 2), PKey(T::Bomb, C::Reuse, 0)}) {
    EXPECT_EQ(PropsData::GetMeta(Area::Dangeon_0, Region::Dangeon, key), nullptr) << Name(key);
    const PropsData::MetaMap* walked = PropsData::GetMeta(Area::Dangeon_0, Region::Dangeon);
    // The map has to exist, so that the check below fails or passes on the key itself and not on a
    // missing table.
    ASSERT_NE(walked, nullptr);
    EXPECT_FALSE(walked->Contains(key)) << Name(key);
  }
}

}  // namespace
}  // namespace game
