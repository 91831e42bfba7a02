/*
 * Steps a runtime on a manual clock and checks what an animator does to a small scene of a hero
 * with a blade as its child. The fixture gives the hero two states, "swing" (0.5 s, plays once)
 * and "wave" (0.1 s, loops). Clip tracks write to the objects and their sprite renderers, while
 * clip events go to a listener on the hero, which logs them. The tests start a clip, run a number
 * of steps, then compare pose and log. Twenty steps make 0.25 s, so one step is 0.0125 s, and the
 * expected numbers rest on that.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/clock.h"
#include "engine/content.h"
#include "engine/host.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"

namespace engine {
namespace {

// The frame takes part in the comparison, so an event that comes one step late fails a test even
// when its name and argument match.
struct Fired {
  std::string method;
  int arg;
  uint64_t frame;
  bool operator==(const Fired&) const = default;
};

// Records the clip events of its object; can switch the clip when a given event arrives.
class Listener : public Component {
 public:
  // Logs before switching, so the event that causes the switch is in the log too. Play is then
  // called from inside the delivery of an event.
  void OnAnimationEvent(std::string_view method, const EventArg& arg) override {
    fired.push_back({std::string(method), arg.i, runtime().frame()});
    if (method == switch_on) object().GetComponent<Animator>()->Play(switch_to);
  }
  std::vector<std::string> Methods() const {
    std::vector<std::string> out;
    for (const auto& f : fired) out.push_back(f.method);
    return out;
  }
  std::vector<Fired> fired;
  std::string switch_on, switch_to;
};

// For number tracks only: the sprite of each key stays null, so a sprite track has to be filled by
// hand. With `step` a key's value holds until the next key; without it values blend, so keys {0,
// 0} and {0.5, 10} give 5 at 0.25 s.
ClipTrack Track(std::string path, ClipProperty property, bool step, std::vector<std::pair<float, float>> keys) {
  ClipTrack t{std::move(path), property, step, {}};
  for (auto [time, value] : keys) t.keys.push_back({time, value, nullptr, {}});
  return t;
}

// The kind is Int even when no argument is given, so the listener can read `arg.i` and gets 0.
ClipEvent Event(float time, std::string method, int arg = 0) {
  ClipEvent e{time, std::move(method), {}};
  e.arg.kind = EventArg::Kind::Int;
  e.arg.i = arg;
  return e;
}

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    const Sprite& up = assets_.AddSprite({.name = "up"});
    const Sprite& down = assets_.AddSprite({.name = "down"});
    up_ = &up;
    down_ = &down;

    // A blow: wind-up, the hit at 0.26 s, recovery; the blade shows from 0.25 s.
    Clip swing{"swing", 0.5f, false, {}, {}};
    // An empty path means the animator's own object; "Blade" finds the child by its name.
    swing.tracks.push_back(Track("", ClipProperty::PositionX, false, {{0, 0}, {0.5f, 10}}));
    swing.tracks.push_back(Track("Blade", ClipProperty::Active, true, {{0, 0}, {0.25f, 1}}));
    ClipTrack sprite{"", ClipProperty::Sprite, true, {}};
    sprite.keys = {{0, 0, up_, {}}, {0.25f, 0, down_, {}}};
    swing.tracks.push_back(sprite);
    swing.tracks.push_back(Track("Blade", ClipProperty::Alpha, false, {{0, 0}, {0.5f, 1}}));
    swing.events = {Event(0, "WindUp"), Event(0.26f, "Hit", 3), Event(0.45f, "Recover")};
    assets_.AddClip(swing);

    // Ten cycles a second, with an event at each start and one mid-way.
    Clip wave{"wave", 0.1f, true, {}, {Event(0, "Crest"), Event(0.05f, "Trough")}};
    wave.tracks.push_back(Track("", ClipProperty::Rotation, true, {{0, 0}, {0.05f, 90}, {0.1f, 45}}));
    assets_.AddClip(wave);

    Services services;
    services.clock = std::make_unique<ManualClock>();
    services.assets = &assets_;
    runtime_ = std::make_unique<Runtime>(std::move(services));

    hero_ = Object::Create("Hero");
    blade_ = Object::Create("Blade", hero_);
    blade_renderer_ = blade_->AddComponent<SpriteRenderer>();
    renderer_ = hero_->AddComponent<SpriteRenderer>();
    animator_ = hero_->AddComponent<Animator>();
    animator_->AddState(assets_.clip("swing"));
    animator_->AddState(assets_.clip("wave"));
    listener_ = hero_->AddComponent<Listener>();
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) runtime_->Step();
  }

  // The runtime holds a bare pointer to these assets. Members are destroyed in reverse order, so
  // this one must stay declared before `runtime_` to outlive it.
  Assets assets_;
  const Sprite* up_ = nullptr;
  const Sprite* down_ = nullptr;
  std::unique_ptr<Runtime> runtime_;
  Object* hero_ = nullptr;
  Object* blade_ = nullptr;
  SpriteRenderer* renderer_ = nullptr;
  SpriteRenderer* blade_renderer_ = nullptr;
  Animator* animator_ = nullptr;
  Listener* listener_ = nullptr;
};

TEST_F(AnimatorTest, EventsFireOnTheirFramesAndThePoseFollowsTheClip) {
  ASSERT_TRUE(animator_->Play("swing"));
  EXPECT_EQ(animator_->current_state(), "swing");
  EXPECT_FALSE(blade_->active_self());  // the start pose is applied at once
  Steps(1);
  EXPECT_EQ(listener_->fired, (std::vector<Fired>{{"WindUp", 0, 1}}));  // an event at 0 fires on starting
  Steps(19);                                                            // 0.25 s
  // At 0.25 s the hit at 0.26 s is still ahead, but the keys at 0.25 s already count: a step key
  // applies from its exact time.
  EXPECT_EQ(listener_->fired.size(), 1u);
  EXPECT_TRUE(blade_->active_self());
  EXPECT_EQ(renderer_->sprite(), down_);
  EXPECT_NEAR(hero_->local_position().x, 5, 1e-3);
  EXPECT_NEAR(blade_renderer_->color().a, 0.5f, 1e-3);
  // Step 21 ends at 0.2625 s, hence frame 21 in the log.
  Steps(1);  // crosses 0.26 s
  EXPECT_EQ(listener_->fired.back(), (Fired{"Hit", 3, 21}));
  EXPECT_TRUE(animator_->IsPlaying());

  Steps(30);  // past the end: it stops there and holds the last pose
  EXPECT_EQ(listener_->Methods(), (std::vector<std::string>{"WindUp", "Hit", "Recover"}));
  EXPECT_FALSE(animator_->IsPlaying());
  EXPECT_EQ(animator_->normalized_time(), 1.0f);
  EXPECT_EQ(hero_->local_position().x, 10);
  EXPECT_EQ(blade_renderer_->color().a, 1);
}

TEST_F(AnimatorTest, LoopsFireTheirEventsOnEveryCycleAndSpeedScalesTime) {
  animator_->Play("wave");
  // Crests fall at 0, 0.1 and so on to 0.9 s, troughs at 0.05 to 0.95 s. The last trough lies
  // exactly where step 76 ends.
  Steps(76);  // 0.95 s: ten crests and ten troughs
  const auto methods = listener_->Methods();
  EXPECT_EQ(std::count(methods.begin(), methods.end(), "Crest"), 10);
  EXPECT_EQ(std::count(methods.begin(), methods.end(), "Trough"), 10);
  for (size_t i = 0; i < methods.size(); ++i) EXPECT_EQ(methods[i], i % 2 ? "Trough" : "Crest");
  EXPECT_TRUE(animator_->IsPlaying());

  listener_->fired.clear();
  // The "Speed" parameter multiplies the speed passed to Play; a parameter that was never set
  // reads as 0.
  animator_->SetFloat("Speed", 2);
  EXPECT_EQ(animator_->GetFloat("Speed"), 2);
  EXPECT_EQ(animator_->GetFloat("Other"), 0);
  animator_->Play("wave", 0.5f);  // 0.5 x 2: real time
  Steps(76);
  EXPECT_EQ(listener_->fired.size(), 20u);

  // A step that lands exactly on the end of a cycle: the next cycle's start event still fires.
  Clip spin{"spin", 1, true, {}, {Event(0, "Turn")}};
  animator_->AddState(&assets_.AddClip(spin));
  // Left at 2, each step below would cover two cycles instead of one.
  animator_->SetFloat("Speed", 1);
  listener_->fired.clear();
  animator_->Play("spin", 1 / Runtime::kStep);  // one whole cycle a step
  Steps(3);
  // Three turns, not four: the start event at the end of a cycle belongs to the step after it, so
  // the one due at 3 s is still waiting.
  EXPECT_EQ(listener_->Methods(), (std::vector<std::string>{"Turn", "Turn", "Turn"}));
}

TEST_F(AnimatorTest, SpeedZeroAppliesThePoseAtOnceAndFiresNothing) {
  struct Case {
    const char* state;
    float time;
    bool blade;
    float x;
    float rotation;
  };
  // The order matters. "wave" has no track for position or blade, so its rows expect the x of 10
  // and the visible blade left by the last "swing" row, and the "swing" rows expect rotation 0
  // because "wave" has not yet been posed.
  const Case cases[] = {
      {"swing", 0.6f, true, 6, 0},                                 // 0.3 s in: the blade has appeared
      {"swing", 0.2f, false, 2, 0}, {"swing", 1.0f, true, 10, 0},  // time 1 holds the last pose
      {"wave", 1.0f, true, 10, 45},                                // also for a loop
      {"wave", 0.5f, true, 10, 90},
  };
  for (const Case& c : cases) {
    // The third argument is a fraction of the clip's length: 0.6 of 0.5 s is 0.3 s, where x is 6.
    ASSERT_TRUE(animator_->Play(c.state, 0, c.time));
    EXPECT_EQ(blade_->active_self(), c.blade) << c.state << c.time;
    EXPECT_NEAR(hero_->local_position().x, c.x, 1e-4) << c.state << c.time;
    EXPECT_EQ(hero_->local_rotation(), c.rotation) << c.state << c.time;
    Steps(10);
    EXPECT_NEAR(animator_->normalized_time(), c.time, 1e-6);  // holds there
  }
  EXPECT_TRUE(listener_->fired.empty());
}

TEST_F(AnimatorTest, AnInactiveAnimatorIgnoresPlayButCanStillBeSampled) {
  animator_->Play("wave");
  // No step has run since Play, so the crest at 0 is still due; the empty log further down shows
  // that it stays unfired.
  hero_->SetActive(false);
  EXPECT_FALSE(animator_->Play("swing"));
  EXPECT_EQ(animator_->current_state(), "wave");
  // Writes the last pose of "swing" to the hero without making it the current state.
  animator_->Sample("swing", 1);
  EXPECT_EQ(hero_->local_position().x, 10);
  EXPECT_EQ(animator_->current_state(), "wave");
  Steps(20);
  EXPECT_TRUE(listener_->fired.empty());  // an inactive animator does not move either

  hero_->SetActive(true);
  EXPECT_FALSE(animator_->Play("missing"));  // logged as a warning
  EXPECT_EQ(animator_->current_state(), "wave");
}

TEST_F(AnimatorTest, AHandlerThatSwitchesTheClipStopsTheOldClipsRemainingEvents) {
  Clip combo{"combo", 0.3f, false, {}, {Event(0.1f, "First"), Event(0.1f, "Second"), Event(0.2f, "Third")}};
  animator_->AddState(&assets_.AddClip(combo));
  listener_->switch_on = "First";
  listener_->switch_to = "wave";
  animator_->Play("combo", 25);  // one step reaches 0.3125 s: all three events are crossed at once
  Steps(1);
  // "Second" shares the time of "First" and "Third" was crossed in the same step, yet both are
  // dropped once the handler has switched clips.
  EXPECT_EQ(listener_->Methods(), std::vector<std::string>{"First"});
  EXPECT_EQ(animator_->current_state(), "wave");
  Steps(1);
  // The new clip's event at 0 waits for the next step and does not fire within the one that
  // switched.
  EXPECT_EQ(listener_->Methods(), (std::vector<std::string>{"First", "Crest"}));
}

TEST_F(AnimatorTest, ContentBuiltAnimatorPlaysItsDefaultState) {
  TemplateData t;
  t.name = "Buoy";
  t.root.name = "Buoy";
  ComponentData a;
  a.type = "Animator";
  a.fields.values = {{"clips", {"wave", "swing"}, "t:1"}, {"default", {"wave"}, "t:2"}, {"speed", {"0.5"}, "t:3"}};
  t.root.components = {a};
  Object* buoy = runtime_->Instantiate(t, nullptr);
  auto* animator = buoy->GetComponent<Animator>();
  ASSERT_NE(animator, nullptr);
  // Nothing called Play: building the object from its template already started the default state.
  EXPECT_EQ(animator->current_state(), "wave");
  EXPECT_EQ(animator->speed(), 0.5f);
  ASSERT_NE(animator->FindState("swing"), nullptr);
  // Four steps at speed 0.5 move the clip 0.025 s, a quarter of its 0.1 s.
  Steps(4);  // 0.05 s of steps at half speed
  EXPECT_NEAR(animator->normalized_time(), 0.25f, 1e-5);
}

}  // namespace
}  // namespace engine
