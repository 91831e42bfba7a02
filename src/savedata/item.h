#pragma once

#include <array>
#include <map>
#include <set>
#include <vector>

#include "actors/character_state.h"
#include "savedata/data.h"
#include "savedata/item_type.h"

namespace game {

/// The record of one item type, and the (type, count) pair that recipe, reward and drop tables are made of. Its
/// static tables carry the item vocabulary of the game.
class Data::Item {
 public:
  using Type = ::game::ItemType;
  static constexpr std::size_t kTypes = engine::kCount<Type>;
  static constexpr std::size_t kStages = 3;

  static constexpr int Max = 99;
  static constexpr int BonusPlus = 30;
  static constexpr int BonusMax = 10;
  static constexpr int SwordLevelMax = 30;
  static constexpr int ShovelLevelMax = 3;
  static constexpr int AxeLevelMax = 5;
  static constexpr int PickaxeLevelMax = 8;
  static constexpr int BootsLevelMax = 10;
  static constexpr int ProtectionLevelMax = 10;
  static constexpr int AlchemyBookLevelMax = 7;
  static constexpr int PropsRewardMax = 3;
  static constexpr int BootsPlus = 5;
  static constexpr int LevelUpItemMax = 99;
  static constexpr int SwordLevelMaxRelease1 = 40;
  static constexpr int AxeLevelMaxRelease1 = 11;
  static constexpr int PickaxeLevelMaxRelease1 = 21;
  static constexpr int SwordLevelMaxRelease2 = 99;
  static constexpr int AxeLevelMaxRelease2 = 40;
  static constexpr int PickaxeLevelMaxRelease2 = 99;
  static constexpr int ShovelLevelMaxRelease2 = 99;

  explicit Item(Type type);
  Item(Type type, int count, int level, int level_release);

  /// The tool an action needs; None for an action that needs none.
  static Type GetActionItem(CharacterState action);
  /// Sets `BuyFor` of every item that `CashFor` prices to five times that price.
  static void Init();

  /// A price or amount list in the order the player sees it.
  using PriceList = std::vector<std::pair<Type, int>>;

  static const std::map<CharacterState, Type>& ActionToItemMap();
  static const std::vector<Type>& Order();
  static const std::vector<Type>& Order1();
  static const PriceList& CashFor();
  static const PriceList& CashForDangeon();
  static const PriceList& CashForAlchemy();
  static PriceList& BuyFor();
  static const std::set<Type>& Unique();
  static const std::set<Type>& NotUseLvUpItem();
  static const std::map<Type, int>& HasLevel();
  static const std::array<std::array<int, kStages>, kTypes>& ItemLevelMax();
  static const std::vector<Type>& WorthOrder();
  static const std::vector<Type>& WorthOrderUnderground();
  static const std::vector<Type>& WorthOrderDangeon();
  static const std::vector<Type>& WorthOrderMaterial();
  static const std::vector<Type>& WorthOrderAll();
  static const std::vector<Type>& WorthOrderComplete();
  static const std::map<Type, int>& RewardMax();
  static const std::map<Type, int>& RewardMaxFirstClear();
  static const std::map<Type, int>& RewardMaxDangeon();
  static const std::map<Type, int>& RewardMaxDangeonComplete();
  static const std::array<int, kTypes>& InitialLevel();

  Type type;
  int count = 0;  // -1: never obtained, which differs from 0
  int level = 0;
  int total = 0;
  int level_release = 0;  // the column of ItemLevelMax
};

/// One weighted entry of a drop table.
class Data::DropItem {
 public:
  DropItem(Item::Type type, int count, int weight);
  DropItem(Item::Type type, int weight);

  /// The weights of the entries, in order, for a weighted draw.
  static std::vector<int> GetRandomIndex(const std::vector<DropItem>& items);
  /// The entry for no drop.
  static const DropItem& NonDropItem();

  Item item;
  int probability;
};

}  // namespace game
