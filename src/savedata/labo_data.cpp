/*
 * Builds the object states of the laboratory window and loads its floor and vase-list setting,
 * after the base class has done its own Init. GetDefaultExist supplies the starting state for an
 * object, and the two setters change memory and storage together.
 */
#include "savedata/labo_data.h"

namespace game {

using Labo = Data::LaboData;
using T = PropsType;
using C = PropsCategory;

void Labo::Init() {
  PropsData::Init();
  area = Area::Island;
  region = Region::Popup;
  floor = InRangeOr("LABO_FLOOR", GetInt(Prefix::LABO_FLOOR, 0), 0, kFloors - 1, 0);
  vase_status_display = GetInt(Prefix::VASE_STATUS_DISPLAY, 0);
  Init(lid, T::LaboLid, C::Obstacle, 0);
  Init(stair, T::Stair, C::Spot, 0);
  Init(vases, T::TreasureBox, C::Obstacle, VaseMax);
  Init(dr, T::Mob, C::Ch, 6);
  Init(stair_labo, T::Stair, C::Spot, 6);
  cellar_stairs.resize(kLastCellarStair - kFirstCellarStair + 1);
  // All stairs share one type and category, so the id alone tells them apart: 0 and 6 are taken
  // above, 1 to 5 belong here. Stair 3 lands in element 2.
  for (int id = kFirstCellarStair; id <= kLastCellarStair; ++id)
    Init(cellar_stairs[static_cast<std::size_t>(id - kFirstCellarStair)], T::Stair, C::Spot, id);
  Init(arrows, T::Arrow, C::Spot, ArrowMax);
  Init(walls, T::Wall_0, C::Obstacle, WallMax);
  Init(boots, T::Boots, C::Item, 0);
  Init(elevator, T::LaboElevator, C::Spot, 0);
  Init(under_elevator, T::UndergroundElevator, C::Spot, UnderElevatorMax);
  Register();
}

// The category plays no part. Vases and arrows fall to the default and start as NotExist.
PropsState Labo::GetDefaultExist(PropsType type, PropsCategory, int id) const {
  switch (type) {
    // The cellars' stairs are there from the start; the cottage's wait for its lid, the laboratory's for its boss.
    case T::Stair: return id >= kFirstCellarStair && id <= kLastCellarStair ? PropsState::Exist : PropsState::NotExist;
    case T::Mob:
    case T::LaboLid:
    case T::Wall_0:
    case T::Boots:
    case T::LaboElevator: return PropsState::Exist;
    case T::UndergroundElevator: return PropsState::Prepare;
    default: return PropsState::NotExist;
  }
}

void Labo::SetFloor(int value) {
  floor = value;
  SetInt(Prefix::LABO_FLOOR, floor);
}

// Stored as an integer; IsVaseStatus takes any value other than On as off.
void Labo::SetVaseStatus(bool on_off) {
  vase_status_display = on_off ? On : Off;
  SetInt(Prefix::VASE_STATUS_DISPLAY, vase_status_display);
}

}  // namespace game
