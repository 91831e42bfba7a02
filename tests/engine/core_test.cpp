/*
 * Tests the engine's core through the order of its calls: the object tree, component lifetime,
 * routines, and building templates and scenes. Components and routines write notes into one shared
 * trace, the tests step the runtime by hand, and whole traces are compared, so a call that is
 * missing, extra or out of order fails. The fixtures build on each other: RuntimeTest boots a
 * runtime, RoutineTest adds an owner for routines, and TemplateTest registers a component type
 * that templates can name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/content.h"
#include "engine/fields.h"
#include "engine/host.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/runtime.h"
#include "engine/scheduler.h"

namespace engine {
namespace {

using Trace = std::vector<std::string>;

// Writes every engine call it receives into a trace as "label:Call".
class Recorder : public Component {
 public:
  // The trace is borrowed and must outlive the component, which still writes to it while being
  // destroyed. SetFrameCalls asks for the per-step calls.
  Recorder(Trace* trace, std::string label) : trace_(trace), label_(std::move(label)) { SetFrameCalls(true); }
  void Awake() override { Note("Awake"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  // A message is noted with its argument, so "Answer" with "42" reads "Answer(42)".
  void OnMessage(std::string_view method, std::string_view arg) override {
    Note(std::string(method) + "(" + std::string(arg) + ")");
  }
  void Note(const std::string& what) { trace_->push_back(label_ + ":" + what); }

 private:
  Trace* trace_;
  std::string label_;
};

// Gives each test its own runtime with a manual clock and no audio.
class RuntimeTest : public ::testing::Test {
 protected:
  RuntimeTest() { Boot(); }
  void Boot() {
    // The old runtime must be gone before the next is built, since Runtime::current() names a
    // single one.
    runtime_.reset();
    Services services;
    services.clock = std::make_unique<ManualClock>();
    services.assets = &assets_;
    runtime_ = std::make_unique<Runtime>(std::move(services));
  }
  // Without a label the object's name is used, so most traces read as object and call.
  Recorder* Record(Object* o, const std::string& label = {}) {
    return o->AddComponent<Recorder>(&trace_, label.empty() ? o->name() : label);
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) runtime_->Step();
  }
  // Taking the trace also empties it, so each check sees just the calls made since the last one.
  Trace TakeTrace() { return std::exchange(trace_, {}); }

  Assets assets_;
  Trace trace_;
  // Declared last and so destroyed first: its teardown calls OnDisable and OnDestroy, which still
  // write into trace_.
  std::unique_ptr<Runtime> runtime_;
};

// ---- Tree -------------------------------------------------------------------------------------------

TEST_F(RuntimeTest, FindWalksPathsThroughInactiveChildrenAndSkipsDestroyedOnes) {
  Object* root = Object::Create("Root");
  Object* panel = Object::Create("Panel", root);
  Object* button = Object::Create("Button", panel);
  Object* twin = Object::Create("Button", panel);
  panel->SetActive(false);

  EXPECT_EQ(root->parent(), nullptr);
  EXPECT_EQ(button->parent(), panel);
  EXPECT_EQ(root->Find("Panel/Button"), button);
  EXPECT_EQ(root->Find(""), root);
  EXPECT_EQ(root->Find("Panel/Missing"), nullptr);
  EXPECT_EQ(root->Find("Button"), nullptr);  // not a direct child
  EXPECT_EQ(button->Path(), "Root/Panel/Button");
  // The button's own switch is still on; it is inactive because its parent is.
  EXPECT_FALSE(button->active_in_hierarchy());
  EXPECT_TRUE(button->active_self());

  button->Destroy();
  // No step has run since Destroy, yet the twin already takes over the path, the child count and
  // the index.
  EXPECT_EQ(root->Find("Panel/Button"), twin);
  EXPECT_EQ(panel->child_count(), 1);
  EXPECT_EQ(panel->child(0), twin);
  EXPECT_EQ(twin->sibling_index(), 0);
  EXPECT_EQ(runtime_->Roots(), std::vector<Object*>{root});
}

TEST_F(RuntimeTest, SetParentKeepsTheWorldPlacementWhenAsked) {
  Object* a = Object::Create("A");
  a->set_local_position({10, 20, 1});
  a->set_local_scale({2, 2});
  Object* b = Object::Create("B");
  b->set_local_position({14, 26, 3});

  b->SetParent(a, true);
  EXPECT_EQ(b->position(), Vec3(14, 26, 3));
  // The world position stays, so the local one is worked out against the parent: (14 - 10) / 2 =
  // 2, (26 - 20) / 2 = 3, and depth 3 - 1 = 2. The depth is not scaled.
  EXPECT_EQ(b->local_position(), Vec3(2, 3, 2));
  EXPECT_EQ(b->lossy_scale(), Vec2(1, 1));

  b->SetParent(nullptr, false);
  EXPECT_EQ(b->parent(), nullptr);
  // Without keeping the placement, the local values stay as they are and now count as world
  // values.
  EXPECT_EQ(b->position(), Vec3(2, 3, 2));

  b->SetParent(a);
  a->SetParent(b);  // under its own child: refused
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(b->parent(), a);
}

TEST_F(RuntimeTest, VisibleChangesMoveTheVisualEpoch) {
  Object* a = Object::Create("A");
  uint64_t epoch = runtime_->visual_epoch();
  // Each call compares with the epoch of the call before and remembers the new one, so it reports
  // changes since it was last asked.
  const auto moved = [&] {
    const bool changed = runtime_->visual_epoch() != epoch;
    epoch = runtime_->visual_epoch();
    return changed;
  };
  a->set_local_position({1, 0, 0});
  EXPECT_TRUE(moved());
  // Writing the same value again must not count as a change.
  a->set_local_position({1, 0, 0});
  EXPECT_FALSE(moved());
  a->SetActive(false);
  EXPECT_TRUE(moved());
  a->set_layer(3);
  EXPECT_TRUE(moved());
  // A step in which nothing visible changes leaves the epoch alone.
  runtime_->Step();
  EXPECT_FALSE(moved());
}

// ---- Lifetime ---------------------------------------------------------------------------------------

class DestroysInUpdate : public Recorder {
 public:
  using Recorder::Recorder;
  void Update() override {
    Recorder::Update();
    object().Destroy();
    object().Destroy();                             // idempotent
    Note(object().destroyed() ? "dead" : "alive");  // still safe to touch: freed at the end of the step
  }
  void OnDestroy() override {
    Recorder::OnDestroy();
    // Destroying again while the destruction is under way must not start it over; the trace shows
    // a single A:OnDestroy.
    object().Destroy();
  }
};

TEST_F(RuntimeTest, DestroyInsideOwnCallbackIsSafeAndHandlesReadNullAtOnce) {
  Object* a = Object::Create("A");
  Object* child = Object::Create("Child", a);
  a->AddComponent<DestroysInUpdate>(&trace_, "A");
  Record(child);
  // Handles are taken while everything lives, so that they can be seen to turn null.
  Handle<Object> ha(a), hc(child);
  Handle<Component> hcomp(child->GetComponent<Recorder>());
  std::weak_ptr<Liveness> freed = a->liveness();

  runtime_->Step();
  // Awake and OnEnable came when the components were added. In the step, both Starts run before
  // the first Update. The child gets no Update, as its parent destroys it first, and the calls for
  // the whole subtree are made inside Destroy, before "A:dead" is written.
  EXPECT_EQ(TakeTrace(),
            (Trace{"A:Awake", "A:OnEnable", "Child:Awake", "Child:OnEnable", "A:Start", "Child:Start", "A:Update",
                   "A:OnDisable", "A:OnDestroy", "Child:OnDisable", "Child:OnDestroy", "A:dead"}));
  EXPECT_FALSE(ha);
  EXPECT_FALSE(hc);
  EXPECT_FALSE(hcomp);
  EXPECT_TRUE(freed.expired());  // memory went at the end of that step
  EXPECT_TRUE(runtime_->Roots().empty());
  runtime_->Step();
  EXPECT_TRUE(trace_.empty());
}

TEST_F(RuntimeTest, DestroyedComponentGoesAloneAndGetComponentSkipsIt) {
  Object* a = Object::Create("A");
  Recorder* r = Record(a);
  runtime_->Step();
  TakeTrace();
  r->Destroy();
  EXPECT_EQ(a->GetComponent<Recorder>(), nullptr);
  // Both calls come within Destroy itself, without waiting for a step.
  EXPECT_EQ(TakeTrace(), (Trace{"A:OnDisable", "A:OnDestroy"}));
  runtime_->Step();
  // The destroyed component is dropped from the object by the end of the step, while the object
  // lives on.
  EXPECT_EQ(a->component_count(), 0);
  EXPECT_FALSE(a->destroyed());
}

TEST_F(RuntimeTest, ActivationReachesOnlyComponentsWhoseStateChanges) {
  Object* root = Object::Create("Root");
  Object* on = Object::Create("On", root);
  Object* off = Object::Create("Off", root);
  // Switched off before its recorder is added, so adding the recorder does not wake it.
  off->SetActive(false);
  Record(root);
  Record(on);
  Record(off);  // never active: not even woken
  runtime_->Step();
  TakeTrace();

  root->SetActive(false);
  // Off is not called, since it was inactive already.
  EXPECT_EQ(TakeTrace(), (Trace{"Root:OnDisable", "On:OnDisable"}));
  root->SetActive(true);
  EXPECT_EQ(TakeTrace(), (Trace{"Root:OnEnable", "On:OnEnable"}));
  off->SetActive(true);
  // The first activation brings the Awake that was held back.
  EXPECT_EQ(TakeTrace(), (Trace{"Off:Awake", "Off:OnEnable"}));
  runtime_->Step();
  // Off gets its Start ahead of every Update, and all Updates come before the first LateUpdate.
  EXPECT_EQ(TakeTrace(), (Trace{"Off:Start", "Root:Update", "On:Update", "Off:Update", "Root:LateUpdate",
                                "On:LateUpdate", "Off:LateUpdate"}));
  // Disabling one component stops its own frame calls and leaves the other objects alone.
  on->GetComponent<Recorder>()->set_enabled(false);
  EXPECT_EQ(TakeTrace(), (Trace{"On:OnDisable"}));
  runtime_->Step();
  EXPECT_EQ(TakeTrace(), (Trace{"Root:Update", "Off:Update", "Root:LateUpdate", "Off:LateUpdate"}));
}

TEST_F(RuntimeTest, MessagesArriveAtTheNextStepAndTearDownLeavesNoRuntime) {
  Object* mail = Object::Create("Mail");
  Record(mail);
  runtime_->PostMessage("Mail", "Answer", "42");
  runtime_->PostMessage("Nobody", "Answer", "0");  // logged and dropped
  // Neither message has arrived yet; posting just queues them.
  EXPECT_EQ(TakeTrace(), (Trace{"Mail:Awake", "Mail:OnEnable"}));
  runtime_->Step();
  // The message comes first in the step, even before the component's Start.
  EXPECT_EQ(TakeTrace().front(), "Mail:Answer(42)");

  Runtime* first = runtime_.get();
  EXPECT_EQ(Runtime::current(), first);
  // Tearing down destroys what still lives, so Mail gets its last two calls here.
  runtime_.reset();
  EXPECT_EQ(Runtime::current(), nullptr);
  EXPECT_EQ(TakeTrace(), (Trace{"Mail:OnDisable", "Mail:OnDestroy"}));
  Boot();
  EXPECT_EQ(Runtime::current(), runtime_.get());
  EXPECT_TRUE(runtime_->Roots().empty());
}

// ---- Routines -----------------------------------------------------------------------------------------

class Owner : public Component {};

// Writes one note per step and a closing one. The name is taken by value, because the routine's
// frame outlives the call and a reference could dangle.
Routine Count(Trace* trace, std::string name, int steps) {
  for (int i = 0; i < steps; ++i) {
    trace->push_back(name + std::to_string(i));
    co_await NextFrame{};
  }
  trace->push_back(name + " done");
}

// The note follows the wait, so the step of each note shows when the wait ended.
Routine WaitThenNote(Trace* trace, float seconds, int times) {
  for (int i = 0; i < times; ++i) {
    co_await WaitSeconds{seconds};
    trace->push_back("woke");
  }
}

class RoutineTest : public RuntimeTest {
 protected:
  RoutineTest() {
    owner_object_ = Object::Create("Owner");
    owner_ = owner_object_->AddComponent<Owner>();
  }
  // The steps (1-based) at which the trace grew.
  std::vector<int> StepsWithNotes(int steps) {
    // Steps are listed, not notes, and whatever a routine writes while being started is not
    // counted.
    std::vector<int> out;
    for (int i = 1; i <= steps; ++i) {
      const size_t before = trace_.size();
      runtime_->Step();
      if (trace_.size() != before) out.push_back(i);
    }
    return out;
  }
  Object* owner_object_;
  Owner* owner_;
};

TEST_F(RoutineTest, FirstStepRunsInsideStartAndRoutinesResumeInStartOrder) {
  owner_->StartRoutine(Count(&trace_, "a", 2));
  // Nothing has been stepped yet: StartRoutine itself ran the routine up to its first wait.
  EXPECT_EQ(trace_, Trace{"a0"});
  owner_->StartRoutine(Count(&trace_, "b", 1));
  runtime_->Step();
  runtime_->Step();
  // The first step gives a1 and "b done", the second "a done".
  EXPECT_EQ(trace_, (Trace{"a0", "b0", "a1", "b done", "a done"}));
}

TEST_F(RoutineTest, WaitsLastAtLeastOneStepAndCarryNoRemainder) {
  struct Case {
    float seconds;
    int times;
    std::vector<int> steps;
  };
  // Waits are written as multiples of a step, so the cases hold for any step length.
  const float step = Runtime::kStep;
  const Case cases[] = {
      {0, 2, {1, 2}},  // a zero wait still yields one step
      {step * 0.5f, 2, {1, 2}},
      {step * 2.5f, 2, {3, 6}},  // 2.5 steps take 3, and the next wait starts from zero
      {step * 1.5f, 3, {2, 4, 6}},
  };
  for (const Case& c : cases) {
    trace_.clear();
    owner_->StartRoutine(WaitThenNote(&trace_, c.seconds, c.times));
    // The longest case ends at step 6, so 8 steps finish each routine before the next begins. If
    // the unused half step were carried over, two waits of 2.5 steps would end at 3 and 5, not at
    // 3 and 6.
    EXPECT_EQ(StepsWithNotes(8), c.steps) << c.seconds;
  }
}

TEST_F(RoutineTest, RoutineStartedDuringAStepWaitsForTheNextOne) {
  class Starter : public Component {
   public:
    explicit Starter(Trace* t) : trace(t) { SetFrameCalls(true); }
    void Update() override {
      // Starts one routine, in the first Update only. Its zero wait could end within the same step
      // if that step still resumed new routines.
      if (!started) StartRoutine(WaitThenNote(trace, 0, 1));
      started = true;
    }
    Trace* trace;
    bool started = false;
  };
  owner_object_->AddComponent<Starter>(&trace_);
  // Started in step 1, resumed in step 2.
  EXPECT_EQ(StepsWithNotes(3), std::vector<int>{2});
}

// With 0 frames it never suspends and ends within the call that awaits it.
Routine Inner(Trace* trace, int frames) {
  trace->push_back("inner in");
  for (int i = 0; i < frames; ++i) co_await NextFrame{};
  trace->push_back("inner out");
}

// Has a wait of its own after the inner routine, which shows that the outer one can still suspend
// once the inner has ended.
Routine Outer(Trace* trace, int inner_frames) {
  trace->push_back("outer in");
  co_await Inner(trace, inner_frames);
  trace->push_back("outer after");
  co_await NextFrame{};
  trace->push_back("outer out");
}

TEST_F(RoutineTest, AwaitingARoutineRunsItAtOnceAndResumesWhenItEnds) {
  owner_->StartRoutine(Outer(&trace_, 0));
  EXPECT_EQ(trace_, (Trace{"outer in", "inner in", "inner out", "outer after"}));  // synchronous all through
  trace_.clear();

  // The first Outer still waits for its last frame here, so three routines are alive in the next
  // step.
  RoutineHandle h = owner_->StartRoutine(Outer(&trace_, 2));
  owner_->StartRoutine(Count(&trace_, "c", 3));
  EXPECT_EQ(trace_, (Trace{"outer in", "inner in", "c0"}));
  trace_.clear();
  Steps(1);
  // The second Outer writes nothing in this step, as its inner routine has one more frame to wait.
  EXPECT_EQ(trace_, (Trace{"outer out", "c1"}));  // the first one ended; then the nested wait's first step
  trace_.clear();
  Steps(1);
  EXPECT_EQ(trace_, (Trace{"inner out", "outer after", "c2"}));  // nested one counts at its parent's place
  trace_.clear();
  // The handle stands for the outer routine, which has its last wait ahead even though the inner
  // one has ended.
  EXPECT_TRUE(h.running());
  Steps(1);
  EXPECT_EQ(trace_, (Trace{"outer out", "c done"}));
  EXPECT_FALSE(h.running());
}

// Takes a pointer to the handle because the handle does not exist until StartRoutine returns, and
// by then the first part has already run. It is read only after the first wait.
Routine StopSelf(Trace* trace, Component* owner, RoutineHandle* self) {
  trace->push_back("before");
  co_await NextFrame{};
  // A running routine cannot have its frame freed under it, so the stop takes effect at its next
  // wait.
  owner->StopRoutine(*self);
  trace->push_back("goes on to the next wait");
  co_await NextFrame{};
  trace->push_back("never");
}

// The owner dies while its own routine runs, which must carry on to the next wait and end there.
Routine DestroyOwner(Trace* trace, Object* owner) {
  co_await NextFrame{};
  owner->Destroy();
  trace->push_back("after destroy");
  co_await NextFrame{};
  trace->push_back("never");
}

struct Tracker {
  Trace* trace;
  // Runs when the routine's frame is destroyed, so the note tells exactly when that happens.
  ~Tracker() { trace->push_back("frame freed"); }
};

// Loops forever, so the tracker's note can only come from a stop and not from a normal end.
Routine Guarded(Trace* trace) {
  Tracker t{trace};
  for (;;) co_await NextFrame{};
}

Routine Throws(Trace* trace) {
  co_await NextFrame{};
  trace->push_back("throwing");
  throw std::runtime_error("broken");
}

TEST_F(RoutineTest, StoppedRoutinesEndWithoutCallbackWhicheverWayTheyStop) {
  // By handle: the frame goes at once.
  RoutineHandle h = owner_->StartRoutine(Guarded(&trace_));
  EXPECT_TRUE(h.running());
  owner_->StopRoutine(h);
  EXPECT_FALSE(h.running());
  // No step has run since the stop, so the frame was freed inside StopRoutine.
  EXPECT_EQ(TakeTrace(), Trace{"frame freed"});

  // By deactivating the owner's object (disabling the component does not stop them).
  owner_->StartRoutine(Guarded(&trace_));
  owner_->set_enabled(false);
  // The routine has survived its component being disabled.
  EXPECT_TRUE(trace_.empty());
  owner_object_->SetActive(false);
  EXPECT_EQ(TakeTrace(), Trace{"frame freed"});
  // Just the object is switched on again. The component stays disabled for the rest of the test,
  // and routines still start and run on it.
  owner_object_->SetActive(true);

  // By StopAllRoutines.
  owner_->StartRoutine(Guarded(&trace_));
  owner_->StopAllRoutines();
  EXPECT_EQ(TakeTrace(), Trace{"frame freed"});

  // From inside itself.
  RoutineHandle self;
  self = owner_->StartRoutine(StopSelf(&trace_, owner_, &self));
  // More steps than the routine needs, so a wrong resumption would show up as "never".
  Steps(3);
  EXPECT_EQ(TakeTrace(), (Trace{"before", "goes on to the next wait"}));

  // An exception is logged and ends it.
  const int errors = LoggedErrorCount();
  RoutineHandle failing = owner_->StartRoutine(Throws(&trace_));
  // It throws in the first step; the second shows that it is not resumed.
  Steps(2);
  EXPECT_EQ(TakeTrace(), Trace{"throwing"});
  EXPECT_FALSE(failing.running());
  // Compared as a difference, so errors logged earlier do not matter.
  EXPECT_EQ(LoggedErrorCount(), errors + 1);

  // By destroying its owner from inside: it runs to its next wait, then never again.
  owner_->StartRoutine(Guarded(&trace_));
  RoutineHandle killer = owner_->StartRoutine(DestroyOwner(&trace_, owner_object_));
  Steps(3);
  // The waiting routine is freed inside Destroy, before the running one writes its next note.
  EXPECT_EQ(TakeTrace(), (Trace{"frame freed", "after destroy"}));
  EXPECT_FALSE(killer.running());
  // Nothing is left behind in the scheduler by any of the ways to stop.
  EXPECT_EQ(runtime_->scheduler().running_count(), 0);
}

TEST_F(RoutineTest, RoutinesKeepRunningInTheBackground) {
  owner_->StartRoutine(Count(&trace_, "n", 3));
  runtime_->SetBackground(true);
  // "n0" came from the start, and the three steps in the background bring the other three notes.
  Steps(3);
  EXPECT_EQ(trace_, (Trace{"n0", "n1", "n2", "n done"}));
}

// ---- Templates and scenes ------------------------------------------------------------------------------

// Points at another object of its template and reports, at Awake, what it found there.
class Linker : public Component {
 public:
  // Reads its fields with defaults for those not given: -1 for the count and "none" for the label.
  void Configure(const Fields& fields) override {
    target = fields.GetObject("target");
    count = fields.GetInt("count", -1);
    label = fields.GetText("label", "none");
    // Switching itself off and on while the tree is built must not wake it before the rest is configured.
    set_enabled(false);
    set_enabled(true);
  }
  void Awake() override {
    // A missing target counts as not configured, so a link that failed to resolve shows up as
    // false.
    const Linker* other = target ? target->GetComponent<Linker>() : nullptr;
    seen_configured = other && other->count >= 0;
    ++awakes;
  }
  Object* target = nullptr;
  // A negative count means Configure has not run; the tests give counts of 1 and 2, so Awake can
  // tell the two states apart.
  int count = -1;
  std::string label;
  bool seen_configured = false;
  // Counted, not just flagged, so a second Awake would be noticed.
  int awakes = 0;
};

// Builds a node in one expression, so that nested trees can be written in place.
NodeData Node(std::string name, std::vector<ComponentData> components = {}, std::vector<NodeData> children = {}) {
  NodeData n;
  n.name = std::move(name);
  n.components = std::move(components);
  n.children = std::move(children);
  return n;
}

ComponentData LinkerTo(std::string target, int count) {
  ComponentData d;
  d.type = "TestLinker";
  // Both values are stored as text, the count too, and are parsed when Configure asks for them. No
  // label is given, so its default applies.
  d.fields.values = {{"target", {std::move(target)}, "test:1"}, {"count", {std::to_string(count)}, "test:2"}};
  return d;
}

class TemplateTest : public RuntimeTest {
 protected:
  static void SetUpTestSuite() {
    // Adds the type under the name that LinkerTo writes, unless it is there already, so a repeated
    // run of the suite does not add it twice.
    if (!Registry::Get().Find("TestLinker"))
      Registry::Get().Add<Linker>("TestLinker", {{"target", FieldKind::Object}, {"count", FieldKind::Int}});
  }
};

TEST_F(TemplateTest, InstantiatedCopiesReferToTheirOwnInnerObjects) {
  // Root -> Arm -> Hand; the root's linker points at the hand, the hand's back at the root ("").
  NodeData hand = Node("Hand", {LinkerTo("", 2)});
  hand.position = {3, 4, 0};
  NodeData arm = Node("Arm", {}, {hand});
  // The inactive arm keeps the hand below it from waking, though the hand is still built and
  // configured.
  arm.active = false;
  TemplateData t{"Crab", Node("Crab", {LinkerTo("Arm/Hand", 1)}, {arm})};
  t.root.layer = 5;
  const TemplateData& stored = assets_.AddTemplate(t);
  // Looking the template up by name gives the stored one, not a copy.
  ASSERT_EQ(assets_.templ("Crab"), &stored);

  Object* parent = Object::Create("Beach");
  Object* one = runtime_->Instantiate(stored, parent);
  Object* two = runtime_->Instantiate(stored, nullptr);
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->parent(), parent);
  EXPECT_EQ(two->parent(), nullptr);
  EXPECT_EQ(one->name(), "Crab");
  EXPECT_EQ(one->layer(), 5);
  EXPECT_EQ(one->Find("Arm/Hand")->local_position(), Vec3(3, 4, 0));

  for (Object* copy : {one, two}) {
    auto* root = copy->GetComponent<Linker>();
    auto* inner = copy->Find("Arm/Hand")->GetComponent<Linker>();
    // Each copy must link to its own hand. A target resolved once for the template would make both
    // copies share one object.
    EXPECT_EQ(root->target, copy->Find("Arm/Hand"));
    EXPECT_EQ(inner->target, copy);
    EXPECT_EQ(root->count, 1);
    EXPECT_EQ(root->label, "none");
    // Awake came after every Configure of the copy, and not at all under the inactive arm.
    EXPECT_EQ(root->awakes, 1);
    EXPECT_TRUE(root->seen_configured);
    // The inner target was checked above, so Configure has run here although Awake has not.
    EXPECT_EQ(inner->awakes, 0);
  }
  one->Find("Arm")->SetActive(true);
  // Switching the arm on wakes the hand once.
  EXPECT_EQ(one->Find("Arm/Hand")->GetComponent<Linker>()->awakes, 1);
  EXPECT_TRUE(one->Find("Arm/Hand")->GetComponent<Linker>()->seen_configured);
}

TEST_F(TemplateTest, SceneLoadSwapsBetweenStepsAndKeepsPersistentObjects) {
  SceneData scene;
  scene.name = "Island";
  // Shore points into a root that is listed after it, so its target can be resolved only when
  // Cliff and Top exist.
  scene.roots = {Node("Shore", {LinkerTo("Cliff/Top", 1)}), Node("Cliff", {}, {Node("Top", {LinkerTo("Shore", 2)})})};
  assets_.AddScene(scene);

  Object* old = Object::Create("Old");
  Object* kept = Object::Create("Kept");
  // Marks the one object that is to survive the scene change.
  kept->DontDestroyOnLoad();
  Handle<Object> old_handle(old);
  // Only asks for the scene; the swap comes at the end of the next step.
  runtime_->LoadScene("Island");
  EXPECT_TRUE(old_handle);  // not before the step ends
  runtime_->Step();
  EXPECT_FALSE(old_handle);
  EXPECT_EQ(runtime_->scene_name(), "Island");
  const std::vector<Object*> roots = runtime_->Roots();
  // Two roots from the scene and the kept object, which comes after them. "Old" is gone.
  ASSERT_EQ(roots.size(), 3u);
  EXPECT_EQ(roots[0]->name(), "Shore");
  EXPECT_EQ(roots[2], kept);
  auto* shore = roots[0]->GetComponent<Linker>();
  EXPECT_EQ(shore->target, runtime_->FindObject("Top"));
  EXPECT_TRUE(shore->seen_configured);
  // The link back crosses roots as well, from Top to Shore.
  EXPECT_EQ(runtime_->FindObject("Top")->GetComponent<Linker>()->target, roots[0]);
}

}  // namespace
}  // namespace engine
