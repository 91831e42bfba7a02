/*
 * Covers the heart gauge, from the points that pick each slot's sprite to heals, losses and a
 * raised maximum. Consume and Recovery put changes in a queue: a change alters the saved points
 * when its turn starts, and the drawn ones follow later. The tests therefore compare the saved
 * value, `current` and the queue, with frames run in between. Heals show as flying hearts under
 * the UI root, which are found by their component.
 */
#include "ui/ui_heart.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "actors/effect_flying.h"
#include "dungeon/dangeon.h"
#include "engine/render/sprite_renderer.h"
#include "savedata/dangeon_data.h"
#include "savedata/property.h"
#include "savedata/region.h"
#include "ui_fixture.h"

namespace game {
namespace {

using Form = UIHeart::Form;

class UIHeartTest : public testing::UITest {
 protected:
  // A scene whose hero has `min` of `max` points.
  UIHeart* Gauge(int min, int max) {
    // Boots afresh, so that one test can ask for several gauges in turn, each with its own runtime
    // and UI root.
    Boot();
    engine::Object* root = runtime_->Instantiate(*assets_.templ("ui_root"), nullptr);
    root->set_name("UI");
    manager_ = MakeManager();
    data_ = DataHolder::Get();
    // SetHeartMax is given the difference from the present maximum, not the total: going from 8 to
    // 12 passes 4. The points are set before UI::Init, so that the gauge starts out with them.
    data_->property->SetHeartMax(max - data_->property->heart.max);
    data_->property->SetHeartMin(min);
    UI::Init();
    return UIHeart::Instance();
  }
  int Saved() const { return data_->property->heart.min; }
  std::string SlotSprite(int slot) const {
    const engine::Sprite* s = UIHeart::Instance()->hearts[slot]->sprite();
    return s ? s->name : "";
  }
  // Runs `seconds` and answers how many distinct flying hearts appeared meanwhile.
  int HeartsFlownDuring(float seconds) {
    // Hearts come and go at different times, so the children are scanned after every step and the
    // set counts each id once.
    std::set<uint64_t> seen;
    for (int i = 0; i < static_cast<int>(seconds / engine::Runtime::kStep); ++i) {
      Steps(1);
      engine::Object& root = UI::Instance()->object();
      for (int c = 0; c < root.child_count(); ++c)
        if (root.child(c)->GetComponent<EffectFlying>()) seen.insert(root.child(c)->id());
    }
    return static_cast<int>(seen.size());
  }
};

TEST_F(UIHeartTest, TheGaugeDrawsTheSavedPointsAndShowsOneSlotPerHeartOfTheMaximum) {
  UIHeart* gauge = Gauge(5, 12);
  ASSERT_NE(gauge, nullptr);
  // The gauge holds all 24 slots from the start, two points to a slot, and a maximum of 12
  // activates the first six. Five points fill slots 0 and 1, half fill slot 2 and leave slot 3
  // empty.
  ASSERT_EQ(gauge->hearts.size(), 24u);
  EXPECT_EQ(gauge->current, 5);
  EXPECT_TRUE(UIHeart::IsValid());
  EXPECT_EQ(SlotSprite(0), "heart_full");
  EXPECT_EQ(SlotSprite(2), "heart_half");
  EXPECT_EQ(SlotSprite(3), "heart_empty");
  for (int i = 0; i < 24; ++i) EXPECT_EQ(gauge->hearts[i]->object().active_self(), i < 6) << i;
  struct Case {
    int slot, points;
    Form form;
  };
  // A slot's form comes from the points beyond the slots before it: slot 3 has six points ahead of
  // it, so 7 leaves one and gives a half, while 6 leaves none.
  for (const Case& c : {Case{0, 0, Form::Empty}, Case{0, 1, Form::Half}, Case{0, 2, Form::Full}, Case{3, 7, Form::Half},
                        Case{3, 6, Form::Empty}, Case{23, 48, Form::Full}})
    EXPECT_EQ(UIHeart::GetForm(c.slot, c.points), c.form) << c.slot << " at " << c.points;
}

TEST_F(UIHeartTest, AFullGaugeStaysClearOfTheCoinCounterOnANarrowScreen) {
  // The HUD's own layout is the one of the narrowest screen, where the two stand closest.
  UIHeart* gauge = Gauge(48, 48);
  ASSERT_NE(gauge, nullptr);
  engine::Object* plate = UI::Instance()->object().FindChild("coin")->FindChild("plate");
  ASSERT_NE(plate, nullptr);
  const engine::Rect counter = plate->GetComponent<engine::SpriteRenderer>()->Bounds();
  for (int i = 0; i < 24; ++i) {
    const engine::Rect slot = gauge->hearts[i]->Bounds();
    // A slot with no width could count as apart without proving anything.
    ASSERT_GT(slot.w, 0) << i;
    const bool apart = slot.x + slot.w <= counter.x || counter.x + counter.w <= slot.x ||
                       slot.y + slot.h <= counter.y || counter.y + counter.h <= slot.y;
    EXPECT_TRUE(apart) << "slot " << i;
  }
}

TEST_F(UIHeartTest, ALossSavesAtOnceEmptiesItsSlotAfterThePulseAndNeverGoesBelowZero) {
  Gauge(2, 8);
  // Zero and negative losses must not even enter the queue.
  UIHeart::Consume(0);
  UIHeart::Consume(-2);
  EXPECT_TRUE(UIHeart::Instance()->queue_action.empty());

  // Four points are asked of a hero who has two: the save stops at 0 at once, while the slot still
  // looks full until the pulse is over.
  UIHeart::Consume(4);
  EXPECT_EQ(Saved(), 0);
  EXPECT_EQ(SlotSprite(0), "heart_full");
  Run(0.3f);
  EXPECT_EQ(SlotSprite(0), "heart_empty");
  EXPECT_EQ(UIHeart::Instance()->current, 0);

  // Nothing left to lose: the queue moves on to what follows.
  UIHeart::Consume(2);
  UIHeart::Recovery(8, {0, 0}, false);
  // No frame has run since the loss, so a loss at zero points has to leave the queue within its
  // own call.
  EXPECT_EQ(Saved(), 8);
}

TEST_F(UIHeartTest, AHealFliesOneHeartPerTwoPointsUpToElevenAndShowsOnlyWhenTheFirstLands) {
  struct Case {
    int heal;
    int hearts;
  };
  // Each heal starts exactly that far below 48 and so fills the gauge. Healing 40 would make 20
  // hearts at two points each, but the flight stops at 11.
  for (const Case& c : {Case{2, 1}, Case{20, 10}, Case{40, 11}}) {
    Gauge(48 - c.heal, 48);
    UIHeart::Recovery(c.heal, {60, 100}, false);
    EXPECT_EQ(Saved(), 48) << c.heal;
    // The gauge is not valid while the drawn points lag behind the saved ones.
    EXPECT_FALSE(UIHeart::IsValid()) << c.heal;
    EXPECT_EQ(HeartsFlownDuring(4), c.hearts) << c.heal;
    EXPECT_TRUE(UIHeart::IsValid()) << c.heal;
    EXPECT_TRUE(UIHeart::Instance()->queue_action.empty()) << c.heal;
  }
}

TEST_F(UIHeartTest, ChangesQueuedDuringAHealPlayAfterItInTheirOrder) {
  Gauge(2, 8);
  UIHeart::Recovery(6, {0, 0}, false);
  UIHeart::Consume(2);
  UIHeart::Recovery(2, {0, 0}, false);
  UIHeart::Consume(2);
  // Only the first heal has started, giving 2 + 6 = 8; it stays in the queue while it plays, hence
  // four entries. The rest then go 8 to 6, back to 8, and end at 6.
  EXPECT_EQ(Saved(), 8);
  EXPECT_EQ(UIHeart::Instance()->queue_action.size(), 4u);
  Run(6);
  EXPECT_EQ(Saved(), 6);
  EXPECT_TRUE(UIHeart::IsValid());
  EXPECT_TRUE(UIHeart::Instance()->queue_action.empty());
  // A heal at full points changes nothing and lets the next change play.
  UIHeart::Recovery(2, {0, 0}, false);
  Run(3);
  UIHeart::Recovery(2, {0, 0}, false);
  UIHeart::Consume(2);
  EXPECT_EQ(Saved(), 6);
}

TEST_F(UIHeartTest, HealsAskedForTogetherNeverShowMoreThanTheSavedPoints) {
  UIHeart* gauge = Gauge(2, 8);
  // Both callers read the same six missing points.
  UIHeart::Recovery(6, {0, 0}, false);
  // The second heal has to be limited when its turn comes: the result is 8, not 14.
  UIHeart::Recovery(6, {0, 0}, false);
  Run(5);
  EXPECT_EQ(Saved(), 8);
  EXPECT_EQ(gauge->current, 8);
  EXPECT_TRUE(UIHeart::IsValid());
}

TEST_F(UIHeartTest, InTheDungeonTheHeartsLeaveFromWhereTheHeroStandsUnderTheRoomsCamera) {
  const engine::Vec2 from{60, 100};
  for (const Region region : {Region::Field, Region::Dangeon}) {
    Gauge(2, 8);
    data_->property->SetRegion(region);
    data_->dangeondata->SetCurrentSection(12);
    UIHeart::Recovery(6, from, false);
    const EffectFlying* first = nullptr;
    engine::Object& root = UI::Instance()->object();
    for (int c = 0; c < root.child_count() && !first; ++c) first = root.child(c)->GetComponent<EffectFlying>();
    ASSERT_TRUE(first) << engine::NameOf(region);
    // The dungeon has its own camera offset, which is taken off the starting point; in the field
    // the point is used as given.
    const engine::Vec2 expected = region == Region::Dangeon ? from - Dangeon::GetCameraPosCorrection(12) : from;
    EXPECT_NEAR(first->stay_pos.x, expected.x, 0.01f) << engine::NameOf(region);
    EXPECT_NEAR(first->stay_pos.y, expected.y, 0.01f) << engine::NameOf(region);
  }
  // With a zero correction both regions would expect the same point and the loop would prove
  // nothing.
  EXPECT_NE(Dangeon::GetCameraPosCorrection(12), engine::Vec2{});
}

TEST_F(UIHeartTest, ADrinkHandsControlBackOnceAndLaterChangesLeaveItAlone) {
  UIHeart* gauge = Gauge(2, 8);
  UIHeart::Recovery(6, {0, 0}, true);
  EXPECT_TRUE(gauge->potion);
  Run(3);
  EXPECT_FALSE(gauge->potion);
  UIHeart::Consume(2);
  Run(1);
  EXPECT_FALSE(gauge->potion);
}

TEST_F(UIHeartTest, FlyingHeartsAimJustBelowTheFirstSlotThatIsNotFull) {
  UIHeart* gauge = Gauge(5, 48);
  // Five points fill slots 0 and 1, which makes slot 2 the first that is not full.
  const engine::Vec3 slot = gauge->hearts[2]->object().position();
  const engine::Vec2 target = UIHeart::GetTarget();
  EXPECT_FLOAT_EQ(target.x, slot.x);
  EXPECT_FLOAT_EQ(target.y, slot.y - 5);
  Gauge(48, 48);
  // With every slot full the target falls back to the last one.
  EXPECT_FLOAT_EQ(UIHeart::GetTarget().x, UIHeart::Instance()->hearts[23]->object().position().x);
}

TEST_F(UIHeartTest, ABoughtHeartShowsItsNewSlotEmptyAfterASecondWithAPassingHalo) {
  UIHeart* gauge = Gauge(8, 8);
  gauge->up();
  // One heart is two points, so the maximum goes from 8 to 10 at once, while its slot, index 4,
  // waits for the second to pass.
  EXPECT_EQ(data_->property->heart.max, 10);
  EXPECT_FALSE(gauge->hearts[4]->object().active_self());
  Run(1.05f);
  EXPECT_TRUE(gauge->hearts[4]->object().active_self());
  EXPECT_EQ(SlotSprite(4), "heart_empty");
  EXPECT_NE(gauge->hearts[4]->object().FindChild("halo"), nullptr);
  Run(2.1f);
  EXPECT_EQ(gauge->hearts[4]->object().FindChild("halo"), nullptr);
  EXPECT_FLOAT_EQ(gauge->hearts[4]->object().local_scale().x, 1);
  // At the most hearts nothing more is added.
  Gauge(48, 48)->up();
  EXPECT_EQ(data_->property->heart.max, 48);
}

}  // namespace
}  // namespace game
