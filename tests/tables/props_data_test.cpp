/*
 * Checks the parts that the rule and layout tables of PropsData are built from: state masks, the
 * records for arrival actions and dependents, and the forms of GetMeta. Mask turns a list of
 * states into bits, and Chk asks whether one state is among them. GetMeta returns the map of a
 * whole region when given an area and a region, and a single row when a key or its three parts are
 * added; both answer null where there is no table.
 */
#include "tables/props_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

using P = PropsData;
using T = PropsType;
using C = PropsCategory;
using S = PropsState;
using CS = CharacterState;

TEST(PropsDataMaskTest, MasksAreTheSumsOfTheirStateBits) {
  // A state's bit is 1 shifted by its index, in the order NotExist, Prepare, Exist. Prepare and
  // Exist together give 2 + 4 = 6, and an empty list gives 0.
  EXPECT_EQ(P::mExist, 4u);
  EXPECT_EQ(P::mPrepare, 2u);
  EXPECT_EQ(P::mNotExist, 1u);
  EXPECT_EQ(P::mNotExistPrepare, 3u);
  EXPECT_EQ(P::mExistPrepare, 6u);
  EXPECT_EQ(P::mALL, 7u);
  EXPECT_EQ(P::Mask({S::Prepare, S::Exist}), 6u);
  EXPECT_EQ(P::Mask({S::NotExist}), 1u);
  EXPECT_EQ(P::Mask({}), 0u);
}

TEST(PropsDataMaskTest, NoneAndMaxBelongToNoMask) {
  EXPECT_FALSE(P::Chk(P::mALL, S::None));
  // Max, like None, must be refused even by the mask with all three bits set, so Chk cannot take
  // every value other than None for a state.
  EXPECT_FALSE(P::Chk(P::mALL, S::Max));
  EXPECT_TRUE(P::Chk(P::mALL, S::NotExist));
  EXPECT_FALSE(P::Chk(0, S::Exist));
  EXPECT_TRUE(P::Chk(P::mExistPrepare, S::Prepare));
  EXPECT_FALSE(P::Chk(P::mExistPrepare, S::NotExist));
}

TEST(PropsDataRecordTest, ArrivedActionLeavesNotExistWithoutAction) {
  // The arguments run Prepare, Exist, then the two post actions in the same order, while the
  // arrays run NotExist, Prepare, Exist. The second argument, Axe, therefore lands at index 2, and
  // index 0 is filled with None.
  const P::ArrivedAction rule(CS::None, CS::Axe, CS::None, CS::None);
  EXPECT_EQ(rule.action, (P::ArrivedAction::Actions{CS::None, CS::None, CS::Axe}));
  EXPECT_EQ(rule.post_action, (P::ArrivedAction::Actions{CS::None, CS::None, CS::None}));
  const P::ArrivedAction tent(CS::Manufact, CS::Recover, CS::Doing, CS::Jump);
  EXPECT_EQ(tent.action, (P::ArrivedAction::Actions{CS::None, CS::Manufact, CS::Recover}));
  EXPECT_EQ(tent.post_action, (P::ArrivedAction::Actions{CS::None, CS::Doing, CS::Jump}));
}

TEST(PropsDataRecordTest, RepeatedTargetsAreHeldOnceInTheirFirstOrder) {
  const PKey a(T::Tree_0, C::Obstacle, 21), b(T::Tree_0, C::Obstacle, 25);
  EXPECT_EQ(P::Hashes({a, a}).size(), 1u);

  // b is given first and twice. The result {b, a} shows that the repeat is dropped and that the
  // targets are not sorted, since a has the lower id.
  const P::Dependent rule(S::Prepare, {b, a, b});
  EXPECT_EQ(rule.activate, S::Prepare);
  EXPECT_EQ(std::vector<PKey>(rule.targets.begin(), rule.targets.end()), (std::vector<PKey>{b, a}));
  EXPECT_TRUE(rule.targets.Contains(a));
  EXPECT_FALSE(rule.targets.Contains(PKey(T::Tree_0, C::Obstacle)));  // the pair is another key than the triple
}

// The key lookups choose the area's records by area and region; the dictionary lookup sends every area without
// records of its own to the dungeon's.
TEST(PropsDataMetaTest, DictionaryLookupChoosesTheAreaArrayBySlot) {
  struct Case {
    Area area;
    const P::RegionMetas& metas;
  };
  for (const Case& c : {Case{Area::Island, P::MetaData()}, Case{Area::UnderGround, P::MetaDataUnderground()},
                        Case{Area::BaseCamp_0, P::MetaDataBasecamp0()}, Case{Area::Dangeon_0, P::MetaDataDangeon0()},
                        Case{Area::BaseCamp_1, P::MetaDataDangeon0()}, Case{Area::None, P::MetaDataDangeon0()}}) {
    for (Region region : {Region::Field, Region::Popup, Region::Dangeon}) {
      SCOPED_TRACE(std::string(engine::NameOf(c.area)) + " " + std::string(engine::NameOf(region)));
      // Compares addresses, not contents. A slot may be empty, and then the lookup has to give
      // null as well.
      EXPECT_EQ(P::GetMeta(c.area, region), c.metas[engine::Index(region)]);
    }
  }
  EXPECT_EQ(P::GetMeta(Area::Island, Region::Field), &P::MetaDataIslandField());
  EXPECT_EQ(P::GetMeta(Area::Island, Region::Popup), &P::MetaDataLabo());
  EXPECT_EQ(P::GetMeta(Area::UnderGround, Region::Field), &P::MetaDataUndergroundField());
  EXPECT_EQ(P::GetMeta(Area::Island, Region::Dangeon), nullptr);
  EXPECT_EQ(P::GetMeta(Area::BaseCamp_1, Region::Field), nullptr);  // the dungeon has no field
}

TEST(PropsDataMetaTest, RegionsAndAreasOutsideTheTablesAnswerNone) {
  const PKey key(T::FenceWood_0, C::Art, 0);
  // No enumerator is assumed for 40 here, nor for -7 below. A lookup that tested only for None and
  // Max would use such a value as an index outside the array.
  for (Region region : {Region::None, Region::Max, static_cast<Region>(40)}) {
    EXPECT_EQ(P::GetMeta(Area::Island, region), nullptr);
    EXPECT_EQ(P::GetMeta(Area::BaseCamp_1, region), nullptr);
    EXPECT_EQ(P::GetMeta(Area::Island, region, key), nullptr);
  }
  // Without a key, None and BaseCamp_1 are sent to the dungeon's array; with this key, both must
  // answer null.
  for (Area area : {Area::None, Area::BaseCamp_1, Area::Max, static_cast<Area>(-7)}) {
    EXPECT_EQ(P::GetMeta(area, Region::Field, key), nullptr);
    EXPECT_EQ(P::GetMeta(area, Region::Dangeon, T::FenceWood_0, C::Art, 0), nullptr);
  }
  // The area is known in these two cases, but its slot for the region is empty, so a missing map
  // has to be noticed before the key is searched in it.
  EXPECT_EQ(P::GetMeta(Area::Island, Region::Dangeon, key), nullptr);
  EXPECT_EQ(P::GetMeta(Area::Dangeon_0, Region::Field, key), nullptr);
}

}  // namespace
}  // namespace game
