/*
 * Covers the prompt for using a recovery drink: the digits of its count, its replacement by a
 * newer prompt, and what it does to the world around it in a fight. Prompts come from the static
 * Show and are answered by calling OnOK or OnCancel directly. The effects of an answer are
 * expected within that call, while the prompt itself needs a further short run to disappear.
 */
#include "ui/ui_heart_recovery.h"

#include <gtest/gtest.h>

#include <string>

#include "core/manager.h"
#include "engine/render/sprite_renderer.h"
#include "savedata/item_data.h"
#include "story/submarine.h"
#include "ui_fixture.h"
#include "world/map.h"

namespace game {
namespace {

using Type = UIHeartRecovery::Type;

class UIHeartRecoveryTest : public testing::UITest {
 protected:
  UIHeartRecoveryTest() { MakeScene(); }

  // Reads the digit back from the last character of the cell's sprite name.
  static std::string Cell(const UIHeartRecovery& prompt, int i) {
    const engine::Sprite* s = prompt.num[static_cast<std::size_t>(i)]->sprite();
    return s ? std::string(1, s->name.back()) : "";
  }
};

TEST_F(UIHeartRecoveryTest, TheCountShowsLeadingDigitFirstAndNeverMoreThanNinetyNine) {
  struct Case {
    int held;
    std::string first, second;
  };
  for (const Case& c : {Case{5, "5", ""}, Case{12, "1", "2"}, Case{99, "9", "9"}, Case{150, "9", "9"}}) {
    // Empties the stock left by the round before; without this, 12 after 5 would be counted as 17.
    data_->item->DelItem(ItemType::RecoveryDrink, 1000);
    data_->item->AddItem(ItemType::RecoveryDrink, c.held);
    UIHeartRecovery* prompt = UIHeartRecovery::Show(Type::Props, nullptr, nullptr);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(Cell(*prompt, 0), c.first) << c.held;
    EXPECT_EQ(Cell(*prompt, 1), c.second) << c.held;
  }
}

TEST_F(UIHeartRecoveryTest, ASecondPromptReplacesTheFirstWithoutItsAnswers) {
  int first = 0, second = 0;
  // Both answers raise the same counter, so a zero at the end proves that replacing the prompt ran
  // neither of them.
  UIHeartRecovery::Show(
      Type::Props, [&first] { ++first; }, [&first] { ++first; });
  Run(0.2f);
  UIHeartRecovery* now = UIHeartRecovery::Show(
      Type::Props, [&second] { ++second; }, nullptr);
  Run(0.2f);
  ASSERT_EQ(UIHeartRecovery::Instance(), now);
  now->OnOK();
  Run(0.3f);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(UIHeartRecovery::Instance(), nullptr) << "closed and gone";
}

TEST_F(UIHeartRecoveryTest, TheFightsPromptDimsTheWorldAndClearsTheDeathPenaltyEitherWay) {
  for (const bool drink : {true, false}) {
    // Set again in each round, since the answer before has cleared it.
    data_->property->SetDeathPenalty(true);
    bool answered = false;
    UIHeartRecovery* prompt = UIHeartRecovery::Show(
        Type::Monster, [&answered] { answered = true; }, [&answered] { answered = true; });
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(UI::Instance()->film->object().active_self());
    Run(0.2f);
    if (drink)
      prompt->OnOK();
    else
      prompt->OnCancel();
    EXPECT_TRUE(answered);
    EXPECT_EQ(data_->property->death_penalty, 0);
    EXPECT_FALSE(UI::Instance()->film->object().active_self());
    Run(0.3f);
  }
}

TEST_F(UIHeartRecoveryTest, DuringTheBombDefenceThePromptHoldsTheSubmarineUntilItClosesEvenWhenReplaced) {
  // The scene was built for the default area, so the test sets the area and hangs a submarine on
  // the map itself.
  manager_->area = Manager::Area::BaseCamp_0;
  Map* map = Map::Instance();
  ASSERT_NE(map, nullptr);
  Submarine* sub = manager_->object().AddComponent<Submarine>();
  map->submarine = sub;
  sub->SetState(Submarine::State::Battle);
  UIHeartRecovery::Show(Type::Monster, nullptr, nullptr);
  Run(0.2f);
  EXPECT_EQ(sub->IsState(), Submarine::State::Wait);
  UIHeartRecovery* now = UIHeartRecovery::Show(Type::Monster, nullptr, nullptr);
  Run(0.2f);
  // The replaced prompt must not release the submarine on its way out, or the battle would resume
  // behind the new one.
  EXPECT_EQ(sub->IsState(), Submarine::State::Wait);
  now->OnCancel();
  EXPECT_EQ(sub->IsState(), Submarine::State::Battle) << "the defence goes on once the prompt closes";
  Run(0.3f);

  // A submarine that sank while the prompt was open stays sunk.
  UIHeartRecovery* last = UIHeartRecovery::Show(Type::Monster, nullptr, nullptr);
  Run(0.2f);
  // The state changes under the open prompt, so closing may not put Battle back unconditionally.
  sub->SetState(Submarine::State::Destroy);
  last->OnOK();
  EXPECT_EQ(sub->IsState(), Submarine::State::Destroy);
}

}  // namespace
}  // namespace game
