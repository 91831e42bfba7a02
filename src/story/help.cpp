/*
 * Runs the tutorial hints by polling the saved game and the world objects. _Update picks a hint,
 * PriorityHelpCheck drops it when its area is not the current one or it is already stored, and
 * Check sends the rest through the func() table to one small check function. A true result gets
 * the hint written to the save; after a false one it is asked again next round. A hint can also
 * end from outside through Completed, which the hand's reports call after asking ActionOf. Ticking
 * needs Init and SetActive(true), because is_active starts as false.
 */
#include "story/help.h"

#include "core/data_holder.h"
#include "core/manager.h"
#include "core/utils.h"
#include "engine/object.h"
#include "labo/labo.h"
#include "savedata/data.h"
#include "savedata/event_data.h"
#include "savedata/help_data.h"
#include "savedata/item_data.h"
#include "savedata/labo_data.h"
#include "savedata/property.h"
#include "savedata/props_data.h"
#include "story/events_trigger.h"
#include "story/submarine.h"
#include "ui/ui_reward.h"
#include "world/map.h"
#include "world/props.h"
#include "world/props_manager.h"

namespace game {

namespace {

using T = HelpType;
using A = HelpAction;
using S = PropsState;
using PT = PropsType;
using PC = PropsCategory;

Data* Saved() { return DataHolder::Get(); }

bool Has(ItemType item) {
  const Data* data = Saved();
  return data && data->item->HasItem(item, 1);
}

Props* Find(PT type, PC category, int id, Region region = Region::Field) {
  return PropsManager::GetProps(region, type, category, id, false);
}

// None means the object was not found, which is not the same as NotExist. A test for NotExist
// therefore fails on a missing object, while a test for anything but NotExist passes on it.
S StateOf(PT type, PC category, int id, Region region = Region::Field) {
  const Props* p = Find(type, category, id, region);
  return p ? p->GetState() : S::None;
}

// The three answers of a check about a world object.
bool Hand(Props* p, T type) {
  p->SetHelpCursor(type);
  return false;
}
bool Done(Props* p) {
  // The hand is taken down before the true result makes PriorityHelpCheck store the hint; once
  // stored, the check no longer runs and could not remove it.
  p->DisposeHelpCursor();
  return true;
}

}  // namespace

// ---- Tables -----------------------------------------------------------------------------------------------------

Area Help::HelpArea(Type type) {
  // The ranges rest on the order of HelpType, so a hint added inside one takes on its area. With
  // GetShovel at 0, Transfer_0 to ProtectionMob are 21 to 23 and FirstPrincess to
  // FirstCampManufact 25 to 31; Reserved (24) and LaboElevator (32) lie outside both and fall to
  // the island.
  const int v = engine::ToInt(type);
  if (v >= engine::ToInt(T::Transfer_0) && v <= engine::ToInt(T::ProtectionMob)) return Area::UnderGround;
  if (v >= engine::ToInt(T::FirstPrincess) && v <= engine::ToInt(T::FirstCampManufact)) return Area::BaseCamp_0;
  if (v >= 0 && v < engine::ToInt(T::Max)) return Area::Island;
  return Area::None;
}

// Names the one report that may finish a hint from the hand's side. A hint not listed here gets
// Arrived; None and Max get an action that none of the four cursor reports carries. A check can
// still finish the same hint by returning true, whichever comes first.
Help::Action Help::ActionOf(Type type) {
  switch (type) {
    case T::GetShovel:
    case T::FirstTree_0:
    case T::FirstTree_1:
    case T::FirstTree_2:
    case T::TreeForPath:
    case T::TreeForMole_0:
    case T::TreeForMole_1:
    case T::Mob_2_Tree: return A::Dispose;
    case T::Rock_0:
    case T::Rock_1: return A::FinishedAction;
    case T::RewardBox:
    case T::Bottle:
    case T::Vase:
    case T::Reserved: return A::OnTap;
    case T::None:
    case T::Max: return A::None;
    default: return A::Arrived;
  }
}

// Check indexes this table by hint value, so the entries must follow HelpType exactly;
// Mob_1_Second, for example, serves the slot of Mob_1_Pickaxe. Bottle and Reserved share Never.
// The table is built once, on first use.
const std::array<Help::Func, engine::kCount<HelpType>>& Help::func() {
  // One hint a line, in the order of the hints.
  // clang-format off
  static const std::array<Func, engine::kCount<HelpType>> table = {
      &Help::GetShovel,
      &Help::FirstTree_0,
      &Help::FirstTree_1,
      &Help::FirstTree_2,
      &Help::TreeForPath,
      &Help::Recover,
      &Help::Mob_1_Second,
      &Help::Rock_0,
      &Help::Rock_1,
      &Help::TreeForMole_0,
      &Help::TreeForMole_1,
      &Help::Mob_2_Tree,
      &Help::Mob_2_Second,
      &Help::FenceWood_0,
      &Help::FenceWood_1,
      &Help::RouteMine,
      &Help::Anvil_First,
      &Help::Anvil_Second,
      &Help::RewardBox,
      &Help::Never,
      &Help::Vase,
      &Help::Transfer_0,
      &Help::Transfer_1,
      &Help::ProtectionMob,
      &Help::Never,
      &Help::FirstPrincess,
      &Help::FirstDev,
      &Help::FirstAlchemy,
      &Help::FirstDangeon,
      &Help::SubmarineComplete,
      &Help::FirstMobPink,
      &Help::FirstCampManufact,
      &Help::LaboElevator,
  };
  // clang-format on
  return table;
}

// ---- Life -------------------------------------------------------------------------------------------------------

void Help::Init() {
  Manager* m = Manager::Instance();
  Help* help = m ? m->object().GetComponent<Help>() : nullptr;
  if (!help) {
    Utils::Warning("The manager has no hints.");
    return;
  }
  help->current = T::GetShovel;
  help->elapsed_time = 0;
  Manager::AddUpdate(help);
}

void Help::SetActive(bool on_off) { is_active = on_off; }

bool Help::IsCompleted(Type type) {
  const Data* data = Saved();
  // Without saved data every hint counts as completed, so nothing is shown that could not be
  // stored.
  return !data || data->help->IsCompleted(type);
}

bool Help::Check(Type type) {
  const Func& f = func()[engine::Index(type)];
  return f && f(type);
}

void Help::Completed(Type type) {
  Data* data = Saved();
  if (!data) return;
  data->help->Complete(type, Data::Yes);
  data->Save();
}

void Help::PriorityHelpCheck(Type type) {
  const Data* data = Saved();
  // Both filters run before Check because a check has side effects: it could put up a hand for a
  // hint that is already stored.
  if (!data || HelpArea(type) != data->property->area || IsCompleted(type)) return;
  if (Check(type)) Completed(type);
}

void Help::_Update() {
  if (!is_active) return;
  elapsed_time += Manager::DeltaTime();
  // GetShovel waits 5 and the other 32 hints 1 each, so a full round takes at least 37. Time
  // beyond the period is dropped by the reset, so a long frame checks one slot and does not catch
  // up.
  const float period = current == T::GetShovel ? kFirstSlotWait : kSlotWait;
  if (elapsed_time < period) return;
  elapsed_time = 0;
  PriorityHelpCheck(T::Transfer_0);
  PriorityHelpCheck(current);
  // Wraps after the last hint: (32 + 1) % 33 is 0, GetShovel again. Hints of other areas and
  // finished ones still use up their slot.
  const int next = (engine::ToInt(current) + 1) % engine::ToInt(T::Max);
  current = static_cast<T>(next);
}

// ---- Shared checks ------------------------------------------------------------------------------------------------

bool Help::CommonFirstTree(Type type, int id) {
  Props* tree = Find(PT::Tree_1, PC::Obstacle, id);
  if (!tree) return false;
  if (tree->GetState() == S::NotExist) return Done(tree);
  return Has(ItemType::Shovel) ? Hand(tree, type) : false;
}

// The hand goes up before the item is looked at. If IsFirst no longer holds for the item, the same
// call takes it down again and the hint is done; in states other than Exist nothing changes, so a
// hand already up stays.
bool Help::CommonAcquired(Type help, PropsType type, PropsCategory category, int id, ItemType item) {
  Props* p = Find(type, category, id);
  if (!p || p->GetState() != S::Exist) return false;
  Hand(p, help);
  const Data* data = Saved();
  if (!data || data->item->IsFirst(item)) return false;
  return Done(p);
}

bool Help::CommonDispose(Type help, PropsType type, PropsCategory category, int id) {
  Props* p = Find(type, category, id);
  if (!p) return false;
  switch (p->GetState()) {
    case S::Exist: return Hand(p, help);
    case S::NotExist: return Done(p);
    default: return false;
  }
}

// ---- The island ---------------------------------------------------------------------------------------------------

bool Help::GetShovel(Type type) {
  Props* shovel = Find(PT::Shovel, PC::Item, 0);
  if (!shovel) return false;
  if (Has(ItemType::Shovel) || shovel->GetState() == S::NotExist) return Done(shovel);
  return Hand(shovel, type);
}

bool Help::FirstTree_0(Type type) { return CommonFirstTree(type, 0); }
bool Help::FirstTree_1(Type type) { return CommonFirstTree(type, 1); }
bool Help::FirstTree_2(Type type) { return CommonFirstTree(type, 14); }

bool Help::TreeForPath(Type type) {
  Props* tree = Find(PT::Tree_1, PC::Obstacle, 2);
  if (!tree) return false;
  if (tree->GetState() == S::NotExist) return Done(tree);
  // The path is read from the island's saved store: the hint may be checked from inside the laboratory window.
  const Data::PropsData* island = Data::PropsData::Get(Area::Island, Region::Field);
  const auto& path = island ? island->GetState(PT::Path_0, PC::Path, 0) : nullptr;
  return path && path->state == S::Exist ? Hand(tree, type) : false;
}

bool Help::Recover(Type type) {
  Props* tent = Find(PT::Tent_0, PC::Spot, 0);
  const Data* data = Saved();
  if (!tent || !data || tent->GetState() != S::Exist) return false;
  if (data->property->recovered != 0) return Done(tent);
  return data->property->heart.min == 0 ? Hand(tent, type) : false;
}

bool Help::Mob_1_Second(Type type) {
  Props* mob = Find(PT::Mob, PC::Ch, 1);
  if (!mob || mob->GetState() != S::Exist || !Has(ItemType::Axe)) return false;
  return Has(ItemType::Pickaxe) ? Done(mob) : Hand(mob, type);
}

bool Help::Rock_0(Type type) { return CommonAcquired(type, PT::Rock_0, PC::Reuse, 0, ItemType::Rock); }
bool Help::Rock_1(Type type) { return CommonAcquired(type, PT::Rock_0, PC::Reuse, 1, ItemType::Rock); }

bool Help::TreeForMole_0(Type type) { return Has(ItemType::Axe) && CommonDispose(type, PT::Tree_0, PC::Obstacle, 0); }
bool Help::TreeForMole_1(Type type) { return Has(ItemType::Axe) && CommonDispose(type, PT::Tree_0, PC::Obstacle, 1); }

bool Help::Mob_2_Tree(Type type) {
  if (StateOf(PT::Path_1, PC::Path, 5) != S::Exist) return false;
  return CommonDispose(type, PT::Tree_0, PC::Obstacle, 5);
}

bool Help::Mob_2_Second(Type type) {
  Props* mob = Find(PT::Mob, PC::Ch, 2);
  const Data* data = Saved();
  if (!mob || !data || mob->GetState() != S::Exist) return false;
  if (!data->events->IsOccured(EventsTrigger::PicStorySkeleton)) return false;
  return Has(ItemType::Sword) ? Done(mob) : Hand(mob, type);
}

namespace {

// Prepare: the hand; Exist: done; NotExist: nothing.
bool PrepareThenDone(PT type, PC category, int id, HelpType help) {
  Props* p = Find(type, category, id);
  if (!p) return false;
  switch (p->GetState()) {
    case S::Prepare: return Hand(p, help);
    case S::Exist: return Done(p);
    default: return false;
  }
}

// Exist: the hand; never done by the check.
bool HandWhileExist(PT type, PC category, int id, HelpType help, Region region = Region::Field) {
  Props* p = Find(type, category, id, region);
  if (p && p->GetState() == S::Exist) Hand(p, help);
  return false;
}

}  // namespace

bool Help::FenceWood_0(Type type) { return PrepareThenDone(PT::FenceWood_0, PC::Art, 0, type); }
bool Help::FenceWood_1(Type type) { return PrepareThenDone(PT::FenceWood_1, PC::Art, 0, type); }

bool Help::RouteMine(Type type) {
  // Waits until tree 6 is gone before pointing at rock 3. A tree that cannot be found gives None
  // and also keeps the hint waiting.
  if (StateOf(PT::Tree_0, PC::Obstacle, 6) != S::NotExist) return false;
  return CommonDispose(type, PT::Rock_1, PC::Obstacle, 3);
}

// Both anvil hints share one object: in Prepare the first one's hand goes up, and when the state
// becomes Exist the first is done and the second takes over. The second finishes by the Arrived
// report, not by its check.
bool Help::Anvil_First(Type type) { return PrepareThenDone(PT::Anvil_0, PC::Spot, 0, type); }
bool Help::Anvil_Second(Type type) { return HandWhileExist(PT::Anvil_0, PC::Spot, 0, type); }

bool Help::Never(Type /*type*/) { return false; }

bool Help::RewardBox(Type type) {
  const Data* data = Saved();
  UIReward* reward = UIReward::Instance();
  // The target is a HUD element and not a Props, so this goes past Hand; the hint ends with the
  // OnTap report.
  if (data && reward && UIReward::IsActive() && data->property->reward_tap == 0) reward->SetHelpCursor(type);
  return false;
}

bool Help::Vase(Type type) {
  // Once the first vase is broken, the hand points at the laboratory's drop list until it is tapped.
  const Data* data = Saved();
  if (!data || data->property->vase_tap != 1 || data->property->region != Region::Popup) return false;
  if (Labo* labo = Labo::Instance()) labo->SetHelpCursor(type);
  return false;
}

bool Help::LaboElevator(Type type) {
  // The elevator lives in the laboratory's window, which is only set up once the hero is down there.
  const Data* data = Saved();
  if (!data || data->labo->floor != 5) return false;
  Props* elevator = Find(PT::UndergroundElevator, PC::Spot, 0, Region::Popup);
  if (!elevator || elevator->GetState() != S::Prepare) return false;
  return Hand(elevator, type);
}

// ---- The underground ----------------------------------------------------------------------------------------------

bool Help::Transfer_0(Type type) {
  // Needs no state: the hand goes up whenever the object is found, and the hint finishes with the
  // Arrived report.
  if (Props* transfer = Find(PT::Transfer, PC::Ch, 0)) Hand(transfer, type);
  return false;
}

bool Help::Transfer_1(Type type) {
  // Both transfer hints point at the same object, so the second waits until the first is stored;
  // otherwise the two would compete for its single hand.
  if (!IsCompleted(T::Transfer_0)) return false;
  return Transfer_0(type);
}

bool Help::ProtectionMob(Type type) {
  const Data* data = Saved();
  Props* mob = Find(PT::Mob, PC::Ch, 12);
  if (!data || !mob || mob->GetState() != S::Exist) return false;
  if (StateOf(PT::Prison_0, PC::Obstacle, 2) != S::NotExist || !data->item->IsFirst(ItemType::Protection)) return false;
  return Hand(mob, type);
}

// ---- The base camp ------------------------------------------------------------------------------------------------

bool Help::FirstPrincess(Type type) {
  const Data* data = Saved();
  Props* princess = Find(PT::Mob, PC::Ch, 21);
  if (!data || !princess || princess->GetState() != S::Exist) return false;
  return data->events->IsOccured(EventsTrigger::BasecampPrincess) ? Done(princess) : Hand(princess, type);
}

bool Help::FirstDev(Type type) {
  Props* dev = Find(PT::Mob, PC::Ch, 22);
  if (!dev || dev->GetState() != S::Exist) return false;
  // Any state of mob 23 but NotExist finishes the hint, None for a mob not found included.
  return StateOf(PT::Mob, PC::Ch, 23) != S::NotExist ? Done(dev) : Hand(dev, type);
}

bool Help::FirstAlchemy(Type type) {
  Props* machine = Find(PT::AlchemyMachine, PC::Spot, 0);
  if (!machine || machine->GetState() != S::Exist) return false;
  return StateOf(PT::Mob, PC::Ch, 24) != S::NotExist ? Done(machine) : Hand(machine, type);
}

bool Help::SubmarineComplete(Type type) {
  const Map* map = Map::Instance();
  const Submarine* sub = map ? map->submarine.get() : nullptr;
  if (!sub || !sub->IsComplete()) return false;
  Props* boat = Find(PT::Submarine, PC::Spot, 0);
  if (!boat) return false;
  const Data* data = Saved();
  return data && data->events->IsOccured(EventsTrigger::CompleteSubmarineTap) ? Done(boat) : Hand(boat, type);
}

bool Help::FirstDangeon(Type type) {
  if (StateOf(PT::Anonymous, PC::Art, 3) != S::NotExist) return false;
  Props* exit = Find(PT::Dangeon_Exit, PC::Spot, 0);
  if (!exit) return false;
  return Has(ItemType::AlchemyBook) ? Done(exit) : Hand(exit, type);
}

// Follows FirstAlchemy: mob 24 leaving NotExist finishes that hint, and in Exist it gets this
// one's hand.
bool Help::FirstMobPink(Type type) { return HandWhileExist(PT::Mob, PC::Ch, 24, type); }

bool Help::FirstCampManufact(Type type) {
  Props* anvil = Find(PT::Anvil_1, PC::Spot, 0);
  if (!anvil || anvil->GetState() != S::Exist) return false;
  // Stored at once; the hand stays until the hero walks there or the scene ends.
  Hand(anvil, type);
  // Unlike the other checks, returns true with the hand still up. PriorityHelpCheck then stores
  // the hint, so no later turn places the hand again, and an Arrived report merely stores it a
  // second time and removes the hand.
  return true;
}

}  // namespace game
