/*
 * Checks the progress bar on a hand-driven clock: its geometry, how it counts time, how it ends,
 * how an advert cuts its wait short and how loading uses it. The fixture boots a runtime over a
 * scripted host, silent audio and a manual clock. Clock and frames move separately, so seconds can
 * pass within one frame, or many frames with no time on the clock. Elapsed time follows the clock,
 * while the disposal delay and the loading wait follow frames.
 */
#include "ui/ui_progress.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../content/game_runtime.h"
#include "../core/frame_fixture.h"
#include "content/layer.h"
#include "content/sound.h"
#include "content/sound_unit.h"
#include "core/data_holder.h"
#include "core/loading.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/host.h"
#include "engine/render/camera.h"
#include "engine/render/draw_frame.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "platform/ad_manager.h"
#include "platform/web_mediator.h"
#include "savedata/data.h"
#include "savedata/property.h"

namespace game {
namespace {

using Category = UIProgress::Category;
using Type = UIProgress::Type;

// The frame is two units wider than the fill at each end.
constexpr float kInset = 4;

// The baked content with the test cipher texts, a scene manager, the sound player and an advert scheduler whose
// host loads and shows each interstitial one frame after it is asked.
class UIProgressTest : public testing::FrameTest {
 protected:
  UIProgressTest() {
    assets_ = engine::Assets();
    assets_.SetSettings(Settings());
    const engine::Assets& pack = testing::Pack();
    for (const auto& s : pack.sprites()) assets_.AddSprite(*s);
    for (const auto& c : pack.clips()) assets_.AddClip(*c);
    for (const auto& t : pack.templates()) assets_.AddTemplate(*t);
    for (const auto& s : pack.sounds()) assets_.AddSound(*s);
    assets_.SetLayers(pack.layers());
    // Two scenes alike but for their names. The loading test goes to one and then to the other, so
    // its second pass does not start in the scene it is waiting for.
    for (const char* name : {"target", "kept"}) {
      engine::SceneData target;
      target.name = name;
      target.roots.push_back({.name = "arrived"});
      assets_.AddScene(std::move(target));
    }
    BootWithHost();
    manager_ = MakeManager();
    Sound::Init();
    WebMediator::Install(false);
    AdManager::Init(DataHolder::Get());
  }
  // The runtime holds a plain pointer to the audio object, which belongs to this class and is
  // destroyed before the base class's members. The runtime therefore has to go first.
  ~UIProgressTest() override { runtime_.reset(); }

  // The old runtime goes first, because the audio object it points to is replaced next. The host
  // and the clock move into the new runtime, so host_ and clock_ are borrowed and hold good until
  // the next boot.
  void BootWithHost() {
    runtime_.reset();
    audio_ = engine::Audio::Open(std::filesystem::path(SALTWAKE_PACK).parent_path().string(),
                                 engine::Audio::Backend::Silent);
    auto host = std::make_unique<engine::ScriptedHost>();
    host_ = host.get();
    const engine::HostReply ok = engine::HostReply::Bool(true);
    host_->Script("Init", ok);
    host_->Script("isNetworkReachable", ok);
    // The answer is followed by a message to AdManager, which is how an advert comes to count as
    // loaded or shown.
    host_->Script("loadInterstitial", ok, {{"AdManager", "interstitialAdLoaded", ""}});
    host_->Script("showInterstitial", ok, {{"AdManager", "interstitialAdShowed", ""}});
    auto clock = std::make_unique<engine::ManualClock>(kStartTicks);
    clock_ = clock.get();
    engine::Services services;
    services.clock = std::move(clock);
    services.host = std::move(host);
    services.assets = &assets_;
    services.store = store_.get();
    services.audio = audio_.get();
    runtime_ = std::make_unique<engine::Runtime>(std::move(services));
  }

  int CallsOf(std::string_view method) const {
    int n = 0;
    for (const auto& c : host_->calls()) n += c.method == method;
    return n;
  }
  bool Registered(const UIProgress* bar) const {
    for (const auto& h : manager_->updates)
      if (h.get() == bar) return true;
    return false;
  }
  // Moves the clock, then runs one frame.
  void Pass(double seconds) {
    // A negative step sets the clock back. A leap of whatever length is still a single frame, so
    // anything counted in frames moves by one.
    clock_->Advance(seconds);
    Steps(1);
  }
  static float FillWidth(const UIProgress& bar) { return bar.bar->size().x; }

