/*
 * Serves the rule tables and layout records from one constant object that `Get()` builds on first
 * use; the short accessors hand out references into it and copy nothing. A layout lookup narrows
 * in steps: the area picks an array of region maps, `Slot` turns the region into one map or null,
 * and the key finds the record in that map. The pointers and references returned here stay valid
 * until static objects are destroyed at exit.
 */
#include "tables/props_data.h"

#include "tables/props_data_tables.h"

namespace game {

// The static local is initialised once, even when several threads make the first call together.
// Code that runs while `Tables` is being built must not call any accessor below: that would enter
// the same initialisation again, which is undefined behaviour.
const PropsData::Tables& PropsData::Get() {
  static const Tables tables;
  return tables;
}

const PropsData::CategoryCondTable& PropsData::CategoryConds() { return Get().category_conds; }
const PropsData::ArrivedActionTable& PropsData::ArrivedActionMap() { return Get().arrived_action_map; }
const PropsData::ArrivedActionTable& PropsData::ArrivedActionCompMap() { return Get().arrived_action_comp_map; }
const PropsData::GenerateItemTable& PropsData::GenerateItems() { return Get().generate_items; }
const PropsData::LevelReleaseTable& PropsData::LevelReleaseItems() { return Get().level_release_items; }
const PropsData::ConsumeHeartTable& PropsData::ConsumeHeartMap() { return Get().consume_heart_map; }
const PropsData::PowerTable& PropsData::HasPower() { return Get().has_power; }
const PropsData::OffsetTable& PropsData::ProgressBarOffset() { return Get().progress_bar_offset; }
const PropsData::SmokeOffsetTable& PropsData::SmokeOffset() { return Get().smoke_offset; }
const std::shared_ptr<const PropsData::Meta>& PropsData::FenceWood_0_Shared() {
  return Get().fence_records.fence_wood_0;
}
const std::shared_ptr<const PropsData::Meta>& PropsData::FenceWood_1_Shared() {
  return Get().fence_records.fence_wood_1;
}
const std::shared_ptr<const PropsData::Meta>& PropsData::FenceIron_0_Shared() {
  return Get().fence_records.fence_iron_0;
}
const std::shared_ptr<const PropsData::Meta>& PropsData::FenceIron_1_Shared() {
  return Get().fence_records.fence_iron_1;
}
const std::shared_ptr<const PropsData::Meta>& PropsData::FenceIron_2_Shared() {
  return Get().fence_records.fence_iron_2;
}
const PropsData::MetaMap& PropsData::MetaDataUndergroundField() { return Get().meta_data_underground_field; }
const PropsData::MetaMap& PropsData::MetaDataIslandField() { return Get().meta_data_island_field; }
const PropsData::MetaMap& PropsData::MetaDataLabo() { return Get().meta_data_labo; }
const PropsData::RegionMetas& PropsData::MetaData() { return Get().meta_data; }
const PropsData::RegionMetas& PropsData::MetaDataUnderground() { return Get().meta_data_underground; }
const PropsData::RegionMetas& PropsData::MetaDataBasecamp0() { return Get().meta_data_basecamp0; }
const PropsData::RegionMetas& PropsData::MetaDataDangeon0() { return Get().meta_data_dangeon0; }
const PropsData::RegionMetas& PropsData::MetaDataDangeon1() { return Get().meta_data_dangeon1; }
const PropsData::RegionMetas& PropsData::MetaDataDangeon2() { return Get().meta_data_dangeon2; }

namespace {

// Null has three causes the caller cannot tell apart: `Region::None`, an index past the array, and
// an entry that is itself null. The range test comes before the subscript because `std::array`
// does not check its index.
const PropsData::MetaMap* Slot(const PropsData::RegionMetas& metas, Region region) {
  if (region == Region::None || engine::Index(region) >= metas.size()) return nullptr;
  return metas[engine::Index(region)];
}

}  // namespace

// The result is a reference, so the empty pointer for other types has to be static; a plain local
// would be gone by the time the caller read it.
const PropsFenceRecords::MetaPtr& PropsFenceRecords::Of(PropsType fence) const {
  static const MetaPtr none;
  switch (fence) {
    case PropsType::FenceWood_0: return fence_wood_0;
    case PropsType::FenceWood_1: return fence_wood_1;
    case PropsType::FenceIron_0: return fence_iron_0;
    case PropsType::FenceIron_1: return fence_iron_1;
    case PropsType::FenceIron_2: return fence_iron_2;
    default: return none;
  }
}

const PropsData::Meta* PropsData::GetMeta(Area area, Region region, Type type, Category category, int id) {
  return GetMeta(area, region, PKey(type, category, id));
}

const PropsData::Meta* PropsData::GetMeta(Area area, Region region, const PKey& key) {
  const RegionMetas* metas = nullptr;
  switch (area) {
    case Area::Island: metas = &MetaData(); break;
    case Area::UnderGround: metas = &MetaDataUnderground(); break;
    case Area::BaseCamp_0: metas = &MetaDataBasecamp0(); break;
    case Area::Dangeon_0: metas = &MetaDataDangeon0(); break;
    default: return nullptr;
  }
  const MetaMap* map = Slot(*metas, region);
  // A region without a map must leave here, since the next line dereferences `map`. For example,
  // Island with `Region::None` picks `MetaData()`, gets null from `Slot` and never reaches the
  // key.
  if (map == nullptr) return nullptr;
  const auto* found = map->Find(key);
  // `Find` gives the address of the stored shared pointer, null on a miss, so it is tested before
  // `get()`. The caller receives a plain pointer that owns nothing.
  return found == nullptr ? nullptr : found->get();
}

// For BaseCamp_1 this returns the dungeon's map of that region while the key lookup above returns
// null, so a key met while walking this map cannot be looked up again with the same area.
const PropsData::MetaMap* PropsData::GetMeta(Area area, Region region) {
  switch (area) {
    case Area::UnderGround: return Slot(MetaDataUnderground(), region);
    case Area::Island: return Slot(MetaData(), region);
    case Area::BaseCamp_0: return Slot(MetaDataBasecamp0(), region);
    // The registry walks the dungeon's records for any other area, the two unused ones included.
    default: return Slot(MetaDataDangeon0(), region);
  }
}

}  // namespace game
