/*
 * Checks which box a touch lands on, and how an event list calls its handlers. The fixture owns a
 * runtime driven by a manual clock. Tests create objects with box colliders, then ask Hit for the
 * object under a world point, so z order, layers, enabled flags and transforms are all judged
 * through the same hit test or through the collider's own point test. The event list test stands
 * apart and needs no runtime.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/clock.h"
#include "engine/content.h"
#include "engine/event.h"
#include "engine/host.h"
#include "engine/runtime.h"
#include "engine/touch.h"

namespace engine {
namespace {

class TouchTest : public ::testing::Test {
 protected:
  TouchTest() {
    Services services;
    services.clock = std::make_unique<ManualClock>();
    runtime_ = std::make_unique<Runtime>(std::move(services));
  }
  Object* Box(const char* name, Vec3 at, Vec2 size, int layer = 0) {
    Object* o = Object::Create(name);
    o->set_local_position(at);
    o->set_layer(layer);
    o->AddComponent<BoxCollider>()->set_size(size);
    return o;
  }
  Object* Hit(Vec2 p, uint32_t mask = ~0u) { return HitTest(*runtime_, p, mask); }
  std::unique_ptr<Runtime> runtime_;
};

TEST_F(TouchTest, TheLowestZWinsAndEqualZGoesToTheLaterObject) {
  Object* ground = Box("Ground", {0, 0, 5}, {100, 100});
  Object* chest = Box("Chest", {10, 10, 1}, {12, 12});
  Object* lid = Box("Lid", {10, 10, 1}, {12, 12});
  Object* button = Box("Button", {50, 50, -10}, {12, 12}, 5);

  EXPECT_EQ(Hit({0, 0}), ground);
  EXPECT_EQ(Hit({12, 15}), lid);  // chest and lid tie on z: the one made later
  // The lid is 12 high and centred on y 10, so it spans 4 to 16: y 4 is still inside, and 3.9
  // falls through to the ground.
  EXPECT_EQ(Hit({10, 4}), lid);   // the edge counts
  EXPECT_EQ(Hit({10, 3.9f}), ground);
  EXPECT_EQ(Hit({50, 50}), button);
  // The point is also the ground's own corner, 50 from its centre on both axes, so the ground
  // answers once layer 5 is left out.
  EXPECT_EQ(Hit({50, 50}, 1u << 0), ground);  // the button's layer is masked out
  EXPECT_EQ(Hit({500, 500}), nullptr);

  lid->GetComponent<BoxCollider>()->set_enabled(false);
  EXPECT_EQ(Hit({12, 15}), chest);
  chest->SetActive(false);
  EXPECT_EQ(Hit({12, 15}), ground);
}

TEST_F(TouchTest, BoxesFollowTheWorldTransformAndAZeroScaleHoldsNothing) {
  Object* parent = Object::Create("Panel");
  parent->set_local_position({100, 0, 0});
  Object* button = Box("Button", {0, 0, 0}, {10, 4});
  button->SetParent(parent);
  // With the offset the box is centred on (100, 10) and covers x 95 to 105 and y 8 to 12.
  button->GetComponent<BoxCollider>()->set_offset({0, 10});
  auto* box = button->GetComponent<BoxCollider>();
  EXPECT_TRUE(box->OverlapPoint({104, 11}));
  EXPECT_FALSE(box->OverlapPoint({104, 13}));

  parent->set_local_scale({2, -1});  // grows and flips: the box follows
  EXPECT_TRUE(box->OverlapPoint({109, -11}));
  EXPECT_FALSE(box->OverlapPoint({104, 11}));
  button->set_local_rotation(90);
  // The quarter turn carries the offset (0, 10) to (-10, 0), and the parent's scale of 2 makes
  // that -20. The centre is then (80, 0), with x from 76 to 84 and y from -5 to 5.
  EXPECT_TRUE(box->OverlapPoint({100 - 20 + 1, -3}));

  box->set_offset({0, 0});  // the collapsed box would sit right on the point
  for (Vec2 scale : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0)}) {
    parent->set_local_scale(scale);
    EXPECT_FALSE(box->OverlapPoint({100, 0}));
    EXPECT_FALSE(box->OverlapPoint({0, 0}));
    EXPECT_EQ(Hit({100, 0}), nullptr);
  }
}

TEST_F(TouchTest, ContentBuiltBoxesTakeTheirFields) {
  TemplateData t;
  t.name = "Sign";
  t.root.name = "Sign";
  t.root.position = {20, 0, 0};
  ComponentData box;
  box.type = "BoxCollider";
  box.fields.values = {{"offset", {"0 6"}, "t:1"}, {"size", {"12 12"}, "t:2"}};
  t.root.components = {box};
  Object* on = runtime_->Instantiate(t, nullptr);
  t.root.components[0].fields.values.push_back({"enabled", {"false"}, "t:3"});
  t.root.position = {60, 0, 0};
  Object* off = runtime_->Instantiate(t, nullptr);

  // The offset lifts the box to y 0 to 12. Were it ignored, the box would span -6 to 6 and both
  // this check and the next would fail.
  EXPECT_EQ(Hit({20, 11}), on);
  EXPECT_EQ(Hit({20, -1}), nullptr);
  EXPECT_EQ(Hit({60, 6}), nullptr);
  off->GetComponent<BoxCollider>()->set_enabled(true);
  EXPECT_EQ(Hit({60, 6}), off);
}

TEST(EventListTest, RaisesInOrderOverACopyAndRemovesByTokenOrFirstOccurrence) {
  EventList<int> list;
  std::vector<std::string> calls;
  // A lambda that captures nothing can turn into a plain function pointer, so it reaches the local
  // list of calls through this static, which must be set before the first raise.
  static std::vector<std::string>* sink = nullptr;
  sink = &calls;
  void (*plain)(int) = [](int v) { sink->push_back("plain" + std::to_string(v)); };

  EventList<int>::Token self{};
  list.Add([&](int v) { calls.push_back("a" + std::to_string(v)); });
  list.Add(plain);
  self = list.Add([&](int v) {
    calls.push_back("b" + std::to_string(v));
    list.Remove(self);                                                      // removes itself while raised
    list.Add([&](int w) { calls.push_back("late" + std::to_string(w)); });  // runs from the next raise
  });
  list.Add(plain);

  list.Raise(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "plain1", "b1", "plain1"}));
  calls.clear();
  EXPECT_TRUE(list.Remove(plain));  // the first of the two
  // The handler removed itself during the first raise, so its token no longer matches anything.
  EXPECT_FALSE(list.Remove(self));
  list.Raise(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a2", "plain2", "late2"}));
  list.RemoveAll();
  EXPECT_TRUE(list.empty());
}

}  // namespace
}  // namespace engine
