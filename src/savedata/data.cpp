/*
 * Rebuilds the saved state from the store and repairs what an interrupted run or a clock set back
 * leaves behind. Init creates the records in dependency order, then runs the checks, which change
 * state through the records' own setters and finish with Save when the hero was moved. The static
 * helpers reach the store and clock through bound_, which the living Data points at its own
 * services. With no Data alive they fall back to empty services and do no harm to callers that run
 * early or late.
 */
#include "savedata/data.h"

#include <fmt/format.h>

#include <string>

#include "core/utils.h"
#include "dungeon/dangeon.h"
#include "engine/clock.h"
#include "engine/store/store.h"
#include "savedata/alchemy_data.h"
#include "savedata/character_data.h"
#include "savedata/dangeon_data.h"
#include "savedata/dangeon_stage0.h"
#include "savedata/enemy_managed.h"
#include "savedata/event_data.h"
#include "savedata/help_data.h"
#include "savedata/item_data.h"
#include "savedata/labo_data.h"
#include "savedata/local_date.h"
#include "savedata/polish_data.h"
#include "savedata/property.h"
#include "savedata/props_data_base_camp0.h"
#include "savedata/props_data_first_island.h"
#include "savedata/props_data_underground.h"
#include "savedata/setting.h"
#include "world/anode.h"
#include "world/map.h"

namespace game {

Data::Services* Data::bound_ = nullptr;

namespace {

// Its store and clock are null, so Save and DeleteAll skip the store and NowTicks gives 0.
const Data::Services kUnbound;

// Where the death penalty sends the hero out of the dungeon: the base camp's dock.
constexpr int kBaseCampDockNode = 1521;

}  // namespace

// bound_ keeps the address of a member, so this object must stay where it was built. Clearing
// deter_saved stops a flag left by an earlier Data from silencing this one's writes.
Data::Data(Services services) : services_(std::move(services)) {
  bound_ = &services_;
  deter_saved = false;
}

Data::~Data() {
  PropsData::ClearGrid();
  // Another Data may have bound itself since; only this object's own binding is undone.
  if (bound_ == &services_) bound_ = nullptr;
}

const Data::Services& Data::services() { return bound_ ? *bound_ : kUnbound; }

int64_t Data::NowTicks() {
  const engine::Clock* clock = services().clock;
  return clock ? clock->NowTicks() : 0;
}

void Data::Init(bool) {
  setting = std::make_unique<Setting>();
  setting->Init();
  property = std::make_unique<Property>();
  property->Init();
  item = std::make_unique<ItemData>();
  item->Init();
  alchemy = std::make_unique<AlchemyData>();
  alchemy->Init();
  polish = std::make_unique<PolishData>();
  polish->Init();
  // The grid is shared and not owned by one record, so it is emptied before the three props
  // records are built again.
  PropsData::ClearGrid();
  props_island = std::make_unique<PropsDataFirstIsland>();
  props_island->Init();
  props_underground = std::make_unique<PropsDataUnderground>();
  props_underground->Init();
  props_basecamp0 = std::make_unique<PropsDataBaseCamp0>();
  props_basecamp0->Init();
  dangeondata = std::make_unique<DangeonData>();
  dangeondata->Init();
  dangeon_0 = std::make_unique<DangeonStage0>();
  dangeon_0->Init();
  ch_main = std::make_unique<CharacterData>();
  // Needs the property record loaded already: the saved area picks the default start node.
  ch_main->Init(CharacterCategory::Main, 0, Map::GetStartNode(property->area));
  for (Area area : engine::EnumValues<Area>()) {
    auto& managed = enemy_managed[engine::Index(area)];
    managed = std::make_unique<EnemyManaged>();
    managed->Init(area);
  }
  labo = std::make_unique<LaboData>();
  labo->Init();
  events = std::make_unique<EventData>();
  events->Init();
  help = std::make_unique<HelpData>();
  help->Init();
  // The repairs read and write several records, so they come after the last one is loaded.
  CheckDeathPenalty();
  CheckTimeIncorrect();
}

// A pending penalty and the range check exclude each other: the penalty moves the hero anyway.
void Data::CheckDeathPenalty() {
  if (property->death_penalty != Yes) {
    CheckDangeonOutOfRange();
    return;
  }
  labo->SetFloor(0);
  dangeondata->SetCurrentSection(DangeonData::kStartSection);
  property->SetRegion(Region::Field);
  if (property->area == Area::Dangeon_0) {
    property->SetArea(Area::BaseCamp_0);
    ch_main->SetNode(kBaseCampDockNode);
  } else {
    ch_main->SetNode(Map::GetRecoverNode(property->area));
  }
  property->SetDownState(On);
  // The flag falls after the moves, so a run cut short before this point finds it still raised at
  // the next load.
  property->SetDeathPenalty(false);
  Save();
}

void Data::CheckDangeonOutOfRange() {
  // A hero who lost his last heart in the dungeon wakes where he fell, unless he lies outside the saved section:
  // then he was on his way into the next one when the game ended, and he starts over at the entrance.
  if (property->area != Area::Dangeon_0 || property->heart.min != 0) return;
  const int section = dangeondata->GetCurrentSection();
  if (Dangeon::IsInRange(section, ANode::GetCoord(Region::Dangeon, ch_main->node_id))) return;
  Utils::Log("Out of range Section : " + std::to_string(section));
  dangeondata->SetCurrentSection(DangeonData::kStartSection);
  ch_main->SetNode(Map::GetRecoverNode(Area::Dangeon_0));
  property->SetDownState(On);
  Save();
}

// The test is strict: with a stored time of 500, a clock at 499 brings the penalty and one at 500
// does not. Without a clock the time reads 0, so a positive stored time counts as set back.
void Data::CheckTimeIncorrect() {
  if (property->area == Area::Island || property->area == Area::UnderGround) return;
  if (NowTicks() < props_basecamp0->start_drink_ads_time) SetTimePenalty();
}

void Data::SetTimePenalty() {
  property->SetTimeError();
  props_basecamp0->SetDrinkTime();
  props_basecamp0->SetDrinkCountZero();
}

void Data::CheckSpanningDays() {
  if (DayOfMonth(NowTicks()) != DayOfMonth(property->spanning_days)) property->SetSpanningDays();
}

int Data::ForcedMainNode() const {
  switch (property->area) {
    case Area::BaseCamp_0: return 303;
    case Area::Dangeon_0: return 2099;
    case Area::UnderGround: return 221;
    default: return 143;
  }
}

void Data::Save() {
  if (engine::Store* store = services().store) store->Flush();
}

// Records in memory keep their values until Init runs again.
void Data::DeleteAll() {
  if (engine::Store* store = services().store) store->DeleteAll();
  Utils::Log("data deleted all");
}

// Needs lo <= hi. With 0 to 5, a saved 7 gives 5 and a saved -2 gives 0. Only the returned number
// is repaired; the stored entry stays until a setter writes it.
int Data::Clamp(std::string_view what, int value, int lo, int hi) {
  const int kept = std::clamp(value, lo, hi);
  if (kept != value) Utils::Warning(fmt::format("Saved {} {} is out of range; {} is used.", what, value, kept));
  return kept;
}

// The fallback is returned unchecked, so it may lie outside lo to hi.
int Data::InRangeOr(std::string_view what, int value, int lo, int hi, int fallback) {
  if (value >= lo && value <= hi) return value;
  Utils::Warning(fmt::format("Saved {} {} is out of range; {} is used.", what, value, fallback));
  return fallback;
}

}  // namespace game
