/*
 * These tests load the save data, read and change the records of the areas, then restart and look
 * at what came back. Load and Restart each give a Data whose records hold cells for the state and
 * timers of objects; the tests reach a cell through the named arrays or by type, category and id.
 * Changes go through the record's own setters, which take the cell together with that identity.
 * Checks after a restart tell apart what was stored, what loading overrides and what was never
 * written.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "save_fixture.h"
#include "savedata/dangeon_stage0.h"
#include "savedata/labo_data.h"
#include "savedata/props_data_base_camp0.h"
#include "savedata/props_data_first_island.h"
#include "savedata/props_data_underground.h"

namespace game::test {
namespace {

using AreaRecordsTest = SaveFixture;
using T = PropsType;
using C = PropsCategory;
using S = PropsState;

// A record is found by area and region together: Island appears twice, with Field giving the
// island record and Popup the labo record. The two numbers in each row are the exact sizes of
// StateMap and TimerMap, so registering one object more or less in a record means changing its
// row.
TEST_F(AreaRecordsTest, EachRecordRegistersItsCellsInTheGrid) {
  Data& data = Load();
  struct Row {
    Area area;
    Region region;
    const Data::PropsData* record;
    std::size_t states, timers;
  };
  for (const Row& row : std::vector<Row>{{Area::Island, Region::Field, data.props_island.get(), 137, 29},
                                         {Area::UnderGround, Region::Field, data.props_underground.get(), 171, 13},
                                         {Area::BaseCamp_0, Region::Field, data.props_basecamp0.get(), 75, 7},
                                         {Area::Dangeon_0, Region::Dangeon, data.dangeon_0.get(), 644, 161},
                                         {Area::Island, Region::Popup, data.labo.get(), 28, 0}}) {
    SCOPED_TRACE(std::string(engine::NameOf(row.area)) + " " + std::string(engine::NameOf(row.region)));
    EXPECT_EQ(Data::PropsData::Get(row.area, row.region), row.record);
    EXPECT_EQ(row.record->StateMap.size(), row.states);
    EXPECT_EQ(row.record->TimerMap.size(), row.timers);
  }
  // An area without a record gives null here, so callers of Get have to allow for it.
  EXPECT_EQ(Data::PropsData::Get(Area::BaseCamp_1, Region::Field), nullptr);
  EXPECT_EQ(Data::PropsData::Get(Area::None, Region::Field), nullptr);
}

// The state of every registered object before anything is stored, and the overrides applied at every load.
TEST_F(AreaRecordsTest, DefaultsAndLoadTimeOverrides) {
  Data& data = Load();
  struct Expect {
    const Data::PropsData* record;
    T type;
    C category;
    int id;
    S state;
  };
  const auto* island = data.props_island.get();
  const auto* underground = data.props_underground.get();
  const auto* camp = data.props_basecamp0.get();
  const auto* dungeon = data.dangeon_0.get();
  const auto* labo = data.labo.get();
  // Many entries come in pairs on either side of a change of state. Dangeon_Gimmick_1, for
  // example, exists at 4, not at 5 or 12, again at 13 and 49, and not at 50. Shifting a range by
  // one id therefore fails here.
  const std::vector<Expect> expected{
      {island, T::Tree_0, C::Obstacle, 0, S::Exist},
      {island, T::Tree_0, C::Obstacle, 19, S::NotExist},
      {island, T::Tree_1, C::Obstacle, 13, S::NotExist},
      {island, T::Rock_1, C::Reuse, 3, S::Exist},
      {island, T::Rock_1, C::Reuse, 4, S::NotExist},
      {island, T::Rock_0, C::Reuse, 0, S::NotExist},
      {island, T::Shovel, C::Item, 0, S::Exist},
      {island, T::Path_6, C::Path, 0, S::NotExist},
      {island, T::Transfer, C::Ch, 1, S::NotExist},
      {underground, T::Ivy_0, C::Reuse, 3, S::Exist},
      {underground, T::Ivy_0, C::Reuse, 2, S::NotExist},
      {underground, T::DefensiveWall_0, C::Obstacle, 3, S::NotExist},
      {underground, T::DefensiveWall_0, C::Obstacle, 2, S::Exist},
      {underground, T::GateKeeper, C::Enemy, 0, S::Exist},
      {underground, T::Lamp_0, C::Art, 5, S::Exist},
      {underground, T::Lamp_0, C::Art, 4, S::NotExist},
      {camp, T::Dangeon_Exit, C::Spot, 0, S::NotExist},
      {camp, T::Mob, C::Ch, 20, S::Exist},
      {camp, T::Mob, C::Ch, 21, S::NotExist},
      {camp, T::Anonymous, C::Art, 2, S::NotExist},
      {camp, T::Bomb, C::Obstacle, 5, S::Exist},
      {dungeon, T::Dangeon_Gimmick_1, C::Obstacle, 4, S::Exist},
      {dungeon, T::Dangeon_Gimmick_1, C::Obstacle, 5, S::NotExist},
      {dungeon, T::Dangeon_Gimmick_1, C::Obstacle, 12, S::NotExist},
      {dungeon, T::Dangeon_Gimmick_1, C::Obstacle, 13, S::Exist},
      {dungeon, T::Dangeon_Gimmick_1, C::Obstacle, 49, S::Exist},
      {dungeon, T::Dangeon_Gimmick_1, C::Obstacle, 50, S::NotExist},
      {dungeon, T::Dangeon_Transfer, C::Spot, 1, S::None},
      {dungeon, T::Dangeon_Rock_0, C::Obstacle, 17, S::NotExist},
      {dungeon, T::Dangeon_Rock_0, C::Obstacle, 18, S::Exist},
      {dungeon, T::Lab_Box, C::Reuse, 5, S::Exist},
      {dungeon, T::Lab_Box, C::Reuse, 6, S::NotExist},
      {dungeon, T::Dangeon_Treasure_0, C::Reuse, 11, S::NotExist},
      {dungeon, T::Dangeon_Treasure_0, C::Reuse, 21, S::Exist},
      {labo, T::LaboLid, C::Obstacle, 0, S::Exist},
      {labo, T::Mob, C::Ch, 6, S::Exist},
      {labo, T::Stair, C::Spot, 6, S::NotExist},
      {labo, T::TreasureBox, C::Obstacle, 8, S::NotExist},
      {labo, T::UndergroundElevator, C::Spot, 3, S::Prepare},
  };
  for (const Expect& e : expected) {
    EXPECT_EQ(e.record->GetState(e.type, e.category, e.id)->state, e.state)
        << engine::NameOf(e.type) << " " << engine::NameOf(e.category) << " " << e.id;
    // An unregistered object gets the shared cell, which can also read Exist. Without this check,
    // a missing registration could pass for a correct default.
    EXPECT_NE(e.record->GetState(e.type, e.category, e.id), e.record->shared);
  }

  // Overrides win over what is stored, at every load.
  auto& isl = *data.props_island;
  // Tree 19 is stored as Exist, against its override, while tree 18 is stored as NotExist. After
  // the restart both cells read NotExist, yet the saved state of 19 is still Exist: the override
  // changes the cell and leaves the stored entry as it was.
  isl.SetState(*isl.tree_0[19], T::Tree_0, C::Obstacle, 19, S::Exist);
  isl.SetState(*isl.tree_0[18], T::Tree_0, C::Obstacle, 18, S::NotExist);
  Data& again = Restart();
  EXPECT_EQ(again.props_island->tree_0[19]->state, S::NotExist);
  EXPECT_EQ(again.props_island->tree_0[18]->state, S::NotExist);
  EXPECT_EQ(again.props_island->GetSavedState(T::Tree_0, C::Obstacle, 19), S::Exist);
}

TEST_F(AreaRecordsTest, UnregisteredObjectsShareOneCellAndRenewableTimersSurvive) {
  Data& data = Load();
  auto& island = *data.props_island;
  // The island's renewable trees have timers but no state cells.
  const auto tree = island.GetState(T::Tree_0, C::Reuse, 3);
  EXPECT_EQ(tree, island.shared);
  EXPECT_EQ(tree->state, S::Exist);
  // The write lands in the shared cell, so it shows through every unregistered object, but the
  // stored entry goes under this object's own key, which ends in its id 3. Loading does not bring
  // that entry back into the shared cell, which reads Exist again after the restart.
  island.SetState(*tree, T::Tree_0, C::Reuse, 3, S::NotExist);
  EXPECT_EQ(island.GetState(T::Tree_1, C::Reuse, 0)->state, S::NotExist);  // seen by all of them
  EXPECT_EQ(ReadCiphered("PROPS_STATE_0_0_0_1_3"), "0");
  island.WaitTimer(*island.GetTimer(T::Tree_1, C::Reuse, 2), T::Tree_1, C::Reuse, 2);
  // Unlike GetState, GetTimer has no shared fallback: it returns null and logs one message.
  EXPECT_EQ(island.GetTimer(T::Tree_0, C::Reuse, 17), nullptr);  // not registered: an error
  ASSERT_EQ(logged_.size(), 1u);
  // The expected message is dropped so that the last check of this test sees only what comes
  // later.
  logged_.clear();

  // Bombs come back at every load and are never written.
  auto& camp = *data.props_basecamp0;
  camp.SetState(*camp.bomb_0[2], T::Bomb, C::Obstacle, 2, S::NotExist);
  EXPECT_EQ(camp.bomb_0[2]->state, S::NotExist);
  EXPECT_FALSE(HasCiphered("PROPS_STATE_2_0_84_0_2"));

  Data& again = Restart();
  EXPECT_EQ(again.props_island->GetState(T::Tree_0, C::Reuse, 3)->state, S::Exist);
  EXPECT_EQ(again.props_island->timer_tree_1[2]->time, -2);
  EXPECT_EQ(again.props_basecamp0->bomb_0[2]->state, S::Exist);
  EXPECT_TRUE(logged_.empty());
}

TEST_F(AreaRecordsTest, DrinkCounterAndLaboratory) {
  Data& data = Load();
  auto& camp = *data.props_basecamp0;
  camp.DecDrinkCount();
  camp.DecDrinkCount();
  camp.DecDrinkCount();
  // The fourth call takes the counter below zero, to -1, so the count does not stop at 0.
  camp.DecDrinkCount();
  EXPECT_EQ(camp.drink_ads_count, -1);
  camp.ResetDrinkCount();
  EXPECT_EQ(ReadCiphered("DRINK_ADS_COUNT"), "3");
  // This comes after the reset, so the restart must find 0 and not the 3 just stored.
  camp.SetDrinkCountZero();
  // The clock moves before the time is taken, so the saved start differs from the time at loading.
  // It must not move again before the comparison below, which uses the current ticks.
  clock_.Advance(3600);
  camp.SetDrinkTime();
  auto& labo = *data.labo;
  // Flipping the value, and expecting true after the restart, also shows that the status starts
  // out false.
  labo.SetVaseStatus(!labo.IsVaseStatus());
  labo.SetFloor(7);
  Data& again = Restart();
  EXPECT_EQ(again.props_basecamp0->drink_ads_count, 0);
  EXPECT_EQ(again.props_basecamp0->start_drink_ads_time, clock_.NowTicks());
  EXPECT_TRUE(again.labo->IsVaseStatus());
  EXPECT_EQ(again.labo->floor, 7);
}

}  // namespace
}  // namespace game::test
