// The coin fountain's falling coin on the real dungeon: when it lands, the coin place it falls into holds a coin
// to take again, saved and shown.

#include <gtest/gtest.h>

#include "../dungeon/dangeon_fixture.h"
#include "actors/increasing_coins.h"
#include "actors/scattered_coin.h"
#include "savedata/dangeon_stage0.h"

namespace game {
namespace {

class ScatteredCoinTest : public testing::DangeonScene {
 protected:
  ScatteredCoinTest() { Enter(IncreasingCoins::kSection, Dangeon::EntryNodeOf(IncreasingCoins::kSection)); }

  Props* Place(int id) { return Get(PropsType::Increasing_Coins, PropsCategory::Obstacle, id); }
  PropsState Stored(int id) {
    return Saved().dangeon_0->GetState(PropsType::Increasing_Coins, PropsCategory::Obstacle, id)->state;
  }
};

TEST_F(ScatteredCoinTest, ALandedCoinRefillsItsTakenPlace) {
  Props* place = Place(3);
  ASSERT_NE(place, nullptr);
  // Taken (or never filled since the save began): the place is out of play.
  if (place->GetState() == PropsState::Exist) {
    place->StateTransition(PropsState::NotExist, false);
    place->Dispose(true);
  }
  ASSERT_FALSE(place->object().active_self());
  const PropsState neighbour = Stored(4);

  ASSERT_NE(ScatteredCoin::Show(3, Dangeon::GetCameraPosCorrection(IncreasingCoins::kSection)), nullptr);
  Run(0.3f);
  EXPECT_EQ(Stored(3), PropsState::NotExist) << "still falling";
  Run(1);
  EXPECT_EQ(place->GetState(), PropsState::Exist);
  EXPECT_EQ(Stored(3), PropsState::Exist);
  EXPECT_TRUE(place->object().active_self());
  EXPECT_EQ(Stored(4), neighbour) << "the other places are untouched";
}

}  // namespace
}  // namespace game
