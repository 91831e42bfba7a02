/*
 * Drives the item panel through its public fields and touch events, then checks what its slots,
 * tabs, page buttons and detail area show. Each test fills the save through Open, which builds a
 * scene, shows the panel and lets 0.1 seconds pass. Slot, Drawn, Shown and Page then find a slot,
 * read its digits, test visibility and press a page button. Several tests write to the save while
 * the panel is up, so they also check that a tap or refresh reads the save again.
 */
#include "ui/ui_item.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "actors/touch_event.h"
#include "content/custom_text.h"
#include "content/text_data.h"
#include "engine/object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_mesh.h"
#include "savedata/item.h"
#include "savedata/item_data.h"
#include "savedata/polish_data.h"
#include "ui/ui_menu.h"
#include "ui_fixture.h"

namespace game {
namespace {

using I = ItemType;
using Sheet = UIItem::Sheet;

class UIItemTest : public testing::UITest {
 protected:
  // Items go into the save before Show, so they are there when the panel is built. The result may
  // be null, and each caller asserts on it before use.
  UIItem* Open(std::vector<std::pair<I, int>> holding) {
    MakeScene();
    // A count of 0 stands for an item held before and all used up.
    for (auto [item, count] : holding) {
      data_->item->AddItem(item, count > 0 ? count : 1);
      // Adding one and taking it away leaves a spent item, which differs from one never added: the
      // first draws a faded 0, the second an empty slot.
      if (count == 0) data_->item->DelItem(item, 1);
    }
    UIItem* panel = UIItem::Show();
    Run(0.1f);
    return panel;
  }
  // The pointer is borrowed from the panel. Callers use it without a null check, so pass a type
  // that has a slot.
  static UIItem::Item* Slot(UIItem& panel, I type) {
    for (auto& list : panel.slots)
      for (auto& slot : list)
        if (slot->type == type) return slot.get();
    return nullptr;
  }
  // Rebuilds the number from the last character of each sprite's name: names ending in 7 and 0
  // give 7, then 7 * 10 + 0 = 70. Starting at -1 keeps a blank row apart from a drawn 0.
  static int Drawn(const UIItem::Item& slot) {
    int value = -1;
    for (const auto& cell : slot.num) {
      const engine::Sprite* s = cell ? cell->sprite() : nullptr;
      // The number starts in the first cell, so a blank cell marks its end.
      if (!s) break;
      value = (value < 0 ? 0 : value * 10) + (s->name.back() - '0');
    }
    return value;
  }
  static bool Shown(const engine::Handle<engine::Object>& o) { return o && o->active_self(); }
  // Raises the event directly, whether or not the button is shown or enabled. A failed ASSERT_TRUE
  // leaves this helper but not the test that called it.
  static void Page(UIItem& panel, int button) {
    TouchEvent* t = Utils::GetComponent<TouchEvent>(panel.touch_b[button].get(), "touch");
    ASSERT_TRUE(t);
    t->ClickUp.Raise();
  }
};

TEST_F(UIItemTest, SlotsShowNothingForItemsNeverHadAFadedZeroForNoneLeftAndRightAlignTheirNumbers) {
  UIItem* panel = Open({{I::Wood, 7}, {I::Rock, 70}, {I::Iron, 0}, {I::Boots, 1}});
  ASSERT_TRUE(panel);
  UIItem::Item* iron = Slot(*panel, I::Iron);
  EXPECT_TRUE(iron->icon->sprite());
  EXPECT_FLOAT_EQ(iron->icon->color().a, UIItem::Item::kFadedAlpha);
  EXPECT_EQ(Drawn(*iron), 0);
  EXPECT_FALSE(iron->touch->GetEnabled());
  UIItem::Item* silver = Slot(*panel, I::Silver);
  EXPECT_FALSE(silver->icon->sprite());
  EXPECT_FALSE(silver->count->active_self());
  EXPECT_FALSE(silver->touch->GetEnabled());
  UIItem::Item* wood = Slot(*panel, I::Wood);
  EXPECT_TRUE(wood->touch->GetEnabled());
  // Wood holds 7, so this is the place of a one-digit count. Rock's 70 has one digit more and
  // starts one Offset further left, which keeps the right edge in place.
  const float x7 = wood->count->local_position().x;
  EXPECT_FLOAT_EQ(Slot(*panel, I::Rock)->count->local_position().x, x7 - UIItem::Item::Offset);

  struct Case {
    I item;
    int value;  // count or level
    int drawn;
    float shift;  // from the slot's right-aligned place for one digit
  };
  // Each digit after the first shifts the row by -3, so 700 shifts by -6. Boots draw their level
  // instead of a count, and level 100 is drawn as 99, still two digits and -3.
  for (const Case& c :
       {Case{I::Wood, 700, 700, -6}, Case{I::Boots, 10, 10, -3}, Case{I::Boots, 100, 99, -3}, Case{I::Wood, 0, 0, 0}}) {
    UIItem::Item* slot = Slot(*panel, c.item);
    // With three positions a lone digit stands two Offsets right of default_x, so that a
    // three-digit number would start at default_x itself.
    const float one_digit = slot->default_x + UIItem::Item::Offset * (UIItem::Item::Positions(c.item) - 1);
    // Written straight into the save; the slot is brought up to date by the SetCount call below.
    Data::Item& entry = data_->item->items[engine::Index(c.item)];
    (c.item == I::Boots ? entry.level : entry.count) = c.value;
    slot->SetCount();
    EXPECT_EQ(Drawn(*slot), c.drawn) << c.value;
    EXPECT_FLOAT_EQ(slot->count->local_position().x, one_digit + c.shift) << c.value;
  }
}

TEST_F(UIItemTest, TabsNeedTheAlchemyBookAndThePageButtonsARingAndEachFlipsWithinItsTab) {
  struct Case {
    std::vector<std::pair<I, int>> holding;
    bool tabs, pages;
  };
  for (const Case& c :
       {Case{{}, false, false}, Case{{{I::DirtyRing, 1}}, false, true}, Case{{{I::AlchemyBook, 1}}, true, true}}) {
    UIItem* panel = Open(c.holding);
    ASSERT_TRUE(panel);
    EXPECT_EQ(Shown(panel->tabs[1]), c.tabs);
    EXPECT_EQ(Shown(panel->touch_b[0]), c.pages);
    EXPECT_TRUE(Shown(panel->sheets[0]));
    // The panel has to be gone before the next round opens its own, hence the wait and the check
    // on Instance.
    panel->OnClose();
    Run(0.1f);
    EXPECT_FALSE(UIItem::Instance());
  }
  UIItem* panel = Open({{I::AlchemyBook, 1}});
  ASSERT_TRUE(panel);
  struct Flip {
    int button, from, to;
  };
  // A tab has two pages, so both buttons lead to the other one: 0 pairs with 1, and 2 with 3.
  for (const Flip& f : {Flip{0, 0, 1}, Flip{0, 1, 0}, Flip{1, 0, 1}, Flip{1, 1, 0}, Flip{0, 2, 3}, Flip{0, 3, 2},
                        Flip{1, 2, 3}, Flip{1, 3, 2}}) {
    // Changes the number but not the sheets on show. The fifth flip thus starts from 2 while sheet
    // 0 is still visible, and passes only if the flip hides sheet 0 too.
    panel->current_sheet_id = f.from;
    Page(*panel, f.button);
    EXPECT_EQ(panel->current_sheet_id, f.to) << f.button << " from " << f.from;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Shown(panel->sheets[i]), i == f.to);
  }
  panel->OnTab(1);
  EXPECT_EQ(panel->current_sheet_id, engine::ToInt(Sheet::Alchemy0));
  EXPECT_FLOAT_EQ(panel->tabs[1]->local_position().x, UIItem::TAB_COICE_X);
  EXPECT_FLOAT_EQ(panel->tabs[0]->local_position().x, UIItem::TAB_NOT_COICE_X);
  EXPECT_FLOAT_EQ(panel->b_close->object().local_position().y, UIItem::CLOSE_DEFAULT_Y);
}

TEST_F(UIItemTest, TheBootsLineAddsTheEquippedRingsSpeedAndOtherItemsHideTheLine) {
  UIItem* panel = Open({{I::Boots, 1}, {I::Ring, 1}, {I::Wood, 3}});
  ASSERT_TRUE(panel);
  // Level and ring are set after the panel has opened, so the expected 27% depends on the text
  // being built at the tap.
  data_->item->items[engine::Index(I::Boots)].level = 3;
  data_->polish->SetRing(Data::PolishData::Ring(0, 125, 0, 0), 0);
  data_->polish->SetEquipmentID(0);
  Slot(*panel, I::Boots)->touch->ClickUp.Raise();
  EXPECT_TRUE(panel->detail_text->object().active_self());
  EXPECT_EQ(panel->detail_text->text->text(), TextData::GetBootsDetailText() + "27%");
  EXPECT_FLOAT_EQ(panel->detail_bg->size().y, UIItem::BG_DETAIL_H);
  Slot(*panel, I::Wood)->touch->ClickUp.Raise();
  EXPECT_FALSE(panel->detail_text->object().active_self());
  EXPECT_EQ(panel->item_name->text->text(), TextData::GetItem(I::Wood));
  EXPECT_FLOAT_EQ(panel->detail_bg->size().y, UIItem::BG_DEFAULT_H);
}

TEST_F(UIItemTest, TheProtectionListsEveryFoeBeatenWithTheChanceToDodgeIt) {
  UIItem* panel = Open({{I::Sword, 1}, {I::Protection, 1}, {I::Wood, 3}});
  ASSERT_TRUE(panel);
  // The three great foes have no row.
  EXPECT_EQ(panel->enemies.size(), 24u);
  data_->item->items[engine::Index(I::Sword)].level = 20;
  data_->item->items[engine::Index(I::Protection)].level = 3;
  const int weak = 0;     // level 1: far below the sword
  const int strong = 22;  // level 60: above it
  // The rows were built before these hunts were recorded, so SetDetail is called on each row below
  // to refresh it.
  data_->property->SetEnemyHuntFirst(weak);
  data_->property->SetEnemyHuntFirst(strong);
  UIItem::EnemyData* weak_row = nullptr;
  for (auto& row : panel->enemies) {
    row->SetDetail(&row->body->object());
    if (row->id == weak) weak_row = row.get();
    EXPECT_EQ(row->body->object().active_self(), row->id == weak || row->id == strong) << row->id;
  }
  ASSERT_TRUE(weak_row);
  EXPECT_EQ(weak_row->text->text->text(), "7%");
  struct Case {
    int id, difference;
    bool ring;
    std::string text;
  };
  // The difference is the sword's level less the foe's: 20 - 1 = 19 for the weak one, 20 - 60 =
  // -40 for the strong one. Foe 1 has not been beaten, so it gives no chance even at 19.
  for (const Case& c : {Case{weak, 19, false, "7%"}, Case{strong, -40, false, "0%"}, Case{strong, 0, false, "0%"},
                        Case{strong, -40, true, "0%"}, Case{strong, 1, false, "1%"}, Case{1, 19, false, "---"}}) {
    // The ring stays in the save, so the cases after this one run with it held as well.
    if (c.ring) data_->item->AddItem(I::Ring, 1);
    UIItem::EnemyData probe(nullptr, c.id);
    EXPECT_EQ(probe.GetEvasionText(c.difference), c.text) << c.id << " at " << c.difference;
  }

  // Only the protection shows the list.
  EXPECT_FALSE(Shown(panel->enemy_list));
  Slot(*panel, I::Protection)->touch->ClickUp.Raise();
  EXPECT_TRUE(Shown(panel->enemy_list));
  Slot(*panel, I::Wood)->touch->ClickUp.Raise();
  EXPECT_FALSE(Shown(panel->enemy_list));
}

TEST_F(UIItemTest, AClosingPanelTakesNoMoreTaps) {
  UIItem* panel = Open({{I::Wood, 3}});
  ASSERT_TRUE(panel);
  TouchEvent* wood = Slot(*panel, I::Wood)->touch.get();
  panel->b_close->ClickUp.Raise();
  EXPECT_FALSE(wood->GetEnabled());
  // Called by hand while the panel is on its way out: the tab change must be ignored, so the sheet
  // number stays 0.
  panel->OnClose();
  panel->OnTab(1);
  EXPECT_EQ(panel->current_sheet_id, 0);
  Run(0.1f);
  EXPECT_FALSE(UIItem::Instance());
}

}  // namespace
}  // namespace game