  engine::ScriptedHost* host_ = nullptr;
  std::unique_ptr<engine::Audio> audio_;
  Manager* manager_ = nullptr;
};

TEST_F(UIProgressTest, AFreshBarIsFullWithItsIconHiddenAndTheFillFollowsTheFractionUnclamped) {
  UIProgress* bar = UIProgress::Show(UIProgress::Long, {-30, -30}, false, UIProgress::kTemplateOrder);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->type, Type::Passive);
  EXPECT_EQ(bar->object().local_position().x, -30);
  EXPECT_EQ(bar->object().local_position().y, -30);
  EXPECT_EQ(bar->bg->size().x, 60);
  EXPECT_EQ(FillWidth(*bar), 60 - kInset);
  EXPECT_FALSE(bar->heart->object().active_self());
  EXPECT_EQ(bar->heart->sprite(), assets_.sprite("progress_heart"));
  const float bg_height = bar->bg->size().y;
  const float fill_height = bar->bar->size().y;
  for (const float per : {0.0f, 0.25f, 1.0f, 1.5f, -0.5f}) {
    bar->SetBar(per);
    EXPECT_FLOAT_EQ(FillWidth(*bar), (60 - kInset) * per) << per;
    EXPECT_EQ(bar->bar->size().y, fill_height) << per;
    EXPECT_EQ(bar->bg->size().y, bg_height) << per;
  }
  bar->SetHeart();
  EXPECT_TRUE(bar->heart->object().active_self());
  bar->SetTimer();
  EXPECT_FALSE(bar->heart->object().active_self());
}

// The bar keeps time by clock readings and not by counting frames, so a pause shows up whole in
// the first update after it: 2 s before, 5 s paused, 7 s on resuming, and 1 s more completes the
// 8.
TEST_F(UIProgressTest, ARestBarCountsRealTimeAcrossAPauseAndCompletesOnceAfterDisposingOfItself) {
  int completed = 0;
  engine::Handle<UIProgress> seen_from_the_action;
  // Declared before the call so that the action can capture it. The copy taken inside the action
  // shows whether the bar still exists at that moment.
  engine::Handle<UIProgress> bar;
  bar = UIProgress::Show(8, UIProgress::Short, {0, 0}, [&] {
    ++completed;
    seen_from_the_action = bar;
  });
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->type, Type::Active);
  EXPECT_EQ(bar->category, Category::heart);
  Steps(1);  // the bar joins the frame loop at the end of this frame
  Pass(2);
  EXPECT_FLOAT_EQ(bar->elapsed_time, 2);
  EXPECT_FLOAT_EQ(FillWidth(*bar), (20 - kInset) * 2 / 8);
  // The frame loop stops for 5 s (an advert, the background); the clock goes on.
  Manager::Pause();
  for (int i = 0; i < 5; ++i) Pass(1);
  EXPECT_FLOAT_EQ(bar->elapsed_time, 2);
  Manager::Resume();
  Pass(0);
  EXPECT_FLOAT_EQ(bar->elapsed_time, 7);
  EXPECT_EQ(completed, 0);
  Pass(1);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(seen_from_the_action) << "the bar is gone before its action runs";
  EXPECT_FALSE(bar);
  Pass(10);
  EXPECT_EQ(completed, 1);
}

// The last argument is the time already counted when the bar appears. At 30 of 30 the bar is due
// at once, yet it completes only on its first update, in the second frame.
TEST_F(UIProgressTest, ACountdownThatStartsFullCompletesOnItsFirstUpdate) {
  engine::Object* badge = engine::Object::Create("badge");
  int completed = 0;
  const engine::Handle<UIProgress> bar = UIProgress::Show(
      Category::Timer, 30, UIProgress::Short, {4.4f, -6}, [&] { ++completed; }, badge, 30);
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->object().parent(), badge);
  EXPECT_EQ(bar->heart->sprite(), assets_.sprite("progress_timer"));
  Steps(1);  // the bar joins the frame loop at the end of this frame
  EXPECT_EQ(completed, 0);
  Steps(1);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(bar);
}

