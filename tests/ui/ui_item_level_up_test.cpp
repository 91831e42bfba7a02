/*
 * Opens the items panel with a given stock, chooses a slot and checks whether the row for raising
 * a tool appears and whether one LevelupItem can pay for the step. Levels are set after the panel
 * opens but before the choice, so the row has to be worked out on selection.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "actors/touch_event.h"
#include "engine/object.h"
#include "engine/render/sprite_renderer.h"
#include "savedata/item.h"
#include "savedata/item_data.h"
#include "ui/ui_item.h"
#include "ui_fixture.h"

namespace game {
namespace {

using I = ItemType;

// The level-up row of the items panel: the anvil's next step for the chosen tool, paid with a material ball.
class UIItemLevelUpTest : public testing::UITest {
 protected:
  // The stock is added before Show, so that the panel finds the items when it builds its slots.
  UIItem* Open(Manager::Area area, std::vector<std::pair<I, int>> holding) {
    MakeScene(area);
    for (auto [item, count] : holding) data_->item->AddItem(item, count);
    UIItem* panel = UIItem::Show();
    Run(0.1f);
    return panel;
  }
  // Selects the first slot of that type. FAIL leaves only this helper, so the calling test carries
  // on after it.
  static void Choose(UIItem& panel, I type) {
    for (auto& list : panel.slots)
      for (auto& slot : list)
        if (slot->type == type) return panel.OnSelect(*slot);
    FAIL() << "no slot";
  }
  static bool RowShown(const UIItem& panel) { return panel.level_list && panel.level_list->active_self(); }
};

TEST_F(UIItemLevelUpTest, ARaisableToolShowsItsStepAndOneBallRaisesItLeavingTheMaterials) {
  UIItem* panel = Open(Manager::Area::UnderGround,
                       {{I::Sword, 1}, {I::Axe, 1}, {I::LevelupItem, 2}, {I::Wood, 3}, {I::Rock, 1}, {I::Iron, 1}});
  ASSERT_TRUE(panel);
  data_->item->SetLevel(I::Sword, 4);
  data_->item->SetLevel(I::Axe, 2);
  Choose(*panel, I::Wood);
  EXPECT_FALSE(RowShown(*panel));
  Choose(*panel, I::Axe);
  ASSERT_TRUE(RowShown(*panel));
  EXPECT_EQ(panel->consume_items.size(), 3u);  // the axe's step from level 2: wood, stone and iron
  // Three materials use conditions 0 to 2, and the fourth stays hidden.
  EXPECT_TRUE(panel->conds[2]->root->active_self());
  EXPECT_FALSE(panel->conds[3]->root->active_self());
  EXPECT_FALSE(panel->levelup_number[0]->sprite());
  ASSERT_TRUE(panel->levelup_ok->GetEnabled());

  panel->levelup_ok->ClickUp.Raise();
  // A second click right after the first must not count: the axe goes from 2 to 3, not 4, and one
  // of the two balls is left.
  panel->levelup_ok->ClickUp.Raise();
  EXPECT_EQ(data_->item->GetLevel(I::Axe), 3);
  EXPECT_EQ(data_->item->GetItemCount(I::LevelupItem), 1);
  EXPECT_EQ(data_->item->GetItemCount(I::Wood), 3);
  Run(0.2f);
  EXPECT_FALSE(UIItem::Instance());
}

TEST_F(UIItemLevelUpTest, NoRowWithoutTheAnvilOnTheIslandOrForAToolAtItsCapAndNoBallForAMaterialNeverHad) {
  UIItem* panel = Open(Manager::Area::Island, {{I::Sword, 1}, {I::LevelupItem, 1}});
  ASSERT_TRUE(panel);
  // The same sword at the same level gets its row underground below, so here the area alone keeps
  // it away.
  data_->item->SetLevel(I::Sword, 4);
  Choose(*panel, I::Sword);
  EXPECT_FALSE(RowShown(*panel));
  panel->OnClose();
  Run(0.2f);

  panel = Open(Manager::Area::UnderGround, {{I::Sword, 1}, {I::Shovel, 1}, {I::LevelupItem, 1}});
  ASSERT_TRUE(panel);
  data_->item->SetLevel(I::Sword, 4);
  data_->item->SetLevel(I::Shovel, 3);
  Choose(*panel, I::Shovel);
  EXPECT_FALSE(RowShown(*panel));
  // The sword's step from 4 asks for silver, never had: the row shows but the ball may not stand in.
  Choose(*panel, I::Sword);
  ASSERT_TRUE(RowShown(*panel));
  EXPECT_FALSE(panel->levelup_ok->GetEnabled());
}

}  // namespace
}  // namespace game
