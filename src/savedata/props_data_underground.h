/*
 * Holds the underground's object states as single pointers and as vectors sized by the constants,
 * which Init fills.
 */
#pragma once

#include <vector>

#include "savedata/props_data.h"

namespace game {

/// The world-object states of the underground's main map.
class Data::PropsDataUnderground : public Data::PropsData {
 public:
  // The Max constants are counts, so ids run from 0 to Max - 1: Fog0Max is 14 and the last fog is
  // 13.
  static constexpr int ObstacleIvyMax = 43;
  static constexpr int ReuseIvyMax = 10;
  static constexpr int ObstaclePrison0Max = 5;
  static constexpr int ObstacleDefensibeWallMax = 4;
  static constexpr int kFairies = 17;
  static constexpr int Bridge0Max = 10;
  static constexpr int Fog0Max = 14;
  static constexpr int Lamp0Max = 15;
  static constexpr int fairyitemMax = 3;
  static constexpr int FallRockMax = 3;
  static constexpr int ObstacleRockMax = 23;
  static constexpr int DeadEndMax = 14;
  static constexpr int GateKeeperMax = 1;

  using PropsData::Init;
  // Would hide the base's Init overloads, which fill the members, were it not for the using line
  // above.
  void Init() override;
  PropsState GetDefaultExist(PropsType type, PropsCategory category, int id) const override;

  std::vector<StatePtr> ivy_0, ivy_reuse_0, prison_0, defensivewall_0;
  std::vector<TimerPtr> timer_ivy_0;
  StatePtr tent;
  std::vector<StatePtr> faily, bridge_0, fog_0, lamp_0;
  // lock_rock shares the type FallRock with fall_rock, and labo_door the type Labo with labo; the
  // category tells them apart.
  StatePtr stair, transfer, labo, labo_door, lock_rock;
  std::vector<StatePtr> fairyitem_0, fairystand_0, fall_rock, underground_rock, deadend, gate_keeper;
  std::vector<TimerPtr> timer_fairyitem_0;
};

}  // namespace game
