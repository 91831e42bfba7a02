// The island's fences and the growing threat of the enemies: the first theft puts up the wooden fence, the doors
// swing as the hero walks through, strong thieves smash the wooden fences, which makes way for iron ones, and the
// enemy level of the island and the underground rises step by step.

#include <initializer_list>
#include <limits>

#include "actors/enemy.h"
#include "core/data_holder.h"
#include "savedata/data.h"
#include "savedata/enemy_managed.h"
#include "savedata/event_data.h"
#include "savedata/pkey.h"
#include "savedata/props_data.h"
#include "story/events.h"
#include "world/props.h"
#include "world/props_door.h"
#include "world/props_manager.h"

namespace game {

namespace {

using PT = PropsType;
using PC = PropsCategory;
using PS = PropsState;

// A strong enough thief breaks a wooden fence.
constexpr int kSmashLevel = 2;
constexpr int kAnyLevel = std::numeric_limits<int>::min();

struct Piece {
  PC category;
  int id;
};

constexpr Piece kFence6[] = {{PC::Art, 0}, {PC::Art, 1}, {PC::Art, 2},  {PC::Art, 3},
                             {PC::Art, 4}, {PC::Art, 5}, {PC::Door, 0}, {PC::Door, 1}};
constexpr Piece kFence3[] = {{PC::Art, 0}, {PC::Art, 1}, {PC::Art, 2}};

bool Stands(Events::Area area, Events::Region region, PT fence) {
  const Data::PropsData* store = Data::PropsData::Get(area, region);
  return store && store->GetState(fence, PC::Art, 0)->state == PS::Exist;
}

template <size_t N>
void Request(Events::Region region, PT fence, const Piece (&pieces)[N], PS state) {
  for (const Piece& p : pieces)
    PropsManager::RequestStateTransition(region, PKey(fence, p.category, p.id), state, false);
}

template <size_t N>
void Smash(Events::Region region, PT fence, const Piece (&pieces)[N]) {
  // Every piece puffs before the first one goes.
  for (const Piece& p : pieces)
    if (Props* props = PropsManager::GetProps(region, fence, p.category, p.id, true)) props->SetSmoke(PS::Exist, false);
  Request(region, fence, pieces, PS::NotExist);
}

void Doors(Events::Region region, PT fence, std::initializer_list<int> ids, bool open) {
  for (int id : ids)
    if (auto* door = dynamic_cast<PropsDoor*>(PropsManager::GetProps(region, fence, PC::Door, id, true)))
      door->DoorAction(open ? 1 : 0);
}

bool HeroOnIsland(Events::Area area, Events::Object obj, bool force) {
  return force || (area == Events::Area::Island && Events::IsMain(obj));
}

bool EnemyOnIsland(Events::Area area, Events::Object obj, bool force) {
  return force || (area == Events::Area::Island && Events::IsEnemy(obj));
}

bool Occured(Events::Trigger trigger) {
  const Data* data = DataHolder::Get();
  return data && data->events->IsOccured(trigger);
}

// The level of the smashing thief; a fence forced down without one keeps standing.
int LevelOf(Events::Object obj) {
  const auto* enemy = dynamic_cast<const Enemy*>(obj);
  return enemy && enemy->param ? enemy->param->level : -1;
}

// The area's enemy level becomes `level` when it is at most `at_most` and at least `at_least`; saved at once.
void RaiseLevel(Events::Area area, int at_least, int at_most, int level) {
  Data* data = DataHolder::Get();
  if (!data || engine::ToInt(area) < 0 || area >= Events::Area::Max) return;
  Data::EnemyManaged* managed = data->enemy_managed[engine::Index(area)].get();
  if (!managed || managed->level < at_least || managed->level > at_most) return;
  managed->SetLevel(area, level);
  data->Save();
}

}  // namespace

// ---- The theft and the wooden fences ------------------------------------------------------------------------------

bool Events::FirstStealItem(Area area, Region region, Object obj, bool force) {
  if (!force && !IsEnemy(obj)) return false;
  Fire(Trigger::PrepareFenceWood_0, area, region, obj, force);
  return true;
}

bool Events::PrepareFenceWood_0(Area area, Region region, Object /*obj*/, bool /*force*/) {
  if (area != Area::Island) return false;
  Request(region, PT::FenceWood_0, kFence6, PS::Prepare);
  return true;
}

bool Events::PrepareFenceWood_1(Area area, Region region, Object obj, bool force) {
  if (!HeroOnIsland(area, obj, force)) return false;
  if (!Stands(area, region, PT::Mine)) return false;
  Request(region, PT::FenceWood_1, kFence3, PS::Prepare);
  return true;
}

bool Events::DestroyFenceWood_0(Area area, Region region, Object obj, bool force) {
  if (!EnemyOnIsland(area, obj, force)) return false;
  if (!Stands(area, region, PT::FenceWood_0) || LevelOf(obj) < kSmashLevel) return false;
  Smash(region, PT::FenceWood_0, kFence6);
  return true;
}

bool Events::DestroyFenceWood_1(Area area, Region region, Object obj, bool force) {
  if (!EnemyOnIsland(area, obj, force)) return false;
  if (!Stands(area, region, PT::FenceWood_1) || LevelOf(obj) < kSmashLevel) return false;
  Smash(region, PT::FenceWood_1, kFence3);
  return true;
}

// ---- The iron fences ----------------------------------------------------------------------------------------------

bool Events::PrepareFenceIron_0(Area area, Region region, Object obj, bool force) {
  if (!HeroOnIsland(area, obj, force) || !Occured(Trigger::DestroyFenceWood_0)) return false;
  Request(region, PT::FenceIron_0, kFence6, PS::Prepare);
  return true;
}

bool Events::PrepareFenceIron_1(Area area, Region region, Object obj, bool force) {
  if (!HeroOnIsland(area, obj, force) || !Occured(Trigger::DestroyFenceWood_1)) return false;
  Request(region, PT::FenceIron_1, kFence3, PS::Prepare);
  return true;
}

// ---- Doors --------------------------------------------------------------------------------------------------------

bool Events::Fence0Doors(Area area, Region region, Object obj, bool force, bool open) {
  if (!HeroOnIsland(area, obj, force)) return false;
  // The iron fence that replaces the wooden one swings on the same spots.
  PT fence = PT::FenceWood_0;
  if (!Stands(area, region, fence)) {
    fence = PT::FenceIron_0;
    if (!Stands(area, region, fence)) return false;
  }
  Doors(region, fence, {0, 1}, open);
  return true;
}

bool Events::OpenFence0(Area area, Region region, Object obj, bool force) {
  return Fence0Doors(area, region, obj, force, true);
}

bool Events::CloseFence0(Area area, Region region, Object obj, bool force) {
  return Fence0Doors(area, region, obj, force, false);
}

bool Events::Fence2Door(Area area, Region region, Object obj, bool force, bool open) {
  if (!HeroOnIsland(area, obj, force) || !Stands(area, region, PT::FenceIron_2)) return false;
  Doors(region, PT::FenceIron_2, {0}, open);
  return true;
}

bool Events::OpenFence2(Area area, Region region, Object obj, bool force) {
  return Fence2Door(area, region, obj, force, true);
}

bool Events::CloseFence2(Area area, Region region, Object obj, bool force) {
  return Fence2Door(area, region, obj, force, false);
}

// ---- Enemy levels -------------------------------------------------------------------------------------------------

bool Events::EnemyLevel_1(Area area, Region /*region*/, Object obj, bool force) {
  if (!HeroOnIsland(area, obj, force) || !Occured(Trigger::AppearSkeleton)) return false;
  RaiseLevel(Area::Island, kAnyLevel, 0, 1);
  return true;
}

bool Events::EnemyLevel_2(Area area, Region /*region*/, Object obj, bool force) {
  if (!HeroOnIsland(area, obj, force)) return false;
  // Only from level 1: a hero who gets here first leaves the island at level 0 for good.
  RaiseLevel(area, 1, 1, 2);
  return true;
}

bool Events::EnemyLevel_4(Area area, Region /*region*/, Object /*obj*/, bool /*force*/) {
  if (area != Area::UnderGround) return false;
  RaiseLevel(Area::UnderGround, kAnyLevel, 3, 4);
  return true;
}

bool Events::EnemyLevel_5(Area area, Region /*region*/, Object obj, bool force) {
  if (!force && (area != Area::UnderGround || !IsMain(obj))) return false;
  RaiseLevel(area, kAnyLevel, 4, 5);
  return true;
}

}  // namespace game
