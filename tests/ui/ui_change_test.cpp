/*
 * Checks the dialog that trades a level-up item for a recovery drink, from its opening over halted
 * play to the moment play resumes. Results are read back after a reload, so a trade that was made
 * only in memory would fail. Play returns only once the dialog has finished closing, whichever
 * button was pressed.
 */
#include "ui/ui_change.h"

#include <gtest/gtest.h>

#include "actors/touch_event.h"
#include "content/text_data.h"
#include "savedata/item_data.h"
#include "savedata/item_type.h"
#include "ui/ui_menu.h"
#include "ui_fixture.h"
#include "world/map.h"

namespace game {
namespace {

using I = ItemType;

class UIChangeTest : public testing::UITest {
 protected:
  UIChangeTest() { MakeScene(); }
  /// Opens the dialog over play held still, as an opener does, and waits for its buttons.
  UIChange* Open() {
    // Menu, map and manager are all stopped first, so that PlayIsBack can only turn true through
    // the dialog's own closing.
    UIMenu::DisabledAll();
    Map::SetEnabled(false);
    manager_->SetModeUIEvent(false);
    UIChange* dialog = UIChange::Show([this] { ++oks_; }, [this] { ++cancels_; });
    Run(0.12f);
    return dialog;
  }
  void Hold(I item, int count) {
    // Emptying first makes the count exact, whatever an earlier case left behind.
    data_->item->DelItem(item, data_->item->GetItemCount(item));
    data_->item->AddItem(item, count);
  }
  int Count(I item) const { return data_->item->GetItemCount(item); }
  int Stored(I item) {
    // Replaces the data in memory with the saved records, so unsaved changes are lost here.
    data_->Init(false);
    TextData::Init();  // the reload made new records
    return Count(item);
  }
  bool PlayIsBack() const { return Map::Instance()->running && UIMenu::Instance()->touch[0]->object().active_self(); }

  int oks_ = 0;
  int cancels_ = 0;
};

TEST_F(UIChangeTest, OkTradesOneLevelUpItemForOneDrinkEvenWhenThereIsNoItemOrNoRoom) {
  const struct {
    const char* name;
    int items, drinks, items_after, drinks_after;
  } cases[] = {{"three and five", 3, 5, 2, 6}, {"no item", 0, 5, 0, 6}, {"drinks at the cap", 3, 99, 2, 99}};
  // The drink is given even with no item to take (0 stays 0, 5 becomes 6), and the item is taken
  // even when the drinks are full (3 becomes 2, 99 stays 99).
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Hold(I::LevelupItem, c.items);
    Hold(I::RecoveryDrink, c.drinks);
    // Saves the starting counts, since the later reload would otherwise bring back older ones.
    data_->Save();
    UIChange* dialog = Open();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(dialog->touch_ok->GetEnabled());
    dialog->touch_ok->ClickUp.Raise();
    dialog->touch_ok->ClickUp.Raise();  // a double click trades once
    EXPECT_EQ(Stored(I::LevelupItem), c.items_after);
    EXPECT_EQ(Stored(I::RecoveryDrink), c.drinks_after);
    EXPECT_FALSE(PlayIsBack()) << "until the dialog has gone";
    Run(0.15f);
    EXPECT_TRUE(PlayIsBack());
    EXPECT_FALSE(UIChange::Instance());
  }
  EXPECT_EQ(oks_, 3);
}

TEST_F(UIChangeTest, CancelChangesNothingAndStillGivesPlayBack) {
  Hold(I::LevelupItem, 3);
  Hold(I::RecoveryDrink, 5);
  data_->Save();
  UIChange* dialog = Open();
  dialog->touch_cancel->ClickUp.Raise();
  // OK after a cancel must neither trade nor call back.
  dialog->touch_ok->ClickUp.Raise();
  EXPECT_EQ(cancels_, 1);
  EXPECT_EQ(oks_, 0);
  EXPECT_EQ(Stored(I::LevelupItem), 3);
  EXPECT_EQ(Stored(I::RecoveryDrink), 5);
  Run(0.15f);
  EXPECT_TRUE(PlayIsBack());
}

TEST_F(UIChangeTest, APressDuringTheScaleInDoesNothing) {
  UIChange* dialog = UIChange::Show([this] { ++oks_; }, [this] { ++cancels_; });
  ASSERT_TRUE(dialog);
  // No time has run since Show, so the dialog is still scaling in.
  EXPECT_FALSE(dialog->touch_ok->GetEnabled());
  dialog->touch_ok->ClickUp.Raise();
  EXPECT_EQ(oks_, 0);
}

}  // namespace
}  // namespace game
