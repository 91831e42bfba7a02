/*
 * Fires triggers straight through Events::Fire on a bare game runtime, without loading a scene,
 * and checks the answer, the flag in memory and the flag in the store. The three can differ: a
 * repeatable trigger answers true although it is already recorded, and a flag set while saving is
 * off reaches memory only. SaveOff and SaveOn carry most of the tests, since they switch the
 * static deter_saved that decides whether later flags are written.
 */
#include "story/events.h"

#include <gtest/gtest.h>

#include "../content/game_runtime.h"
#include "actors/character.h"
#include "core/game_components.h"
#include "engine/object.h"
#include "engine/render/sprite_renderer.h"
#include "savedata/data.h"
#include "savedata/event_data.h"
#include "savedata/property.h"

namespace game::testing {
namespace {

using T = EventsTrigger;

class EventsTest : public ::testing::Test {
 protected:
  // deter_saved is static and outlives a test, so it is cleared here and again in the destructor;
  // left on, it would keep the next test's flags out of the store.
  EventsTest() : game_(nullptr) {
    RegisterGameComponents();
    data_ = &game_.Saved();
    Data::DeterSaved(false);
  }
  ~EventsTest() override { Data::DeterSaved(false); }

  Character* MakeCharacter(CharacterCategory category) {
    Character* ch = engine::Object::Create("ch")->AddComponent<Character>();
    ch->category = category;
    return ch;
  }
  /// The stored flag of a trigger as the store holds it; -1 when it was never written.
  int Stored(T trigger) { return Data::GetInt(Data::Prefix::EVENT, -1, {engine::ToInt(trigger)}); }
  bool Fire(T trigger, engine::Component* obj, bool force = false) {
    return Events::Fire(trigger, Area::Island, Region::Popup, obj, force);
  }

  GameRuntime game_;
  Data* data_ = nullptr;
};

TEST_F(EventsTest, TheRepeatableSetIsExactlyTheListedTwentyTwo) {
  // The total covers every value below Max, so a trigger added to the set or dropped from it is
  // noticed even if it is not among the samples below.
  int cyclic = 0;
  for (int i = 0; i < engine::ToInt(T::Max); ++i) cyclic += Events::IsCyclic(static_cast<T>(i));
  EXPECT_EQ(cyclic, 22);
  for (T t : {T::SaveOff, T::OpenFence_0, T::DestroyFenceWood_1, T::DownStairsLabo, T::ReviewRequest, T::RideMinecar,
              T::MobPinkTalk, T::BattleWin})
    EXPECT_TRUE(Events::IsCyclic(t)) << engine::NameOf(t);
  for (T t : {T::PicStorySkeleton, T::PrepareFenceWood_0, T::EnemyLevel_1, T::Reserved, T::DrTrans, T::MonsterRoom_0,
              T::CompleteSubmarineTap})
    EXPECT_FALSE(Events::IsCyclic(t)) << engine::NameOf(t);
}

TEST_F(EventsTest, OnlyCharactersOfTheirCategoryCountAsHeroOrEnemy) {
  engine::Component* plain = engine::Object::Create("sign")->AddComponent<engine::SpriteRenderer>();
  // A boss counts as neither, and a component that is not a Character, or no component at all, is
  // answered with false.
  struct Case {
    engine::Component* obj;
    bool main, enemy;
  } cases[] = {
      {MakeCharacter(CharacterCategory::Main), true, false},
      {MakeCharacter(CharacterCategory::Enemy), false, true},
      {MakeCharacter(CharacterCategory::Boss), false, false},
      {plain, false, false},
      {nullptr, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Events::IsMain(c.obj), c.main);
    EXPECT_EQ(Events::IsEnemy(c.obj), c.enemy);
  }
}

TEST_F(EventsTest, NothingAndTheReservedSlotAnswerFalseAndRecordNothing) {
  Character* hero = MakeCharacter(CharacterCategory::Main);
  // The hero and force are both given, so the refusal comes from the trigger itself.
  EXPECT_FALSE(Fire(T::None, hero, true));
  EXPECT_FALSE(Fire(T::Max, hero, true));
  EXPECT_FALSE(Fire(T::Reserved, hero, true));
  EXPECT_FALSE(data_->events->IsOccured(T::Reserved));
  EXPECT_EQ(Stored(T::Reserved), -1);
}

TEST_F(EventsTest, SavingStopsAndResumesEveryTimeTheHeroCrossesTheLine) {
  Character* hero = MakeCharacter(CharacterCategory::Main);
  // By the second round both triggers are already recorded, and they still have to work.
  for (int round = 0; round < 2; ++round) {
    EXPECT_TRUE(Fire(T::SaveOff, hero));
    EXPECT_TRUE(Data::deter_saved);
    EXPECT_TRUE(Fire(T::SaveOn, hero));
    EXPECT_FALSE(Data::deter_saved);
  }
  EXPECT_TRUE(data_->events->IsOccured(T::SaveOff));
  EXPECT_TRUE(data_->events->IsOccured(T::SaveOn));
}

TEST_F(EventsTest, AFlagWrittenWhileSavingIsOffStaysInMemoryOnly) {
  Character* hero = MakeCharacter(CharacterCategory::Main);
  ASSERT_TRUE(Fire(T::SaveOff, hero));
  // SaveOff's own record is written before saving stops the next time, so the record of SaveOn tells.
  EXPECT_EQ(Stored(T::SaveOn), -1);
  // A stored 1 means that saving was on again before SaveOn's own flag was written; in the other
  // order the flag would have stayed at -1.
  ASSERT_TRUE(Fire(T::SaveOn, hero));
  EXPECT_EQ(Stored(T::SaveOn), 1);
}

TEST_F(EventsTest, SavingStaysOnOnceTheFirstBossIsDownButTheMomentStillCounts) {
  data_->property->SetHuntFirstBoss(1);
  EXPECT_TRUE(Fire(T::SaveOff, MakeCharacter(CharacterCategory::Main)));
  EXPECT_FALSE(Data::deter_saved);
  EXPECT_EQ(Stored(T::SaveOff), 1);
}

TEST_F(EventsTest, OthersThanTheHeroMoveTheLineOnlyWhenForced) {
  // The casts give both entries one type, which the list in the loop needs.
  for (engine::Component* obj : {static_cast<engine::Component*>(MakeCharacter(CharacterCategory::Enemy)),
                                 static_cast<engine::Component*>(nullptr)}) {
    EXPECT_FALSE(Fire(T::SaveOff, obj));
    EXPECT_FALSE(Data::deter_saved);
    EXPECT_FALSE(data_->events->IsOccured(T::SaveOff));
    EXPECT_EQ(Stored(T::SaveOff), -1);
  }
  EXPECT_TRUE(Fire(T::SaveOff, nullptr, true));
  EXPECT_TRUE(Data::deter_saved);
}

}  // namespace
}  // namespace game::testing
