// The laboratory's vases and the drop list: how many stand on a floor, what they hold, and the list's switch.

#include <set>
#include <string>

#include "content/sprite_asset.h"
#include "engine/object.h"
#include "engine/render/sprite_renderer.h"
#include "labo_fixture.h"
#include "savedata/help_data.h"
#include "savedata/property.h"
#include "world/props_obstacle.h"

namespace game {
namespace {

using testing::LaboScene;
using PT = PropsType;
using PC = PropsCategory;
using PS = PropsState;

// Floors 1 to 20 must have both a drop table and a vase level above zero, and every other index
// below FloorMax must have neither. Adding a cellar floor means extending both arrays and the
// range tested here.
TEST(LaboTables, EveryFloorsDropTableIsInPercentAndFitsTheList) {
  for (int floor = 0; floor < Labo::FloorMax; ++floor) {
    SCOPED_TRACE(floor);
    const Labo::DropList* table = Labo::VaseItems()[static_cast<std::size_t>(floor)];
    const bool cellar = floor >= 1 && floor <= 20;
    ASSERT_EQ(table != nullptr, cellar);
    EXPECT_EQ(Labo::VasesLevel[static_cast<std::size_t>(floor)] > 0, cellar);
    // The assertion above has already shown that a null table is right for this floor, so the loop
    // moves on before anything dereferences it.
    if (!table) continue;
    int total = 0;
    for (const Data::DropItem& e : *table) {
      total += e.probability;
      EXPECT_LT(e.item.count, 4);
    }
    EXPECT_EQ(total, 100);
    EXPECT_LE(table->size(), static_cast<std::size_t>(Labo::Item::item_max));
  }
  // A table short of 100 would leave the rest empty-handed.
  const Labo::DropList short_table{{ItemType::Wood, 3, 60}};
  // The only entry takes 60 of 100, so VaseDrawList has to append a None entry with the remaining
  // 100 - 60 = 40.
  const Labo::DropList list = Labo::VaseDrawList(short_table);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1].item.type, ItemType::None);
  EXPECT_EQ(list[1].probability, 40);
}

// Floor 14 pays nothing even at 0 points, and floor 15 pays nothing at 4, so both depth and low
// health are needed. Measured against the reward of 20, the 6 coins are three tenths and the 10
// coins half.
TEST_F(LaboScene, OnTheDeepFloorsACastawayAtOneHeartOrNoneMayFindCoinsInTheVases) {
  // At the starting eight points the heart store's reward is 20.
  struct Case {
    int floor, points, coins;
  };
  for (const Case& c : {Case{14, 0, 0}, Case{15, 4, 0}, Case{15, 2, 6}, Case{20, 0, 10}}) {
    Saved().property->SetHeartMin(c.points);
    EXPECT_EQ(Labo::GetRewardCoin(c.floor), c.coins) << c.floor << " at " << c.points;
  }
  const Labo::DropList table{{ItemType::Mithril, 1, 100}};
  // The table already totals 100, so no None entry is added. The coins come on top with a
  // probability of 20, which makes this list total 120 rather than 100.
  const Labo::DropList list = Labo::VaseDrawList(table, 10);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1].item.type, ItemType::Coin);
  EXPECT_EQ(list[1].item.count, 10);
  EXPECT_EQ(list[1].probability, 20);
  EXPECT_EQ(Labo::VaseDrawList(table).size(), 1u);
}

// Layouts alternate between odd and even cellar floors, but floor 20 has one of its own although
// it is even. The cases sit on both sides of each change: 0 and 1, 19 and 20, 20 and 21.
TEST(LaboTables, FloorsMapOntoTheirLayouts) {
  using F = Labo::Floor;
  EXPECT_EQ(Labo::GetFloor(0), F::_1F);
  EXPECT_EQ(Labo::GetFloor(1), F::_BF_Odd);
  EXPECT_EQ(Labo::GetFloor(2), F::_BF_Even);
  EXPECT_EQ(Labo::GetFloor(19), F::_BF_Odd);
  EXPECT_EQ(Labo::GetFloor(20), F::_B20F);
  EXPECT_EQ(Labo::GetFloor(21), F::Labo);
}

// The vases are rolled anew on entering, so each floor is visited six times to see more than one
// outcome.
TEST_F(LaboScene, EachCellarFloorShowsOneToThreeVasesHoldingItsTable) {
  std::set<int> last_vase_floors;
  for (int round = 0; round < 6; ++round) {
    for (const int floor : {3, 5, 16}) {
      SCOPED_TRACE(std::to_string(floor));
      Enter(floor);
      int standing = 0;
      bool last = false;
      for (int id = 0; id < Data::LaboData::VaseMax; ++id) {
        auto* vase = dynamic_cast<PropsObstacle*>(
            PropsManager::GetProps(Region::Popup, PT::TreasureBox, PC::Obstacle, id, true));
        ASSERT_NE(vase, nullptr);
        // Checked before the state is looked at: the level must match the floor even for a vase
        // that is not standing.
        EXPECT_EQ(vase->level, Labo::VasesLevel[static_cast<std::size_t>(floor)]);
        if (vase->GetState() != PS::Exist) continue;
        ++standing;
        last = last || id == Data::LaboData::VaseMax - 1;
        bool listed = false;
        // Type and count must match the same entry; the right item in a wrong amount counts as not
        // listed.
        for (const Data::DropItem& e : *Labo::VaseItems()[static_cast<std::size_t>(floor)])
          listed = listed || (e.item.type == vase->reward_item.type && e.item.count == vase->reward_item.count);
        EXPECT_TRUE(listed) << engine::NameOf(vase->reward_item.type);
      }
      EXPECT_GE(standing, 1);
      EXPECT_LE(standing, 3);
      // On the elevator floors the last vase's place is the elevator's.
      if (floor == 5) {
        EXPECT_FALSE(last);
      }
      // The hero leaves before the next pass, so that every Enter starts from the island and not
      // from inside another floor.
      Events::Fire(EventsTrigger::ExitLabo, Area::Island, Region::Popup, &Hero(), true);
      Run(kFrameTime);
    }
  }
}

