#pragma once

#include <vector>

#include "savedata/item.h"
#include "ui/ui_reward_type.h"

namespace game {

class Data;

/// What a watched rewarded video pays: which offer the HUD's reward button makes next, and for the item offers
/// the list of items and their amounts, favouring what the player has gathered most and holds least of.
class UIReward {
 public:
  using Type = UIRewardType;
  using ItemType = ::game::ItemType;

  /// The most items one offer lists.
  static constexpr std::size_t kListMax = 8;
  /// An item's amount is its lifetime total over this, at least 1.
  static constexpr int kTotalShare = 5;

  static bool IsItems(Type type);
  /// The offer the button makes next, by the player's progress and the count of offers made so far.
  static Type GetRewardType(const Data& data);
  /// The items an offer of that kind draws from, in the order they are taken.
  static const std::vector<ItemType>& GetList(Type type);
  /// The most of an item one offer gives, by area, the dungeon's enemy level and the first boss.
  static int GetMax(const Data& data, ItemType item);
  /// The list of an item offer: up to eight of the drawn items the player has ever had, the least held first
  /// in the set's order, each with its amount.
  static std::vector<Data::Item> SetRewardList(const Data& data, Type type);
};

}  // namespace game
