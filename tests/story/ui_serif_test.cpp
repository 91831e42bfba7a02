/*
 * Drives the speech bubble from opening to closing and checks who speaks, what it shows and which
 * callbacks run. Tests open a bubble under the UI root, move time with Run or the clock, raise its
 * tap, and then look at a handle to it and at the UI's current bubble. There is one current bubble
 * at a time, so opening another ends the one before. Saved data and the clock are set before
 * opening where the contents depend on them.
 */
#include "story/ui_serif.h"

#include <gtest/gtest.h>

#include <string>

#include "../ui/ui_fixture.h"
#include "actors/effect.h"
#include "actors/touch_event.h"
#include "content/custom_text.h"
#include "content/prefab_asset.h"
#include "content/sprite_asset.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_mesh.h"
#include "savedata/dangeon_data.h"
#include "savedata/polish_data.h"
#include "savedata/props_data_base_camp0.h"

namespace game {
namespace {

using Type = UISerif::Type;
using Say = UISerif::TextType;
using Ch = UISerif::ChType;

class UISerifTest : public testing::UITest {
 protected:
  UISerifTest() {
    MakeScene();
    PrefabAsset::Init();
    SpriteAsset::Init();
  }

  // Returns a handle because the bubble may be freed while the test still holds it. The counter
  // behind ends is kept by pointer and must outlive the bubble; with null the end action does
  // nothing. The 150 is the bubble's height on the screen, its local y.
  engine::Handle<UISerif> Open(Type type, Say line, int* ends = nullptr, Effect* effect = nullptr) {
    UISerif* serif = UISerif::Show(&UI::Instance()->object(), type, line, 150, effect, [ends] {
      if (ends) ++*ends;
    });
    EXPECT_NE(serif, nullptr);
    return engine::Handle<UISerif>(serif);
  }
  // The event is raised on the bubble directly, without a screen position; tests that care whether
  // taps are accepted ask GetEnabled themselves.
  static void Tap(const engine::Handle<UISerif>& serif) { serif->touch->ClickUp.Raise(); }
  /// Gone at once or freed since.
  static bool Gone(const engine::Handle<UISerif>& serif) { return !serif || serif->object().destroyed(); }
  // A missing group counts as hidden. The group's own switch is read, whatever its parents are set
  // to.
  static bool Shown(const engine::Handle<engine::Object>& group) { return group && group->active_self(); }
};

TEST_F(UISerifTest, EveryLineHasItsSpeaker) {
  const std::pair<Say, Ch> cases[] = {
      {Say::MobBesideFirstBasecamp, Ch::MobPink},
      {Say::PrincessDrinkMovie, Ch::Princess},
      {Say::DevFirst, Ch::MobFront},
      {Say::AlchemyFirst, Ch::MobBeside},
      {Say::Alchemytime, Ch::MobBeside},
      {Say::MobGrandfatherfirst, Ch::MobGrandfather},
      {Say::DoctorScream, Ch::Doctor},
      {Say::TransferWait, Ch::Transfer},
      {Say::MobWingMax, Ch::MobWing},
      {Say::MobPinkMap, Ch::MobPink},
      {Say::MobRingStockSell, Ch::MobRingStock},
      {Say::MobBattleWinComplete, Ch::MobBattle},
      {Say::MobHintAnserPillar, Ch::MobHint},
  };
  for (const auto& [line, ch] : cases) EXPECT_EQ(UISerif::GetChTyep(line), ch) << engine::NameOf(line);
  // Runs over all lines below Max, so a line added without a speaker fails here even if it is not
  // among the cases above.
  for (int i = 0; i < engine::ToInt(Say::Max); ++i) EXPECT_NE(UISerif::GetChTyep(static_cast<Say>(i)), Ch::None) << i;
}

TEST_F(UISerifTest, CountdownsReadHoursMinutesAndSecondsAndStopAtZero) {
  // 1799 is 29 * 60 + 59. Whole days drop out: 90061 is 86400 + 3661, which reads as one hour, one
  // minute and one second. Negative time reads as zero.
  const std::pair<int, std::string> cases[] = {
      {1799, "00:29:59"}, {43200, "12:00:00"}, {90061, "01:01:01"}, {0, "00:00:00"}, {-40, "00:00:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(UISerif::FormatCountdown(seconds), text) << seconds;
}

TEST_F(UISerifTest, ATappedBubbleClosesOnceAndItsTimerLeavesTheNextBubbleAlone) {
  int ends = 0;
  engine::Handle<UISerif> first = Open(Type::SelfDispose, Say::PrincessHeart, &ends);
  Run(2);
  Tap(first);
  EXPECT_TRUE(Gone(first));
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(UI::GetUISelif(), nullptr);
  Run(1);
  // The first bubble would have closed itself at 6 s. This one opens at 3 s and is watched until 8
  // s, and as it has no closing time of its own, only a leftover timer could remove it.
  engine::Handle<UISerif> second = Open(Type::NotDisappearing, Say::PrincessDrinkMax);
  Run(5);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(Gone(second));
  EXPECT_EQ(UI::GetUISelif(), second.get());
}

TEST_F(UISerifTest, ABubbleRemovedFromOutsideTakesItsTimerWithIt) {
  int ends = 0;
  // Both ways out are tried: through the UI, and by destroying the object behind the UI's back.
  // Neither is an ending by the player or the timer, so the end action must stay uncalled.
  for (bool by_root : {true, false}) {
    engine::Handle<UISerif> first = Open(Type::SelfDispose, Say::PrincessHeart, &ends);
    Run(1);
    if (by_root) {
      UI::DestroyUISelif();
    } else {
      first->object().Destroy();
    }
    Run(1);
    engine::Handle<UISerif> second = Open(Type::NotDisappearing, Say::PrincessDrinkMax);
    Run(6);
    EXPECT_FALSE(Gone(second)) << by_root;
    EXPECT_EQ(UI::GetUISelif(), second.get()) << by_root;
    EXPECT_EQ(UISerif::Instance(), second.get()) << by_root;
    UI::DestroyUISelif();
    Run(0.1f);
  }
  EXPECT_EQ(ends, 0);
}

TEST_F(UISerifTest, AnUntouchedSelfClosingBubbleGoesAfterSixSeconds) {
  int ends = 0;
  engine::Handle<UISerif> serif = Open(Type::SelfDispose, Say::PrincessHeart, &ends);
  // The two runs stop at 5.9 s and 6.1 s, on either side of the limit.
  Run(5.9f);
  EXPECT_FALSE(Gone(serif));
  Run(0.2f);
  EXPECT_TRUE(Gone(serif));
  EXPECT_EQ(ends, 1);
}

TEST_F(UISerifTest, OpeningAnotherBubbleEndsTheFirstAndShowsOnlyTheSecond) {
  int ends = 0;
  engine::Handle<UISerif> first = Open(Type::NotDisappearing, Say::MobRingStockSell, &ends);
  engine::Handle<UISerif> second = Open(Type::UI, Say::DevFirst);
  // No time passes between the two openings: the first bubble's end action runs inside the second
  // Show.
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(Gone(first));
  EXPECT_FALSE(Gone(second));
  EXPECT_EQ(UI::GetUISelif(), second.get());
  EXPECT_EQ(second->object().name(), "UISerif");
  const engine::Vec3 p = second->object().local_position();
  EXPECT_FLOAT_EQ(p.x, 28);
  EXPECT_FLOAT_EQ(p.y, 150);
}

TEST_F(UISerifTest, APictureStoryBubbleWaitsThenClosesWithItsEffectNotItsEndAction) {
  int ends = 0, effect_ends = 0;
  Effect* effect = Effect::Create(EffectType::PicStory, &UI::Instance()->object(), {0, 0});
  ASSERT_NE(effect, nullptr);
  // The effect goes with the bubble, so it is held by a handle that can be asked after the raw
  // pointer is no longer valid.
  const engine::Handle<Effect> effect_handle(effect);
  effect->SetDestroyCb([&effect_ends] { ++effect_ends; });
  engine::Handle<UISerif> serif = Open(Type::PicStory, Say::DoctorComing, &ends, effect);
  // Taps are refused at 3.9 s and accepted at 4.1 s, which puts the wait at about four seconds.
  Run(3.9f);
  EXPECT_FALSE(serif->touch->GetEnabled());
  Run(0.2f);
  EXPECT_TRUE(serif->touch->GetEnabled());
  Tap(serif);
  EXPECT_TRUE(Gone(serif));
  EXPECT_TRUE(!effect_handle || effect_handle->object().destroyed());
  EXPECT_EQ(effect_ends, 1);
  EXPECT_EQ(ends, 0);
}

TEST_F(UISerifTest, ThePolishersLevelIsWrittenUnderHimAndShiftedByItsDigits) {
  struct Case {
    int level;
    float x;
    std::string first, last;
  } cases[] = {
      {7, 6.5f, "digit_count_7", ""}, {42, 4, "digit_count_4", ""}, {999, 3, "digit_count_9", "digit_count_9"}};
  for (const Case& c : cases) {
    // The level shown is one more than the saved count. Digits fill from the left, so 42 puts 4 in
    // num[0] and leaves num[2] without a sprite, and longer numbers start further left: x is 6.5,
    // 4 and 3 for one, two and three digits.
    data_->polish->count = c.level - 1;
    engine::Handle<UISerif> serif = Open(Type::UI, Say::MobGrandfatherRing);
    ASSERT_TRUE(Shown(serif->count));
    EXPECT_FLOAT_EQ(serif->count->local_position().x, c.x) << c.level;
    const auto name = [](const engine::SpriteRenderer* sr) { return sr->sprite() ? sr->sprite()->name : ""; };
    EXPECT_EQ(name(serif->num[0].get()), c.first) << c.level;
    EXPECT_EQ(name(serif->num[2].get()), c.last) << c.level;
    EXPECT_FLOAT_EQ(serif->ch->object().local_position().y, UISerif::Grandfather_posy);
  }
}

TEST_F(UISerifTest, TheTransferWaitCountsDownOnceASecond) {
  data_->dangeondata->SetMobTimer();
  clock_->Advance(1);
  engine::Handle<UISerif> serif = Open(Type::WithTimer, Say::TransferWait);
  EXPECT_TRUE(Shown(serif->timer));
  // One second after the timer was set, 1799 s remain of a wait of half an hour.
  EXPECT_EQ(serif->timer_text->text->text(), "00:29:59");
  // Without a loaded video there is no offer, yet a tap still closes the bubble.
  EXPECT_FALSE(Shown(serif->video));
  EXPECT_TRUE(serif->touch->GetEnabled());
}

TEST_F(UISerifTest, TheDrinkAllowanceIsRenewedOnANewDayOfTheMonthOnly) {
  struct Case {
    int64_t drink_time, now;
    bool renewed;
  } cases[] = {
      {engine::TicksFromDate(2027, 1, 5, 9), engine::TicksFromDate(2027, 1, 6, 9), true},
      {engine::TicksFromDate(2027, 1, 5, 9), engine::TicksFromDate(2027, 2, 5, 20), false},
      {engine::TicksFromDate(2027, 1, 5, 9), engine::TicksFromDate(2027, 1, 5, 23), false},
  };
  // The day number decides, not the time passed: 5 to 6 January renews, while 5 January to 5
  // February does not. The count starts at 0 so that a renewal to the maximum is visible.
  for (const Case& c : cases) {
    Data::PropsDataBaseCamp0& camp = *data_->props_basecamp0;
    camp.start_drink_ads_time = c.drink_time;
    camp.drink_ads_count = 0;
    clock_->Set(c.now);
    // Opening the bubble is what renews the allowance. The start time moves to now only with a
    // renewal and otherwise keeps its old value.
    Open(Type::WithTimer, Say::PrincessDrinkMovie);
    EXPECT_EQ(camp.GetDrinkAdsCount(), c.renewed ? Data::PropsDataBaseCamp0::Drink_Ads_Max : 0);
    EXPECT_EQ(camp.start_drink_ads_time, c.renewed ? c.now : c.drink_time);
  }
}

}  // namespace
}  // namespace game
