// The island's fences and the enemy levels, played in the island scene.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "actors/effect.h"
#include "actors/enemy.h"
#include "actors/enemy_manager.h"
#include "engine/animator.h"
#include "engine/object.h"
#include "island_story_fixture.h"
#include "savedata/data.h"
#include "savedata/enemy_managed.h"
#include "world/props_door.h"

namespace game::testing {
namespace {

using T = EventsTrigger;
using PT = PropsType;
using PC = PropsCategory;
using PS = PropsState;

// Extends the island scene with ways to stage fences, make thieves of a chosen level and read door
// poses, enemy levels and smoke.
class FencesTest : public IslandStory {
 protected:
  // Makes a thief outside the enemy pool, with its category and parameters filled by hand, to be
  // passed to a trigger as the one who set it off. The tests use level 1 as too weak to smash a
  // fence and level 2 as strong enough.
  Enemy* Thief(int level) {
    auto* e = engine::Object::Create("thief_" + std::to_string(level))->AddComponent<Enemy>();
    e->category = CharacterCategory::Enemy;
    e->param.emplace(level, EnemyAttr::Skeleton_0, 1, 1.0f, 0, std::vector<Data::DropItem>{});
    return e;
  }

 public:
  // Sets the art pieces 0 to arts - 1 and the doors 0 to doors - 1, so 6 and 2 cover arts 0-5 and
  // doors 0-1, and smaller counts leave the rest as they were. It is public because the guard
  // table's lambdas call it through a FencesTest reference, and a test body, being in a derived
  // class, cannot reach protected members that way.
  void SetFence(PT fence, int arts, int doors, PS state) {
    for (int id = 0; id < arts; ++id) StoreState(fence, PC::Art, id, state);
    for (int id = 0; id < doors; ++id) StoreState(fence, PC::Door, id, state);
  }

 protected:
  template <class Done>
  bool RunUntil(Done done, float seconds) {
    // The condition is tested before each step and once more after the last, so one met by the
    // final step still counts. The limit is game time, not real time.
    for (float t = 0; t < seconds; t += engine::Runtime::kStep) {
      if (done()) return true;
      game_->Step();
    }
    return done();
  }
  int Level(Area area) { return Saved().enemy_managed[engine::Index(area)]->level; }
  void SetLevel(Area area, int level) { Saved().enemy_managed[engine::Index(area)]->SetLevel(area, level); }
  /// The pose a door is held in: 0 closed, 1 open.
  float Pose(PT fence, int id) {
    auto* door = dynamic_cast<PropsDoor*>(Get(fence, PC::Door, id));
    // The -1 for a missing door or animator equals neither pose, so a check for open or closed
    // fails on it, while a check for "not open" passes.
    return door && door->animator ? door->animator->normalized_time() : -1;
  }
  // Counts smoke among the direct children of the manager's object. Callers compare two counts,
  // since earlier smoke may still be there.
  int Smokes() {
    const engine::Object& root = Manager::Instance()->object();
    int n = 0;
    for (int i = 0; i < root.child_count(); ++i) {
      const Effect* e = root.child(i)->GetComponent<Effect>();
      n += e && e->type == EffectType::Smoke;
    }
    return n;
  }

