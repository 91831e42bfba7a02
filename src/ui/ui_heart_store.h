#pragma once

#include <array>

#include "engine/routine.h"
#include "ui/ui_coin_store.h"

namespace engine {
class Registry;
}

namespace game {

/// The heart seller's store: one more heart, two more maximum points, for coins. The price climbs with every
/// heart bought; the camp and the dungeon sell for half. After a purchase the hero is healed to full, and the
/// first heart bought brings the treasure chest of the island.
class UIHeartStore : public UICoinStore {
 public:
  /// One row of the price list: what a heart costs and what a reward elsewhere pays at that heart level.
  struct Price {
    constexpr Price(int price_, int reward_resolution) : price(price_), reward(price_ / reward_resolution) {}
    int price;
    int reward;
  };
  static constexpr int kRows = 21;
  /// The heart maximum the first row is for, and the points one heart adds.
  static constexpr int kFirstMax = 8;
  static constexpr int kPointsPerHeart = 2;
  /// The treasure chest appears this long after the first heart, the heal comes this long after any.
  static constexpr float kTreasureDelay = 2;
  static constexpr float kHealDelay = 1;
  /// The heart maximum right after the first purchase.
  static constexpr int kFirstBoughtMax = 10;

  static const std::array<Price, kRows>& Prices();
  static const std::array<Price, kRows>& Prices_Dungeon();

  static void Register(engine::Registry& registry);
  static UIHeartStore* Show(Action ok_callback, Action cancel_callback);
  static UIHeartStore* Instance() { return instance.get(); }
  static bool IsActive() { return static_cast<bool>(instance); }
  /// Closes the open store as its cancel button would.
  static void BackClose();
  /// The coins of a reward elsewhere at the player's heart level; the camp and the dungeon pay their price
  /// column.
  static int GetReward();
  /// The row of the current heart maximum, kept inside the table.
  static int Row(const Data& data);

  bool CanSell() const override;
  int GetPrice() const override;
  void Purchase() override;

  static inline engine::Handle<UIHeartStore> instance;

 private:
  static engine::Routine AfterPurchase(bool first_heart);
};

}  // namespace game
