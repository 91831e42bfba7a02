/*
 * Checks the countdown, first as a bare component behind its static calls, then in whole battle
 * scenes. The static calls act on UITimer::instance, which the first fixture binds by hand and the
 * second gets from the scene's set-up. Two kinds of time are in play: the count follows clock_,
 * while the falling rocks follow the frames. Play moves both together, and clock_->Advance alone
 * jumps the count without giving the rocks any time. Both fixtures clear the static handles when a
 * test ends.
 */
#include "ui/ui_timer.h"

#include <gtest/gtest.h>

#include <string>

#include "../core/frame_fixture.h"
#include "actors/effect.h"
#include "content/custom_text.h"
#include "core/data_holder.h"
#include "core/utils.h"
#include "engine/object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_mesh.h"
#include "savedata/data.h"
#include "savedata/property.h"
#include "story/submarine.h"
#include "ui/ui.h"
#include "ui_fixture.h"
#include "world/fall_wall_manager.h"
#include "world/map.h"
#include "world/props_obstacle.h"

namespace game {
namespace {

class UITimerTest : public testing::FrameTest {
 protected:
  // The handle is static and outlives the test, so it is cleared here to keep one test's timer
  // from being found by the next.
  ~UITimerTest() override { UITimer::instance.reset(); }

  // Stands in for the scene's set-up: the static calls reach a timer only through
  // UITimer::instance.
  UITimer* Bind() {
    UITimer* timer = engine::Object::Create("battle_timer")->AddComponent<UITimer>();
    UITimer::instance = timer;
    return timer;
  }
};

TEST_F(UITimerTest, WithoutACountdownTheStateIsNoneAndEveryCallIsHarmless) {
  UITimer::instance.reset();
  EXPECT_FALSE(UITimer::IsInstance());
  // With no instance the setters have nothing to act on and simply return, so the state asked for
  // here is not remembered and GetState still answers None.
  UITimer::SetState(UITimer::State::Ending);
  UITimer::SetActive(false);
  UITimer::StopTimer();
  EXPECT_EQ(UITimer::GetState(), UITimer::State::None);
}

TEST_F(UITimerTest, ANewCountdownStartsAtNoneWithNoCountAndTakesTheStatesItIsGiven) {
  UITimer* timer = Bind();
  EXPECT_TRUE(UITimer::IsInstance());
  EXPECT_EQ(UITimer::GetState(), UITimer::State::None);
  EXPECT_EQ(timer->start_timer, UITimer::kStopped);
  for (UITimer::State state : {UITimer::State::Playing, UITimer::State::Ending, UITimer::State::Collapse,
                               UITimer::State::Pause, UITimer::State::None}) {
    UITimer::SetState(state);
    EXPECT_EQ(UITimer::GetState(), state);
  }
}

TEST_F(UITimerTest, StoppingTheCountKeepsTheState) {
  UITimer* timer = Bind();
  UITimer::SetState(UITimer::State::Playing);
  // Any value other than kStopped would do; it makes the effect of StopTimer visible.
  timer->start_timer = 638'000'000'000'000'000;
  UITimer::StopTimer();
  EXPECT_EQ(timer->start_timer, UITimer::kStopped);
  EXPECT_EQ(UITimer::GetState(), UITimer::State::Playing);
}

TEST_F(UITimerTest, SetActiveShowsAndHidesTheCountdown) {
  UITimer* timer = Bind();
  UITimer::SetActive(false);
  EXPECT_FALSE(timer->object().active_self());
  UITimer::SetActive(true);
  EXPECT_TRUE(timer->object().active_self());
}

TEST_F(UITimerTest, TheCountdownGoesWithItsScene) {
  UITimer* timer = Bind();
  UITimer::SetState(UITimer::State::Collapse);
  timer->object().Destroy();
  // Nothing clears the handle by hand here. Once the step has carried out the destruction, the
  // handle counts as empty and the static calls answer as if no timer had been bound.
  Steps(1);
  EXPECT_FALSE(UITimer::IsInstance());
  EXPECT_EQ(UITimer::GetState(), UITimer::State::None);
}

// ---- The count, on the battle areas' UI root ------------------------------------------------------------------------

class UITimerCountTest : public testing::UITest {
 protected:
  ~UITimerCountTest() override {
    UITimer::instance.reset();
    FallWallManager::instnce.reset();
  }

