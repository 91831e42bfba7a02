// The dungeon's treasures: what chests, laboratory boxes and scrap heaps give as the player gets on, the chest that
// hides the rusty ring and the values of the next one, the chest that hides the gold, and the pictures on the chests.

#include <algorithm>
#include <cstdint>

#include "core/data_holder.h"
#include "core/utils.h"
#include "dungeon/dangeon.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "savedata/dangeon_data.h"
#include "savedata/data.h"
#include "savedata/enemy_managed.h"
#include "savedata/item.h"
#include "savedata/item_data.h"
#include "savedata/polish_data.h"
#include "world/props.h"
#include "world/props_reuse.h"

namespace game {

namespace {

using I = ItemType;
using Ring = Data::PolishData::Ring;

// Every treasure gives two of its item; the tables only weigh which.
constexpr int kCount = 2;
// With this many chests or fewer in reach no gold is hidden.
constexpr std::size_t kGoldChestsAtLeast = 6;
// A laboratory box gives its rare list on one draw in four.
constexpr int kLabBoxOdds = 4;
constexpr int kLabBoxRare = 3;
// What a forced ring adds to the equipped ring's first value that has room.
constexpr int kForceLow = 5;
constexpr int kForceHigh = 20;
// From this many polishes on the rings drawn get a further lift.
constexpr int kLatePolish = 101;

int Draw(int lo, int hi) {
  engine::Runtime* runtime = engine::Runtime::current();
  return runtime ? runtime->random().Range(lo, hi) : lo;
}

int Bounded(int64_t value) { return static_cast<int>(std::min<int64_t>(value, INT32_MAX)); }

Data::DropItem Drop(I item, int weight) { return {item, kCount, weight}; }

int EnemyLevel(const Data& data) {
  const auto& managed = data.enemy_managed[engine::Index(Area::Dangeon_0)];
  return managed ? managed->level : 0;
}

}  // namespace

const std::array<std::vector<Data::DropItem>, 2> Dangeon::Dangeon_Treasure{{
    {Drop(I::Wood, 15), Drop(I::Rock, 15), Drop(I::Ivy, 15), Drop(I::Iron, 15), Drop(I::Silver, 15),
     Drop(I::Mithril, 15), Drop(I::FairyItem, 10)},
    {Drop(I::Wood, 15), Drop(I::Rock, 15), Drop(I::Ivy, 15), Drop(I::Iron, 15), Drop(I::Silver, 10),
     Drop(I::Mithril, 10), Drop(I::Stalactites, 10), Drop(I::FairyItem, 10)},
}};

const std::array<std::vector<Data::DropItem>, 2> Dangeon::Lab_Box_Treasure{{
    {Drop(I::Iron, 30), Drop(I::Silver, 30), Drop(I::Mithril, 30), Drop(I::FairyItem, 10)},
    {Drop(I::Copper, 35), Drop(I::Ruby, 35), Drop(I::Aquamarine, 30)},
}};

const std::array<std::vector<Data::DropItem>, 5> Dangeon::Scrap_Treasure{{
    {Drop(I::Bone_0, 34), Drop(I::Bone_1, 33), Drop(I::Bone_2, 33)},
    {Drop(I::Bone_0, 30), Drop(I::Bone_1, 30), Drop(I::Bone_2, 30), Drop(I::ShellFossils, 10)},
    {Drop(I::Bone_0, 30), Drop(I::Bone_1, 25), Drop(I::Bone_2, 25), Drop(I::ShellFossils, 10), Drop(I::Bone_3, 10)},
    {Drop(I::Bone_0, 25), Drop(I::Bone_1, 25), Drop(I::Bone_2, 20), Drop(I::ShellFossils, 10), Drop(I::Bone_3, 10),
     Drop(I::FossilizedBone, 10)},
    {Drop(I::Bone_0, 10), Drop(I::Bone_1, 10), Drop(I::Bone_2, 10), Drop(I::ShellFossils, 30), Drop(I::Bone_3, 10),
     Drop(I::FossilizedBone, 30)},
}};

// ---- Drop lists ---------------------------------------------------------------------------------------------------

int Dangeon::GetTreasureLv(PropsType type) {
  const Data* data = DataHolder::Get();
  switch (type) {
    case PropsType::Dangeon_Treasure_0: return data && data->item->GetTotal(I::Stalactites) > 0 ? 1 : 0;
    case PropsType::Dangeon_Scrap: {
      if (!data) return 0;
      // Each find opens a richer list; the completed dungeon gives the richest whatever was found.
      int level = 0;
      if (data->item->GetTotal(I::ShellFossils) > 0) level = 1;
      if (data->item->GetTotal(I::Bone_3) >= 1) level = 2;
      if (data->item->GetTotal(I::FossilizedBone) >= 1) level = 3;
      if (EnemyLevel(*data) == 1) level = 4;
      return level;
    }
    case PropsType::Lab_Box: return Draw(0, kLabBoxOdds) == kLabBoxRare ? 1 : 0;
    default: return 0;
  }
}

const std::vector<Data::DropItem>& Dangeon::GetTreasure(PropsType type) {
  const auto level = static_cast<std::size_t>(GetTreasureLv(type));
  switch (type) {
    case PropsType::Lab_Box: return Lab_Box_Treasure[level];
    case PropsType::Dangeon_Scrap: return Scrap_Treasure[level];
    default: return Dangeon_Treasure[level];
  }
}

// ---- The rusty ring -----------------------------------------------------------------------------------------------

bool Dangeon::IsPassedTime() const {
  if (!data) return false;
  const int64_t timer = data->polish->timer;
  return timer == Data::Ignore || Utils::IsPassedTime(timer, Data::PolishData::TIMER_MAX);
}

void Dangeon::SetRingTreasure() {
  if (!data) return;
  if (data->item->GetItemCount(I::DirtyRing) > 0 || data->dangeondata->IsSetRing() || !IsPassedTime()) return;
  data->polish->SetTimerIgnore();
  std::vector<Props*> chests;
  for (const engine::Handle<Props>& chest : treasure_list)
    if (Props* p = chest.get()) chests.push_back(p);
  if (chests.empty()) return;
  const Props* chosen = chests[static_cast<std::size_t>(Draw(0, static_cast<int>(chests.size())))];
  data->dangeondata->SetRingTreasure(chosen->type, chosen->id);
  data->Save();
}

void Dangeon::SetDirtyRing() {
  if (!data || !data->polish->GetDirtyRing().empty()) return;
  const int64_t c = data->polish->GetCount();
  const bool late = c >= kLatePolish;
  const int attack_low = Bounded(std::min<int64_t>(5 * c + 20, 500) + (late ? c / 4 : 0));
  const int attack_high = Bounded(std::min<int64_t>(7 * c + 300, Data::PolishData::ATTACK_MAX));
  const int speed_low = Bounded(std::min<int64_t>(5 * c + 10, 400) + (late ? c : 0));
  const int speed_high = Bounded(std::min<int64_t>(20 * c + 50, Data::PolishData::SPEED_MAX));
  const int avoid_low = attack_low > 9 ? attack_low / 2 : 20;
  const int avoid_high = attack_high / 2;
  // Drawn in this order, one after another.
  const int attack = Draw(attack_low, attack_high);
  const int speed = Draw(speed_low, speed_high);
  const int avoid = Draw(avoid_low, avoid_high);
  const int color = Draw(0, Data::PolishData::COLOR_MAX);
  ComparisonRing(Ring(attack, speed, avoid, color));
}

void Dangeon::ComparisonRing(Ring dirty_ring) {
  if (!data) return;
  Data::PolishData& polish = *data->polish;
  const Ring* eq = polish.GetEqRing();
  if (eq && dirty_ring.attack_p < eq->attack_p && dirty_ring.avoid_p < eq->avoid_p &&
      dirty_ring.speed_p < eq->speed_p) {
    polish.SetCeiling(false);
    if (polish.IsCeiling()) {
      polish.SetCeiling(true);
      ForceSetDirtyRing(dirty_ring, *eq);
      return;
    }
  } else {
    // Nothing equipped to be weaker than, or a ring not weaker in everything: the ring stays as drawn and the run
    // of weak rings starts over.
    polish.SetCeiling(true);
  }
  polish.SetDirtyRing(dirty_ring);
  data->Save();
}

void Dangeon::ForceSetDirtyRing(Ring dirty_ring, Ring eq_ring) {
  if (!data) return;
  const int lift = Draw(kForceLow, kForceHigh);
  if (eq_ring.attack_p + lift < Data::PolishData::ATTACK_MAX) {
    dirty_ring.attack_p = eq_ring.attack_p + lift;
  } else if (eq_ring.speed_p + lift < Data::PolishData::SPEED_MAX) {
    dirty_ring.speed_p = eq_ring.speed_p + lift;
  } else if (eq_ring.avoid_p + lift < Data::PolishData::AVOID_MAX) {
    dirty_ring.avoid_p = eq_ring.avoid_p + lift;
  }
  data->polish->SetDirtyRing(dirty_ring);
  data->Save();
}

// ---- The gold and the chests' pictures ----------------------------------------------------------------------------

void Dangeon::SetGoldTreasure() {
  if (!data || data->dangeondata->GetGoldTreasureID() == Data::Ignore) return;
  const auto chests = static_cast<int>(treasure_list.size());
  if (treasure_list.size() < kGoldChestsAtLeast) return;
  // The number drawn names a chest by its id, and never the ring's.
  int id = Draw(0, chests);
  while (id == data->dangeondata->get_ring_props_id) id = Draw(0, chests);
  data->dangeondata->SetGoldTreasure(id);
}

void Dangeon::SetTresureSprite() {
  for (const engine::Handle<Props>& chest : treasure_list) {
    auto* reuse = dynamic_cast<PropsReuse*>(chest.get());
    if (reuse && reuse->IsPassedTime()) reuse->SetTresureImage();
  }
}

}  // namespace game
