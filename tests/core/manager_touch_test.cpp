/*
 * Sends taps through the runtime's input and records which touchable object answers. A screen
 * camera and a world camera look at the same spot, where a button on the UI layer covers part of a
 * tree on the item layer. The manager's modes decide which of the two may receive the pointer, and
 * the log string names the receiver.
 */
#include <gtest/gtest.h>

#include <string>

#include "actors/touch_event.h"
#include "content/layer.h"
#include "core/manager.h"
#include "core/sorted_manager.h"
#include "engine/render/camera.h"
#include "engine/touch.h"
#include "frame_fixture.h"

namespace game {
namespace {

// A screen button lies over a tree at one point; elsewhere the tree stands alone.
constexpr engine::Vec2 kBoth{0, 0};
// The tree is 8 wide and reaches x = 4, the button is 1 wide and ends at 0.5, so x = 3 hits the
// tree alone.
constexpr engine::Vec2 kTreeOnly{3, 0};

class ManagerTouchTest : public testing::FrameTest {
 protected:
  ManagerTouchTest() {
    world_ = engine::Object::Create("world_camera")->AddComponent<engine::Camera>();
    screen_ = engine::Object::Create("ui_camera")->AddComponent<engine::Camera>();
    engine::Object* o = engine::Object::Create("Manager");
    o->AddComponent<SortedManager>();
    // Inactive until the area, region and both cameras are set, so that the set-up on activation
    // finds them.
    o->SetActive(false);
    manager_ = o->AddComponent<Manager>();
    manager_->area = Manager::Area::Island;
    manager_->region = Manager::Region::Field;
    manager_->world_camera = world_;
    manager_->ui_camera = screen_;
    o->SetActive(true);
    Touchable("button", kBoth, Layer::UI, 1, 1);
    Touchable("tree", kBoth, Layer::Item, 8, 1);
  }
  // This flag is static and outlives the runtime, so it is put back by hand for the next test.
  ~ManagerTouchTest() override { Layer::initialization = false; }

  void Touchable(const std::string& name, engine::Vec2 at, int layer, float w, float h) {
    engine::Object* o = engine::Object::Create(name);
    o->set_layer(layer);
    o->set_local_position({at, 0});
    o->AddComponent<engine::BoxCollider>()->set_size({w, h});
    o->AddComponent<TouchEvent>()->ClickUp.Add([this, name] { log_ += name + " "; });
  }

  // A click takes a press in one step and a release in a later one. The released flag is cleared
  // at the end, or the next tap would begin with it.
  std::string Tap(engine::Vec2 at) {
    log_.clear();
    engine::Input& input = runtime_->input();
    input.position = world_->WorldToScreen(at);
    input.pressed = input.held = true;
    Steps(1);
    input.pressed = input.held = false;
    input.released = true;
    Steps(1);
    input.released = false;
    return log_;
  }

  engine::Camera* world_ = nullptr;
  engine::Camera* screen_ = nullptr;
  Manager* manager_ = nullptr;
  std::string log_;
};

TEST_F(ManagerTouchTest, TheScreenTakesThePointerFirstAndTheModesGateEachRouter) {
  EXPECT_EQ(Tap(kBoth), "") << "the scene starts with the pointer ignored until play begins";
  manager_->SetModeAll();
  EXPECT_EQ(Tap(kBoth), "button ") << "a press the screen takes never reaches the world";
  EXPECT_EQ(Tap(kTreeOnly), "tree ");
  // With false the screen still gets its taps and the world gets none; DisabledMode then shuts out
  // both.
  manager_->SetModeUIEvent(false);
  EXPECT_EQ(Tap(kBoth), "button ");
  EXPECT_EQ(Tap(kTreeOnly), "");
  manager_->DisabledMode();
  EXPECT_EQ(Tap(kBoth), "");
  EXPECT_EQ(Tap(kTreeOnly), "");
}

}  // namespace
}  // namespace game
