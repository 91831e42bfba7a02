/*
 * Checks how PropsManager takes charge of a scene's props: the id it reads from an object's name,
 * what Prepare registers, and how one prop's change of state moves others. The name table needs no
 * scene; the other tests build on PropsScene. There, metadata, saved states and objects all have
 * to be in place before Prepare, because that call turns what lies below the active roots into
 * registered props. Afterwards the tests request a change through the manager or on the prop
 * itself, then read back its state, its stored state or its place in the scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "props_fixture.h"

namespace game {
namespace {

using State = PropsState;
using Type = PropsType;
using Category = PropsCategory;

class PropsManagerTest : public testing::PropsScene {
 protected:
  // Answers null for an object that was not registered, which is how the tests tell what Prepare
  // passed over.
  Props* Find(Type type, Category category, int id) {
    return PropsManager::GetProps(Region::Field, type, category, id, true);
  }
};

// With Tree_0, "tree_0_12" leaves 12, and blanks or a plus sign beside the digits do no harm: " 4
// " still gives 4. Letters, nothing at all, a negative number or the name of another type answer
// -1. So 0 is a valid id, and -1 stands for none.
TEST(PropsManagerNames, TheIdIsWhatRemainsOfTheNameOnceTheTypesSnakeNameIsTakenOut) {
  struct Case {
    Type type;
    std::string name;
    int id;
  };
  for (const Case& c : {
           Case{Type::Tree_0, "tree_0_7", 7},
           Case{Type::Tree_0, "tree_0_12", 12},
           Case{Type::UnderGroundRock, "under_ground_rock_3", 3},
           Case{Type::Dangeon_Treasure_0, "dangeon_treasure_0_5", 5},
           Case{Type::FenceWood_1, "fence_wood_1_0", 0},
           Case{Type::AlchemyMachineStand, "alchemy_machine_stand_2", 2},
           Case{Type::Tree_0, "tree_0_ 4 ", 4},
           Case{Type::Tree_0, "tree_0_+8", 8},
           Case{Type::Tree_0, "tree_0_x", -1},
           Case{Type::Tree_0, "tree_0_", -1},
           Case{Type::Tree_0, "rock_0_3", -1},
           Case{Type::Tree_0, "tree_0_-1", -1},
       }) {
    EXPECT_EQ(PropsManager::ParseId(c.type, c.name), c.id) << c.name;
  }
}

// The object is created by hand to keep a name that ends in no number. Its type has to be set
// before SetId, because the id is what the name holds beyond that type's own name.
TEST_F(PropsManagerTest, AMisnamedObjectEndsTheGameWithItsName) {
  testing::LogLines log;
  engine::Object* o = engine::Object::Create("tree_0_x", root_);
  Props* p = o->AddComponent<Props>();
  p->type = Type::Tree_0;
  p->category = Category::Obstacle;
  PropsManager::SetId(p);
  EXPECT_EQ(p->id, -1);
  EXPECT_EQ(log.Count("Naming error : tree_0_x"), 1);
}

// Each object stands for one way through Prepare: taken away by the save, standing, scenery, below
// an inactive root, and nested deeper than a root's direct children.
TEST_F(PropsManagerTest, PrepareRegistersWhatTheActiveRootsHoldAndSetsAsideWhatTheSaveHasTakenAway) {
  AddMeta(PKey(Type::Tree_0, Category::Obstacle, 3), {20});
  Saved(Type::Tree_0, Category::Obstacle, 3, State::NotExist);
  Props* cut = Make(Type::Tree_0, Category::Obstacle, 3);
  Props* standing = Make(Type::Tree_0, Category::Obstacle, 4);
  Props* scenery = Make(Type::Tree_0, Category::Scenery, 0);
  // A name without any number: had Prepare read the id from it, the 9 set below would be lost.
  scenery->object().set_name("palm");
  scenery->id = 9;
  engine::Object* off_root = engine::Object::Create("props_off", &manager_->object());
  off_root->SetActive(false);
  Props* hidden = Make(Type::Tree_0, Category::Obstacle, 5, 1, off_root);
  // Deep below the root counts too.
  engine::Object* group = engine::Object::Create("group", root_);
  Props* deep = Make(Type::Tree_0, Category::Obstacle, 6, 1, group);
  // The inactive root is listed like any other, so the object below it is passed over because the
  // root is off, not because Prepare never heard of the root.
  pm_->props_obj.emplace_back(off_root);
  pm_->Prepare();

  EXPECT_EQ(Find(Type::Tree_0, Category::Obstacle, 4), standing);
  EXPECT_EQ(Find(Type::Tree_0, Category::Obstacle, 6), deep);
  EXPECT_TRUE(Sorted(standing));

  // Registered, so it can still be asked to change, but out of play: inactive, unsorted, its nodes free.
  EXPECT_EQ(Find(Type::Tree_0, Category::Obstacle, 3), cut);
  EXPECT_FALSE(cut->object().active_self());
  EXPECT_FALSE(Sorted(cut));
  EXPECT_EQ(Restrict(20), 0);
  // The object is inactive by now, yet the request finds it by key and the stored state goes from
  // NotExist to Exist. This would fail if Prepare left removed objects out of the registry.
  PropsManager::RequestStateTransition(Region::Field, cut->Key(), State::Exist, false);
  EXPECT_EQ(StoredState(Type::Tree_0, Category::Obstacle, 3), engine::ToInt(State::Exist));

  // Scenery keeps the id it was placed with and is never looked up.
  EXPECT_EQ(scenery->id, 9);
  EXPECT_EQ(Find(Type::Tree_0, Category::Scenery, 9), nullptr);
  EXPECT_TRUE(Sorted(scenery));

  // Below a root that is off: neither registered, nor set up, nor disposed.
  EXPECT_EQ(Find(Type::Tree_0, Category::Obstacle, 5), nullptr);
  // Empty renderers show that set-up never ran, and the object's own active flag is still on
  // because only its parent was switched off.
  EXPECT_TRUE(hidden->renderers.empty());
  EXPECT_TRUE(hidden->object().active_self());

  // The cursor waits hidden until an object is chosen.
  EXPECT_FALSE(pm_->selector->object().active_self());
}

// Both objects start as NotExist and end inactive; the renderers tell them apart. The coins have
// theirs collected, so set-up ran first, while the rock was put aside without it.
TEST_F(PropsManagerTest, TheSpecialObjectsAreSetUpBeforeTheyAreSetAside) {
  // The island keeps no state for these, so they read the shared cell.
  Store().shared->state = State::NotExist;
  Props* coins = Make(Type::Increasing_Coins, Category::Obstacle, 0);
  Props* rock = Make(Type::Tree_1, Category::Obstacle, 15);
  Saved(Type::Tree_1, Category::Obstacle, 15, State::NotExist);
  pm_->Prepare();
  EXPECT_EQ(coins->renderers.size(), 1u);
  EXPECT_FALSE(coins->object().active_self());
  EXPECT_TRUE(rock->renderers.empty());
  EXPECT_FALSE(rock->object().active_self());
}

// The owner waits for both a and b, and next waits for the owner. All four start as NotExist, so
// whatever comes to Exist later does so through a request or a rule.
TEST_F(PropsManagerTest, ARuleFiresWhenItsLastTargetArrivesAndAgainWheneverATargetReturns) {
  const PKey a(Type::Path_0, Category::Path, 0), b(Type::Path_0, Category::Path, 1);
  const PKey owner(Type::Path_1, Category::Path, 0), next(Type::Path_1, Category::Path, 1);
  AddMeta(owner, {}, {}, PropsDependent(State::Exist, {a, b}));
  // A chain: the owner opening opens the next one.
  AddMeta(next, {}, {}, PropsDependent(State::Exist, {owner}));
  for (const PKey& key : {a, b, owner, next}) {
    // The parts of a key are type, category and id, in that order.
    Saved(static_cast<Type>(key.parts[0]), Category::Path, key.parts[2], State::NotExist);
    Make(static_cast<Type>(key.parts[0]), Category::Path, key.parts[2]);
  }
  pm_->Prepare();
  const auto state = [](const PKey& key) { return PropsManager::GetProps(Region::Field, key, false)->GetState(); };

  // One of two targets is not enough: b is still NotExist, so the owner stays where it is. Once b
  // reaches Exist as well, the owner follows, and its own change sets off the rule of next within
  // the same request.
  PropsManager::RequestStateTransition(Region::Field, a, State::Exist, false);
  EXPECT_EQ(state(owner), State::NotExist);
  // A path being dug moves nobody.
  PropsManager::RequestStateTransition(Region::Field, b, State::Prepare, false);
  EXPECT_EQ(state(owner), State::NotExist);
  PropsManager::RequestStateTransition(Region::Field, b, State::Exist, false);
  EXPECT_EQ(state(owner), State::Exist);
  EXPECT_EQ(state(next), State::Exist);
  EXPECT_EQ(StoredState(Type::Path_1, Category::Path, 1), engine::ToInt(State::Exist));

  // Owner and next are put back while a and b remain at Exist. Asking a for the state it already
  // has is enough to run the rule again, and the chain after it.
  PropsManager::RequestStateTransition(Region::Field, owner, State::NotExist, false);
  PropsManager::RequestStateTransition(Region::Field, next, State::NotExist, false);
  PropsManager::RequestStateTransition(Region::Field, a, State::Exist, false);
  EXPECT_EQ(state(owner), State::Exist);
  EXPECT_EQ(state(next), State::Exist);
}

// This rule sits in the last argument of AddMeta and counts targets that have gone to NotExist,
// whereas the rule in the argument before it, used in the chain test, counts targets that have
// come to Exist.
TEST_F(PropsManagerTest, AnAnnouncingRuleLeavesABuiltObjectStanding) {
  const PKey t0(Type::Tree_0, Category::Obstacle, 21), t1(Type::Tree_0, Category::Obstacle, 25);
  const PKey fence(Type::FenceIron_2, Category::Art, 0);
  AddMeta(fence, {}, {}, {}, PropsDependent(State::Prepare, {t0, t1}));
  Saved(Type::FenceIron_2, Category::Art, 0, State::NotExist);
  Props* tree_a = Make(Type::Tree_0, Category::Obstacle, 21);
  Props* tree_b = Make(Type::Tree_0, Category::Obstacle, 25);
  Props* piece = Make(Type::FenceIron_2, Category::Art, 0);
  pm_->Prepare();

  tree_a->StateTransition(State::NotExist, false);
  EXPECT_EQ(piece->GetState(), State::NotExist);
  tree_b->StateTransition(State::NotExist, false);
  EXPECT_EQ(piece->GetState(), State::Prepare);
  // Finishing the hammer work takes the fence from Prepare to Exist. The assertion stops the test
  // here if that fails, since the last check only means something for a built fence.
  piece->FinishedAction(CharacterState::Hammer, nullptr);
  ASSERT_EQ(piece->GetState(), State::Exist);
  // The tree leaves the scene and tells the registry once more.
  tree_b->Dispose(true);
  EXPECT_EQ(piece->GetState(), State::Exist);
}

// The metadata names an owner for which no object was made. The log is opened after Prepare, so
// the single line counted comes from the tree's transition, which must still go through.
TEST_F(PropsManagerTest, ARuleWhoseOwnerIsNotInTheSceneIsLoggedAndSkipped) {
  const PKey target(Type::Tree_0, Category::Obstacle, 0);
  AddMeta(PKey(Type::Mob, Category::Ch, 3), {}, {}, {}, PropsDependent(State::Exist, {target}));
  Props* tree = Make(Type::Tree_0, Category::Obstacle, 0);
  pm_->Prepare();
  testing::LogLines log;
  tree->StateTransition(State::NotExist, false);
  EXPECT_EQ(log.Count("Mob Ch 3"), 1);
  EXPECT_EQ(tree->GetState(), State::NotExist);
}

// Touch is switched through each object's "touch" child, leaving the object itself active.
// Disabled goes further: it takes the object out of the sorting and turns its renderer off.
TEST_F(PropsManagerTest, TheRegionWideSwitchesReachEveryRegisteredObject) {
  Props* a = Make(Type::Tree_0, Category::Obstacle, 0);
  Props* b = Make(Type::Tent_0, Category::Spot, 0);
  pm_->Prepare();
  PropsManager::SetTouchActive(Region::Field, false);
  EXPECT_FALSE(a->object().FindChild("touch")->active_self());
  EXPECT_FALSE(b->object().FindChild("touch")->active_self());
  PropsManager::SetTouchActive(Region::Field, true);
  EXPECT_TRUE(b->object().FindChild("touch")->active_self());
  pm_->Disabled();
  EXPECT_FALSE(Sorted(a));
  EXPECT_FALSE(a->renderers[0]->enabled());
  EXPECT_FALSE(b->renderers[0]->enabled());
}

}  // namespace
}  // namespace game
