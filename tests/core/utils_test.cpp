/*
 * Pins down the Utils helpers by worked values, from rounding and text up to scene objects and
 * animation. The pure functions run as plain tests; the rest need the frame fixture, which
 * supplies a settable clock, captured log lines and a runtime that can be asked to quit. The
 * animation tests share one actor with a clip that ends and one that loops, because the difference
 * between them decides what counts as playing.
 */
#include "core/utils.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>

#include "engine/animator.h"
#include "engine/content.h"
#include "engine/render/sprite_renderer.h"
#include "frame_fixture.h"

namespace game {
namespace {

using testing::FrameTest;

// ---- Pure functions ----------------------------------------------------------------------------------------

TEST(UtilsRoundingTest, TwoDecimalsRoundHalvesToEvenAndTheNudgeGoesOutward) {
  struct Case {
    float value, ceil3rd;
  };
  // These halves are exact in binary, so they are true ties: 12.5 hundredths go to 12 and 37.5 to
  // 38. Values between two hundredths go to the nearest, not upward.
  for (const Case c : {Case{0.125f, 0.12f}, Case{0.375f, 0.38f}, Case{-0.125f, -0.12f}, Case{2.5f, 2.5f}})
    EXPECT_FLOAT_EQ(Utils::Ceil3rd(c.value), c.ceil3rd) << c.value;
  struct Up {
    float value, up;
  };
  // 1.2345 lies nearer to 1.23 but is nudged over to 1.24, while 1.234 is not close enough to the
  // half. Negative values mirror this, away from zero.
  for (const Up c : {Up{1.234f, 1.23f}, Up{1.2345f, 1.24f}, Up{-1.2345f, -1.24f}, Up{0.5f, 0.5f}})
    EXPECT_FLOAT_EQ(Utils::Ceil3rdUp(c.value), c.up) << c.value;
}

TEST(UtilsTextTest, NumbersAndNamesTakeTheirGameForms) {
  // Zero counts as one digit.
  for (const auto& [num, digits] : {std::pair{0, 1}, {9, 1}, {10, 2}, {999999, 6}})
    EXPECT_EQ(Utils::Digit(num), digits);
  struct Case {
    std::string_view name, snake;
  };
  // A capital starts a new word except at the front or after an underscore, so "ANode" is split
  // after its first letter and "A_B" gets no double underscore.
  for (const Case c : {Case{"PropsReuse", "props_reuse"}, Case{"BaseCamp_0", "base_camp_0"}, Case{"ANode", "a_node"},
                       Case{"Zh_cn", "zh_cn"}, Case{"Fog_1", "fog_1"}, Case{"A_B", "a_b"}})
    EXPECT_EQ(Utils::CorrectStr(c.name), c.snake);
  EXPECT_EQ(Utils::SecToMinute(65), "01:05");
  const std::array<std::string, 2> cut{"ab", "c"};
  // Each listed piece is cut wherever it occurs: "ab" goes first, then both letters c, which
  // leaves "xy".
  EXPECT_EQ(Utils::StrExclusion("xabcyc", cut), "xy");
  // The result is the length of the longest line, here "abcd", and not of the whole text.
  EXPECT_EQ(Utils::StrLargest("ab\nabcd\nabc"), 4);
  // A whole of 0 answers 1 instead of dividing.
  EXPECT_EQ(Utils::Per(3, 0), 1);
  EXPECT_FLOAT_EQ(Utils::Per(1, 4), 0.25f);
}

TEST(UtilsTextTest, LanguagesLaidOutByCharacterAreTheThreeEastAsianOnes) {
  // The loop takes its values from the enum itself, so a language added later is checked as well.
  for (Lang lang : engine::EnumValues<Lang>())
    EXPECT_EQ(Utils::IsJaZh(lang), lang == Lang::Ja || lang == Lang::Zh_cn || lang == Lang::Zh_tw)
        << engine::NameOf(lang);
}

TEST(UtilsColourTest, LerpIsNotClamped) {
  // Half as far again past the end colour: green is 0.5 * 1.5 = 0.75, and red and alpha go above
  // 1.
  const engine::Color c = Utils::Lerp({0, 0, 0, 0}, {1, 0.5f, 0, 1}, 1.5f);
  EXPECT_FLOAT_EQ(c.r, 1.5f);
  EXPECT_FLOAT_EQ(c.g, 0.75f);
  EXPECT_FLOAT_EQ(c.a, 1.5f);
  EXPECT_FLOAT_EQ(Utils::Alpha(engine::Color::White(), 0.25f).a, 0.25f);
}

// ---- With a runtime: clock, random source, log --------------------------------------------------------------

class UtilsTest : public FrameTest {};

TEST_F(UtilsTest, LogLinesCarryTheUnpaddedMillisecond) {
  // 10'000 ticks make a millisecond, so the clock stands at 7 ms and the suffix reads "t:7" rather
  // than "t:007".
  clock_->Set(kStartTicks + 7 * 10'000);
  Utils::Log("data deleted all");
  // Even an empty text gets the suffix, with its leading space.
  Utils::Warning("");
  ASSERT_EQ(lines_.size(), 2u);
  EXPECT_EQ(lines_[0].text, "data deleted all t:7");
  EXPECT_EQ(lines_[1].text, " t:7");
  EXPECT_EQ(lines_[1].level, engine::LogLevel::Warning);
  EXPECT_FALSE(runtime_->quit_requested());
  // An error does more than log: it also asks the runtime to quit, which a warning does not.
  Utils::Error("broken");
  EXPECT_EQ(lines_.back().level, engine::LogLevel::Error);
  EXPECT_TRUE(runtime_->quit_requested());
  // The error above was intended, so the engine's count of them is set back before the test ends.
  engine::ResetLoggedErrorCount();
}

TEST_F(UtilsTest, ElapsedSecondsCutTowardZeroAndMinusOneNeverExpires) {
  const int64_t now = clock_->NowTicks();
  // Three halves are 1.5 s, which gives 1 for the past and -1, not -2, for the future.
  const int64_t half = engine::Clock::kTicksPerSecond / 2;
  EXPECT_EQ(Utils::PassedTime(now - 3 * half), 1);
  EXPECT_EQ(Utils::PassedTime(now + 3 * half), -1);
  // The limit itself counts as passed: one whole second is enough for a limit of 1.
  EXPECT_TRUE(Utils::IsPassedTime(now - 3 * half, 1));
  EXPECT_FALSE(Utils::IsPassedTime(now - 3 * half, 2));
  EXPECT_FALSE(Utils::IsPassedTime(0, -1));
  // A damaged save can hold any tick: the seconds stop at the ends of the range instead of wrapping.
  constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
  constexpr int64_t kLeast = std::numeric_limits<int64_t>::min();
  // With two arguments the second is taken from the first. The last of these differences does not
  // even fit into 64 bits, so it has to be limited before it is turned into seconds.
  EXPECT_EQ(Utils::PassedTime(now, kLeast), std::numeric_limits<int>::max());
  EXPECT_EQ(Utils::PassedTime(now, kMost), std::numeric_limits<int>::min());
  EXPECT_EQ(Utils::PassedTime(kMost, kLeast), std::numeric_limits<int>::max());
  EXPECT_TRUE(Utils::IsPassedTime(kLeast, 1));
}

TEST_F(UtilsTest, WeightedDrawsFollowTheirWeights) {
  constexpr int kDraws = 8000;
  std::array<int, 3> seen{};
  const std::array<int, 3> weights{3, 0, 5};
  for (int i = 0; i < kDraws; ++i) ++seen[static_cast<std::size_t>(Utils::GetRandomVariableIndex(weights))];
  EXPECT_EQ(seen[1], 0);
  // Three of eight parts of 8000 draws are 3000. The margin of 200 is more than four standard
  // deviations (about 43), so chance alone hardly ever breaks it.
  EXPECT_NEAR(seen[0], kDraws * 3 / 8, kDraws / 40);
  EXPECT_EQ(seen[0] + seen[2], kDraws);
  const std::array<int, 2> none{0, 0};
  // With no weight at all there is nothing to draw, and the answer is -1. Callers must check for
  // it before using the result as an index.
  EXPECT_EQ(Utils::GetRandomVariableIndex(none), -1);
  EXPECT_EQ(Utils::GetRandomIndex(0, 0, 4), 2);
  for (int i = 0; i < 50; ++i) {
    // A maximum of -1 means that there is no range, and the minimum is returned as it is.
    EXPECT_EQ(Utils::MinMax(5, -1).Get(), 5);
    const int v = Utils::MinMax(2, 4).Get();
    // The upper bound is left out: 2 to 4 gives 2 or 3.
    EXPECT_TRUE(v == 2 || v == 3) << v;
  }
}

TEST_F(UtilsTest, ThousandsAreGroupedForTheDeviceLanguage) {
  EXPECT_EQ(Utils::SepareTo3Digit(0), "0");
  EXPECT_EQ(Utils::SepareTo3Digit(999), "999");
  EXPECT_EQ(Utils::SepareTo3Digit(1234567), "1,234,567");
  // The sign is not counted as a digit, and a group of three at the front gets no comma before it.
  EXPECT_EQ(Utils::SepareTo3Digit(-1000), "-1,000");
}

// ---- Scene objects ----------------------------------------------------------------------------------------

TEST_F(UtilsTest, PathLookupFindsInactiveChildrenAndAnswersNoneForAMissingSegment) {
  engine::Object* root = engine::Object::Create("panel");
  engine::Object* title = engine::Object::Create("title", root);
  engine::Object* text = engine::Object::Create("text", title);
  auto* sr = text->AddComponent<engine::SpriteRenderer>();
  // Switched off in the middle of the path, so the lookups below have to pass through an inactive
  // object.
  title->SetActive(false);
  EXPECT_EQ(Utils::GetComponent<engine::SpriteRenderer>(root, "title/text"), sr);
  // Asking for the object type returns the object at the end of the path itself, not a component.
  EXPECT_EQ(Utils::GetComponent<engine::Object>(root, "title/text"), text);
  // The object exists but has no renderer of its own. The search does not go on to the child that
  // has one.
  EXPECT_EQ(Utils::GetComponent<engine::SpriteRenderer>(root, "title"), nullptr);
  EXPECT_EQ(Utils::GetComponent<engine::SpriteRenderer>(root, "subtitle/text"), nullptr);
  EXPECT_EQ(Utils::GetChild<engine::Object>(root, "title/missing"), nullptr);
}

TEST_F(UtilsTest, SubtreeSettersReachInactiveDescendantsAndSpareTheTopRenderer) {
  engine::Object* root = engine::Object::Create("root");
  engine::Object* hidden = engine::Object::Create("hidden", root);
  engine::Object* leaf = engine::Object::Create("leaf", hidden);
  hidden->SetActive(false);
  auto* own = root->AddComponent<engine::SpriteRenderer>();
  auto* below = leaf->AddComponent<engine::SpriteRenderer>();
  constexpr int kLayer = 5, kSorting = 3;
  Utils::SetLayer(root, kLayer);
  EXPECT_EQ(root->layer(), kLayer);
  EXPECT_EQ(leaf->layer(), kLayer);
  // Given an object, the setter skips that object's own renderer; the overload taking a renderer,
  // used below, is the one that changes it.
  Utils::SetSortingLayer(root, kSorting);
  EXPECT_EQ(own->sorting_layer(), 0);
  EXPECT_EQ(below->sorting_layer(), kSorting);
  Utils::SetSortingLayer(own, kSorting);
  EXPECT_EQ(own->sorting_layer(), kSorting);

  root->set_local_position({1, 2, 7});
  // A two-dimensional position leaves z at 7 and is not rounded to hundredths.
  Utils::SetPosition(root, engine::Vec2(4.125f, 5));
  EXPECT_EQ(root->local_position(), engine::Vec3(4.125f, 5, 7));
  EXPECT_EQ(Utils::GetObjectCount(root, true), 1);
  EXPECT_EQ(Utils::GetObjectCount(root, false), 2);
}

TEST_F(UtilsTest, MoveTowardsRoundsEachStepAndLandsOnTheTarget) {
  engine::Object* o = engine::Object::Create("walker");
  o->set_local_position({0, 0, 4});
  EXPECT_FALSE(Utils::MoveTowards(o, {10, 0}, 3.333f));
  // The step of 3.333 is cut to 3.33, and z falls from 4 to 0. Do not use this helper where depth
  // has to be kept.
  EXPECT_EQ(o->local_position(), engine::Vec3(3.33f, 0, 0));
  EXPECT_TRUE(Utils::MoveTowards(o, {3.5f, 0}, 5));
  EXPECT_EQ(o->local_position().xy(), engine::Vec2(3.5f, 0));
  // A negative step leads away from the target: 3.5 - 1 = 2.5.
  EXPECT_FALSE(Utils::MoveTowards(o, {10, 0}, -1));
  EXPECT_FLOAT_EQ(o->local_position().x, 2.5f);
}

// ---- Animation -------------------------------------------------------------------------------------------

class UtilsAnimationTest : public FrameTest {
 protected:
  UtilsAnimationTest() {
    once_.name = "once";
    once_.length = 1;
    loop_.name = "loop";
    loop_.length = 1;
    loop_.loop = true;
    object_ = engine::Object::Create("actor");
    animator_ = object_->AddComponent<engine::Animator>();
    animator_->AddState(&once_);
    animator_->AddState(&loop_);
  }
  // The animator is given the addresses of these clips, so they are members that last as long as
  // the test.
  engine::Clip once_, loop_;
  engine::Object* object_ = nullptr;
  engine::Animator* animator_ = nullptr;
};

TEST_F(UtilsAnimationTest, PlaysSetSpeedAndStartPointAndDoNothingWhileInactive) {
  // Speed 0 with a start point of 0.5 shows a still frame: the state is entered, yet it does not
  // count as playing.
  Utils::Play(animator_, "loop", 0, 0.5f, Utils::NonRebind);
  EXPECT_EQ(animator_->current_state(), "loop");
  EXPECT_FLOAT_EQ(animator_->normalized_time(), 0.5f);
  EXPECT_FLOAT_EQ(animator_->GetFloat("Speed"), 0);
  EXPECT_FALSE(Utils::IsPlaying(animator_));

  Utils::Play(animator_, "once", 2, false);
  EXPECT_EQ(animator_->current_state(), "once");
  EXPECT_FLOAT_EQ(animator_->normalized_time(), 0);
  EXPECT_FLOAT_EQ(animator_->GetFloat("Speed"), 2);

  object_->SetActive(false);
  // On an inactive object the whole call is dropped. Neither the state nor the speed of 3 gets
  // through, and the values of the last call remain.
  Utils::Play(animator_, "loop", 3, false);
  EXPECT_EQ(animator_->current_state(), "once");
  EXPECT_FLOAT_EQ(animator_->GetFloat("Speed"), 2);
}

TEST_F(UtilsAnimationTest, AFinishedClipIsNotPlayingWhateverItsSpeed) {
  // A start point of 1 is the end of the clip. The one that ends is finished there although its
  // speed is 1, while the looping one below goes on.
  Utils::Play(animator_, "once", 1, 1.0f, Utils::NonRebind);
  EXPECT_FLOAT_EQ(animator_->GetFloat("Speed"), 1);
  EXPECT_FALSE(Utils::IsPlaying(animator_));
  Utils::Play(animator_, "loop", 1, 1.0f, Utils::NonRebind);
  EXPECT_TRUE(Utils::IsPlaying(animator_));
  Utils::Stop(animator_);
  EXPECT_FALSE(Utils::IsPlaying(animator_));
  // Restart names no state: it sets the stopped loop going again.
  Utils::Restart(animator_);
  EXPECT_TRUE(Utils::IsPlaying(animator_));
}

}  // namespace
}  // namespace game
