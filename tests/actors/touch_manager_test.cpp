/*
 * Drives the touch router frame by frame with a made-up pointer and checks which events it raises,
 * what it answers and which state it is in. The fixture builds a small scene on a manual clock
 * with a camera, two tappable boxes, one draggable box and one box without touch. Each touchable
 * writes its events into a shared log, so their order across objects can be compared as one
 * string. Frame sets the input and runs a single update; Tap is a press and a release in two
 * frames. The last test needs no router and looks at the touch component alone.
 */
#include "actors/touch_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/touch_event.h"
#include "content/layer.h"
#include "core/game_components.h"
#include "engine/clock.h"
#include "engine/content.h"
#include "engine/object.h"
#include "engine/render/camera.h"
#include "engine/runtime.h"
#include "engine/touch.h"

namespace game {
namespace {

using engine::Vec2;
using State = TouchManager::eState;
using Mode = TouchManager::eMode;

// Where the pointer goes in the scene below: two plain touchables, one that takes drags, an object with a box
// but no touch, and empty ground.
constexpr Vec2 kA{-1.5f, 0};
constexpr Vec2 kB{1.5f, 0};
constexpr Vec2 kD{0, 2};
constexpr Vec2 kPlain{0, -2};
constexpr Vec2 kNothing{0, 4};
// Within and beyond the swipe distance from the press.
constexpr Vec2 kNear{0.015f, 0};
// The swipe distance lies between 0.015 and 0.03. Both offsets are tiny against a box that is 1
// wide, so the pointer is still on the object and only the distance decides.
constexpr Vec2 kFar{0.03f, 0};

enum class Act { Press, Hold, Release };
struct Step {
  Act act;
  Vec2 at;
};

class TouchManagerTest : public ::testing::Test {
 protected:
  TouchManagerTest() {
    // Component types must be registered before content can name them, and the layers must be set
    // before any Layer value is read from them.
    RegisterGameComponents();
    assets_.SetLayers({{"Default", "Main", "", "UI", "Item", "Scroll", "System", "Popup", "Debug"},
                       {"Bg", "Ground", "Default", "Front", "Foreground", "UI", "UIFocus"}});
    engine::Services services;
    // Time stands still unless a test moves it, so no result depends on how fast the test runs.
    services.clock = std::make_unique<engine::ManualClock>();
    services.assets = &assets_;
    runtime_ = std::make_unique<engine::Runtime>(std::move(services));

    engine::Object* eye = engine::Object::Create("camera");
    camera_ = eye->AddComponent<engine::Camera>();
    router_.Init();
    router_.SetTargetCamera(camera_);
    // Only the Item layer is reachable from here on, which is where the touchables below are
    // placed.
    router_.SetMode({Mode::ITEM});
    a_ = Touchable("A", kA, Layer::Item);
    b_ = Touchable("B", kB, Layer::Item);
    d_ = Touchable("D", kD, Layer::Item);
    d_->SetUseDrag(true);
    engine::Object* plain = engine::Object::Create("plain");
    plain->set_layer(Layer::Item);
    plain->set_local_position({kPlain, 0});
    // Has a box to hit but no TouchEvent, so the pointer finds an object that cannot answer.
    plain->AddComponent<engine::BoxCollider>();
  }

  // The layers were resolved against this test's content: the next test resolves its own.
  ~TouchManagerTest() override { Layer::initialization = false; }

  /// A touchable 1 by 1 box that writes each of its events into the log.
  TouchEvent* Touchable(const std::string& name, Vec2 at, int layer) {
    engine::Object* o = engine::Object::Create(name);
    o->set_layer(layer);
    o->set_local_position({at, 0});
    o->AddComponent<engine::BoxCollider>();
    TouchEvent* t = o->AddComponent<TouchEvent>();
    // Makes one listener per event. The name is copied into it because the listener outlives this
    // function, and the trailing space keeps entries apart, which is why expected logs end in a
    // space.
    const auto log = [this, name](const char* what) { return [this, name, what] { log_ += name + "." + what + " "; }; };
    t->ClickDown.Add(log("ClickDown"));
    t->ClickMove.Add(log("ClickMove"));
    t->ClickUp.Add(log("ClickUp"));
    t->ClickCancel.Add(log("ClickCancel"));
    t->DragStart.Add(log("DragStart"));
    t->Drag.Add(log("Drag"));
    t->DragEnd.Add(log("DragEnd"));
    return t;
  }

