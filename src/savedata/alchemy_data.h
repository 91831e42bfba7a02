#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "savedata/data.h"
#include "savedata/item_type.h"

namespace game {

/// The six alchemy machines of the base camp. A machine brews a number of units of one product, one unit after
/// another over real time; the record keeps what is brewed, how many units remain and when the unit in the pot
/// started, so that units finished while the game was closed can be paid out.
class Data::AlchemyData {
 public:
  static constexpr int kMachines = 6;

  class Machine {
   public:
    Machine() = default;
    Machine(ItemType product, int rest_value, int uncollected_value, int64_t start_time);

    ItemType type = ItemType::None;  // None while idle
    int rest_value = Ignore;         // units still to come
    int uncollected_value = Ignore;
    int64_t start_time = Ignore;  // local-clock ticks when the unit in production started
  };

  void Init();

  /// The position of a product in `AlchemyAll`, which indexes every per-product table; -1 for no product.
  static int GetIndexAlchemyList(ItemType type);
  static bool IsAlchemyItem(ItemType type);
  static const std::vector<ItemType>& AlchemyAll();
  static const std::vector<ItemType>& AlchemySolid();
  static const std::vector<ItemType>& AlchemyLiquid();

  void SetMachine(int id, ItemType product, int units);
  void SetTimer(int id);
  void SetTimerIgnore(int id);
  bool IsAlchemyTime(int id) const;
  void DischargeProduct(int id, int units);
  void CompleteAlchemist(int id);

  std::array<Machine, kMachines> machine;

 private:
  void Store(int id) const;
};

}  // namespace game