  /// A battle area's scene with its countdown bound, once its opening is over.
  UITimer* Battle(Area area) {
    // The root has to exist under kObjectName before the manager is made, because the manager's
    // set-up looks for it. On later scenes the saved area is set beforehand too. On the first
    // there is no save yet, so the area is corrected afterwards and UI::Init is run again.
    engine::Object* root = runtime_->Instantiate(*assets_.templ("ui_root_battle"), nullptr);
    root->set_name(std::string(UI::kObjectName));
    if (Data* saved = DataHolder::Get()) saved->property->area = area;
    manager_ = MakeManager(area);
    data_ = DataHolder::Get();
    if (data_->property->area != area) {
      // The first scene of the test: the manager's set-up read the fresh save's area.
      data_->property->area = area;
      UI::Init();
    }
    // Six seconds outlast the opening, which hands over a little after five. The result is null in
    // an area that binds no countdown.
    Run(6);
    return UITimer::instance.get();
  }
  // Clears the scene inside a test that builds several, with one step so that the destruction
  // takes effect before the next Battle.
  void EndScene() {
    for (engine::Object* o : runtime_->Roots()) o->Destroy();
    Steps(1);
  }

  /// Frames and the local clock together, as in play.
  void Play(float seconds) {
    // Adding 0.5 rounds to the nearest step. If the division came out as 44.9999, the cast alone
    // would give 44 and lose a frame.
    const int steps = static_cast<int>(seconds / engine::Runtime::kStep + 0.5f);
    for (int i = 0; i < steps; ++i) {
      // The clock moves first, so the frame that follows already sees the new time.
      clock_->Advance(engine::Runtime::kStep);
      Steps(1);
    }
  }

  /// The digits on show, as "180", with a dim cell written "-".
  static std::string Shown(const UITimer& timer) {
    std::string out;
    for (const auto& cell : timer.num) {
      const std::string& name = cell->sprite()->name;
      // The last character of the sprite name is the digit. For 40 the dim hundreds cell gives "-"
      // and the others 4 and 0, so the result is "-40".
      out += cell->color().a < 1 ? '-' : name.back();
    }
    return out;
  }
  // The units cell is enough to ask, as the countdown draws all its digits from one set.
  static bool Red(const UITimer& timer) { return timer.num[2]->sprite()->name.starts_with("digit_red"); }

