// The hero's work on a world object, the end of every action, the answers of the station screens and the popups
// of what he wins.

#include <algorithm>
#include <functional>
#include <utility>

#include "actors/character_main.h"
#include "actors/effect.h"
#include "actors/effect_get_item.h"
#include "actors/effect_get_parts.h"
#include "actors/enemy_manager.h"
#include "actors/scattered_item.h"
#include "content/layer.h"
#include "content/sound_unit.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "core/utils.h"
#include "dungeon/dangeon.h"
#include "savedata/item_data.h"
#include "savedata/property.h"
#include "ui/ui_heart.h"
#include "ui/ui_menu.h"
#include "ui/ui_progress.h"
#include "world/map.h"
#include "world/props.h"

namespace game {

namespace {

// Null when there is no save data, so callers test it before they ask for an item's level.
Data::ItemData* Items() {
  Data* data = DataHolder::Get();
  return data ? data->item.get() : nullptr;
}

engine::Object* ManagerObject() {
  Manager* mgr = Manager::Instance();
  return mgr ? &mgr->object() : nullptr;
}

// Built in place, not carried: the hero gets no popup for them.
bool IsBuiltItem(ItemType item) {
  return item == ItemType::Tent || item == ItemType::Tent_underground || item == ItemType::Bridge ||
         item == ItemType::Lamp;
}

}  // namespace

// ---- Work ---------------------------------------------------------------------------------------------------------

int CharacterMain::HitsNeeded(int power, int tool_level) { return std::max(1, power - tool_level); }

// Counts one strike and lets the gauge shrink by what is done. With a power of 5 and a tool level
// of 2, HitsNeeded gives 3, so the bar goes to 2/3, then 1/3, and the third strike ends the work
// through FinishedAction. HitsNeeded never falls below 1, so a strong tool finishes in one strike
// and the division below has no zero.
void CharacterMain::Hit(ItemType item) {
  // A strike with no gauge up belongs to no work: an object without power takes none.
  UIProgress* gauge = progress.get();
  if (!gauge) return;
  ++hit_count;
  // Without a target this stays 1, and the first strike ends the work.
  float done = 1;
  if (const Props* target = target_props.get()) {
    const Data::ItemData* items = Items();
    const int needed = HitsNeeded(target->GetPower(), items ? items->GetLevel(item) : 0);
    done = std::min(1.0f, static_cast<float>(hit_count) / static_cast<float>(needed));
  }
  gauge->SetBar(1 - done);
  if (done < 1) return;
  // The gauge goes before FinishedAction runs, which then finds none to dispose of a second time;
  // a late strike is also turned away at the top of Hit.
  gauge->Dispose(0);
  progress.reset();
  FinishedAction(state);
}

// The timer of the base class also ends the action here. FinishedAction gets the state he is still
// in, because only that call sets him back to Idle.
bool CharacterMain::WaitForTime(float limit) {
  if (!Character::WaitForTime(limit)) return false;
  FinishedAction(state);
  return true;
}

// Closes an action in a fixed order: heart, popups, the object's own reaction, gauge, input, and
// last the target and the state. The popups need target_props, since GetItemAction reads the
// object's id from it, so the handle is emptied only near the end. Without a target the whole
// first block is skipped, and he still gets his input back and goes to Idle.
void CharacterMain::FinishedAction(State action) {
  if (Props* target = target_props.get()) {
    // An object with is_use_lvup_item set takes no heart, even when it normally costs one.
    if (target->HasConsumeHeart() && !target->is_use_lvup_item) {
      UIHeart::Consume(HeartCost);
      EffectDissapearHeart();
    }
    // Emptied once shown, or the next finished action would show the same item again. Only
    // smithery work passes the item's level on; other work passes -1.
    if (manufact_work.item != ItemType::None) {
      const Data::ItemData* items = Items();
      const int level =
          manufact_work.type == UIManufactType::Smithery && items ? items->GetLevel(manufact_work.item) : -1;
      GetItemAction(manufact_work.item, -1, level);
      manufact_work = {};
    }
    // Cleared for the same reason as manufact_work: one popup for each release.
    if (levelrelease_item != ItemType::None) {
      GetItemAction(levelrelease_item, -1, -1);
      levelrelease_item = ItemType::None;
    }
    target->FinishedAction(action, this);
  }
  // A gauge is still up here when the action ended by some way other than the last strike in Hit.
  if (UIProgress* gauge = progress.get()) gauge->Dispose(0);
  progress.reset();
  // A puzzle solved by this action plays its scene with the input off; the scene gives the input back.
  const Dangeon* dungeon = area == Area::Dangeon_0 ? Dangeon::GetInstance() : nullptr;
  if (!dungeon || !dungeon->gimmick_success) GiveBackPlay();
  target_props.reset();
  ChangeState(State::Idle);
  Occupy();
}

// Turns the menu, the map, the manager's modes and the characters back on together, since the
// actions switch them off at their start. If one were left out, he would stay partly locked after
// the action.
void CharacterMain::GiveBackPlay() {
  // The menu bar stays away while a boss fights; the dungeon has no boss of its own.
  const Data* data = DataHolder::Get();
  // Missing save data counts as no boss, so the menu comes back.
  const bool boss = area != Area::Dangeon_0 && data && EnemyManager::IsBossBattle(data->property->region);
  if (boss)
    UIMenu::DisabledAll();
  else
    UIMenu::EnabledAll();
  Map::SetEnabled(true);
  if (Manager* mgr = Manager::Instance()) {
    mgr->SetModeAll();
    mgr->SetChEnabled(true);
  }
}

// ---- Answers of the station screens ---------------------------------------------------------------------------------

void CharacterMain::ContinueAfterScreen(ItemType item) {
  // Without a target there is no follow-up to ask for, so the answer does nothing.
  Props* target = target_props.get();
  if (!target) return;
  target->Release(this);
  // Read before the handle is emptied. As the target is dropped ahead of DoAction, a
  // FinishedAction that finds no new target takes no heart and tells no object; LevelReleaseOK
  // keeps its target for the opposite effect.
  const State follow_up = target->GetPostArrivedAction();
  target_props.reset();
  DoAction(follow_up, item);
}

void CharacterMain::ShopOK(ItemType item) { ContinueAfterScreen(item); }
void CharacterMain::AlchemyOK() { ContinueAfterScreen(ItemType::None); }
void CharacterMain::PolishOk() { ContinueAfterScreen(ItemType::None); }
void CharacterMain::DevelopOK() { ContinueAfterScreen(ItemType::None); }

void CharacterMain::LevelReleaseOK(ItemType item) {
  Props* target = target_props.get();
  if (!target) return;
  target->Release(this);
  if (Data* data = DataHolder::Get()) {
    // Written and saved before the follow-up begins, so the release does not depend on that action
    // reaching its end.
    data->item->SetLevelRelease(item, 1);
    data->Save();
  }
  // The target stays, so that the end of the follow-up shows the released item and tells the object.
  DoAction(target->GetPostArrivedAction(), item);
}

// Gives the object up without performing its action. Release comes first because the handle is the
// way to reach the object.
void CharacterMain::MoveEnd() {
  if (Props* target = target_props.get()) target->Release(this);
  target_props.reset();
}

// ---- Rewards ------------------------------------------------------------------------------------------------------

engine::Vec2 CharacterMain::GetItemPos() const {
  // Measured from where he stands at the moment of the call; in the dungeon GetItemDangeonDrop is
  // taken off the height.
  const engine::Vec2 here = object().local_position().xy();
  const float drop = area == Area::Dangeon_0 ? GetItemDangeonDrop : 0;
  return {here.x, here.y + GetItemPosOffsetY - drop};
}

// Shows a single find. Call it while target_props is still set, as FinishedAction does: without
// the target's id no dungeon scene can be looked up and the popup gets an empty callback. Built
// items return before the sound as well as before the popup.
void CharacterMain::GetItemAction(ItemType item, int coin, int level) {
  if (IsBuiltItem(item)) return;
  // In the dungeon a few finds start a room's scene once their popup has gone.
  const Props* target = target_props.get();
  std::function<void()> then = area == Area::Dangeon_0 && target ? Dangeon::GetGimmicAction(item, target->id) : nullptr;
  EffectGetItem* popup = EffectGetItem::Show(ManagerObject(), GetItemPos(), item, coin, level, std::move(then));
  if (popup) Utils::SetLayer(&popup->object(), OverlayLayer());
  PlaySound(SeType::Complete_0);
}

// The place is fixed here, so a row of popups keeps to one spot even if he moves on meanwhile.
void CharacterMain::GetItemAction(const std::vector<Data::Item>& items) {
  StartRoutine(RunGetItemAction(items, GetItemPos()));
}

// Both parameters are taken by value because the routine sleeps between rewards and may outlive
// the caller's list. The sound plays once for the whole row; three rewards appear at 0, 1 and 2
// times RewardInterval. Built items are not filtered out here, unlike in the single version.
engine::Routine CharacterMain::RunGetItemAction(std::vector<Data::Item> reward_items, engine::Vec2 pos) {
  PlaySound(SeType::Complete_0);
  for (const Data::Item& reward : reward_items) {
    EffectGetItem* popup = EffectGetItem::Show(ManagerObject(), pos, reward.type, -1, -1, {});
    if (popup) Utils::SetLayer(&popup->object(), OverlayLayer());
    co_await engine::WaitSeconds{RewardInterval};
  }
}

// Uses the plain height offset, without the dungeon's drop that GetItemPos takes off, and leaves
// the popup's layer as it is.
void CharacterMain::GetPartsAction(const engine::Sprite* part, std::function<void()> action) {
  const engine::Vec2 here = object().local_position().xy();
  EffectGetParts::Show(ManagerObject(), {here.x, here.y + GetItemPosOffsetY}, part, std::move(action));
  PlaySound(SeType::Complete_0);
}

// The x offset is mirrored with his facing: 0.5 becomes -0.5 when he looks left, and any other
// direction keeps it as it is.
void CharacterMain::EffectDissapearHeart() {
  const engine::Vec2 here = object().local_position().xy();
  const float side = dir == Dir::Left ? -DissapearHeartOffset.x : DissapearHeartOffset.x;
  Effect* effect =
      Effect::Create(Effect::Type::DissapearHeart, ManagerObject(), {here.x + side, here.y + DissapearHeartOffset.y});
  if (effect) Utils::SetLayer(&effect->object(), OverlayLayer());
}

// Decided by the region, whereas GetItemPos and GetItemAction look at the area.
int32_t CharacterMain::OverlayLayer() const { return region == Region::Dangeon ? Layer::Main : Layer::UI; }

// The items are added and saved at once, without waiting for what ScatteredItem shows.
void CharacterMain::Regain(const Data::Item& item) {
  ScatteredItem::Show(item.type, item.count, object().local_position().xy(), &object(), dir == Dir::Left, region);
  if (Data* data = DataHolder::Get()) {
    data->item->AddItem(item.type, item.count);
    data->Save();
  }
}

}  // namespace game
