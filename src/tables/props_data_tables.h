#pragma once

#include "tables/props_data.h"

namespace game {

// The builders of the rule tables, one per table, split by topic over the props_data_*.cpp files.
PropsData::CategoryCondTable BuildCategoryConds();
PropsData::ArrivedActionTable BuildArrivedActionMap();
PropsData::ArrivedActionTable BuildArrivedActionCompMap();
PropsData::GenerateItemTable BuildGenerateItems();
PropsData::LevelReleaseTable BuildLevelReleaseItems();
PropsData::ConsumeHeartTable BuildConsumeHeartMap();
PropsData::PowerTable BuildHasPower();
PropsData::OffsetTable BuildProgressBarOffset();
PropsData::SmokeOffsetTable BuildSmokeOffset();
PropsFenceRecords BuildFenceRecords();
PropsData::MetaMap BuildMetaDataUndergroundField();
PropsData::MetaMap BuildMetaDataBasecampField0();
PropsData::MetaMap BuildMetaDataIslandField(const PropsFenceRecords& fences);
PropsData::MetaMap BuildMetaDataLabo();
PropsData::MetaMap BuildMetaDataDangeon0();
PropsData::MetaMap BuildMetaDataDangeon1();
PropsData::MetaMap BuildMetaDataDangeon2();

/// Every table of `PropsData`. The members are built in the order they are declared, which is the order in which
/// each table may read the ones before it.
struct PropsData::Tables {
  Tables() = default;
  Tables(const Tables&) = delete;
  Tables& operator=(const Tables&) = delete;

  CategoryCondTable category_conds = BuildCategoryConds();
  ArrivedActionTable arrived_action_map = BuildArrivedActionMap();
  ArrivedActionTable arrived_action_comp_map = BuildArrivedActionCompMap();
  GenerateItemTable generate_items = BuildGenerateItems();
  LevelReleaseTable level_release_items = BuildLevelReleaseItems();
  ConsumeHeartTable consume_heart_map = BuildConsumeHeartMap();
  PowerTable has_power = BuildHasPower();
  OffsetTable progress_bar_offset = BuildProgressBarOffset();
  SmokeOffsetTable smoke_offset = BuildSmokeOffset();

  PropsFenceRecords fence_records = BuildFenceRecords();
  MetaMap meta_data_underground_field = BuildMetaDataUndergroundField();
  MetaMap meta_data_basecamp_field0 = BuildMetaDataBasecampField0();
  MetaMap meta_data_island_field = BuildMetaDataIslandField(fence_records);
  MetaMap meta_data_labo = BuildMetaDataLabo();
  MetaMap meta_data_dangeon0_table = BuildMetaDataDangeon0();
  MetaMap meta_data_dangeon1_table = BuildMetaDataDangeon1();
  MetaMap meta_data_dangeon2_table = BuildMetaDataDangeon2();

  // By region: Field, Popup, Dangeon. The arrays point into this object, which is never copied.
  RegionMetas meta_data{&meta_data_island_field, &meta_data_labo, nullptr};
  RegionMetas meta_data_underground{&meta_data_underground_field, nullptr, nullptr};
  RegionMetas meta_data_basecamp0{&meta_data_basecamp_field0, nullptr, nullptr};
  RegionMetas meta_data_dangeon0{nullptr, nullptr, &meta_data_dangeon0_table};
  RegionMetas meta_data_dangeon1{nullptr, nullptr, &meta_data_dangeon1_table};
  RegionMetas meta_data_dangeon2{nullptr, nullptr, &meta_data_dangeon2_table};
};

}  // namespace game
