/*
 * Checks the screen that makes items and raises tools, along with the material ball panel that can
 * pay in place of materials. Generate opens the screen for one given item, while Smithery opens it
 * with a chooser of tools; both pass callbacks that record made items and count cancels in the
 * fixture. Tests stock the save with Hold before opening, act by raising touch events or calling
 * handlers, then compare the callbacks and the save with what was expected. Run moves time on so
 * that a screen can open or go away between steps.
 */
#include "ui/ui_manufact.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "actors/touch_event.h"
#include "engine/object.h"
#include "engine/render/sprite_renderer.h"
#include "labo/level_up.h"
#include "savedata/item.h"
#include "savedata/item_data.h"
#include "ui_fixture.h"

namespace game {
namespace {

using I = ItemType;

// The number a row of digit cells shows, read from the sprites' names; -1 when blank.
int Drawn(const std::vector<engine::Handle<engine::SpriteRenderer>>& cells) {
  int value = -1;
  for (const auto& cell : cells) {
    const engine::Sprite* s = cell ? cell->sprite() : nullptr;
    // Skips a blank cell instead of stopping, because a number may leave its leading cells empty:
    // blank, then 9 reads as 9. A gap inside a number goes unnoticed, so 1, blank, 0 would read as
    // 10.
    if (!s) continue;
    value = (value < 0 ? 0 : value * 10) + (s->name.back() - '0');
  }
  return value;
}

// Goes by the sprite's name. A blank cell also gives false, so a check that a cell is not red
// means little unless Drawn shows that the cell holds a digit.
bool Red(const engine::Handle<engine::SpriteRenderer>& cell) {
  return cell && cell->sprite() && cell->sprite()->name.starts_with("digit_red");
}

class UIManufactTest : public testing::UITest {
 protected:
  // Adds to what is already held, so a later call in the same test tops up an earlier one. Each
  // test calls MakeScene first.
  void Hold(std::vector<std::pair<I, int>> holding) {
    for (auto [item, count] : holding) data_->item->AddItem(item, count);
  }
  // The callbacks write into the fixture through this, so made_ and cancelled_ add up over all the
  // screens a test opens. The wait gives the screen time to open before it is used.
  UIManufact* Generate(I item, int attr) {
    UIManufact* screen = UIManufact::Show(
        item, attr, [this](I made) { made_.push_back(made); }, [this] { ++cancelled_; });
    Run(0.15f);
    return screen;
  }
  // Names no item, so the screen starts with the chooser and OK stays off until a tool is chosen
  // and can be paid for.
  UIManufact* Smithery() {
    UIManufact* screen = UIManufact::Show([this](I made) { made_.push_back(made); }, [this] { ++cancelled_; });
    Run(0.15f);
    return screen;
  }
  // A screen without an OK touch counts as not live, the same as one whose touch is off.
  static bool OkLive(const UIManufact& screen) { return screen.touch_ok && screen.touch_ok->GetEnabled(); }

