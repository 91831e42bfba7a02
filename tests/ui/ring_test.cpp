// The new-ring screen and the ring stock panel: what the comparison shows, what replacing and selling change,
// how a ring is put on, and what the worn ring adds to the hero's walking speed.

#include <gtest/gtest.h>

#include <string>

#include "actors/touch_event.h"
#include "core/updater.h"
#include "engine/object.h"
#include "engine/render/sprite_renderer.h"
#include "savedata/item_data.h"
#include "savedata/polish_data.h"
#include "ui/ui_item.h"
#include "ui/ui_ring.h"
#include "ui/ui_ring_equipment.h"
#include "ui_fixture.h"

namespace game {
namespace {

using Item = ItemType;
using Ring = Data::PolishData::Ring;

// A null handle and a renderer without a sprite both give an empty name, so a missing picture
// fails a comparison instead of crashing the test. The empty slot of the stock panel is checked
// through this same result.
std::string SpriteOf(const engine::Handle<engine::SpriteRenderer>& sr) {
  return sr && sr->sprite() ? sr->sprite()->name : "";
}

class RingTest : public testing::UITest {
 protected:
  void SetUp() override {
    MakeScene(Manager::Area::Island);
    data_->property->SetCoin(1000);
  }
  // A stocked ring is recorded twice: its powers in a slot of the polish data, and one more ring
  // in the item count. Use a fresh slot for each call, because stocking the same slot again would
  // raise the count while overwriting the ring.
  void Stock(int slot, const Ring& ring) {
    data_->polish->SetRing(ring, slot);
    data_->item->AddItem(Item::Ring, 1);
  }
  /// Two stocked rings, the first worn, and a polished one waiting after five polishes.
  UIRing* OpenFull(const Ring& fresh) {
    // The arguments are attack, speed, evasion and a number that sets the hue. Powers are in
    // tenths of a percent, so 50 stands for 5%.
    Stock(0, Ring(50, 100, 20, 3));
    Stock(1, Ring(300, 101, 100, 7));
    data_->polish->SetEquipmentID(0);
    // These five are part of the 6 that the selling test expects; the sale itself adds the last
    // one.
    for (int i = 0; i < 5; ++i) data_->polish->SetCount();
    data_->polish->SetDirtyRing(fresh);
    data_->item->AddItem(Item::DirtyRing, 1);
    // The callbacks count the answers, so a test can tell one accepted press from two. The last
    // argument, 150, is the fee.
    UIRing* screen = UIRing::Show([this] { ++oks_; }, [this] { ++cancels_; }, 150);
    // Gives the screen time to open before a test touches it.
    Run(0.2f);
    return screen;
  }
  UIRingEquipment* OpenPanel() {
    UIRingEquipment* panel = UIRingEquipment::Show();
    Run(0.5f);
    return panel;
  }
  int oks_ = 0;
  int cancels_ = 0;
};

TEST_F(RingTest, TheNewRingSellsForHalfTheFee) {
  // Odd fees round down: half of 155 is 77.5, and 77 is paid.
  for (const auto& [fee, price] : {std::pair{150, 75}, {2000, 1000}, {155, 77}, {100, 50}})
    EXPECT_EQ(UIRing::SellCoin(fee), price) << fee;
}

TEST_F(RingTest, TheComparisonStartsAgainstNothingAndMarksOnlyLowerValuesRed) {
  UIRing* screen = OpenFull(Ring(120, 100, 100, 49));
  ASSERT_TRUE(screen);
  EXPECT_FALSE(screen->touch_ok->GetEnabled());
  EXPECT_FLOAT_EQ(screen->b_ok->color().a, UIRing::kOkDisabledAlpha);
  EXPECT_FALSE(screen->icons[0]->object().active_self());
  // With no ring chosen, each old value is a lone 0 without its symbols. The new powers 120, 100
  // and 100 all begin with the digit 1, so one expected sprite serves the three rows.
  for (int row = 0; row < UIRing::kRows; ++row) {
    EXPECT_EQ(SpriteOf(screen->old_sr[row][0]), "digit_count_0");
    EXPECT_FALSE(screen->old_symbol[row][0]->object().active_self());
    EXPECT_EQ(SpriteOf(screen->new_sr[row][0]), "digit_count_1");
    EXPECT_EQ(SpriteOf(screen->arrow[row]), "ring_diff_arrow_0");
  }
  // Against the second ring: attack 120 below 300, speed 100 one below 101, evasion 100 equal.
  screen->OnSelect(*screen->rings[1]);
  EXPECT_TRUE(screen->touch_ok->GetEnabled());
  EXPECT_FLOAT_EQ(screen->b_ok->color().a, 1);
  EXPECT_TRUE(screen->icons[0]->object().active_self());
  const bool worse[] = {true, true, false};
  for (int row = 0; row < UIRing::kRows; ++row) {
    SCOPED_TRACE(row);
    // A lower value switches the digits to another sprite family, digit_red_, while the arrow, the
    // mark and the symbols keep their family and change the suffix from 0 to 1.
    const std::string index = worse[row] ? "1" : "0";
    EXPECT_EQ(SpriteOf(screen->new_sr[row][0]), worse[row] ? "digit_red_1" : "digit_count_1");
    EXPECT_EQ(SpriteOf(screen->arrow[row]), "ring_diff_arrow_" + index);
    EXPECT_EQ(SpriteOf(screen->mark[row]), "ring_diff_mark_" + index);
    EXPECT_EQ(SpriteOf(screen->new_symbol[row][0]), "ring_number_point_" + index);
    EXPECT_EQ(SpriteOf(screen->new_symbol[row][1]), "ring_number_per_" + index);
    EXPECT_TRUE(screen->old_symbol[row][0]->object().active_self());
  }
  // Three digits end at x 28, the tenths after the point's gap.
  EXPECT_EQ(screen->old_sr[0][0]->object().local_position().x, 18);
  // The chosen ring's attack of 300 reads as 30.0, so index 2 holds the tenths.
  EXPECT_EQ(screen->old_sr[0][2]->object().local_position().x, 28);
  // Each step of the fourth ring value turns the hue by 7.2 degrees, so 49 gives 352.8, one step
  // short of a full circle.
  EXPECT_FLOAT_EQ(screen->icons[1]->hue(), 49 * 0.02f * 360);
}

TEST_F(RingTest, ReplacingTheWornRingWearsTheNewOneAndKeepsTheRingCount) {
  UIRing* screen = OpenFull(Ring(120, 100, 100, 49));
  // Calling the handler directly goes round the disabled button, so this shows that OnOK itself
  // refuses to act without a choice.
  screen->OnOK();  // nothing chosen yet
  EXPECT_EQ(oks_, 0);
  screen->OnSelect(*screen->rings[0]);
  screen->touch_ok->ClickUp.Raise();
  // The second press comes before any time passes, while the screen is still closing, and must not
  // replace or count again.
  screen->touch_ok->ClickUp.Raise();
  EXPECT_EQ(oks_, 1);
  // What is worn is a slot number, not a ring. The new ring overwrites slot 0, so it is worn at
  // once although eq_id keeps its value.
  EXPECT_EQ(data_->polish->eq_id, 0);
  EXPECT_EQ(data_->polish->GetEqRing()->attack_p, 120);
  EXPECT_EQ(data_->polish->GetRing(1)->attack_p, 300);
  EXPECT_TRUE(data_->polish->GetDirtyRing().empty());
  EXPECT_EQ(data_->item->GetItemCount(Item::DirtyRing), 0);
  // Replacing uses up the polished item but leaves the ring total at 2, since one ring takes the
  // place of another.
  EXPECT_EQ(data_->item->GetItemCount(Item::Ring), 2);
  Run(3);
  EXPECT_FALSE(UIRing::Instance());
}

TEST_F(RingTest, SellingPaysTheFeeTakesHalfBackAndLeavesTheStockAlone) {
  UIRing* screen = OpenFull(Ring(120, 100, 100, 49));
  screen->touch_cancel->ClickUp.Raise();
  screen->touch_cancel->ClickUp.Raise();
  Run(3);
  EXPECT_EQ(cancels_, 1);
  EXPECT_EQ(oks_, 0);
  // The fee is charged in full and half of it comes back: 1000 - 150 + 75 = 925.
  EXPECT_EQ(data_->property->coin.Get(), 1000 - 150 + 75);
  EXPECT_EQ(data_->polish->GetCount(), 6);
  EXPECT_EQ(data_->polish->GetRing(0)->attack_p, 50);
  EXPECT_EQ(data_->polish->GetRing(1)->attack_p, 300);
  EXPECT_TRUE(data_->polish->GetDirtyRing().empty());
  EXPECT_EQ(data_->item->GetItemCount(Item::DirtyRing), 0);
  EXPECT_EQ(data_->item->GetItemCount(Item::Ring), 2);
  // After the sale the polish timer no longer holds its Ignore value.
  EXPECT_NE(data_->polish->timer, Data::Ignore);
}

TEST_F(RingTest, TheStockShowsTheWornRingAnEmptySlotAndPadlocks) {
  Stock(0, Ring(125, 1340, 60, 0));
  data_->polish->SetEquipmentID(0);
  UIRingEquipment* panel = OpenPanel();
  // An assertion rather than an expectation, because the lines below index all five slots.
  ASSERT_TRUE(panel && panel->rings.size() == 5);
  EXPECT_EQ(SpriteOf(panel->rings[0]->icon), "ring_normal");  // 1525
  EXPECT_FLOAT_EQ(panel->rings[0]->icon->hue(), 0);
  EXPECT_TRUE(panel->rings[0]->eq->object().active_self());
  EXPECT_TRUE(panel->rings[0]->touch->GetEnabled());
  // Slot 1 is open but holds no ring: it has no picture and takes no tap, unlike the padlocked
  // slots from 2 on.
  EXPECT_EQ(SpriteOf(panel->rings[1]->icon), "");
  EXPECT_FALSE(panel->rings[1]->touch->GetEnabled());
  for (int i = 2; i < 5; ++i) {
    EXPECT_EQ(SpriteOf(panel->rings[i]->icon), "ring_slot_locked") << i;
    EXPECT_EQ(panel->rings[i]->icon->object().local_position().xy(), UIRingEquipment::Ring::kClosedIconPos) << i;
    EXPECT_FALSE(panel->rings[i]->touch->GetEnabled()) << i;
    EXPECT_FALSE(panel->rings[i]->eq->object().active_self()) << i;
  }
  // The effect box stays hidden until a ring is tapped.
  EXPECT_FALSE(panel->effect_t->active_self());
}

TEST_F(RingTest, PowersReadAsPercentsWithAtMostOneDecimal) {
  // The value is divided by ten and a zero decimal is dropped: 125 gives 12.5, but 1340 gives 134
  // without a point.
  const std::pair<int, const char*> cases[] = {{125, "+12.5%"}, {1340, "+134%"}, {60, "+6%"}, {0, "+0%"}, {5, "+0.5%"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(UIRingEquipment::EffectText(value), text) << value;
}

TEST_F(RingTest, TheRingPictureFollowsTheSumOfItsPowers) {
  // The sums are 1749, 1750, 2824 and 3325. The first two differ by one point of evasion and pin
  // the exact border between the normal and the first rare picture.
  const std::pair<Ring, const char*> cases[] = {{Ring(1000, 700, 49, 0), "ring_normal"},
                                                {Ring(1000, 700, 50, 0), "ring_rare_1"},
                                                {Ring(1000, 1324, 500, 0), "ring_rare_3"},
                                                {Ring(1000, 1825, 500, 0), "ring_rare_4"}};
  // One renderer serves all cases, so each Draw has to replace the picture left by the case
  // before.
  engine::Object* o = engine::Object::Create("sample");
  auto* sr = o->AddComponent<engine::SpriteRenderer>();
  for (const auto& [ring, name] : cases) {
    UIRingEquipment::Ring::Draw(sr, ring, UIRingEquipment::Ring::MakeMaterials());
    EXPECT_EQ(sr->sprite()->name, name);
  }
}

TEST_F(RingTest, PuttingOnTheSecondRingMovesTheMarkAndIsSaved) {
  Stock(0, Ring(10, 10, 10, 0));
  Stock(1, Ring(20, 20, 20, 1));
  data_->polish->SetEquipmentID(0);
  UIRingEquipment* panel = OpenPanel();
  // Putting on takes two steps: a tap on a ring selects it and opens the effect box, then touch_eq
  // wears the selected ring.
  panel->rings[0]->touch->ClickUp.Raise();
  EXPECT_TRUE(panel->effect_t->active_self());
  EXPECT_FALSE(panel->touch_eq->GetEnabled());  // already worn
  panel->rings[1]->touch->ClickUp.Raise();
  ASSERT_TRUE(panel->touch_eq->GetEnabled());
  panel->touch_eq->ClickUp.Raise();
  EXPECT_EQ(data_->polish->eq_id, 1);
  EXPECT_FALSE(panel->rings[0]->eq->object().active_self());
  EXPECT_TRUE(panel->rings[1]->eq->object().active_self());
  EXPECT_FALSE(panel->touch_eq->GetEnabled());
  EXPECT_FLOAT_EQ(panel->b_eq->color().a, UIRingEquipment::kEqDisabledAlpha);
  // Init reads the polish data again, so the 1 survives here because it was saved and not just
  // held in memory.
  data_->polish->Init();
  EXPECT_EQ(data_->polish->eq_id, 1);
}

TEST_F(RingTest, TheItemPanelsRingSlotHandsOverToTheStock) {
  Stock(0, Ring(10, 10, 10, 0));
  data_->polish->SetEquipmentID(0);
  UIItem* items = UIItem::Show();
  Run(0.5f);
  ASSERT_TRUE(items);
  UIItem::Item* ring_slot = nullptr;
  // The slot is looked up by type, so the test does not depend on where the ring stands on the
  // sheet.
  for (auto& slot : items->slots[engine::Index(UIItem::Sheet::Item1)])
    if (slot->type == Item::Ring) ring_slot = slot.get();
  ASSERT_TRUE(ring_slot);
  items->OnSelect(*ring_slot);
  Run(0.5f);
  EXPECT_FALSE(UIItem::Instance());
  ASSERT_TRUE(UIRingEquipment::Instance());
  // The item panel is already gone, yet its static BackClose also closes the stock that took its
  // place.
  UIItem::BackClose();
  Run(0.5f);
  EXPECT_FALSE(UIRingEquipment::Instance());
}

// The expected speeds fit 30 + 1.5 * (boots level + speed_p / 50), with the division in whole
// numbers and the result rounded down. For 49 the ring adds 0 levels and the speed is 33; for 50
// it adds 1, giving 34.5 and so 34; for 125 it adds 2, giving 36.
TEST_F(RingTest, TheWornRingAddsAFiftiethOfItsSpeedToTheBootsLevel) {
  data_->item->AddItem(Item::Boots, 1);
  data_->item->SetLevel(Item::Boots, 2);
  Stock(0, Ring(0, 0, 0, 0));
  data_->polish->SetEquipmentID(0);
  engine::Object* o = engine::Object::Create("walker");
  Updater* walker = o->AddComponent<Updater>();
  // 1.5 units a second for each boots level, rounded down over the sum.
  for (const auto& [speed_p, speed] : {std::pair{49, 33.0f}, {50, 34.0f}, {125, 36.0f}, {2000, 93.0f}}) {
    // The worn slot is rewritten without putting the ring on again, so the walker must read the
    // ring's present values on each call.
    data_->polish->SetRing(Ring(0, speed_p, 0, 0), 0);
    EXPECT_EQ(walker->GetBaseSpeed(), speed) << speed_p;
  }
}

}  // namespace
}  // namespace game
