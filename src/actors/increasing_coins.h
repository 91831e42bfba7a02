#pragma once

#include <vector>

#include "core/updater.h"
#include "engine/handle.h"

namespace engine {
class Object;
class Registry;
}  // namespace engine

namespace game {

class Data;

/// The coin fountain of dungeon section 22: ten coin places that refill one at a time, a coin every 600 s of
/// real time once a coin was taken. The timer is kept as a local-clock start and survives restarts; time away is
/// caught up when the player comes back.
class IncreasingCoins : public Updater {
 public:
  static constexpr int kPlaces = 10;
  /// Seconds of one refill.
  static constexpr int TIMER_COIN_MAX = 600;
  static constexpr int GET_COIN = 20;
  /// The section the fountain stands in.
  static constexpr int kSection = 22;
  /// With exactly this many alchemy books and no timer running, every empty place is filled on return.
  static constexpr int kBooksForRefill = 7;

  static void Register(engine::Registry& registry);

  void Init();
  void _Update() override;
  /// The first empty place that is not already being filled; -1 when none.
  int GetVacantID() const;
  void ProductionCoin(int id);
  /// Starts the refill timer unless it runs; taking a coin calls it.
  static void SetStartTime();
  /// Catches up the time away from the fountain.
  static void CheckCreate();
  /// The scene object of coin place `id`.
  static engine::Object* GetCoin(int id);
  static IncreasingCoins* Instance() { return instance.get(); }
  /// The timer runs and the hero is in the fountain's section.
  bool IsWaitingplay() const;
  /// The timer does not run, or a refill period has passed.
  bool IsPassedTime() const;
  void _init();

  void Configure(const engine::Fields& fields) override;

  static inline engine::Handle<IncreasingCoins> instance;
  std::vector<engine::Handle<engine::Object>> coins;
  Data* data = nullptr;
  float elapsed_time = 0;
  std::vector<int> create_id_list;
};

}  // namespace game