// From 3 s the clock goes back by 2. A heart bar stays at 3 and takes the new reading as its base,
// so one more second gives 4; with the old base it would still read 3. A timer bar follows the
// clock down to 1 and then reaches 2.
TEST_F(UIProgressTest, AClockSetBackCountsAsNoTimeForHeartBarsButLowersATimerBar) {
  struct Case {
    Category category;
    float after_set_back;
    float after_one_more_second;
  };
  for (const Case c : {Case{Category::heart, 3, 4}, Case{Category::Timer, 1, 2}}) {
    const engine::Handle<UIProgress> bar = UIProgress::Show(c.category, 8, UIProgress::Short, {0, 0}, {}, nullptr, 0);
    Steps(1);
    Pass(3);
    ASSERT_FLOAT_EQ(bar->elapsed_time, 3);
    Pass(-2);
    EXPECT_FLOAT_EQ(bar->elapsed_time, c.after_set_back) << engine::NameOf(c.category);
    Pass(1);
    EXPECT_FLOAT_EQ(bar->elapsed_time, c.after_one_more_second) << engine::NameOf(c.category);
    bar->Dispose(0);
  }
}

// The sound and the place in the frame loop are given up first, the object only after the delay,
// which is counted in frames at eighty to the second. The bar is still there after 1 + 1 + 70 = 72
// frames and gone after 11 more, 83 in all.
TEST_F(UIProgressTest, DisposeReleasesTheWorkSoundAndTheFrameLoopOnceAndKeepsTheBarForItsDelay) {
  int completed = 0;
  const engine::Handle<UIProgress> bar = UIProgress::Show(8, UIProgress::Short, {0, 0}, [&] { ++completed; });
  const engine::Handle<SoundUnit> sound = bar->sound_unit;
  ASSERT_TRUE(sound);
  EXPECT_TRUE(sound->IsPlay());
  EXPECT_EQ(sound->audiosource->clip(), Sound::GetSe(SeType::Doing_0));
  EXPECT_TRUE(sound->audiosource->loop());
  Steps(1);
  ASSERT_TRUE(Registered(bar.get()));

  bar->Dispose(1);
  EXPECT_FALSE(sound) << "the sound's object goes at once";
  EXPECT_EQ(bar->type, Type::None);
  bar->Dispose(1);
  Steps(1);
  EXPECT_FALSE(Registered(bar.get()));
  ASSERT_TRUE(bar) << "the last fill stays in view for the delay";
  // Twenty seconds exceed the bar's whole 8 s, but they are just one frame, so the delay has
  // hardly moved.
  Pass(20);
  EXPECT_EQ(completed, 0) << "a disposed bar counts no more";
  Steps(70);
  ASSERT_TRUE(bar);
  Steps(11);
  EXPECT_FALSE(bar);

  // A Passive bar has neither sound nor frame loop to give back, and goes at once.
  const engine::Handle<UIProgress> gauge = UIProgress::Show(UIProgress::Short, {0, 0}, false, -1);
  ASSERT_TRUE(gauge->sound_unit);
  EXPECT_FALSE(gauge->sound_unit->IsPlay());
  gauge->Dispose(0);
  EXPECT_FALSE(gauge);
}

