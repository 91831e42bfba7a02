/*
 * Sets up the states of the underground's objects and decides which of them exist by default. Init
 * ties each member to a type, a category and a size or id, then makes one exception and registers
 * the result. GetDefaultExist answers from a fixed table, so a default depends only on type,
 * category and id.
 */
#include "savedata/props_data_underground.h"

#include "savedata/default_exist.h"

namespace game {

using Underground = Data::PropsDataUnderground;
using T = PropsType;
using C = PropsCategory;

namespace {

// Built on the first call and constant afterwards. What is not listed does not exist by default:
// Tent_2 is missing here, so tent starts as NotExist.
const DefaultExist& Defaults() {
  static const DefaultExist defaults = [] {
    DefaultExist d;
    d.AddKinds({{T::Rock_1, C::Obstacle},
                {T::Ivy_0, C::Obstacle},
                {T::Prison_0, C::Obstacle},
                {T::DefensiveWall_0, C::Obstacle},
                {T::Stair, C::Spot},
                {T::Transfer, C::Ch},
                {T::FallRock, C::Obstacle},
                {T::UnderGroundRock, C::Obstacle},
                {T::SpiderWeb_0, C::Art},
                {T::UnderGroundRock, C::Reuse},
                {T::Anonymous, C::Obstacle}});
    // Only some ids of these kinds exist: of the ten reusable ivies, 0, 1 and 3 do, while 2 does
    // not.
    d.AddIds(T::Ivy_0, C::Reuse, {0, 1, 3});
    d.AddIds(T::Lamp_0, C::Art, {5});
    d.AddIds(T::Fog_0, C::Art, {0, 13});
    d.AddIds(T::GateKeeper, C::Enemy, {0});
    return d;
  }();
  return defaults;
}

}  // namespace

void Underground::Init() {
  PropsData::Init();
  area = Area::UnderGround;
  region = Region::Field;
  Init(ivy_0, T::Ivy_0, C::Obstacle, ObstacleIvyMax);
  Init(ivy_reuse_0, T::Ivy_0, C::Reuse, ReuseIvyMax);
  // Same type, category and size as ivy_reuse_0, so an index means the same ivy in both vectors.
  Init(timer_ivy_0, T::Ivy_0, C::Reuse, ReuseIvyMax);
  Init(prison_0, T::Prison_0, C::Obstacle, ObstaclePrison0Max);
  Init(defensivewall_0, T::DefensiveWall_0, C::Obstacle, ObstacleDefensibeWallMax);
  Init(tent, T::Tent_2, C::Spot, 0);
  Init(faily, T::Mob, C::Ch, kFairies);
  Init(bridge_0, T::Bridge_0, C::Path, Bridge0Max);
  Init(fog_0, T::Fog_0, C::Art, Fog0Max);
  Init(lamp_0, T::Lamp_0, C::Art, Lamp0Max);
  // A vector takes its size here, a single pointer its id: this is the stair with id 7, not seven
  // stairs.
  Init(stair, T::Stair, C::Spot, 7);
  Init(transfer, T::Transfer, C::Ch, 0);
  Init(labo, T::Labo, C::Spot, 1);
  Init(labo_door, T::Labo, C::Door, 1);
  Init(lock_rock, T::FallRock, C::Art, 0);
  Init(fairyitem_0, T::FairyItem, C::Reuse, fairyitemMax);
  Init(timer_fairyitem_0, T::FairyItem, C::Reuse, fairyitemMax);
  Init(fairystand_0, T::FairyStand, C::Art, fairyitemMax);
  Init(fall_rock, T::FallRock, C::Obstacle, FallRockMax);
  Init(underground_rock, T::UnderGroundRock, C::Obstacle, ObstacleRockMax);
  Init(deadend, T::Anonymous, C::Obstacle, DeadEndMax);
  Init(gate_keeper, T::GateKeeper, C::Enemy, GateKeeperMax);
  // The table in Defaults lets every DefensiveWall_0 obstacle exist; wall 3, the last of four, is
  // the exception.
  Override(T::DefensiveWall_0, C::Obstacle, {3}, PropsState::NotExist);
  Register();
}

PropsState Underground::GetDefaultExist(PropsType type, PropsCategory category, int id) const {
  return Defaults().Contains(type, category, id) ? PropsState::Exist : PropsState::NotExist;
}

}  // namespace game
