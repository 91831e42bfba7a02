#include "ui/ui_reward.h"

#include <algorithm>
#include <map>

#include "savedata/data.h"
#include "savedata/enemy_managed.h"
#include "savedata/item_data.h"
#include "savedata/property.h"

namespace game {
namespace {

using I = ItemType;

int DangeonLevel(const Data& data) {
  const auto& managed = data.enemy_managed[engine::Index(Area::Dangeon_0)];
  return managed ? managed->level : 0;
}

const int* Find(const std::map<I, int>& table, I item) {
  const auto it = table.find(item);
  return it == table.end() ? nullptr : &it->second;
}

}  // namespace

bool UIReward::IsItems(Type type) {
  switch (type) {
    case Type::Items:
    case Type::ItemsUnderGround:
    case Type::ItemsDangeon:
    case Type::ItemsMaterial:
    case Type::ItemsRandom:
    case Type::ItemsAlchemy: return true;
    default: return false;
  }
}

UIReward::Type UIReward::GetRewardType(const Data& data) {
  if (data.item->IsFirst(I::Iron)) return Type::Present;
  const Area area = data.property->area;
  if (data.property->heart.max >= Data::Property::HeartMax && (area == Area::Island || area == Area::UnderGround))
    return Type::ItemsRandom;
  switch (data.property->GetRewardCount() % 3) {
    case 1: return Type::ItemsRandom;
    case 0: return DangeonLevel(data) != 0 ? Type::ItemsAlchemy : Type::ItemsRandom;
    default: return Type::Present;
  }
}

const std::vector<ItemType>& UIReward::GetList(Type type) {
  switch (type) {
    case Type::Items: return Data::Item::WorthOrder();
    case Type::ItemsDangeon: return Data::Item::WorthOrderDangeon();
    case Type::ItemsMaterial: return Data::Item::WorthOrderMaterial();
    case Type::ItemsRandom: return Data::Item::WorthOrderAll();
    case Type::ItemsAlchemy: return Data::Item::WorthOrderComplete();
    default: return Data::Item::WorthOrderUnderground();
  }
}

int UIReward::GetMax(const Data& data, ItemType item) {
  const Area area = data.property->area;
  const bool dungeon_side = area == Area::BaseCamp_0 || area == Area::Dangeon_0;
  const std::map<I, int>& dungeon =
      DangeonLevel(data) != 0 ? Data::Item::RewardMaxDangeonComplete() : Data::Item::RewardMaxDangeon();
  const std::map<I, int>& table = dungeon_side                       ? dungeon
                                  : data.property->IsHuntFirstBoss() ? Data::Item::RewardMaxFirstClear()
                                                                     : Data::Item::RewardMax();
  if (const int* max = Find(table, item)) return *max;
  // An item the area's table leaves out (a dungeon or alchemy item owned on the island) is capped as the dungeon
  // caps it, and as its completed dungeon does when even that has no entry.
  if (const int* max = Find(dungeon, item)) return *max;
  const int* max = Find(Data::Item::RewardMaxDangeonComplete(), item);
  return max ? *max : 1;
}

std::vector<Data::Item> UIReward::SetRewardList(const Data& data, Type type) {
  struct Candidate {
    I item;
    int count;
  };
  std::vector<Candidate> candidates;
  for (I item : GetList(type))
    if (data.item->GetTotal(item) >= 1) candidates.push_back({item, std::max(data.item->GetItemCount(item), 0)});
  std::vector<int> counts;
  for (const Candidate& c : candidates) counts.push_back(c.count);
  std::sort(counts.begin(), counts.end());
  if (counts.size() > kListMax) counts.resize(kListMax);
  const int limit = counts.empty() ? 0 : counts.back();
  std::vector<Data::Item> list;
  for (const Candidate& c : candidates) {
    if (list.size() >= kListMax) break;
    if (c.count > limit) continue;
    const int amount = std::clamp(data.item->GetTotal(c.item) / kTotalShare, 1, std::max(GetMax(data, c.item), 1));
    list.emplace_back(c.item, amount, 0, 0);
  }
  return list;
}

}  // namespace game