  /// One falling rock on the manager, bound as the underground's set-up does.
  PropsObstacle* Rock() {
    engine::Object* o = engine::Object::Create("fall_rock_0", &manager_->object());
    auto* rock = o->AddComponent<PropsObstacle>();
    rock->type = PropsType::FallRock;
    rock->category = PropsCategory::Obstacle;
    rock->id = 0;
    rock->area = Area::UnderGround;
    rock->region = Region::Field;
    // The rock is fully described and placed in slot 0 before FallWallManager::Init runs.
    auto* walls = manager_->object().AddComponent<FallWallManager>();
    walls->fall_rock[0] = rock;
    FallWallManager::Init(manager_);
    return rock;
  }
  // Counts the manager's direct children that carry an Effect; anything deeper in the tree is not
  // seen.
  int Smokes() const {
    int n = 0;
    for (int i = 0; i < manager_->object().child_count(); ++i)
      n += manager_->object().child(i)->GetComponent<Effect>() != nullptr;
    return n;
  }
};

TEST_F(UITimerCountTest, OnlyTheBattleAreasBindTheirCountdownHidden) {
  for (Area area : {Area::Island, Area::UnderGround, Area::BaseCamp_0}) {
    UITimer::instance.reset();
    UITimer* timer = Battle(area);
    const bool battle = area != Area::Island;
    EXPECT_EQ(UITimer::IsInstance(), battle) << engine::NameOf(area);
    // The island has no countdown to look at, so its case ends with the check above.
    if (!timer) continue;
    EXPECT_FALSE(timer->object().active_self());
    EXPECT_EQ(timer->state, UITimer::State::None);
    EXPECT_EQ(timer->message->text->text(), "Time Limit");
    EndScene();
  }
}

TEST_F(UITimerCountTest, UndergroundItCountsDownFrom180OnTheClockAndRocksFallEveryTenSeconds) {
  UITimer* timer = Battle(Area::UnderGround);
  PropsObstacle* rock = Rock();
  ASSERT_EQ(rock->GetState(), PropsState::NotExist);
  UITimer::Show();
  EXPECT_TRUE(timer->object().active_self());
  EXPECT_EQ(UITimer::GetState(), UITimer::State::Playing);
  EXPECT_EQ(Shown(*timer), "180");
  EXPECT_FALSE(Red(*timer));
  // Show fills in the figures at once but leaves start_timer at kStopped. The count has not begun
  // at 0.75 s and has begun at 0.85 s.
  Play(0.75f);
  EXPECT_EQ(timer->start_timer, UITimer::kStopped) << "the count starts 0.8 s after the countdown shows";
  Play(0.1f);
  ASSERT_NE(timer->start_timer, UITimer::kStopped);
  EXPECT_TRUE(Utils::IsPlaying(timer->anim.get()));
  // The rocks count frame time: down just past ten seconds, and again ten seconds after the hero broke them.
  Play(9.9f);
  EXPECT_EQ(rock->GetState(), PropsState::NotExist);
  // About 9.95 s have been counted, which leaves 170.05; the figures round up and show 171.
  EXPECT_EQ(Shown(*timer), "171");
  Play(0.2f);
  EXPECT_EQ(rock->GetState(), PropsState::Exist);
  // The rock is put back as broken so that a second fall can be told from the first.
  rock->StateTransition(PropsState::NotExist, false);
  Play(9.7f);
  EXPECT_EQ(rock->GetState(), PropsState::NotExist);
  Play(0.3f);
  EXPECT_EQ(rock->GetState(), PropsState::Exist);
  // The figures follow the clock: below a hundred they turn red, and the last second shows 1.
  clock_->Advance(61);
  Steps(1);
  EXPECT_EQ(Shown(*timer), "-99");
  EXPECT_TRUE(Red(*timer));
  clock_->Advance(98);
  Steps(1);
  EXPECT_EQ(Shown(*timer), "--1");
  EXPECT_FALSE(Logged(engine::LogLevel::Info, "Time Over"));
  clock_->Advance(1);
  Steps(1);
  EXPECT_TRUE(Logged(engine::LogLevel::Info, "Time Over"));
  EXPECT_EQ(Shown(*timer), "--0");
  EXPECT_EQ(timer->start_timer, UITimer::kStopped);
  EXPECT_EQ(UITimer::GetState(), UITimer::State::Playing) << "the time over leaves the state";
  // A second, the shake, and then the caption says so.
  Play(2.9f);
  EXPECT_EQ(timer->message->text->text(), "Time Limit");
  Play(0.3f);
  EXPECT_EQ(timer->message->text->text(), "Time Over");
}

TEST_F(UITimerCountTest, AStoppedOrPausedCountNeverRunsOut) {
  for (bool pause : {false, true}) {
    UITimer::instance.reset();
    UITimer* timer = Battle(Area::UnderGround);
    UITimer::Show();
    // One second takes the count past its 0.8 s delay, so that there is a running count to stop or
    // pause.
    Play(1);
    if (pause) {
      UITimer::SetState(UITimer::State::Pause);
    } else {
      UITimer::StopTimer();
    }
    // Far beyond the 180 s of the count: if it were still running, a single frame would end it.
    clock_->Advance(1000);
    Play(0.5f);
    EXPECT_FALSE(Logged(engine::LogLevel::Info, "Time Over")) << (pause ? "paused" : "stopped");
    EXPECT_FALSE(timer->IsPassedEffectTime());
    EndScene();
  }
}

TEST_F(UITimerCountTest, AtTheBaseCampTheFiguresCountOnlyTheBombsInFrontButTheWinComesOnTheClock) {
  UITimer* timer = Battle(Area::BaseCamp_0);
  Map* map = Map::Instance();
  ASSERT_NE(map, nullptr);
  Submarine* sub = manager_->object().AddComponent<Submarine>();
  map->submarine = sub;
  // The submarine is placed on the map and set to Battle before the countdown shows, because the
  // figures stand still while it is in Wait.
  sub->SetState(Submarine::State::Battle);
  UITimer::Show();
  EXPECT_EQ(Shown(*timer), "-40");
  Play(0.8f);
  // 10.5 s of the 40 are counted, which leaves 29.5, shown as 30.
  Play(10.5f);
  EXPECT_EQ(Shown(*timer), "-30");
  manager_->onApplicationPause = true;
  Play(15);
  EXPECT_EQ(Shown(*timer), "-30") << "the figures wait while the game is away";
  manager_->onApplicationPause = false;
  sub->SetState(Submarine::State::Wait);
  Play(5);
  EXPECT_EQ(Shown(*timer), "-30") << "the figures wait while the submarine waits";
  sub->SetState(Submarine::State::Battle);
  // The figures have now counted 10.5 + 9.3 = 19.8 s and show 21. The clock has also seen the 15 s
  // away and the 5 s of waiting, 39.8 s in all, so 0.3 s more pass the 40 and bring the win. The
  // figures then drop straight from 21 to 0.
  Play(9.3f);
  EXPECT_EQ(Shown(*timer), "-21");
  EXPECT_FALSE(Logged(engine::LogLevel::Info, "Victory"));
  Play(0.3f);
  EXPECT_TRUE(Logged(engine::LogLevel::Info, "Victory"));
  EXPECT_EQ(Shown(*timer), "--0");
}

TEST_F(UITimerCountTest, WithNoCountUndergroundSmokePuffsSmallAfterTheEndingAndOftenInTheCollapse) {
  UITimer* timer = Battle(Area::UnderGround);
  Rock();
  struct Case {
    UITimer::State state;
    float quiet;  // seconds without a puff
    float first;  // the first puff comes within this much more
  };
  // The first puff comes between 1.45 and 1.55 s in Ending, and between 0.15 and 0.25 s in
  // Collapse.
  for (const Case c : {Case{UITimer::State::Ending, 1.45f, 0.1f}, Case{UITimer::State::Collapse, 0.15f, 0.1f}}) {
    // Starts the wait from zero, so that the quiet time of a case does not depend on what ran
    // before it.
    timer->smoke_count = 0;
    UITimer::SetState(c.state);
    Run(c.quiet);
    EXPECT_EQ(Smokes(), 0) << engine::NameOf(c.state);
    Run(c.first);
    EXPECT_EQ(Smokes(), 1) << engine::NameOf(c.state);
    UITimer::SetState(UITimer::State::None);
    // Gives the puff time to vanish, as the next case begins by expecting none.
    Run(0.5f);
  }
  // Neither while a count runs nor in the other states.
  UITimer::SetState(UITimer::State::Pause);
  // Two seconds are longer than the wait of either smoking state, so a puff would have shown by
  // now.
  Run(2);
  EXPECT_EQ(Smokes(), 0);
}

}  // namespace
}  // namespace game