  // A list rather than the last item, so that a callback fired twice shows up as a second entry.
  std::vector<I> made_;
  int cancelled_ = 0;
};

TEST_F(UIManufactTest, RowsShowHeldAgainstNeededAndOkMakesTheItemOnceForItsMaterials) {
  MakeScene();
  data_->item->item_count_bonus = 1;  // room for more than 99
  Hold({{I::Wood, 25}, {I::Rock, 120}, {I::Iron, 3}});
  UIManufact* screen = Generate(I::Anvil, 0);
  ASSERT_TRUE(screen);
  // The anvil wants wood 20, stone 15 and iron 3: all held, so nothing is red and OK is live.
  EXPECT_EQ(screen->consume_items.size(), 3u);
  const UIManufact::Cond& rock = *screen->conds[1];
  EXPECT_EQ(rock.item, I::Rock);
  EXPECT_EQ(Drawn(rock.left_num_sr), 120);
  EXPECT_EQ(Drawn(rock.right_num_sr), 15);
  // The ones digit stands at 20 whatever the length: 120 runs from 12 in its first cell to 20 in
  // its third, and the lone 5 in the next test has its first cell at 20.
  EXPECT_FLOAT_EQ(rock.left_num_sr[0]->object().local_position().x, 12);
  EXPECT_FLOAT_EQ(rock.left_num_sr[2]->object().local_position().x, 20);
  EXPECT_FALSE(Red(rock.left_num_sr[0]));
  EXPECT_TRUE(OkLive(*screen));

  // A double tap on OK makes one anvil, for one set of materials.
  screen->touch_ok->ClickUp.Raise();
  screen->touch_ok->ClickUp.Raise();
  EXPECT_EQ(made_, std::vector<I>{I::Anvil});
  // One set of materials is gone: wood 25 - 20 = 5, stone 120 - 15 = 105, iron 3 - 3 = 0. A second
  // set could not have been paid for, so made_ above is what shows that the second tap was
  // ignored.
  EXPECT_EQ(data_->item->GetItemCount(I::Anvil), 1);
  EXPECT_EQ(data_->item->GetItemCount(I::Wood), 5);
  EXPECT_EQ(data_->item->GetItemCount(I::Rock), 105);
  EXPECT_EQ(data_->item->GetItemCount(I::Iron), 0);
  // Once the item is made, a cancel must not reach the callback, or the caller would be told of
  // both outcomes.
  screen->OnCancel();
  EXPECT_EQ(cancelled_, 0);
  Run(0.2f);
  EXPECT_FALSE(UIManufact::Instance());
}

TEST_F(UIManufactTest, ShortRowsAreRedAndAUniqueItemHeldShowsNoRowAtAll) {
  MakeScene();
  Hold({{I::Wood, 5}});
  UIManufact* screen = Generate(I::FenceIron, 2);
  ASSERT_TRUE(screen);
  const UIManufact::Cond& wood = *screen->conds[0];
  EXPECT_EQ(Drawn(wood.left_num_sr), 5);
  EXPECT_TRUE(Red(wood.left_num_sr[0]));
  EXPECT_FLOAT_EQ(wood.left_num_sr[0]->object().local_position().x, 20);
  // Silver never held still draws a red 0.
  EXPECT_EQ(Drawn(screen->conds[3]->left_num_sr), 0);
  EXPECT_FALSE(OkLive(*screen));
  // Two taps in a row must report a single cancel.
  screen->touch_cancel->ClickUp.Raise();
  screen->touch_cancel->ClickUp.Raise();
  EXPECT_EQ(cancelled_, 1);
  Run(0.2f);

  data_->item->AddItem(I::Tent, 1);
  screen = Generate(I::Tent, 0);
  ASSERT_TRUE(screen);
  // Nothing is asked for here, yet OK must stay off: an empty list of materials may not pass for
  // one that is fully paid.
  EXPECT_TRUE(screen->consume_items.empty());
  EXPECT_FALSE(OkLive(*screen));
  EXPECT_FALSE(screen->conds[0]->root->active_self());
}

TEST_F(UIManufactTest, TheMaterialBallPanelPaysInsteadOfTheMaterialsOnlyWhereItMay) {
  MakeScene();
  Hold({{I::Sword, 1}, {I::LevelupItem, 1}, {I::Wood, 1}, {I::Iron, 1}});
  data_->item->SetLevel(I::Sword, 5);
  // A fence short of stone, silver never had: no panel.
  UIManufact* screen = Generate(I::FenceIron, 2);
  ASSERT_TRUE(screen);
  EXPECT_FALSE(LevelUp::Instance());
  screen->OnCancel();
  Run(0.2f);
  // Tents and tools are never made with balls.
  Hold({{I::Rock, 1}});
  screen = Generate(I::Tent, 0);
  EXPECT_FALSE(LevelUp::Instance());
  screen->OnCancel();
  Run(0.2f);

  // Stone came with the Tent step, so silver was the last material missing. One each of wood,
  // stone, iron and silver is now held, and that is enough for the panel though not for the fence
  // itself.
  Hold({{I::Silver, 1}});
  screen = Generate(I::FenceIron, 2);
  ASSERT_TRUE(screen);
  LevelUp* panel = LevelUp::Instance();
  ASSERT_TRUE(panel);
  EXPECT_FLOAT_EQ(panel->object().local_position().y, LevelUp::POS_Y[0][4]);
  ASSERT_TRUE(panel->touch_item_ok->GetEnabled());
  panel->touch_item_ok->ClickUp.Raise();
  // The panel has gone with its ball, and the closing screen takes no second level-up.
  EXPECT_FALSE(LevelUp::Instance());
  screen->OnLevelUP();
  EXPECT_EQ(made_, std::vector<I>{I::FenceIron});
  EXPECT_EQ(data_->item->GetItemCount(I::LevelupItem), 0);
  // The ball paid, so the wood is untouched.
  EXPECT_EQ(data_->item->GetItemCount(I::Wood), 1);
  EXPECT_EQ(data_->item->GetItemCount(I::FenceIron), 1);
}

TEST_F(UIManufactTest, TheChooserRaisesTheChosenToolAndWithdrawsThePanelOfAnEarlierChoice) {
  MakeScene();
  // The axe can be raised with a ball; the shovel is at the cap of its first stage.
  Hold({{I::Axe, 1}, {I::Shovel, 1}, {I::Sword, 1}, {I::LevelupItem, 3}, {I::Wood, 40}, {I::Rock, 20}, {I::Iron, 1}});
  data_->item->SetLevel(I::Sword, 2);
  data_->item->SetLevel(I::Axe, 2);
  data_->item->SetLevel(I::Shovel, 3);
  UIManufact* screen = Smithery();
  ASSERT_TRUE(screen);
  EXPECT_FLOAT_EQ(screen->object().local_position().x, UIManufact::SmitheryPos.x);
  EXPECT_FALSE(OkLive(*screen));
  UIManufact::Select& chooser = *screen->select;
  EXPECT_TRUE(chooser.touches[1]->object().active_self());   // axe
  EXPECT_FALSE(chooser.touches[3]->object().active_self());  // pickaxe, not held

  chooser.OnTouch(1);
  EXPECT_EQ(screen->work.item, I::Axe);
  EXPECT_EQ(Drawn(screen->levelup_info->left_num_sr), 2);
  EXPECT_EQ(Drawn(screen->levelup_info->right_num_sr), 3);
  EXPECT_EQ(screen->consume_items.size(), 3u);  // the axe's row 2: wood 40, stone 20, iron 8
  // Wood 40 and stone 20 are enough, but iron is 1 of 8. OK stays off, and the ball panel is the
  // way left to pay.
  EXPECT_FALSE(OkLive(*screen));
  ASSERT_TRUE(LevelUp::Instance());

  chooser.OnTouch(2);  // the capped shovel: nothing to pay, and no panel left to pay with
  EXPECT_FALSE(LevelUp::Instance());
  EXPECT_FALSE(screen->levelup_info->root->active_self());
  EXPECT_FALSE(OkLive(*screen));
  chooser.OnTouch(2);  // chosen again: unchosen
  EXPECT_EQ(screen->work.item, I::None);

  chooser.OnTouch(1);
  // Fetched again through Instance, because the panel of the first choice was withdrawn when the
  // shovel was chosen. It takes one ball, 3 - 1 = 2, and no wood.
  LevelUp::Instance()->OnLevelUP();
  EXPECT_EQ(made_, std::vector<I>{I::Axe});
  EXPECT_EQ(data_->item->GetLevel(I::Axe), 3);
  EXPECT_EQ(data_->item->GetItemCount(I::Wood), 40);
  EXPECT_EQ(data_->item->GetItemCount(I::LevelupItem), 2);
}

TEST_F(UIManufactTest, EveryCloseReportsTheToolLevelsReachedEvenAfterCancel) {
  MakeScene();
  Hold({{I::Sword, 1}, {I::Pickaxe, 1}, {I::Shovel, 1}});
  // Level 60 is past both 41 and 56, so the sword sends two lines. The pickaxe at 99 sends one,
  // and the shovel at 98 sends none.
  data_->item->SetLevel(I::Sword, 60);
  data_->item->SetLevel(I::Pickaxe, 99);
  data_->item->SetLevel(I::Shovel, 98);
  UIManufact* screen = Smithery();
  ASSERT_TRUE(screen);
  screen->touch_cancel->ClickUp.Raise();
  EXPECT_EQ(cancelled_, 1);
  const auto sent = LinesWith("Achivement!!!!");
  const std::vector<std::string> expected = {"Sword_Lv41", "Sword_Lv56", "PickAxe_Lv99"};
  // Has to be an ASSERT: the loop below indexes expected by the position in sent, and a longer
  // sent would read past its end. Lines are compared in the order they were sent.
  ASSERT_EQ(sent.size(), expected.size());
  for (std::size_t i = 0; i < sent.size(); ++i) EXPECT_NE(sent[i].find(expected[i]), std::string::npos) << sent[i];
}

TEST_F(UIManufactTest, LevelRowAndBallCountsUseTheirCells) {
  MakeScene();
  Hold({{I::Sword, 1}});
  UIManufact* screen = Smithery();
  ASSERT_TRUE(screen);
  // Called directly, without a tool being chosen, to check the cells alone: 9 leaves the first
  // cell blank and 10 is drawn in full.
  screen->levelup_info->Show(9, 10);
  EXPECT_FALSE(screen->levelup_info->left_num_sr[0]->sprite());
  EXPECT_EQ(Drawn(screen->levelup_info->left_num_sr), 9);
  EXPECT_EQ(Drawn(screen->levelup_info->right_num_sr), 10);

  struct Case {
    int held, need, drawn;
    bool red;
    float ones_x;
  };
  // The drawn number stops at 99, but OK goes by the real count: 150 held against 1 needed draws
  // 99 and is live, while 12 against 15 is red and off. A single digit has a place of its own,
  // kSingleX.
  for (const Case& c : {Case{0, 1, 0, true, LevelUp::kSingleX}, Case{12, 15, 12, true, LevelUp::kOnesX},
                        Case{1, 1, 1, false, LevelUp::kSingleX}, Case{150, 1, 99, false, LevelUp::kOnesX}}) {
    // Set directly in the save, since each case needs an exact count and not an addition to the
    // last one.
    data_->item->items[engine::Index(I::LevelupItem)].count = c.held;
    LevelUp* panel = LevelUp::Show(&screen->object(), LevelUp::Location::Manufact, c.need, 2, nullptr, nullptr,
                                   UIManufactType::Smithery);
    ASSERT_TRUE(panel);
    // Copied into a vector because that is the type Drawn takes.
    const std::vector<engine::Handle<engine::SpriteRenderer>> owned(panel->current_nums.begin(),
                                                                    panel->current_nums.end());
    EXPECT_EQ(Drawn(owned), c.drawn) << c.held;
    // Cell 1 holds the ones digit, also when the number has a single digit, so both colour and
    // place are read from it.
    EXPECT_EQ(Red(panel->current_nums[1]), c.red) << c.held;
    EXPECT_FLOAT_EQ(panel->current_nums[1]->object().local_position().x, c.ones_x) << c.held;
    EXPECT_EQ(panel->touch_item_ok->GetEnabled(), c.held >= c.need) << c.held;
  }
}

}  // namespace
}  // namespace game
