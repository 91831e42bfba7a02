/*
 * Builds the base camp's record: which objects it has, which of them exist before anything is
 * stored, and the count and time kept for the drink adverts. Init sets the place, registers the
 * cells, loads the drink values, applies the fixed override and enters the record in the grid
 * last. The drink setters write their entries at once, and count and time are changed separately.
 */
#include "savedata/props_data_base_camp0.h"

#include "core/utils.h"
#include "engine/clock.h"
#include "savedata/default_exist.h"
#include "savedata/saturate.h"

namespace game {

using BaseCamp = Data::PropsDataBaseCamp0;
using T = PropsType;
using C = PropsCategory;

namespace {

constexpr std::string_view kNeverSet = "IGNORE";

// Built once, on the first call. Kinds are listed without ids, while mobs and Anonymous objects
// are listed id by id: mob 17 exists at first and mob 16 does not. What is not listed, such as the
// anvil or the submarine, starts as NotExist.
const DefaultExist& Defaults() {
  static const DefaultExist defaults = [] {
    DefaultExist d;
    d.AddKinds({{T::FairyItem, C::Reuse},
                {T::FairyStand, C::Art},
                {T::Fog_1, C::Art},
                {T::RecoveryDrinkServer, C::Art},
                {T::Dangeon_Exit, C::Spot},
                {T::Lamp_1, C::Art},
                {T::Bomb, C::Obstacle},
                {T::Tent_3, C::Spot},
                {T::WaterBath_1, C::Art},
                {T::Barrel_1, C::Art},
                {T::Furnace_1, C::Art}});
    d.AddIds(T::Mob, C::Ch, {17, 18, 19, 20});
    d.AddIds(T::Anonymous, C::Art, {0, 1, 3, 4});
    return d;
  }();
  return defaults;
}

}  // namespace

void BaseCamp::Init() {
  PropsData::Init();
  // The place is part of each save key, so it must be set before the first cell loads; otherwise
  // the entries would be looked up under None.
  area = Area::BaseCamp_0;
  region = Region::Field;
  Init(bomb_0, T::Bomb, C::Obstacle, BombMax);
  Init(tent, T::Tent_3, C::Spot, 0);
  Init(anvil, T::Anvil_1, C::Spot, 0);
  Init(water_bath, T::WaterBath_1, C::Art, 0);
  Init(furnace, T::Furnace_1, C::Art, 0);
  Init(barrel, T::Barrel_1, C::Art, 0);
  Init(exit, T::Dangeon_Exit, C::Spot, ExitMax);
  Init(fairyitem_0, T::FairyItem, C::Reuse, kFairyItems);
  // Uses the same key as the states above without a clash, because timers live in their own map.
  Init(timer_fairyitem_0, T::FairyItem, C::Reuse, kFairyItems);
  Init(fairystand_0, T::FairyStand, C::Art, kFairyItems);
  Init(mob, T::Mob, C::Ch, kMobs);
  Init(fog_1, T::Fog_1, C::Art, Fog1Max);
  Init(lamp_1, T::Lamp_1, C::Art, Lamp1Max);
  Init(recoverydrink_0, T::RecoveryDrink, C::Reuse, 0);
  Init(timer_recoverydrink_0, T::RecoveryDrink, C::Reuse, 0);
  Init(recoveryserver_0, T::RecoveryDrinkServer, C::Art, 0);
  Init(colliery, T::Anonymous, C::Art, CollieryMax);
  Init(submarine, T::Submarine, C::Spot, 0);
  Init(alchemy_machine, T::AlchemyMachine, C::Spot, AlchemyMachineMax);
  drink_ads_count = GetInt(Prefix::DRINK_ADS_COUNT, Drink_Ads_Max);
  InitDrinkTime();
  // Must follow the exit's registration. Exit 0 is NotExist after each load, whatever its entry
  // says, and the entry itself is left as it was.
  Override(T::Dangeon_Exit, C::Spot, {0}, PropsState::NotExist);
  // Comes last so that the grid hands out a fully loaded record.
  Register();
}

PropsState BaseCamp::GetDefaultExist(PropsType type, PropsCategory category, int id) const {
  return Defaults().Contains(type, category, id) ? PropsState::Exist : PropsState::NotExist;
}

void BaseCamp::InitDrinkTime() {
  const auto text = GetString(Prefix::DRINK_ADS_TIME, kNeverSet);
  int64_t ticks = 0;
  // A stored date is kept as it is. In the other cases the time is stamped now and saved, with a
  // warning only when a text was stored but could not be read.
  if (text && *text != kNeverSet && engine::ParseDate(*text, ticks)) {
    start_drink_ads_time = ticks;
    return;
  }
  // An unreadable time counts as never set.
  if (text && *text != kNeverSet) Utils::Warning("Saved DRINK_ADS_TIME is no date; it counts as never set.");
  SetDrinkTime();
}

void BaseCamp::SetDrinkTime() {
  start_drink_ads_time = NowTicks();
  SetString(Prefix::DRINK_ADS_TIME, engine::FormatDate(start_drink_ads_time));
}

void BaseCamp::ResetDrinkCount() {
  // Restores the full count of 3 and leaves the advert time alone; a new period also needs
  // SetDrinkTime.
  drink_ads_count = Drink_Ads_Max;
  SetInt(Prefix::DRINK_ADS_COUNT, drink_ads_count);
}

void BaseCamp::DecDrinkCount() {
  drink_ads_count = SaturatingAdd(drink_ads_count, -1);
  SetInt(Prefix::DRINK_ADS_COUNT, drink_ads_count);
}

void BaseCamp::SetDrinkCountZero() {
  drink_ads_count = 0;
  SetInt(Prefix::DRINK_ADS_COUNT, drink_ads_count);
}

}  // namespace game
