/*
 * Routes story moments to their handlers, records those that happened, and holds the two handlers
 * that switch saving off and on. Fire checks a trigger against the event record in the saved data,
 * finds its handler in the EventMap table and marks it as occurred only if the handler answers
 * true. Triggers in CyclicEvents skip the once-only check. Handlers share one signature, so the
 * table can hold them side by side.
 */
#include "story/events.h"

#include <algorithm>

#include "actors/character.h"
#include "core/data_holder.h"
#include "savedata/data.h"
#include "savedata/event_data.h"
#include "savedata/property.h"

namespace game {

namespace {

// False for null as well as for a component that is no Character: dynamic_cast gives null in both
// cases.
bool IsCategory(Events::Object obj, CharacterCategory category) {
  const auto* ch = dynamic_cast<const Character*>(obj);
  return ch && ch->category == category;
}

}  // namespace

// Built once on the first call and shared by later ones. A slot not filled here stays an empty
// function, for which Fire answers false, so a new trigger does nothing until it is entered.
const Events::Table& Events::EventMap() {
  static const Table table = [] {
    Table t;
    t[engine::Index(Trigger::SaveOff)] = &Events::SaveOff;
    t[engine::Index(Trigger::SaveOn)] = &Events::SaveOn;
    t[engine::Index(Trigger::FirstStealItem)] = &Events::FirstStealItem;
    t[engine::Index(Trigger::PrepareFenceWood_0)] = &Events::PrepareFenceWood_0;
    // OpenFence_0 and CloseFence_0 are in CyclicEvents, so they can happen again and again;
    // PrepareFenceWood_0 above is not, and is over after its first success.
    t[engine::Index(Trigger::OpenFence_0)] = &Events::OpenFence0;
    t[engine::Index(Trigger::CloseFence_0)] = &Events::CloseFence0;
    t[engine::Index(Trigger::PrepareFenceWood_1)] = &Events::PrepareFenceWood_1;
    t[engine::Index(Trigger::DestroyFenceWood_0)] = &Events::DestroyFenceWood_0;
    t[engine::Index(Trigger::DestroyFenceWood_1)] = &Events::DestroyFenceWood_1;
    t[engine::Index(Trigger::EnemyLevel_1)] = &Events::EnemyLevel_1;
    t[engine::Index(Trigger::EnemyLevel_2)] = &Events::EnemyLevel_2;
    t[engine::Index(Trigger::PrepareFenceIron_0)] = &Events::PrepareFenceIron_0;
    t[engine::Index(Trigger::PrepareFenceIron_1)] = &Events::PrepareFenceIron_1;
    t[engine::Index(Trigger::OpenFence_2)] = &Events::OpenFence2;
    t[engine::Index(Trigger::CloseFence_2)] = &Events::CloseFence2;
    t[engine::Index(Trigger::EnemyLevel_4)] = &Events::EnemyLevel_4;
    t[engine::Index(Trigger::EnemyLevel_5)] = &Events::EnemyLevel_5;
    t[engine::Index(Trigger::PicStorySkeleton)] = &Events::PicStorySkeleton;
    t[engine::Index(Trigger::AppearSkeleton)] = &Events::AppearSkeleton;
    t[engine::Index(Trigger::AppearTreasureBox)] = &Events::AppearTreasureBox;
    t[engine::Index(Trigger::ReviewRequest)] = &Events::ReviewRequest;
    t[engine::Index(Trigger::GetBoots)] = &Events::GetBoots;
    t[engine::Index(Trigger::PicStoryFairy)] = &Events::PicStoryFairy;
    t[engine::Index(Trigger::AppearTransferIslandFairy)] = &Events::AppearTransferIslandFairy;
    t[engine::Index(Trigger::FirstFairyRescue)] = &Events::FirstFairyRescue;
    t[engine::Index(Trigger::PicStoryKraken)] = &Events::PicStoryKraken;
    t[engine::Index(Trigger::AppearKraken)] = &Events::AppearKraken;
    t[engine::Index(Trigger::BasecampFirstMob)] = &Events::BasecampFirstMob;
    t[engine::Index(Trigger::BasecampPrincess)] = &Events::BasecampPrincess;
    t[engine::Index(Trigger::FirstDangeon)] = &Events::FirstDangeon;
    t[engine::Index(Trigger::CompleteSubmarineTap)] = &Events::CompleteSubmarineTap;
    t[engine::Index(Trigger::MobPinkTalk)] = &Events::MobPinkTalk;
    t[engine::Index(Trigger::OpenLabo)] = &Events::OpenLabo;
    t[engine::Index(Trigger::CloseLabo)] = &Events::CloseLabo;
    t[engine::Index(Trigger::EnterLabo)] = &Events::EnterLabo;
    t[engine::Index(Trigger::ExitLabo)] = &Events::ExitLabo;
    t[engine::Index(Trigger::UpStairsLabo)] = &Events::UpStairsLabo;
    t[engine::Index(Trigger::DownStairsLabo)] = &Events::DownStairsLabo;
    t[engine::Index(Trigger::DestroyLaboWall_0)] = &Events::DestroyLaboWall_0;
    t[engine::Index(Trigger::DestroyLaboWall_1)] = &Events::DestroyLaboWall_1;
    t[engine::Index(Trigger::EndingUnderground)] = &Events::EndingUnderground;
    t[engine::Index(Trigger::DrTrans)] = &Events::DrTrans;
    t[engine::Index(Trigger::GoDangeon)] = &Events::GoDangeon;
    t[engine::Index(Trigger::MoveDangeon)] = &Events::MoveDangeon;
    // OpenLabDoor is repeatable, while OpenLabDoorLast and the vertical doors below happen once
    // each.
    t[engine::Index(Trigger::OpenLabDoor)] = &Events::OpenLabDoor;
    t[engine::Index(Trigger::OpenLabDoorLast)] = &Events::OpenLabDoorLast;
    t[engine::Index(Trigger::OpenLabDoorVertical0)] = &Events::OpenLabDoorVertical0;
    t[engine::Index(Trigger::OpenLabDoorVertical1)] = &Events::OpenLabDoorVertical1;
    t[engine::Index(Trigger::OpenLabDoorVertical2)] = &Events::OpenLabDoorVertical2;
    t[engine::Index(Trigger::OpenLabDoorVertical3)] = &Events::OpenLabDoorVertical3;
    t[engine::Index(Trigger::OpenLabDoorVertical4)] = &Events::OpenLabDoorVertical4;
    t[engine::Index(Trigger::AppearanceBook)] = &Events::AppearanceBook;
    t[engine::Index(Trigger::AppearanceHole)] = &Events::AppearanceHole;
    t[engine::Index(Trigger::DestroyDangeonWall_2)] = &Events::DestroyDangeonWall_2;
    t[engine::Index(Trigger::MonsterRoom_0)] = &Events::MonsterRoom_0;
    t[engine::Index(Trigger::RideMinecar)] = &Events::RideMinecar;
    t[engine::Index(Trigger::BattleWin)] = &Events::BattleWin;
    return t;
  }();
  return table;
}

bool Events::IsCyclic(Trigger trigger) {
  return std::find(CyclicEvents.begin(), CyclicEvents.end(), trigger) != CyclicEvents.end();
}

bool Events::IsMain(Object obj) { return IsCategory(obj, CharacterCategory::Main); }

bool Events::IsEnemy(Object obj) { return IsCategory(obj, CharacterCategory::Enemy); }

// Nothing is recorded until the handler has returned true. A once-only trigger therefore still
// counts as open while its handler runs, and firing it from inside would enter the handler again.
bool Events::Fire(Trigger trigger, Area area, Region region, Object obj, bool force) {
  // The value becomes an array index below, so negative values and Max are turned away first.
  if (engine::ToInt(trigger) < 0 || trigger >= Trigger::Max) return false;
  Data* data = DataHolder::Get();
  if (!data) return false;
  // A repeatable trigger passes although it is marked as occurred: BattleWin runs on the second
  // win as on the first.
  if (data->events->IsOccured(trigger) && !IsCyclic(trigger)) return false;
  const TriggerAction& action = EventMap()[engine::Index(trigger)];
  // The test for an empty slot must come first, as calling an empty std::function throws. A false
  // answer leaves the trigger unrecorded and open for another try.
  if (!action || !action(area, region, obj, force)) return false;
  // Looked up again: a handler may have reloaded the saved state.
  if (Data* now = DataHolder::Get()) now->events->Occur(trigger);
  return true;
}

// ---- Saving on and off --------------------------------------------------------------------------------------------

bool Events::SaveOff(Area /*area*/, Region /*region*/, Object obj, bool force) {
  // Without force only the hero counts; a null obj is turned down and the trigger is not recorded.
  if (!force && !IsMain(obj)) return false;
  const Data* data = DataHolder::Get();
  // Once the first boss is down, what happens on the way to him is kept.
  if (data && !data->property->IsHuntFirstBoss()) Data::DeterSaved(true);
  return true;
}

bool Events::SaveOn(Area /*area*/, Region /*region*/, Object obj, bool force) {
  if (!force && !IsMain(obj)) return false;
  // Lifts the block without asking about the boss, so saving is allowed again whether or not
  // SaveOff had set it.
  Data::DeterSaved(false);
  return true;
}

}  // namespace game
