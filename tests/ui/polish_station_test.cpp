// The hero at the ring polisher: the offer only with a rusty ring, and every answer back to play.

#include <gtest/gtest.h>

#include "../actors/station_fixture.h"
#include "actors/character_main.h"
#include "savedata/item_data.h"
#include "savedata/polish_data.h"
#include "story/ui_serif.h"
#include "ui/ui_polish.h"
#include "world/props_ch.h"

namespace game {
namespace {

class PolishStationTest : public testing::StationTest {
 protected:
  PolishStationTest() : StationTest(Area::BaseCamp_0, Area::BaseCamp_0) { data_->property->SetCoin(500); }

  /// The grandfather beside the hero, and the hero arriving at him.
  void Arrive() { Meet(PropsType::Mob, PropsCategory::Ch, UIPolish::kGrandfatherId, State::Polishing); }
};

TEST_F(PolishStationTest, WithoutARustyRingTheGrandfatherOnlySaysWhereToFindOne) {
  Arrive();
  EXPECT_FALSE(UIPolish::Instance());
  EXPECT_EQ(Said(), Text::MobGrandfatherfirst);
  EXPECT_TRUE(BackInPlay());
}

TEST_F(PolishStationTest, CancelGivesPlayBackAndOKDoesSoOnceTheRingIsStocked) {
  data_->item->AddItem(ItemType::DirtyRing, 2);
  Arrive();
  ASSERT_TRUE(UIPolish::Instance());
  EXPECT_EQ(Said(), Text::MobGrandfatherRing);
  UIPolish::Instance()->OnCancel();
  game_.Run(0.3f);
  EXPECT_TRUE(BackInPlay());
  EXPECT_EQ(Said(), Text::None);

  Arrive();
  UIPolish::Instance()->OnOK();
  game_.Run(1);
  EXPECT_FALSE(BackInPlay()) << "the grandfather is still at work";
  game_.Run(3);
  EXPECT_EQ(data_->polish->eq_id, 0);
  EXPECT_EQ(data_->item->GetItemCount(ItemType::Ring), 1);
  EXPECT_EQ(data_->property->coin.Get(), 400);
  EXPECT_EQ(Said(), Text::MobGrandfatherPolishedFirst);
  game_.Run(2);
  EXPECT_TRUE(BackInPlay());
}

}  // namespace
}  // namespace game