  /// One frame with the pointer at the world point; the router's answer.
  bool Frame(Act act, Vec2 at) {
    engine::Input& input = runtime_->input();
    // A press frame counts as held too, while a release frame is released and no longer held.
    input.pressed = act == Act::Press;
    input.held = act != Act::Release;
    input.released = act == Act::Release;
    // Given in screen units, because the router turns the position back into a world point through
    // the same camera.
    input.position = camera_->WorldToScreen(at);
    return router_.Update();
  }
  // Returns only the release's answer; the press's is dropped.
  bool Tap(Vec2 at) {
    Frame(Act::Press, at);
    return Frame(Act::Release, at);
  }

  // Declared before the runtime, which keeps a pointer to it, so that it is destroyed after the
  // runtime.
  engine::Assets assets_;
  std::unique_ptr<engine::Runtime> runtime_;
  engine::Camera* camera_ = nullptr;
  TouchManager router_;
  TouchEvent* a_ = nullptr;
  TouchEvent* b_ = nullptr;
  TouchEvent* d_ = nullptr;
  std::string log_;
};

// Drag is written as G because D already stands for DOWN.
char Letter(State s) {
  switch (s) {
    case State::NEWTRAL: return 'N';
    case State::DOWN: return 'D';
    case State::MOVE: return 'M';
    case State::JUDGE: return 'J';
    case State::DRAG: return 'G';
  }
  return '?';
}

// The strings in answers and states have one letter for each step, so a case with four steps needs
// four letters in both.
struct Case {
  const char* name;
  std::vector<Step> steps;
  const char* events;   // raised over the whole press, in order
  const char* answers;  // the router's answer each frame: T or F
  const char* states;   // the state after each frame: N D M J G (drag)
};

TEST_F(TouchManagerTest, OnePressRunsThroughTheStateMachine) {
  // In the second case the pointer leaves A and gets one cancel; moving on to another object that
  // is not touchable raises nothing more, and coming back brings ClickMove and then ClickUp. In
  // the drag past the swipe distance, the first far hold only leads to JUDGE and the next one to
  // DRAG. From then on it no longer matters what lies under the pointer, and the release over B
  // ends D's drag without touching B.
  const Case cases[] = {
      {"tap, moving on the object",
       {{Act::Press, kA}, {Act::Hold, kA}, {Act::Hold, kA + kNear}, {Act::Release, kA}},
       "A.ClickDown A.ClickMove A.ClickMove A.ClickUp ",
       "TTTT",
       "DMMN"},
      {"leaving cancels once, coming back still taps",
       {{Act::Press, kA}, {Act::Hold, kNothing}, {Act::Hold, kPlain}, {Act::Hold, kA}, {Act::Release, kA}},
       "A.ClickDown A.ClickCancel A.ClickMove A.ClickUp ",
       "TFFTT",
       "DDDMN"},
      {"released over another object",
       {{Act::Press, kA}, {Act::Hold, kB}, {Act::Release, kB}},
       "A.ClickDown B.ClickMove A.ClickCancel A.ClickCancel ",
       "TTT",
       "DMN"},
      {"released off the object without leaving it first",
       {{Act::Press, kA}, {Act::Release, kNothing}},
       "A.ClickDown A.ClickCancel ",
       "TT",
       "DN"},
      {"released off the object after the cancel",
       {{Act::Press, kA}, {Act::Hold, kNothing}, {Act::Release, kNothing}},
       "A.ClickDown A.ClickCancel ",
       "TFT",
       "DDN"},
      {"a press on nothing, released over an object",
       {{Act::Press, kNothing}, {Act::Hold, kA}, {Act::Release, kA}},
       "",
       "FTT",
       "NNN"},
      {"a press and release on an object that cannot be touched",
       {{Act::Press, kPlain}, {Act::Hold, kPlain}, {Act::Release, kPlain}},
       "",
       "FFF",
       "NNN"},
      {"a drag object moved within the swipe distance taps",
       {{Act::Press, kD}, {Act::Hold, kD + kNear}, {Act::Hold, kD + kNear}, {Act::Release, kD}},
       "D.ClickDown D.ClickUp ",
       "TTTT",
       "DJJN"},
      {"past the swipe distance it drags, judged a frame late, and ends anywhere",
       {{Act::Press, kD}, {Act::Hold, kD + kFar}, {Act::Hold, kNothing}, {Act::Hold, kA}, {Act::Release, kB}},
       "D.ClickDown D.DragStart D.Drag D.Drag D.DragEnd ",
       "TTTTT",
       "DJGGN"},
      {"a drag released over nothing",
       {{Act::Press, kD}, {Act::Hold, kD + kFar}, {Act::Hold, kD + kFar}, {Act::Release, kNothing}},
       "D.ClickDown D.DragStart D.Drag D.DragEnd ",
       "TTTT",
       "DJGN"},
  };
  // The cases share one router and one set of objects, so each has to end with everything back at
  // rest or it would upset the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log_.clear();
    std::string answers, states;
    for (const Step& s : c.steps) {
      answers += Frame(s.act, s.at) ? 'T' : 'F';
      states += Letter(router_.state);
    }
    // Compared only after the whole press, so the order of events between different objects counts
    // as well.
    EXPECT_EQ(log_, c.events);
    EXPECT_EQ(answers, c.answers);
    EXPECT_EQ(states, c.states);
    // Nothing of the press outlives its release.
    EXPECT_FALSE(router_.info.obj);
    EXPECT_FALSE(router_.touched_event);
    // The start point is cleared too; a stale one would make the next press measure its swipe from
    // the wrong place.
    EXPECT_EQ(router_.touch_pos.start, Vec2{});
  }
}

TEST_F(TouchManagerTest, TheObjectReadsWherePointerTouchedIt) {
  Frame(Act::Press, kD);
  // A small tolerance, because the point has gone to screen units and back.
  EXPECT_NEAR(d_->param.pos.x, kD.x, 1e-4f);
  EXPECT_NEAR(d_->param.pos.y, kD.y, 1e-4f);
  Frame(Act::Hold, kD + kFar);
  Frame(Act::Hold, kNothing);  // dragging: the pointer's place is the dragged object's, wherever it is
  EXPECT_NEAR(d_->param.pos.y, kNothing.y, 1e-4f);
  // An object the pointer never met keeps its zero position.
  EXPECT_EQ(a_->param.pos, Vec2{});
}

TEST_F(TouchManagerTest, SetErrorMakesThisFramesAnswerFalseOnce) {
  a_->ClickUp.Add([this] { router_.SetError(); });
  // The error changes only the answer: ClickUp has still been raised, as the log shows.
  EXPECT_FALSE(Tap(kA));
  EXPECT_EQ(log_, "A.ClickDown A.ClickUp ");
  EXPECT_TRUE(Tap(kB));  // the flag went with the answer

  router_.SetError();  // outside a frame: the next answer
  // The press does reach B, yet the waiting error turns its answer to false and is used up by it.
  EXPECT_FALSE(Frame(Act::Press, kB));
  EXPECT_TRUE(Frame(Act::Release, kB));
}

TEST_F(TouchManagerTest, ScreenTouchEventsAnswerATapOnNothing) {
  // Placed far from every tap below and on a layer that the current mode does not reach, so these
  // two can be raised only through the list.
  TouchEvent* first = Touchable("S1", {20, 20}, Layer::UI);
  TouchEvent* second = Touchable("S2", {30, 30}, Layer::UI);

  router_.RegistScreenTouchEvent(first);
  EXPECT_FALSE(router_.IsExecuteScreenTouchEvent());  // one listed is not enough
  EXPECT_EQ(log_, "");
  // A tap on empty ground raises the single listed event, although IsExecuteScreenTouchEvent has
  // just refused to with one entry.
  EXPECT_FALSE(Tap(kNothing));  // raised, but nothing touchable took part
  EXPECT_EQ(log_, "S1.ClickUp ");

  log_.clear();
  EXPECT_FALSE(Tap(kPlain));  // released over an object, even one that takes no touch
  Frame(Act::Press, kA);
  Frame(Act::Release, kNothing);  // there was a pressed object
  EXPECT_EQ(log_, "A.ClickDown A.ClickCancel ");

  log_.clear();
  router_.RegistScreenTouchEvent(second);
  // The same event may be listed twice; the list is now first, second, first.
  router_.RegistScreenTouchEvent(first);
  // The walk goes over a copy: the listener's removal counts from the next raise.
  first->ClickUp.Add([this, second] { router_.RemoveScreenTouchEvent(second); });
  EXPECT_TRUE(router_.IsExecuteScreenTouchEvent());
  EXPECT_EQ(log_, "S1.ClickUp S2.ClickUp S1.ClickUp ");
  // The listener ran twice, once for each entry of the first event. Its first call removed the
  // second event and its other call found nothing left to remove, so 3 - 1 = 2.
  EXPECT_EQ(router_.screen_touch_action.size(), 2u);

  log_.clear();
  router_.RemoveScreenTouchEvent(first);  // the first of the two entries
  // The list held one entry for the first event after the removal, so this makes it first, second.
  router_.RegistScreenTouchEvent(second);
  router_.ExecuteScreenTouchEvent();
  EXPECT_EQ(log_, "S1.ClickUp S2.ClickUp ");

  log_.clear();
  router_.RemoveAllScreenTouchEvent();
  Tap(kNothing);
  EXPECT_EQ(log_, "");
}

TEST_F(TouchManagerTest, TheWhitelistLetsOnlyItsComponentsBeTouchedButADragGoesOn) {
  // Adding the same component again has no effect, and the list itself has none until it is
  // switched on.
  router_.AddSpecific(b_);
  router_.AddSpecific(b_);
  router_.SetSpecificEnabled(true);
  EXPECT_TRUE(router_.IsSpecific());
  EXPECT_FALSE(Tap(kA));
  EXPECT_TRUE(Tap(kB));
  EXPECT_EQ(log_, "B.ClickDown B.ClickUp ");

  log_.clear();
  router_.DelSpecific(b_);  // once is enough: it was listed once
  EXPECT_FALSE(Tap(kB));
  // Switching the whitelist off makes A reachable again, although it was never on the list.
  router_.SetSpecificEnabled(false);
  EXPECT_TRUE(Tap(kA));
  EXPECT_EQ(log_, "A.ClickDown A.ClickUp ");

  log_.clear();
  Frame(Act::Press, kD);
  Frame(Act::Hold, kD + kFar);
  // The list is switched on in the middle of D's drag and names only A. The drag keeps its object
  // without looking for a new one, so it still goes through to DragEnd.
  router_.AddSpecific(a_);
  router_.SetSpecificEnabled(true);
  EXPECT_TRUE(Frame(Act::Hold, kD + kFar));
  EXPECT_TRUE(Frame(Act::Release, kB));
  EXPECT_EQ(log_, "D.ClickDown D.DragStart D.Drag D.DragEnd ");

  router_.ClearSpecific();
  EXPECT_FALSE(Tap(kA));  // on and empty: nothing can be touched
}

TEST_F(TouchManagerTest, ModesChooseTheLayersTheRouterReaches) {
  // Stands on layer 2, the one layer that the IGNORE mode reaches. The button is one unit to the
  // right, so the two 1 wide boxes meet only at their edge and a tap at either centre is clear.
  TouchEvent* hidden = Touchable("H", kNothing, 2);
  TouchEvent* button = Touchable("U", kNothing + Vec2{1, 0}, Layer::UI);

  // A second router, because the fixture's own has already been given a mode and no longer shows
  // the defaults.
  TouchManager fresh;
  fresh.Init();
  EXPECT_EQ(fresh.mode, std::vector<Mode>{Mode::IGNORE});
  // 4 is 1 << 2, the bit of layer 2.
  EXPECT_EQ(fresh.layer_mask, 4);
  // The list is indexed by mode, so its size is checked before an entry is read.
  ASSERT_EQ(fresh.layer_mask_list.size(), 6u);
  EXPECT_EQ(fresh.layer_mask_list[static_cast<std::size_t>(Mode::DEBUG)], Layer::DebugMask);

  router_.SetMode({Mode::IGNORE});
  EXPECT_FALSE(Tap(kA));
  EXPECT_FALSE(Tap(button->object().position().xy()));
  EXPECT_TRUE(Tap(hidden->object().position().xy()));
  EXPECT_EQ(log_, "H.ClickDown H.ClickUp ");

  log_.clear();
  router_.SetMode({Mode::UI, Mode::ITEM});
  // Several modes add up: the masks of their layers are joined bit by bit, and layer 2 is not
  // among them.
  EXPECT_EQ(router_.layer_mask, Layer::UIMask | Layer::ItemMask);
  EXPECT_TRUE(Tap(kA));
  EXPECT_TRUE(Tap(button->object().position().xy()));
  EXPECT_FALSE(Tap(hidden->object().position().xy()));
  router_.SetMode({Mode::UI});
  EXPECT_FALSE(Tap(kA));
  EXPECT_EQ(log_, "A.ClickDown A.ClickUp U.ClickDown U.ClickUp ");
}

TEST_F(TouchManagerTest, ObjectsDestroyedByTheirListenersLeaveThePressHarmlessly) {
  // The object destroys itself inside its own event, while the router is still in the middle of
  // handling the press.
  a_->ClickDown.Add([this] { a_->object().Destroy(); });
  Frame(Act::Press, kA);
  EXPECT_FALSE(Frame(Act::Hold, kA));
  EXPECT_TRUE(Frame(Act::Release, kA));  // a touchable object took part in this press
  EXPECT_EQ(log_, "A.ClickDown ");

  log_.clear();
  // The same for a drag: no Drag and no DragEnd may follow once the object is gone.
  d_->DragStart.Add([this] { d_->object().Destroy(); });
  Frame(Act::Press, kD);
  Frame(Act::Hold, kD + kFar);
  Frame(Act::Hold, kB);  // the drag lost its object: the pointer meets B again, raising nothing
  EXPECT_TRUE(Frame(Act::Release, kB));
  EXPECT_EQ(log_, "D.ClickDown D.DragStart ");
}

TEST(TouchEventTest, TheTouchAreaIsTheObjectsBoxAndContentSetsTheDragFlag) {
  // Needed before Instantiate, which creates the template's components by their names.
  RegisterGameComponents();
  engine::Services services;
  services.clock = std::make_unique<engine::ManualClock>();
  engine::Runtime runtime(std::move(services));

  engine::TemplateData t;
  t.name = "button";
  t.root.name = "button";
  t.root.position = {10, 0, 0};
  // Content gives the box and the drag flag as text. A 4 by 2 box around (10, 0) spans x from 8 to
  // 12 and y from -1 to 1, so the point (11.5, 0.5) is inside.
  t.root.components = {{"BoxCollider", {{{"size", {"4 2"}, "t:1"}}, nullptr}},
                       {"TouchEvent", {{{"use_drag", {"true"}, "t:2"}}, nullptr}}};
  engine::Object* o = runtime.Instantiate(t, nullptr);
  TouchEvent* touch = o->GetComponent<TouchEvent>();
  ASSERT_NE(touch, nullptr);
  EXPECT_TRUE(touch->UseDrag());
  EXPECT_TRUE(touch->GetEnabled());
  EXPECT_TRUE(touch->OverlapPoint({11.5f, 0.5f}));

  // Replaces offset and size together. The box now spans x from 9.5 to 10.5 and y from 2.5 to 3.5,
  // which leaves the old point outside and puts (10, 3.5) exactly on the edge, which still counts.
  touch->ChgCollider({0, 3}, {1, 1});
  EXPECT_EQ(touch->GetColliderOffset(), (Vec2{0, 3}));
  EXPECT_EQ(touch->GetColliderSize(), (Vec2{1, 1}));
  EXPECT_FALSE(touch->OverlapPoint({11.5f, 0.5f}));
  EXPECT_TRUE(touch->OverlapPoint({10, 3.5f}));
  // Disabling the touch switches off the box itself, so a hit test over every layer finds nothing
  // even at its centre.
  touch->SetEnabled(false);
  EXPECT_FALSE(o->GetComponent<engine::BoxCollider>()->enabled());
  EXPECT_EQ(engine::HitTest(runtime, {10, 3}, ~0u), nullptr);

  // Without a box there is nothing to touch.
  TouchEvent* bare = engine::Object::Create("bare")->AddComponent<TouchEvent>();
  EXPECT_FALSE(bare->GetEnabled());
  EXPECT_FALSE(bare->OverlapPoint({0, 0}));
  // Enabling it without a box must do no harm, and its size still reads as zero.
  bare->SetEnabled(true);
  EXPECT_EQ(bare->GetColliderSize(), Vec2{});
}

}  // namespace
}  // namespace game