 public:
  // The guard table's set-ups reach these.
  using IslandStory::StoreState;
};

// Forcing a trigger skips the checks on who and where, but not its conditions. OpenFence_0 with
// nobody, underground, succeeds when forced because the wooden fence stands; PrepareFenceWood_1
// fails even when forced, because there is no mine.
TEST_F(FencesTest, EachHandlerChecksWhoAndWhereUnlessForcedAndItsConditionsAlways) {
  // The underscore matters: an enumerator named Hero would hide the Hero() called further down.
  enum Who { Hero_, Weak, Strong, Nobody };
  struct Case {
    T trigger;
    Who who;
    bool force;
    Area area;
    std::function<void(FencesTest&)> setup;
    // Expected both as the result of Fire and as whether the trigger is recorded afterwards.
    bool answer;
  };
  auto wood0 = [](FencesTest& t) { t.SetFence(PT::FenceWood_0, 6, 2, PS::Exist); };
  auto wood1 = [](FencesTest& t) { t.SetFence(PT::FenceWood_1, 3, 0, PS::Exist); };
  auto iron2 = [](FencesTest& t) { t.SetFence(PT::FenceIron_2, 3, 1, PS::Exist); };
  auto mine = [](FencesTest& t) { t.StoreState(PT::Mine, PC::Art, 0, PS::Exist); };
  auto none = [](FencesTest&) {};
  const Area I = Area::Island, U = Area::UnderGround;
  const Case cases[] = {
      {T::FirstStealItem, Hero_, false, I, none, false},
      {T::FirstStealItem, Nobody, true, I, none, true},
      {T::PrepareFenceWood_0, Nobody, true, U, none, false},
      {T::OpenFence_0, Hero_, false, I, none, false},  // no fence stands
      {T::OpenFence_0, Weak, false, I, wood0, false},
      {T::OpenFence_0, Hero_, false, U, wood0, false},
      {T::OpenFence_0, Nobody, true, U, wood0, true},
      {T::CloseFence_0, Hero_, false, I, wood0, true},
      {T::PrepareFenceWood_1, Hero_, false, I, none, false},  // no mine yet
      {T::PrepareFenceWood_1, Nobody, true, I, none, false},
      {T::PrepareFenceWood_1, Hero_, false, I, mine, true},
      {T::DestroyFenceWood_0, Strong, false, I, none, false},  // nothing to smash
      {T::DestroyFenceWood_0, Weak, false, I, wood0, false},
      {T::DestroyFenceWood_0, Hero_, false, I, wood0, false},
      {T::DestroyFenceWood_0, Nobody, true, I, wood0, false},  // forcing makes no thief strong
      {T::DestroyFenceWood_0, Strong, false, U, wood0, false},
      {T::DestroyFenceWood_1, Strong, false, I, wood1, true},
      {T::EnemyLevel_1, Hero_, false, I, none, false},  // the skeletons have not come yet
      {T::EnemyLevel_2, Strong, false, I, none, false},
      {T::EnemyLevel_2, Hero_, false, I, none, true},
      {T::PrepareFenceIron_0, Hero_, false, I, none, false},
      {T::PrepareFenceIron_1, Nobody, true, I, none, false},
      {T::OpenFence_2, Hero_, false, I, none, false},
      {T::CloseFence_2, Hero_, false, I, iron2, true},
      {T::CloseFence_2, Strong, false, I, iron2, false},
      {T::EnemyLevel_4, Nobody, true, I, none, false},  // protection made on the island
      {T::EnemyLevel_4, Nobody, false, U, none, true},
      {T::EnemyLevel_5, Strong, false, U, none, false},
      {T::EnemyLevel_5, Hero_, false, I, none, false},
      {T::EnemyLevel_5, Nobody, true, U, none, true},
  };
  for (const Case& c : cases) {
    Restart();               // every case on a save of its own
    Data::DeterSaved(true);  // keep the case's setup out of the store
    c.setup(*this);
    // The thief is made after the restart, so that it belongs to the scene the trigger runs in.
    // The cast gives the hero and the thieves one pointer type.
    engine::Component* obj = c.who == Hero_    ? static_cast<engine::Component*>(Hero())
                             : c.who == Weak   ? Thief(1)
                             : c.who == Strong ? Thief(2)
                                               : nullptr;
    // The walker is printed as its number: 0 the hero, 1 the weak thief, 2 the strong one, 3
    // nobody.
    const std::string what = std::string(engine::NameOf(c.trigger)) + " who " + std::to_string(c.who) +
                             (c.force ? " forced" : "") + " in " + std::string(engine::NameOf(c.area));
    EXPECT_EQ(Fire(c.trigger, obj, c.force, c.area), c.answer) << what;
    // A refused trigger must stay unrecorded, or it could not succeed later once its conditions
    // hold.
    EXPECT_EQ(Occured(c.trigger), c.answer) << what;
  }
}

TEST_F(FencesTest, TheFirstTheftPutsUpTheWoodenFenceAsASite) {
  // The hero's refusal leaves no record, so the thief's call right after it can still be the first
  // theft.
  EXPECT_FALSE(Fire(T::FirstStealItem, Hero()));
  ASSERT_TRUE(Fire(T::FirstStealItem, Thief(1)));
  EXPECT_TRUE(Occured(T::PrepareFenceWood_0));
  for (int id = 0; id < 6; ++id) EXPECT_EQ(StateOf(PT::FenceWood_0, PC::Art, id), PS::Prepare) << id;
  for (int id = 0; id < 2; ++id) EXPECT_EQ(StateOf(PT::FenceWood_0, PC::Door, id), PS::Prepare) << id;
  // The checks above read the state in the scene; this one reads the saved state, which a restart
  // would load.
  EXPECT_EQ(SavedState(PT::FenceWood_0, PC::Art, 5), PS::Prepare);
  EXPECT_FALSE(Fire(T::FirstStealItem, Thief(1))) << "the first theft happens once";
}

TEST_F(FencesTest, TheSkeletonSentOutByTheQuakeStealsAndItsHomecomingPutsUpTheWoodenFence) {
  ASSERT_TRUE(Fire(T::AppearSkeleton, nullptr));
  Run(2.1f);
  EnemyManager* pool = EnemyManager::GetInstance(Region::Field);
  ASSERT_TRUE(pool && !pool->enemies.empty());
  // With the skeleton already out there is still no fence, so it is the theft and not the quake
  // that puts it up.
  EXPECT_EQ(StateOf(PT::FenceWood_0, PC::Art, 0), PS::NotExist);
  ASSERT_TRUE(RunUntil([&] { return Occured(T::FirstStealItem); }, 240)) << "the thief comes home with its loot";
  EXPECT_TRUE(Occured(T::PrepareFenceWood_0));
  for (int id = 0; id < 6; ++id) EXPECT_EQ(StateOf(PT::FenceWood_0, PC::Art, id), PS::Prepare) << id;
  EXPECT_EQ(StateOf(PT::FenceWood_0, PC::Door, 1), PS::Prepare);
}

TEST_F(FencesTest, ASaveWithTheSkeletonsOutButNoTheftPutsTheFenceUpAtTheNextStart) {
  // Occur only records the trigger and does not play it, which gives a save with skeletons but no
  // theft. Loading that save has to make up for both the theft and the fence.
  Saved().events->Occur(T::AppearSkeleton);
  Saved().Save();
  Restart();
  EXPECT_TRUE(Occured(T::FirstStealItem));
  EXPECT_TRUE(Occured(T::PrepareFenceWood_0));
  EXPECT_EQ(SavedState(PT::FenceWood_0, PC::Door, 1), PS::Prepare);
}

TEST_F(FencesTest, ATheftAwayFromTheIslandCountsButLeavesTheFenceForLater) {
  // The theft is accepted in any area tried here, but the fence it leads to is refused away from
  // the island, as the guard table shows even for a forced call.
  ASSERT_TRUE(Fire(T::FirstStealItem, Thief(1), false, Area::UnderGround));
  EXPECT_FALSE(Occured(T::PrepareFenceWood_0));
  EXPECT_EQ(StateOf(PT::FenceWood_0, PC::Art, 0), PS::NotExist);
}

TEST_F(FencesTest, TheFenceDoorsSwingOnTheWoodenFenceBeforeTheIronOne) {
  // Both fences stand at once, so the doors that move show which one the trigger prefers.
  SetFence(PT::FenceWood_0, 6, 2, PS::Exist);
  SetFence(PT::FenceIron_0, 6, 2, PS::Exist);
  ASSERT_TRUE(Fire(T::OpenFence_0, Hero()));
  EXPECT_FLOAT_EQ(Pose(PT::FenceWood_0, 0), 1);
  EXPECT_FLOAT_EQ(Pose(PT::FenceWood_0, 1), 1);
  EXPECT_NE(Pose(PT::FenceIron_0, 0), 1);
  ASSERT_TRUE(Fire(T::CloseFence_0, Hero()));
  EXPECT_FLOAT_EQ(Pose(PT::FenceWood_0, 0), 0);
  // Once the wooden fence is down, the same spots work the iron one.
  SetFence(PT::FenceWood_0, 1, 0, PS::NotExist);
  // Only art piece 0 was set to NotExist; the other pieces and the doors were left alone. That one
  // piece is enough for the wooden fence to count as down.
  ASSERT_TRUE(Fire(T::OpenFence_0, Hero()));
  EXPECT_FLOAT_EQ(Pose(PT::FenceIron_0, 0), 1);
  EXPECT_FLOAT_EQ(Pose(PT::FenceIron_0, 1), 1);
}

TEST_F(FencesTest, AStrongThiefSmashesTheWholeWoodenFenceInSmokeAndTheIronOneFollows) {
  ASSERT_TRUE(Fire(T::FirstStealItem, Thief(1)));
  for (int id = 0; id < 6; ++id)
    PropsManager::RequestStateTransition(Region::Field, PKey(PT::FenceWood_0, PC::Art, id), PS::Exist, false);
  for (int id = 0; id < 2; ++id)
    PropsManager::RequestStateTransition(Region::Field, PKey(PT::FenceWood_0, PC::Door, id), PS::Exist, false);
  // Lets the requested transitions play out, so that the thieves meet a standing fence and not a
  // site.
  Run(1);
  EXPECT_FALSE(Fire(T::DestroyFenceWood_0, Thief(1))) << "a weak thief leaves it standing";
  EXPECT_EQ(StateOf(PT::FenceWood_0, PC::Art, 0), PS::Exist);
  EXPECT_FALSE(Fire(T::PrepareFenceIron_0, Hero())) << "no iron fence while the wooden one stands";

  const int smokes = Smokes();
  ASSERT_TRUE(Fire(T::DestroyFenceWood_0, Thief(2)));
  // Six art pieces and two doors make 8. The check allows more, since other smoke may appear
  // meanwhile.
  EXPECT_GE(Smokes() - smokes, 8) << "every piece puffs";
  for (int id = 0; id < 6; ++id) EXPECT_EQ(SavedState(PT::FenceWood_0, PC::Art, id), PS::NotExist) << id;
  for (int id = 0; id < 2; ++id) EXPECT_EQ(SavedState(PT::FenceWood_0, PC::Door, id), PS::NotExist) << id;
  EXPECT_FALSE(Fire(T::DestroyFenceWood_0, Thief(2))) << "nothing left to smash";

  // The same call was refused above; only the loss of the wooden fence has changed the answer.
  ASSERT_TRUE(Fire(T::PrepareFenceIron_0, Hero()));
  for (int id = 0; id < 6; ++id) EXPECT_EQ(StateOf(PT::FenceIron_0, PC::Art, id), PS::Prepare) << id;
  for (int id = 0; id < 2; ++id) EXPECT_EQ(StateOf(PT::FenceIron_0, PC::Door, id), PS::Prepare) << id;
}

// Most steps need the level just below: EnemyLevel_2 lifts 1 to 2 but leaves 0 at 0, and
// EnemyLevel_1 leaves 2 at 2. EnemyLevel_5 is wider and takes 3 straight to 5.
TEST_F(FencesTest, EnemyLevelsRiseOnlyFromTheStepBelow) {
  struct Case {
    T trigger;
    Area area;
    int before, after;
  } cases[] = {
      {T::EnemyLevel_1, Area::Island, 0, 1},      {T::EnemyLevel_1, Area::Island, 2, 2},
      {T::EnemyLevel_2, Area::Island, 1, 2},      {T::EnemyLevel_2, Area::Island, 0, 0},
      {T::EnemyLevel_4, Area::UnderGround, 3, 4}, {T::EnemyLevel_4, Area::UnderGround, 5, 5},
      {T::EnemyLevel_5, Area::UnderGround, 4, 5}, {T::EnemyLevel_5, Area::UnderGround, 3, 5},
  };
  // EnemyLevel_1 is refused until the skeletons have come, even when forced.
  Saved().events->Occur(T::AppearSkeleton);
  for (const Case& c : cases) {
    // Each trigger appears twice in the table and its record outlives the restart, so the second
    // case would be refused without this.
    Saved().events->Reset(c.trigger);
    SetLevel(c.area, c.before);
    ASSERT_TRUE(Fire(c.trigger, nullptr, true, c.area)) << engine::NameOf(c.trigger);
    EXPECT_EQ(Level(c.area), c.after) << engine::NameOf(c.trigger) << " from " << c.before;
    // A step that changed nothing, such as EnemyLevel_1 from 2, is recorded as well.
    EXPECT_TRUE(Occured(c.trigger)) << "the step is spent either way";
    Saved().Save();
    Restart();
    EXPECT_EQ(Level(c.area), c.after) << "kept across a restart";
  }
}

}  // namespace
}  // namespace game::testing