// The 8 s bar completes after 2 s here, because the end of the advert stands for the rest of the
// wait. A show that fails counts the same as one that was watched, and the action runs once per
// round.
TEST_F(UIProgressTest, AWatchedOrFailedInterstitialEndsTheWaitAndOneNotReadyByHalfIsDropped) {
  int completed = 0;
  for (const char* answer : {"interstitialAdShowed", "interstitialAdFailedToShow"}) {
    AdManager::IgnoreInterstitialTimer();
    host_->Script("showInterstitial", engine::HostReply::Bool(true), {{"AdManager", answer, ""}});
    const int before = completed;
    const engine::Handle<UIProgress> bar = UIProgress::Show(8, UIProgress::Short, {0, 0}, [&] { ++completed; });
    bar->SetInterstitial();
    Pass(1);  // loaded, answered this frame; the bar joins the frame loop
    Pass(1);  // shown: the frame loop stops under the advert
    EXPECT_EQ(completed, before) << answer;
    EXPECT_FLOAT_EQ(bar->elapsed_time, 2) << answer;
    // The host reports the advert closed at the start of a frame; that frame's count finds the wait over.
    Steps(1);
    EXPECT_EQ(completed, before + 1) << answer;
    EXPECT_FALSE(bar) << answer;
  }
  EXPECT_EQ(CallsOf("showInterstitial"), 2);

  // Not loaded before the bar is past half: nothing is shown and the bar runs its whole length.
  AdManager::IgnoreInterstitialTimer();
  host_->Script("loadInterstitial", engine::HostReply::Bool(true));
  const engine::Handle<UIProgress> late = UIProgress::Show(8, UIProgress::Short, {0, 0}, [&] { ++completed; });
  late->SetInterstitial();
  Steps(1);
  Pass(3);
  EXPECT_TRUE(late->show_interstitial) << "still wanted before half";
  // 3 s of 8 is 0.375, still under half, but 4.5 s is 0.5625, so the wish for an advert is
  // dropped. The loaded message sent next comes too late to show anything.
  Pass(1.5);
  EXPECT_FALSE(late->show_interstitial);
  AdManager::instance()->interstitialAdLoaded();
  Pass(1);
  EXPECT_EQ(CallsOf("showInterstitial"), 2);
  EXPECT_EQ(completed, 2);
  Pass(2.5);
  EXPECT_EQ(completed, 3);
}

// Four half seconds make 2 s of 8, so the bar is under half and the advert has loaded. Only the
// category is left to hold the show back, and the wish itself stays set.
TEST_F(UIProgressTest, ATimerBarNeverShowsAnInterstitial) {
  AdManager::IgnoreInterstitialTimer();
  const engine::Handle<UIProgress> bar =
      UIProgress::Show(Category::Timer, 8, UIProgress::Short, {0, 0}, {}, nullptr, 0);
  bar->SetInterstitial();
  for (int i = 0; i < 4; ++i) Pass(0.5);
  EXPECT_EQ(AdManager::GetInterstitialState(), AdManager::State::LOAD_COMPLETED);
  EXPECT_EQ(CallsOf("showInterstitial"), 0);
  EXPECT_TRUE(bar->show_interstitial);
}

// It takes both the dungeon and an enemy to get the Main layer; changing either one gives UI. The
// frame and the icon must follow the root's layer, and the fill's order is one above the frame's,
// so it is drawn on top.
TEST_F(UIProgressTest, OnlyAnEnemyBarInTheDungeonIsDrawnWithTheWorld) {
  struct Case {
    Region region;
    bool from_enemy;
    int32_t layer;
  };
  const int32_t main = assets_.LayerIndex("Main");
  const int32_t ui = assets_.LayerIndex("UI");
  for (const Case c : {Case{Region::Dangeon, true, main}, Case{Region::Dangeon, false, ui},
                       Case{Region::Field, true, ui}, Case{Region::Popup, false, ui}}) {
    DataHolder::Get()->property->region = c.region;
    UIProgress* bar = UIProgress::Show(UIProgress::Short, {0, 0}, c.from_enemy, 500);
    const std::string name = std::string(engine::NameOf(c.region)) + (c.from_enemy ? " enemy" : "");
    EXPECT_EQ(bar->object().layer(), c.layer) << name;
    EXPECT_EQ(bar->bg->object().layer(), c.layer) << name;
    EXPECT_EQ(bar->heart->object().layer(), c.layer) << name;
    EXPECT_EQ(bar->bg->order(), 500) << name;
    EXPECT_EQ(bar->bar->order(), 501) << name;
    bar->Dispose(0);
  }
}

// A component to run the loading routine on, as the screens that change areas do.
class Owner : public engine::Component {};

