#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "actors/character_category.h"
#include "engine/enum.h"
#include "engine/math.h"
#include "savedata/area.h"
#include "savedata/item_type.h"
#include "savedata/pkey.h"
#include "savedata/region.h"
#include "tables/ordered_map.h"
#include "tables/props_arrived_action.h"
#include "tables/props_category_cond.h"
#include "tables/props_dependent.h"
#include "tables/props_fence_records.h"
#include "tables/props_generate_item.h"
#include "tables/props_meta.h"
#include "tables/state_mask.h"
#include "world/props_category.h"
#include "world/props_state.h"
#include "world/props_type.h"

namespace game {

/// The rules of the placed world objects, by prop key: in which states a category is set up, blocks its nodes and
/// takes a touch; what a character does on arrival and afterwards; what a station crafts; which states cost a
/// heart; the base power; where the work gauge and the smoke appear; and the layout record of each object. Every
/// table is built on the first call of any member, in its written order, and never changes. A key that a table
/// does not hold answers null; the reader then treats the object as one without that rule.
class PropsData {
 public:
  using State = PropsState;
  using Type = PropsType;
  using Category = PropsCategory;
  using CategoryCond = PropsCategoryCond;
  using ArrivedAction = PropsArrivedAction;
  using GenerateItem = PropsGenerateItem;
  using Dependent = PropsDependent;
  using Meta = PropsMeta;
  using KeySet = PropsKeySet;
  using NodeList = PropsMeta::NodeList;

  static constexpr std::size_t kTypes = engine::kCount<Type>;
  static constexpr std::size_t kCategories = engine::kCount<Category>;
  static constexpr std::size_t kStates = engine::kCount<State>;
  static constexpr std::size_t kRegions = engine::kCount<Region>;

  using CategoryCondTable = std::array<CategoryCond, kCategories>;
  using ArrivedActionTable = OrderedMap<PKey, ArrivedAction, PKeyHash>;
  using GenerateItemTable = OrderedMap<PKey, std::vector<GenerateItem>, PKeyHash>;
  using LevelReleaseTable = OrderedMap<PKey, ItemType, PKeyHash>;
  using ConsumeHeartTable = std::array<StateMask, kTypes>;
  using PowerTable = OrderedMap<Type, int>;
  using OffsetTable = std::array<engine::Vec2, kTypes>;
  using TypeOffsets = OrderedMap<Type, engine::Vec2>;
  using SmokeOffsetTable = std::array<std::optional<TypeOffsets>, kStates>;
  // Several keys may hold one record (the pieces of a fence), so the records are shared.
  using MetaMap = OrderedMap<PKey, std::shared_ptr<const Meta>, PKeyHash>;
  using RegionMetas = std::array<const MetaMap*, kRegions>;  // null: the area has no such region

  static constexpr StateMask mExist = MaskOf({State::Exist});
  static constexpr StateMask mPrepare = MaskOf({State::Prepare});
  static constexpr StateMask mNotExist = MaskOf({State::NotExist});
  static constexpr StateMask mNotExistPrepare = MaskOf({State::NotExist, State::Prepare});
  static constexpr StateMask mExistPrepare = MaskOf({State::Prepare, State::Exist});
  static constexpr StateMask mALL = MaskOf({State::NotExist, State::Prepare, State::Exist});

  // ---- Writing rows ---------------------------------------------------------------------------------------------
  static constexpr StateMask Mask(std::initializer_list<State> states) { return MaskOf(states); }
  static constexpr bool Chk(StateMask mask, State state) { return ChkMask(mask, state); }
  static std::vector<GenerateItem> Items(std::vector<GenerateItem> data) { return data; }
  static NodeList Nodes(NodeList nodes) { return nodes; }
  static std::vector<CharacterCategory> Characters(std::vector<CharacterCategory> ch) { return ch; }
  static std::vector<PKey> PropsList(std::vector<PKey> tuples) { return tuples; }
  /// A list of its own for each record.
  static std::vector<CharacterCategory> ArrowCh(const std::vector<CharacterCategory>& ch) { return ch; }
  /// A key listed twice is held once.
  static KeySet Hashes(const std::vector<PKey>& tuples) { return KeySet(tuples); }

  // ---- The tables -----------------------------------------------------------------------------------------------
  static const CategoryCondTable& CategoryConds();
  /// By (type, category); a kind that is absent here may have rules per object in `ArrivedActionCompMap`.
  static const ArrivedActionTable& ArrivedActionMap();
  /// By prop key, for kinds whose objects differ one by one.
  static const ArrivedActionTable& ArrivedActionCompMap();
  /// By prop key, in order of preference.
  static const GenerateItemTable& GenerateItems();
  /// By prop key: the tool whose level cap the character releases.
  static const LevelReleaseTable& LevelReleaseItems();
  /// By type: the states in which work on the object costs a heart; 0 for most types.
  static const ConsumeHeartTable& ConsumeHeartMap();
  static const PowerTable& HasPower();
  /// By type, world units from the object's position; zero for most types.
  static const OffsetTable& ProgressBarOffset();
  /// By the state an object changes to, then its type; a state without a map makes no second smoke.
  static const SmokeOffsetTable& SmokeOffset();

  /// Held by every piece of a fence but the first, so that the pieces come with it.
  static const std::shared_ptr<const Meta>& FenceWood_0_Shared();
  static const std::shared_ptr<const Meta>& FenceWood_1_Shared();
  static const std::shared_ptr<const Meta>& FenceIron_0_Shared();
  static const std::shared_ptr<const Meta>& FenceIron_1_Shared();
  static const std::shared_ptr<const Meta>& FenceIron_2_Shared();
  static const MetaMap& MetaDataUndergroundField();
  static const MetaMap& MetaDataIslandField();
  /// The laboratory window over the island.
  static const MetaMap& MetaDataLabo();
  static const RegionMetas& MetaData();
  static const RegionMetas& MetaDataUnderground();
  static const RegionMetas& MetaDataBasecamp0();
  static const RegionMetas& MetaDataDangeon0();
  /// Two further dungeons, which no area leads into: no lookup below reads them.
  static const RegionMetas& MetaDataDangeon1();
  static const RegionMetas& MetaDataDangeon2();

  // ---- Layout lookups -------------------------------------------------------------------------------------------
  /// Null for an area or region without layout records, or a key without a row.
  static const Meta* GetMeta(Area area, Region region, Type type, Category category, int id);
  static const Meta* GetMeta(Area area, Region region, const PKey& key);
  /// The records of one area and region, null for none. Unlike the key lookups, an area without records of its
  /// own (BaseCamp_1, None) answers with the dungeon's.
  static const MetaMap* GetMeta(Area area, Region region);

 private:
  struct Tables;
  static const Tables& Get();
};

}  // namespace game
