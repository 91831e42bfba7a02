// The island's picture stories and rewards, played in the island scene.

#include <gtest/gtest.h>

#include "actors/effect.h"
#include "actors/enemy_manager.h"
#include "engine/object.h"
#include "island_story_fixture.h"
#include "platform/ui_review.h"
#include "savedata/enemy_managed.h"
#include "savedata/item.h"
#include "savedata/item_data.h"
#include "savedata/setting.h"
#include "story/ui_serif.h"
#include "ui/ui_heart_store.h"
#include "ui/ui_timer.h"
#include "world/props_ch.h"

namespace game::testing {
namespace {

using T = EventsTrigger;
using PT = PropsType;
using PC = PropsCategory;
using PS = PropsState;

// The helpers look things up afresh on each call instead of keeping pointers, because the story
// makes and removes its panel and mark while a test runs, and Restart loads the scene anew.
class StoryTest : public IslandStory {
 protected:
  // Null both when there is no such object and when it is not a PropsCh, so a test has to check
  // the result before it reads a field.
  PropsCh* Smith() { return dynamic_cast<PropsCh*>(Get(PT::Mob, PC::Ch, 2)); }
  /// The story's hazy mark while it shows.
  bool HazyShows() {
    engine::Object* hazy = Manager::Instance()->object().FindChild("hazy");
    return hazy && hazy->active_self();
  }
  // Null once the panel is gone, which the tests take as the sign that the pictures are over.
  Effect* Panel() {
    engine::Object* o = Manager::Instance()->object().FindChild("effect_pic_story");
    return o ? o->GetComponent<Effect>() : nullptr;
  }
  // The condition is checked before each step, so one that already holds costs no game time, and
  // once more after the loop to catch what the last step brought about. The time limit turns a
  // story that never ends into a failed assertion instead of a hang.
  template <class Done>
  bool RunUntil(Done done, float seconds) {
    for (float t = 0; t < seconds; t += engine::Runtime::kStep) {
      if (done()) return true;
      game_->Step();
    }
    return done();
  }
};

TEST_F(StoryTest, TheSmithsStoryShakesTheIslandThenSendsASkeletonAndOpensHisPath) {
  PropsCh* smith = Smith();
  ASSERT_NE(smith, nullptr);
  EXPECT_EQ(smith->arrived_event, T::PicStorySkeleton) << "the hero's arrival at the smith tells his story";
  // The path has to start closed, or finding it open at the end would prove nothing.
  ASSERT_NE(StateOf(PT::Path_1, PC::Path, 6), PS::Exist);
  EXPECT_EQ(EnemyManager::GetEnemyCount(Region::Field), 0);

  ASSERT_TRUE(Fire(T::PicStorySkeleton, smith));
  EXPECT_TRUE(Occured(T::PicStorySkeleton));
  Run(PropsCh::kSceneDelay + 0.1f);
  EXPECT_TRUE(HazyShows());
  Effect* panel = Panel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->anim_name, "effect_pic_story_0");
  // Firing records the story at once, but the skeleton's event has to wait until the panel has
  // finished.
  EXPECT_FALSE(Occured(T::AppearSkeleton));
  ASSERT_TRUE(RunUntil([&] { return Occured(T::AppearSkeleton); }, 10)) << "the panel's end starts the quake";
  EXPECT_EQ(Panel(), nullptr);
  EXPECT_FALSE(HazyShows()) << "the story takes its hazy mark away";
  EXPECT_NE(StateOf(PT::Path_1, PC::Path, 6), PS::Exist) << "the path opens as the quake ends";
  Run(2.1f);
  EXPECT_EQ(StateOf(PT::Path_1, PC::Path, 6), PS::Exist);
  EXPECT_EQ(EnemyManager::GetEnemyCount(Region::Field), 1) << "the quake sends the first skeleton out";
}

TEST_F(StoryTest, APictureStoryNeedsAStoryCharacter) {
  // The hero is an object of the wrong kind, and the second call shows that force does not make up
  // for a missing character.
  EXPECT_FALSE(Fire(T::PicStorySkeleton, Hero()));
  EXPECT_FALSE(Fire(T::PicStorySkeleton, nullptr, true));
  EXPECT_FALSE(Occured(T::PicStorySkeleton));
}

TEST_F(StoryTest, AGameLeftDuringTheQuakeFindsTheSmithsPathOpenAfterARestart) {
  ASSERT_TRUE(Fire(T::AppearSkeleton, nullptr));
  Run(1);  // the quake is half over when the player leaves
  Saved().Save();
  // The saved path is still closed at this point, so it is the restart that has to open it and
  // write the open state back to the store.
  ASSERT_NE(SavedState(PT::Path_1, PC::Path, 6), PS::Exist);
  Restart();
  EXPECT_TRUE(Occured(T::AppearSkeleton));
  EXPECT_EQ(StateOf(PT::Path_1, PC::Path, 6), PS::Exist);
  EXPECT_EQ(SavedState(PT::Path_1, PC::Path, 6), PS::Exist);
}

TEST_F(StoryTest, TheFairysPanelHidesItsOwnHazyMarkAndLeavesAnOlderOneAlone) {
  PropsCh* smith = Smith();
  ASSERT_NE(smith, nullptr);
  // A mark of the same name still showing from something earlier, first among the manager's children.
  Effect* older = smith->EffectHazy(PropsCh::PicType::EnemyAppearance);
  ASSERT_NE(older, nullptr);
  Manager::RemoveUpdate(older);
  // The handle can still be tested after the run, whereas the raw pointer would dangle if the
  // story had destroyed the mark.
  engine::Handle<Effect> kept(older);
  ASSERT_TRUE(Fire(T::PicStoryFairy, smith));
  Run(PropsCh::kSceneDelay + 0.1f);
  ASSERT_NE(Panel(), nullptr);
  // The panel was seen just before, so a null here means that it ended and not that it never came.
  ASSERT_TRUE(RunUntil([&] { return !Panel(); }, 10));
  ASSERT_TRUE(kept);
  EXPECT_TRUE(kept->object().active_self());
}

TEST_F(StoryTest, RememberedMomentsAndTheTransferFairyCountOnceWhileThePinkTalkNeverCounts) {
  // None of these needs an object. The first Fire records the moment and answers true; the second
  // finds the record and answers false.
  for (T moment : {T::FirstFairyRescue, T::FirstDangeon, T::CompleteSubmarineTap}) {
    EXPECT_TRUE(Fire(moment, nullptr)) << engine::NameOf(moment);
    EXPECT_TRUE(Occured(moment));
    EXPECT_FALSE(Fire(moment, nullptr)) << engine::NameOf(moment);
  }
  ASSERT_NE(StateOf(PT::Transfer, PC::Ch, 1), PS::Exist);
  ASSERT_TRUE(Fire(T::AppearTransferIslandFairy, nullptr));
  EXPECT_EQ(StateOf(PT::Transfer, PC::Ch, 1), PS::Exist);

  // Fire answers false here although the talk does run, so its result cannot be read as "nothing
  // happened". The second visit shows that the first left no record that would block it.
  for (int visit = 0; visit < 2; ++visit) {
    EXPECT_FALSE(Fire(T::MobPinkTalk, Smith()));
    EXPECT_NE(UISerif::Instance(), nullptr) << "the talk runs on every visit";
    EXPECT_FALSE(Occured(T::MobPinkTalk));
    Run(12);
    EXPECT_EQ(UISerif::Instance(), nullptr) << "the bubble closes by itself";
  }
}

TEST_F(StoryTest, TheFairyAndTheBaseCampSetTheToolCapsWhateverTheyWere) {
  using I = ItemType;
  Data::ItemData& items = *Saved().item;
  // The sword starts at 2, above the 1 that the fairy gives, so the check fails if the story only
  // ever raises a cap.
  items.SetLevelRelease(I::Sword, 2);
  ASSERT_TRUE(Fire(T::PicStoryFairy, Smith()));
  for (I tool : {I::Sword, I::Axe, I::Pickaxe, I::Boots})
    EXPECT_EQ(items.items[engine::Index(tool)].level_release, 1) << engine::NameOf(tool);
  EXPECT_EQ(items.items[engine::Index(I::Shovel)].level_release, 0);
  EXPECT_EQ(items.items[engine::Index(I::Protection)].level_release, 0);

  // A level of 3 makes the reset to 0 visible.
  Saved().enemy_managed[engine::Index(Area::Dangeon_0)]->SetLevel(Area::Dangeon_0, 3);
  ASSERT_TRUE(Fire(T::BasecampFirstMob, Smith()));
  for (I tool : {I::Sword, I::Axe, I::Pickaxe, I::Shovel, I::Boots, I::Protection})
    EXPECT_EQ(items.items[engine::Index(tool)].level_release, 2) << engine::NameOf(tool);
  EXPECT_EQ(Saved().enemy_managed[engine::Index(Area::Dangeon_0)]->level, 0);
  EXPECT_FALSE(Fire(T::BasecampFirstMob, Hero())) << "only a story character starts it";
  Saved().Save();
  Restart();
  // Read after a restart, the caps and the level come from the store and not from what the events
  // left in memory.
  EXPECT_EQ(Saved().item->items[engine::Index(I::Shovel)].level_release, 2);
  EXPECT_EQ(Saved().enemy_managed[engine::Index(Area::Dangeon_0)]->level, 0);
}

TEST_F(StoryTest, TheKrakensWarningWaitsForTheCountdownAndIsForgottenAfterAReload) {
  PropsCh* ch = Smith();
  ASSERT_NE(ch, nullptr);
  UITimer* timer = engine::Object::Create("battle_timer")->AddComponent<UITimer>();
  UITimer::instance = timer;
  // A refused warning must leave no trace: neither a record that would block the later one, nor
  // saving switched off while the countdown goes on.
  for (UITimer::State running : {UITimer::State::Playing, UITimer::State::Ending}) {
    UITimer::SetState(running);
    EXPECT_FALSE(Fire(T::PicStoryKraken, ch)) << engine::NameOf(running);
    EXPECT_FALSE(Occured(T::PicStoryKraken));
    EXPECT_FALSE(Data::deter_saved);
  }
  UITimer::SetState(UITimer::State::None);
  ASSERT_TRUE(Fire(T::PicStoryKraken, ch));
  EXPECT_TRUE(Data::deter_saved) << "nothing is kept from the warning on";
  EXPECT_TRUE(Occured(T::PicStoryKraken));
  EXPECT_FALSE(Fire(T::PicStoryKraken, ch)) << "once in this scene";
  // The static instance outlives the scene, so it is emptied by hand before the restart.
  UITimer::instance.reset();
  Saved().Save();
  Restart();
  EXPECT_FALSE(Occured(T::PicStoryKraken)) << "a lost fight hears the warning again";
}

TEST_F(StoryTest, TheIslandBoxPaysEveryTimeAndAsksForAReviewFromTheSecondOnUntilOneIsGiven) {
  // The rows are played in order on one game and build on each other. The first differs from the
  // second only by being the first box. Closing the request in row two is not an acceptance, as
  // row three asks again. SetReview is not undone, so the rows with an accepted review have to
  // come last.
  struct Open {
    bool mine;      // the silver mine stands
    bool accepted;  // the player has accepted a review request before
    bool asks;
  } opens[] = {
      {false, false, false},  // the very first box only pays
      {false, false, true},  {true, false, true}, {true, true, false}, {false, true, false},
  };
  const int reward = UIHeartStore::GetReward();
  // With a reward of 0 the single and the double payment would be equal and the coin check would
  // prove nothing.
  ASSERT_GT(reward, 0);
  for (const Open& o : opens) {
    // Written in both directions, because the last row needs the mine gone again after two rows
    // with it standing.
    StoreState(PT::SilverMine, PC::Art, 0, o.mine ? PS::Exist : PS::NotExist);
    if (o.accepted) Saved().setting->SetReview();
    ASSERT_TRUE(Fire(T::AppearTreasureBox, nullptr));
    Props* box = Get(PT::TreasureBox, PC::Spot, 0);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetState(), PS::Exist);
    EXPECT_EQ(box->arrived_event, T::ReviewRequest) << "the hero's arrival opens the box";
    // Counted after the box has appeared and before it opens, so the difference is the payment of
    // this box alone: one reward without the mine, two with it.
    const int coins = Saved().property->coin.Get();
    ASSERT_TRUE(Fire(T::ReviewRequest, box));
    EXPECT_EQ(box->GetState(), PS::NotExist);
    EXPECT_EQ(Saved().property->coin.Get() - coins, o.mine ? 2 * reward : reward) << "mine " << o.mine;
    // Still 1 after the fifth box, so it marks that a box was opened and does not count them.
    EXPECT_EQ(Saved().setting->treasurebox, 1);
    Run(1.5f);  // the first coin lands
    EXPECT_FALSE(UIReview::IsActive()) << "the request waits a second after the first coin";
    Run(1.5f);
    EXPECT_EQ(UIReview::IsActive(), o.asks) << "mine " << o.mine << " accepted " << o.accepted;
    if (UIReview::IsActive()) UIReview::instance->Close();
    Run(1);
  }
}

}  // namespace
}  // namespace game::testing
