// The engineer's workshop: when OK and the material-ball offer are open to the player, what a part bought either
// way takes and gives, that a closing dialog answers nothing more, and what every closing brings to the camp.

#include <gtest/gtest.h>

#include <string>

#include "actors/touch_event.h"
#include "content/custom_text.h"
#include "content/sprite_asset.h"
#include "engine/animator.h"
#include "labo/level_up.h"
#include "story/ui_develop.h"
#include "submarine_fixture.h"
#include "ui/ui_menu.h"

namespace game {
namespace {

using I = ItemType;
using testing::SubmarineTest;

// Counts the answers that the dialog gives through its two callbacks, so a test can tell one
// answer from none or two.
class DevelopTest : public SubmarineTest {
 protected:
  /// The camp at `level` with `coins` and the counts held (-1: never obtained), the workshop open.
  UIDevelop* Open(int level, int coins, std::initializer_list<std::pair<I, int>> held) {
    // The camp comes first, and coins and counts are in place before Show, so the dialog opens on
    // them. Counts are written straight into the item because -1, never obtained, is not an amount
    // one could add.
    MakeCamp(level);
    data_->property->SetCoin(coins);
    for (auto [type, count] : held) data_->item->items[engine::Index(type)].count = count;
    UIDevelop* dialog = UIDevelop::Show([this] { Answered(true); }, [this] { Answered(false); });
    Run(0.2f);
    return dialog;
  }
  void Answered(bool ok) {
    (ok ? oks_ : cancels_) += 1;
    // Taken inside the callback, because a check after the click could no longer tell how things
    // stood at the moment of the answer.
    world_open_at_answer_ = WorldTakesTaps();
  }
  static int Count(I type) { return DataHolder::Get()->item->GetItemCount(type); }
  int oks_ = 0;
  int cancels_ = 0;
  // Starts as true, so a false at the end proves that an answer came and found the world closed to
  // taps.
  bool world_open_at_answer_ = true;
};

TEST_F(DevelopTest, OkNeedsThePriceAndEveryMaterialTheBallsOnlyMaterialsOnceFound) {
  // Part 10 takes Coal 2 and Sand 2 for 220 coins.
  struct Case {
    int coins, coal, sand;
    bool ok, offer;
  };
  const Case cases[] = {
      {220, 2, 2, true, true},     // exactly the price
      {219, 2, 9, false, false},   // a coin short: no offer either
      {500, 1, 2, false, true},    // a material short but found before
      {500, -1, 5, false, false},  // a material never found
  };
  for (const Case& c : cases) {
    // Level 10 means that part 10 is the next one to build, counting from 0.
    UIDevelop* dialog = Open(10, c.coins, {{I::Coal, c.coal}, {I::Sand, c.sand}});
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->IsCompletable(), c.ok) << c.coins << " " << c.coal;
    EXPECT_EQ(dialog->touch_ok->GetEnabled(), c.ok);
    EXPECT_FLOAT_EQ(dialog->b_ok->color().a, c.ok ? 1 : 0.2f);
    EXPECT_TRUE(dialog->touch_cancel->GetEnabled());
    EXPECT_EQ(LevelUp::Instance() != nullptr, c.offer) << c.coins << " " << c.coal;
    // Only the price turns the digits red: with 219 coins the 2 of 220 is red, while the rows with
    // 500 coins and too little coal keep the normal one.
    const bool red = c.coins < 220;
    EXPECT_EQ(dialog->num_sr[0]->sprite(), SpriteAsset::GetNumber(red ? SpriteNumber::MiniRed : SpriteNumber::Mini, 2));
    dialog->touch_cancel->ClickUp.Raise();
    Run(0.5f);
    // Each round builds its own camp, so the old manager and UI are destroyed and one step is run
    // before the next Open.
    manager_->object().Destroy();
    runtime_->FindObject("UI")->Destroy();
    Steps(1);
  }
}

TEST_F(DevelopTest, APartBoughtTakesItsMaterialsAndPriceOnceAndRaisesTheLevel) {
  UIDevelop* dialog = Open(10, 300, {{I::Coal, 5}, {I::Sand, 3}});
  ASSERT_TRUE(dialog && dialog->IsCompletable());
  dialog->touch_ok->ClickUp.Raise();
  dialog->touch_ok->ClickUp.Raise();  // a second tap while it scales out
  // Cancel is tried as well, since a dialog that has answered must not answer a second time in
  // either way.
  dialog->touch_cancel->ClickUp.Raise();
  EXPECT_EQ(data_->dangeondata->GetSubmarineLv(), 11);
  // 300 - 220 leaves 80, and 2 of each material go: coal 5 to 3, sand 3 to 1. A second purchase
  // would show in any of these.
  EXPECT_EQ(data_->property->coin.Get(), 80);
  EXPECT_EQ(Count(I::Coal), 3);
  EXPECT_EQ(Count(I::Sand), 1);
  EXPECT_EQ(oks_, 1);
  EXPECT_EQ(cancels_, 0);
  // Read from the store at once, without a Save in the test, so the purchase itself has to write
  // the level.
  EXPECT_EQ(Data::GetInt(Data::Prefix::SUBMARINE_LV, -1, {}), 11);
  Run(1);
  EXPECT_FALSE(UIDevelop::IsActive());
  // Raising the level from 10 to 11 fits the part with index 10, the level before the purchase.
  EXPECT_TRUE(submarine_->parts[10]->object().active_self()) << "the crane fitted it";
}

TEST_F(DevelopTest, ABallBuysThePartWithoutItsMaterialsButNotWithoutItsPrice) {
  UIDevelop* dialog = Open(10, 300, {{I::Coal, 1}, {I::Sand, 3}, {I::LevelupItem, 2}});
  // One coal of the two needed closes OK, while the panel stays open to the player because coal
  // has been found before.
  ASSERT_TRUE(dialog && !dialog->IsCompletable());
  LevelUp* panel = LevelUp::Instance();
  ASSERT_TRUE(panel && panel->IsOkEnabled());
  panel->touch_item_ok->ClickUp.Raise();
  EXPECT_EQ(data_->dangeondata->GetSubmarineLv(), 11);
  // The price is paid in full, 300 - 220 = 80, while coal and sand stay as they were and one of
  // the two balls goes.
  EXPECT_EQ(data_->property->coin.Get(), 80);
  EXPECT_EQ(Count(I::Coal), 1);
  EXPECT_EQ(Count(I::Sand), 3);
  EXPECT_EQ(Count(I::LevelupItem), 1);
  EXPECT_EQ(oks_, 1);
}

TEST_F(DevelopTest, AClosingDialogsBallPanelTakesNoBalls) {
  UIDevelop* dialog = Open(10, 300, {{I::Coal, 1}, {I::Sand, 3}, {I::LevelupItem, 2}});
  LevelUp* panel = LevelUp::Instance();
  ASSERT_TRUE(dialog && panel);
  dialog->touch_cancel->ClickUp.Raise();
  EXPECT_FALSE(LevelUp::Instance()) << "the panel goes as the dialog starts to close";
  // Called through the pointer kept from before, as Instance no longer gives the panel. Ball,
  // level and answers must stay as the cancel left them.
  panel->OnLevelUP();  // a tap that reached it in the same frame
  EXPECT_EQ(Count(I::LevelupItem), 2);
  EXPECT_EQ(data_->dangeondata->GetSubmarineLv(), 10);
  EXPECT_EQ(cancels_, 1);
  EXPECT_EQ(oks_, 0);
}

TEST_F(DevelopTest, TheRowsCountsAndLevelFollowThePartToBeBuilt) {
  struct Case {
    int level, rows;
    std::string number;
  };
  // The level is both the number shown and the index of the part to be built, so the levels are
  // picked for parts with 1, 3 and 4 materials.
  for (const Case& c : {Case{0, 1, "0/110"}, Case{37, 3, "37/110"}, Case{45, 4, "45/110"}}) {
    UIDevelop* dialog = Open(c.level, 0, {{I::Coal, 7}, {I::GlassPlate, 123}});
    ASSERT_TRUE(dialog);
    for (int j = 0; j < UIDevelop::PARTS_MAX; ++j)
      EXPECT_EQ(dialog->object().FindChild("parts_" + std::to_string(j))->active_self(), j < c.rows) << c.level;
    // The animation is held at a quarter per row: 0.25 for one, 0.75 for three, 1 for four.
    EXPECT_FLOAT_EQ(dialog->anim->normalized_time(), 0.25f * static_cast<float>(c.rows));
    EXPECT_EQ(dialog->PartsNumberText(), c.number);
    // The dialog pictures the part's kind, not the sliver the crane lays on the hull.
    ASSERT_NE(SpriteAsset::GetSubmarinePartIcon(c.level), nullptr);
    EXPECT_EQ(dialog->next_parts->sprite(), SpriteAsset::GetSubmarinePartIcon(c.level));
    EXPECT_NE(dialog->next_parts->sprite(), submarine_->GetPartSprite(c.level));
    dialog->OnCancel();
    Run(0.5f);
    manager_->object().Destroy();
    runtime_->FindObject("UI")->Destroy();
    Steps(1);
  }
  // Owned counts stand right-aligned: 7 alone at 16, 123 at 8, 12 and 16.
  UIDevelop* dialog = Open(44, 0, {{I::Thread, 7}, {I::GlassPlate, 123}});
  // Cell 0 is the leading digit and cells are 4 apart, so a count of three digits starts at 16 - 2
  // * 4 = 8 and its last digit stands where the single 7 does.
  const auto x = [&](int row, int cell) { return dialog->parts[row]->left_num[cell]->object().local_position().x; };
  EXPECT_FLOAT_EQ(x(0, 0), 16);
  EXPECT_FLOAT_EQ(x(1, 0), 8);
  EXPECT_FLOAT_EQ(x(1, 1), 12);
  EXPECT_FLOAT_EQ(x(1, 2), 16);
}

TEST_F(DevelopTest, EveryClosingBringsTheCampsAlchemyAsTheBoatGrows) {
  // All are stored as absent before the dialog opens, so whatever appears later was brought by the
  // closing.
  Saved(T::Mob, C::Ch, 23, PropsState::NotExist);
  Saved(T::AlchemyMachine, C::Spot, 0, PropsState::NotExist);
  for (int id = 3; id <= 5; ++id) Saved(T::AlchemyMachine, C::Spot, id, PropsState::NotExist);
  UIDevelop* dialog = Open(52, 0, {});
  ASSERT_TRUE(dialog);
  // Cancelled on purpose: the level stays at 52 and nothing is bought, yet the camp still has to
  // catch up.
  dialog->OnCancel();
  Run(0.15f);
  EXPECT_EQ(StateOf(T::AlchemyMachine, C::Spot, 3), PropsState::Prepare);
  EXPECT_EQ(StateOf(T::AlchemyMachine, C::Spot, 4), PropsState::Prepare);
  // At level 52 machines 3 and 4 are due and 5 is not.
  EXPECT_EQ(StateOf(T::AlchemyMachine, C::Spot, 5), PropsState::NotExist);
  EXPECT_EQ(StateOf(T::Mob, C::Ch, 23), PropsState::NotExist) << "the alchemist comes a moment later";
  Run(0.3f);
  EXPECT_EQ(StateOf(T::Mob, C::Ch, 23), PropsState::Exist);
  EXPECT_EQ(StateOf(T::AlchemyMachine, C::Spot, 0), PropsState::Exist);
  // Every level mark up to 52 is logged, each once, and the one for 70 is not. The colon before
  // and the " t:" after the name keep Submarine_Lv1 from also matching Submarine_Lv10.
  for (const char* reached : {"Submarine_Lv1", "Submarine_Lv10", "Submarine_Lv30", "Submarine_Lv50"})
    EXPECT_EQ(LinesWith(std::string(":") + reached + " t:").size(), 1u) << reached;
  EXPECT_TRUE(LinesWith(":Submarine_Lv70 t:").empty());
}

TEST_F(DevelopTest, TheLastPartHoldsTheWorldStillBeforeTheAnswer) {
  UIDevelop* dialog =
      Open(109, 2000, {{I::GlassPlate, 30}, {I::CopperWire, 30}, {I::EssenceGold, 10}, {I::EssenceDeepRed, 10}});
  ASSERT_TRUE(dialog && dialog->IsCompletable());
  dialog->touch_ok->ClickUp.Raise();
  // Part 109 is the last of 110, and the purchase has raised the level before the single OK answer
  // is counted.
  EXPECT_EQ(data_->dangeondata->GetSubmarineLv(), 110);
  EXPECT_EQ(oks_, 1);
  EXPECT_FALSE(world_open_at_answer_);
  // The map is stopped as well, checked right after the click with no step run in between.
  EXPECT_FALSE(Map::Instance()->running);
}

}  // namespace
}  // namespace game