// The first pass lets the screen go with the old scene, the second keeps it. The routine runs up
// to its first wait as soon as it is started, which is why the bar is there before a frame has
// run.
TEST_F(UIProgressTest, TheLoadingBarReadsZeroWhileWaitingAndFullOnceTheSceneIsIn) {
  for (const bool kept : {false, true}) {
    engine::Object* screen = engine::Object::Create("screen");
    // A screen kept across the load keeps the bar in view after the swap.
    if (kept) screen->DontDestroyOnLoad();
    const std::string target = kept ? "kept" : "target";
    screen->AddComponent<Owner>()->StartRoutine(Loading::Load("", target, screen, 0.5f));
    ASSERT_EQ(screen->child_count(), 1);
    const engine::Handle<UIProgress> bar = screen->child(0)->GetComponent<UIProgress>();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->type, Type::Passive);
    EXPECT_EQ(bar->category, Category::heart);
    EXPECT_EQ(bar->object().local_position().x, -30);
    EXPECT_EQ(bar->object().local_position().y, -150);
    EXPECT_EQ(bar->bg->size().x, UIProgress::Long);
    std::vector<engine::Object*> all;
    bar->object().Walk([&](engine::Object& o) { all.push_back(&o); });
    for (const engine::Object* o : all) EXPECT_EQ(o->layer(), Layer::System) << o->name();
    // Half a second is forty frames; the scene swaps at the end of the frame that ends the wait.
    Steps(39);
    EXPECT_EQ(FillWidth(*bar), 0);
    EXPECT_NE(runtime_->scene_name(), target);
    Steps(2);
    EXPECT_EQ(runtime_->scene_name(), target);
    EXPECT_NE(runtime_->FindObject("arrived"), nullptr);
    if (kept) {
      ASSERT_TRUE(bar);
      EXPECT_EQ(FillWidth(*bar), UIProgress::Long - kInset);
    } else {
      EXPECT_FALSE(bar) << "the bar leaves with its scene";
    }
  }
}

// Saves three bars in set states for a person to look at. No frame runs between SetBar and the
// drawing, so the counting bars keep the fractions given here instead of working out their own.
TEST_F(UIProgressTest, SavesAPictureOfTheBars) {
  engine::Object* camera = engine::Object::Create("camera");
  camera->set_local_position({0, 0, -100});
  auto* cam = camera->AddComponent<engine::Camera>();
  cam->set_layer_mask(0xffffffffu);
  cam->set_size(24);
  cam->set_background(engine::Color::Hex(0x23599a));
  UIProgress* loading = UIProgress::Show(UIProgress::Long, {-30, 12}, false, -1);
  loading->SetBar(0.35f);
  UIProgress* rest = UIProgress::Show(8, UIProgress::Short, {-10, -4}, {});
  rest->SetHeart();
  rest->SetBar(0.6f);
  UIProgress* pot = UIProgress::Show(Category::Timer, 30, UIProgress::Middle, {-20, -15}, {}, nullptr, 0);
  pot->SetHeart();
  pot->SetBar(1);
  engine::Canvas canvas(480, 288);
  engine::DrawFrame(*runtime_, canvas);
  std::string error;
  const std::string shot = ::testing::TempDir() + "ui_progress.png";
  ASSERT_TRUE(canvas.SavePng(shot, error)) << error;
  std::printf("picture: %s\n", shot.c_str());
  // The fill's colour stands at a third of the loading bar and not past its 35 %.
  const auto pixel_at = [&](float x, float y) {
    // The camera's size of 24 is half the height, so 48 units fill 288 pixels, 6 to the unit, and
    // 480 pixels span -40 to 40. The point (-10, 12) is column 180, row 72.
    const float scale = 288.0f / 48.0f;
    return canvas.row(static_cast<int>((24 - y) * scale))[static_cast<int>((x + 40) * scale)];
  };
  // The fill starts at -28, inside the frame, and 35 % of 56 is 19.6, so it ends at -8.4: -10 lies
  // on it and 10 beyond it.
  EXPECT_NE(pixel_at(-10, 12), pixel_at(10, 12));
}

}  // namespace
}  // namespace game
