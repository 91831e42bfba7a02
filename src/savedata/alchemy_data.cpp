/*
 * Loads the alchemy machines from the save and keeps the two in step. Init reads each record and
 * replaces an inconsistent one with an idle machine; after that, each setter changes the record in
 * memory and writes the changed fields straight away. Ids index the machine array unchecked, so
 * they must lie in 0 to 5. The product lists are fixed tables, and a product's place in the full
 * one also decides whether a saved record can be brewing.
 */
#include "savedata/alchemy_data.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/utils.h"
#include "savedata/saturate.h"

namespace game {

using Machine = Data::AlchemyData::Machine;

Machine::Machine(ItemType product, int rest, int uncollected, int64_t start)
    : type(product), rest_value(rest), uncollected_value(uncollected), start_time(start) {}

void Data::AlchemyData::Init() {
  for (int id = 0; id < kMachines; ++id) {
    // The defaults are those of an idle machine, so an id with nothing saved loads as idle and
    // raises no warning.
    Machine loaded(
        GetEnum(Prefix::ALCHEMY_TYPE, ItemType::None, {id}), GetInt(Prefix::ALCHEMY_REST_VALUE, Ignore, {id}),
        GetInt(Prefix::ALCHEMY_UNCOLLECTED_VALUE, Ignore, {id}), GetLong(Prefix::ALCHEMY_START_TIME, Ignore, {id}));
    // A pot is either idle or brewing a product with units left and a unit started; anything else is idle.
    const bool idle = loaded.type == ItemType::None && loaded.rest_value == Ignore && loaded.start_time == Ignore;
    const bool brewing = GetIndexAlchemyList(loaded.type) != Ignore && loaded.rest_value >= 1 && loaded.start_time >= 0;
    if (!idle && !brewing) {
      Utils::Warning(fmt::format("Saved alchemy machine {} is neither idle nor brewing; it is idle.", id));
      // Only the record in memory is reset here; this loop calls no setter to correct the saved
      // fields.
      loaded = Machine();
    }
    machine[id] = loaded;
  }
}

int Data::AlchemyData::GetIndexAlchemyList(ItemType type) {
  const auto& all = AlchemyAll();
  const auto found = std::find(all.begin(), all.end(), type);
  // Coal gives 0 and EssenceDeepRed gives 21; ItemType::None is not in the list and gives Ignore.
  return found == all.end() ? Ignore : static_cast<int>(found - all.begin());
}

bool Data::AlchemyData::IsAlchemyItem(ItemType type) {
  const auto& solid = AlchemySolid();
  const auto& liquid = AlchemyLiquid();
  return std::find(solid.begin(), solid.end(), type) != solid.end() ||
         std::find(liquid.begin(), liquid.end(), type) != liquid.end();
}

// The order is the index that GetIndexAlchemyList returns, so inserting or moving a product shifts
// the index of those after it.
const std::vector<ItemType>& Data::AlchemyData::AlchemyAll() {
  using T = ItemType;
  // EssenceYellow stands before EssencePurple, against the order of their values.
  static const std::vector<ItemType> list{T::Coal,          T::Sand,           T::MonsterEssence, T::Thread,
                                          T::Steel,         T::GlassPlate,     T::PureSilver,     T::CopperWire,
                                          T::StoneBlock,    T::SteelPlus,      T::CopperPlus,     T::SilverPlus,
                                          T::EssenceSilver, T::EssenceRainbow, T::EssenceRed,     T::EssenceBlue,
                                          T::EssenceGreen,  T::EssenceYellow,  T::EssencePurple,  T::MonsterEssencePlus,
                                          T::EssenceGold,   T::EssenceDeepRed};
  return list;
}

const std::vector<ItemType>& Data::AlchemyData::AlchemySolid() {
  using T = ItemType;
  static const std::vector<ItemType> list{T::Coal,       T::Sand,       T::Thread,     T::Steel,
                                          T::GlassPlate, T::PureSilver, T::CopperWire, T::StoneBlock,
                                          T::SteelPlus,  T::CopperPlus, T::SilverPlus};
  return list;
}

// Together with AlchemySolid this covers the 22 products of AlchemyAll, 11 in each. Positions here
// are not AlchemyAll indexes: EssencePurple is at 6 here and at 18 there.
const std::vector<ItemType>& Data::AlchemyData::AlchemyLiquid() {
  using T = ItemType;
  static const std::vector<ItemType> list{T::MonsterEssence,     T::EssenceSilver, T::EssenceRainbow, T::EssenceRed,
                                          T::EssenceBlue,        T::EssenceGreen,  T::EssencePurple,  T::EssenceYellow,
                                          T::MonsterEssencePlus, T::EssenceGold,   T::EssenceDeepRed};
  return list;
}

// Overwrites whatever the machine held. The uncollected count begins at 0, unlike the Ignore of an
// idle machine.
void Data::AlchemyData::SetMachine(int id, ItemType product, int units) {
  Machine& m = machine[id];
  m.type = product;
  m.rest_value = units;
  m.uncollected_value = 0;
  m.start_time = NowTicks();
  Store(id);
}

// Restarts the clock only; product and counts stay as they are, so a single field is written.
void Data::AlchemyData::SetTimer(int id) {
  machine[id].start_time = NowTicks();
  SetLong(Prefix::ALCHEMY_START_TIME, machine[id].start_time, {id});
}

void Data::AlchemyData::SetTimerIgnore(int id) {
  machine[id].start_time = Ignore;
  SetLong(Prefix::ALCHEMY_START_TIME, machine[id].start_time, {id});
}

// Goes by the product alone: a machine whose timer was set to Ignore still counts as brewing.
bool Data::AlchemyData::IsAlchemyTime(int id) const { return machine[id].type != ItemType::None; }

void Data::AlchemyData::DischargeProduct(int id, int units) {
  // Negated in 64 bits, since the smallest int has no positive counterpart in 32. With 5 units
  // left, discharging 2 leaves 3.
  machine[id].rest_value = SaturatingAdd(machine[id].rest_value, -static_cast<int64_t>(units));
  SetInt(Prefix::ALCHEMY_REST_VALUE, machine[id].rest_value, {id});
}

// Storing the default record puts None and Ignore in the save, the combination that Init takes as
// idle.
void Data::AlchemyData::CompleteAlchemist(int id) {
  machine[id] = Machine();
  Store(id);
}

void Data::AlchemyData::Store(int id) const {
  const Machine& m = machine[id];
  SetEnum(Prefix::ALCHEMY_TYPE, m.type, {id});
  SetInt(Prefix::ALCHEMY_REST_VALUE, m.rest_value, {id});
  SetInt(Prefix::ALCHEMY_UNCOLLECTED_VALUE, m.uncollected_value, {id});
  SetLong(Prefix::ALCHEMY_START_TIME, m.start_time, {id});
}

}  // namespace game
