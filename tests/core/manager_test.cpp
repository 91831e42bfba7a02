/*
 * Checks the scene manager's frame work: the registry of updaters with its add and remove queues,
 * pause, game time, the back key, the repair of a save at a base camp start, and position
 * conversion. Updaters are queued through static calls, and a step first calls the registered ones
 * and then applies the queues, so a change takes effect one frame later. Most tests use the island
 * manager made by the fixture; those that boot again make their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/manager.h"
#include "core/my_mono.h"
#include "core/updater.h"
#include "core/utils.h"
#include "engine/render/sprite_renderer.h"
#include "frame_fixture.h"
#include "savedata/dangeon_data.h"
#include "savedata/data.h"
#include "savedata/item_data.h"

namespace game {
namespace {

// Counts its calls from the registry. Creating one does not register it; that takes AddUpdate and
// a step.
class Counter : public Updater {
 public:
  void _Update() override { ++calls; }
  int calls = 0;
};

class ManagerTest : public testing::FrameTest {
 protected:
  ManagerTest() { manager_ = MakeManager(); }
  Counter* MakeCounter(const std::string& name) { return engine::Object::Create(name)->AddComponent<Counter>(); }
  bool Registered(const Updater* u) const {
    for (const auto& h : manager_->updates)
      if (h.get() == u) return true;
    return false;
  }
  Manager* manager_ = nullptr;
};

TEST_F(ManagerTest, TheRegistryAppliesItsQueuesAfterEachStep) {
  enum class Op { Add, Remove };
  struct Case {
    std::string_view name;
    bool registered_before;
    std::vector<Op> queued;  // before one frame
    bool registered_after;
    int calls_in_that_frame;
    bool warned;
  };
  // The queues are applied after the calls of the frame: a newly added updater gets 0 calls in
  // that frame, and a removed one still gets its 1. Removing and adding back in one frame leaves
  // it registered without a warning, while a double add warns but registers it once, as the single
  // call in the next frame shows.
  const std::vector<Case> cases{
      {"added", false, {Op::Add}, true, 0, false},
      {"added then removed", false, {Op::Add, Op::Remove}, false, 0, false},
      {"removed then added back", true, {Op::Remove, Op::Add}, true, 1, false},
      {"removed", true, {Op::Remove}, false, 1, false},
      {"added twice", false, {Op::Add, Op::Add}, true, 0, true},
      {"added while registered", true, {Op::Add}, true, 1, true},
  };
  for (const Case& c : cases) {
    Counter* u = MakeCounter(std::string(c.name));
    if (c.registered_before) {
      // Registered for real by a full step, so the queues are empty when the case begins.
      Manager::AddUpdate(u);
      Steps(1);
      ASSERT_TRUE(Registered(u)) << c.name;
    }
    lines_.clear();
    u->calls = 0;
    for (Op op : c.queued) op == Op::Add ? Manager::AddUpdate(u) : Manager::RemoveUpdate(u);
    Steps(1);
    EXPECT_EQ(Registered(u), c.registered_after) << c.name;
    EXPECT_EQ(u->calls, c.calls_in_that_frame) << c.name;
    // The warning ends with the object's name, which is why each counter is named after its case.
    EXPECT_EQ(Logged(engine::LogLevel::Warning, "Add updates duplicate. " + std::string(c.name)), c.warned) << c.name;
    u->calls = 0;
    Steps(1);
    EXPECT_EQ(u->calls, c.registered_after ? 1 : 0) << c.name;
    Manager::RemoveUpdate(u);
    Steps(1);
  }
}

TEST_F(ManagerTest, ObjectsCalledInRegistrationOrderAndDestroyedOnesDropOut) {
  std::vector<Counter*> counters{MakeCounter("a"), MakeCounter("b"), MakeCounter("c")};
  for (Counter* c : counters) Manager::AddUpdate(c);
  Steps(1);
  // Destroyed without RemoveUpdate: the registry drops the dead entry by itself and keeps the
  // order of the others.
  counters[1]->object().Destroy();
  Steps(1);
  ASSERT_EQ(manager_->updates.size(), 2u);
  EXPECT_EQ(manager_->updates[0].get(), counters[0]);
  EXPECT_EQ(manager_->updates[1].get(), counters[2]);
}

TEST_F(ManagerTest, PauseStopsTheRegistryButNotTimedRoutines) {
  Counter* u = MakeCounter("walker");
  Manager::AddUpdate(u);
  Steps(1);
  Manager::Pause();
  int done = 0;
  // The routine runs on the manager itself, so its end within ten steps shows that pausing holds
  // back the registered updaters but not the routines.
  manager_->StartRoutine(Utils::Fade(
      engine::Object::Create("veil")->AddComponent<engine::SpriteRenderer>(), 0, 0.5f, [&done] { ++done; }, 10));
  Steps(10);
  EXPECT_EQ(u->calls, 0);
  EXPECT_EQ(done, 1);
  Manager::Resume();
  Steps(1);
  EXPECT_EQ(u->calls, 1);
}

TEST_F(ManagerTest, GameTimeIsTheStepUnlessFastForwarding) {
  EXPECT_FLOAT_EQ(Manager::DeltaTime(), engine::Runtime::kStep);
  // MyMono counts the same step a hundred times larger, so the two times must not be mixed.
  EXPECT_FLOAT_EQ(MyMono::DeltaTime(), engine::Runtime::kStep * 100);
  manager_->skip_update = true;
  EXPECT_FLOAT_EQ(Manager::DeltaTime(), Manager::SkipUpdateTime);
  float elapsed = 0;
  // While fast-forwarding, one call is enough to pass a limit of 5, and elapsed ends at 0.
  EXPECT_TRUE(Utils::IsExpireTimePassed(5, elapsed, 1));
  EXPECT_EQ(elapsed, 0);
}

TEST_F(ManagerTest, TheBackKeyActsWhilePausedButNotBeforeSetUp) {
  Manager::Pause();
  runtime_->input().back_released = true;
  // Update is called directly, so the key is tested without the rest of a step.
  manager_->Update();
  EXPECT_TRUE(runtime_->quit_requested());

  // A new runtime clears the quit request. manager_ belongs to the old one, so only fresh may be
  // used from here on.
  Boot();
  Manager* fresh = MakeManager();
  fresh->initialization = false;
  runtime_->input().back_released = true;
  fresh->Update();
  EXPECT_FALSE(runtime_->quit_requested());
}

TEST_F(ManagerTest, ABaseCampStartWithSevenBooksOpensTheSixthSectionOnce) {
  Boot();
  Data* data = DataHolder::Init();
  data->item->AddItem(Data::ItemData::Type::AlchemyBook, 7);
  MakeManager(Manager::Area::Island);
  EXPECT_FALSE(data->dangeondata->IsGimmickAchievement(DangeonGimmick::Section6));
  const auto reports = [this] {
    int n = 0;
    // lines_ is not cleared by Boot, so this counts over all the starts of the test: the third
    // start must leave the total at 1.
    for (const Line& line : lines_) n += line.text.starts_with("Achivement!!!! :Clear_Section6 t:");
    return n;
  };
  EXPECT_EQ(reports(), 0);
  Boot();
  // The island start left the section closed; the base camp start is the one that checks the
  // books. The result goes to the store, which is why the next boot finds nothing to repair.
  MakeManager(Manager::Area::BaseCamp_0);
  EXPECT_TRUE(DataHolder::Get()->dangeondata->IsGimmickAchievement(DangeonGimmick::Section6));
  EXPECT_EQ(reports(), 1) << "the repair reports its achievement";
  Boot();
  MakeManager(Manager::Area::BaseCamp_0);
  EXPECT_EQ(reports(), 1) << "a repaired save is left alone";
}

TEST_F(ManagerTest, LocalPositionsAreRoundedToHundredths) {
  manager_->object().set_local_position({10, 20, 0});
  // 11.2345 - 10 is 1.2345 and becomes 1.24, the next hundredth up, where the nearest would be
  // 1.23. The way back just adds the object's position.
  const engine::Vec2 local = Manager::ConvLocalPos({11.2345f, 20.5f});
  EXPECT_FLOAT_EQ(local.x, 1.24f);
  EXPECT_FLOAT_EQ(local.y, 0.5f);
  EXPECT_EQ(Manager::ConvWorldPos({1, 1}), engine::Vec2(11, 21));
}

}  // namespace
}  // namespace game
