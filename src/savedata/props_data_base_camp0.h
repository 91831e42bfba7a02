#pragma once

#include <cstdint>
#include <vector>

#include "savedata/props_data.h"

namespace game {

/// The world-object states of the base camp, and the day's count of videos that finish the drink server's
/// regrowth at once.
class Data::PropsDataBaseCamp0 : public Data::PropsData {
 public:
  /// Clocks found set back this often cost the camp its recovery drink.
  static constexpr int Drink_Error_Max = 5;
  static constexpr int BombMax = 6;
  static constexpr int ExitMax = 1;
  static constexpr int kFairyItems = 6;
  static constexpr int kMobs = 29;
  static constexpr int Fog1Max = 2;
  static constexpr int Lamp1Max = 6;
  static constexpr int CollieryMax = 5;
  static constexpr int AlchemyMachineMax = 6;
  static constexpr int Drink_Ads_Max = 3;

  using PropsData::Init;
  void Init() override;
  PropsState GetDefaultExist(PropsType type, PropsCategory category, int id) const override;

  /// Reads the drink-advert time; an unread or unreadable one is stamped now.
  void InitDrinkTime();
  void SetDrinkTime();
  void ResetDrinkCount();
  void DecDrinkCount();
  void SetDrinkCountZero();
  int GetDrinkAdsCount() const { return drink_ads_count; }

  std::vector<StatePtr> bomb_0;
  StatePtr tent, anvil, water_bath, furnace, barrel;
  std::vector<StatePtr> exit, fairyitem_0, fairystand_0, mob, fog_1, lamp_1;
  std::vector<TimerPtr> timer_fairyitem_0;
  StatePtr recoverydrink_0;
  TimerPtr timer_recoverydrink_0;
  StatePtr recoveryserver_0;
  std::vector<StatePtr> colliery;
  StatePtr submarine;
  std::vector<StatePtr> alchemy_machine;
  int drink_ads_count = Drink_Ads_Max;
  int64_t start_drink_ads_time = 0;  // local-clock ticks
};

}  // namespace game