TEST_F(LaboScene, TheElevatorsPlaceNeverGetsAVaseEvenWhenTheRollChoosesNone) {
  // Floor 15's elevator stands where the last vase would; a vase there would need a pickaxe to clear first.
  Enter(15);
  const int last = Data::LaboData::VaseMax - 1;
  // SetVases is called directly, without leaving and entering again, which makes 200 rolls cheap
  // enough to meet the rare one that picks no vase. Even then at least one must stand, and never
  // in the last place.
  for (int round = 0; round < 200; ++round) {
    Window().SetVases(15, false);
    int standing = 0;
    for (int id = 0; id < Data::LaboData::VaseMax; ++id)
      standing += StateOf(PT::TreasureBox, PC::Obstacle, id) == PS::Exist;
    ASSERT_GE(standing, 1) << round;
    ASSERT_NE(StateOf(PT::TreasureBox, PC::Obstacle, last), PS::Exist) << round;
  }
}

TEST_F(LaboScene, AGameClosedAsTheFloorChangesWakesWithNoneOfTheOldFloorsVases) {
  // The new floor is saved as the stairs are taken, its vases are set out after the black-out: a game closed in
  // between must not wake with the old floor's vases standing on the new one, over its stairs or door.
  Enter(3);
  int standing = 0;
  for (int id = 0; id < Data::LaboData::VaseMax; ++id)
    standing += StateOf(PT::TreasureBox, PC::Obstacle, id) == PS::Exist;
  // Without a vase on the old floor the checks after the restart would pass without proving
  // anything.
  ASSERT_GE(standing, 1);
  // No frame runs between the stairs and the restart, so the black-out never gets to set out the
  // new vases. Cellar floors count downwards, so going up from 3 saves floor 2.
  Labo::UpStairs();
  Restart();
  ASSERT_EQ(Saved().labo->floor, 2);
  // The game must wake inside the laboratory; the vases missing because the hero woke elsewhere
  // would prove nothing.
  ASSERT_EQ(Saved().property->region, Region::Popup);
  for (int id = 0; id < Data::LaboData::VaseMax; ++id)
    EXPECT_NE(StateOf(PT::TreasureBox, PC::Obstacle, id), PS::Exist) << id;
}

// Floors 0 and 21 lie just outside the cellar range of 1 to 20, so the list's title has to be
// hidden as well.
TEST_F(LaboScene, TheCottageAndTheLaboratoryHaveNoVasesAndNoList) {
  for (const int floor : {0, 21}) {
    Enter(floor);
    for (int id = 0; id < Data::LaboData::VaseMax; ++id)
      EXPECT_NE(StateOf(PT::TreasureBox, PC::Obstacle, id), PS::Exist) << floor << " " << id;
    EXPECT_FALSE(Window().probaility_title_obj->active_self());
    Events::Fire(EventsTrigger::ExitLabo, Area::Island, Region::Popup, &Hero(), true);
    Run(kFrameTime);
  }
}

TEST_F(LaboScene, TappingTheListsTitleShowsAndHidesItsRowsForGood) {
  Enter(9);
  engine::Object* title = Window().probaility_title_obj.get();
  ASSERT_TRUE(title && title->active_self());
  // Window() is asked on each call instead of being kept, so the same count can be used again
  // after Restart.
  const auto shown_rows = [this] {
    int n = 0;
    for (const Labo::Item& row : Window().items) n += row.root_t->active_self();
    return n;
  };
  EXPECT_EQ(shown_rows(), 0);
  Window().OnVaseTouch();
  EXPECT_EQ(shown_rows(), 5);
  EXPECT_EQ(Window().items[0].icon->sprite(), SpriteAsset::GetUIItem(ItemType::Wood));
  EXPECT_TRUE(Saved().labo->IsVaseStatus());
  // The switch is read back from the save, and the five rows must be out again without another
  // tap.
  Restart();
  EXPECT_TRUE(Saved().labo->IsVaseStatus());
  EXPECT_EQ(shown_rows(), 5);
  Window().OnVaseTouch();
  EXPECT_EQ(shown_rows(), 0);
}

TEST_F(LaboScene, AfterTheFirstBrokenVaseAHandPointsAtTheListUntilItIsTapped) {
  Enter(4);
  Window().SetHelpCursor(HelpType::Vase);
  ASSERT_TRUE(Window().help_cursor);
  // Kept only to compare identity: asking for the cursor a second time must leave the same hand in
  // place, not build another one.
  const engine::Object* hand = Window().help_cursor.root.get();
  Window().SetHelpCursor(HelpType::Vase);
  EXPECT_EQ(Window().help_cursor.root.get(), hand);
  EXPECT_EQ(Window().help_cursor.root->parent(), Window().probaility_title_obj.get());
  // One tap on the list does both jobs: it removes the hand and marks the help as completed in the
  // save.
  Window().OnVaseTouch();
  EXPECT_FALSE(Window().help_cursor);
  EXPECT_TRUE(Saved().help->IsCompleted(HelpType::Vase));
}

}  // namespace
}  // namespace game
