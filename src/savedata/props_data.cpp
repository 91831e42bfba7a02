/*
 * Links each world object of a place to its saved entry through cells held in two maps, one for
 * states and one for regrowth timers. A registration call makes a cell, loads it and enters it
 * under type, category and id; the save key adds the record's area and region, so those must be
 * set first. Lookups hand out the same cell the record holds, and the setters change a cell
 * together with its entry. A static grid then finds the record for a place.
 */
#include "savedata/props_data.h"

#include <array>

#include <fmt/format.h>

#include "core/utils.h"

namespace game {

using PropsData = Data::PropsData;

namespace {

// Holds plain pointers and owns none of them: a registered record must stay alive until ClearGrid
// runs or another record takes its slot.
std::array<std::array<PropsData*, engine::kCount<Region>>, engine::kCount<Area>> grid{};

bool InGrid(Area area, Region region) {
  return engine::ToInt(area) >= 0 && area != Area::Max && engine::ToInt(region) >= 0 && region != Region::Max;
}

}  // namespace

// One cell stands in for all unregistered keys, so a change to it shows for every one of them. The
// two maps are not emptied here.
void PropsData::Init() { shared = std::make_shared<State>(State{PropsState::Exist}); }

PropsState PropsData::GetDefaultExist(PropsType, PropsCategory, int) const { return PropsState::None; }

PropsState PropsData::LoadState(PropsType type, PropsCategory category, int id) const {
  // The default comes from the derived record's override. It serves twice: when nothing is stored,
  // and when the stored number lies outside None to Max - 1.
  const PropsState fallback = GetDefaultExist(type, category, id);
  const int stored =
      GetInt(Prefix::PROPS_STATE, engine::ToInt(fallback),
             {engine::ToInt(area), engine::ToInt(region), engine::ToInt(type), engine::ToInt(category), id});
  return static_cast<PropsState>(InRangeOr("world-object state", stored, engine::ToInt(PropsState::None),
                                           engine::ToInt(PropsState::Max) - 1, engine::ToInt(fallback)));
}

void PropsData::Init(StatePtr& p, PropsType type, PropsCategory category, int id) {
  p = std::make_shared<State>(State{LoadState(type, category, id)});
  // emplace keeps the first cell of a key. On a duplicate, p would hold a new cell that GetState
  // never returns, so the clash is reported; running Init twice on one record leads here too.
  if (!StateMap.emplace(PKey(type, category, id), p).second)
    Utils::Error(
        fmt::format("World object {} {} {} has two state cells.", engine::NameOf(type), engine::NameOf(category), id));
}

void PropsData::Init(std::vector<StatePtr>& p, PropsType type, PropsCategory category, int max) {
  // The position in the vector is the object's id, from 0 to max - 1; a max of 0 leaves it empty.
  p.assign(static_cast<std::size_t>(max), nullptr);
  for (int id = 0; id < max; ++id) Init(p[id], type, category, id);
}

void PropsData::Init(TimerPtr& p, PropsType type, PropsCategory category, int id) {
  int64_t time =
      GetLong(Prefix::PROPS_TIME, Ignore,
              {engine::ToInt(area), engine::ToInt(region), engine::ToInt(type), engine::ToInt(category), id});
  // Only -2, -1 and real tick counts have a meaning, so a stored -5 is taken as Ignore and the
  // object is available.
  if (time < kHeldBack) {
    Utils::Warning(fmt::format("Saved regrowth time {} is no instant; the object is available.", time));
    time = Ignore;
  }
  p = std::make_shared<Timer>(Timer{time});
  if (!TimerMap.emplace(PKey(type, category, id), p).second)
    Utils::Error(
        fmt::format("World object {} {} {} has two timers.", engine::NameOf(type), engine::NameOf(category), id));
}

void PropsData::Init(std::vector<TimerPtr>& p, PropsType type, PropsCategory category, int max) {
  p.assign(static_cast<std::size_t>(max), nullptr);
  for (int id = 0; id < max; ++id) Init(p[id], type, category, id);
}

const PropsData::StatePtr& PropsData::GetState(const PKey& key) const {
  const auto found = StateMap.find(key);
  // Both results are references into this record, so they last no longer than it does.
  return found == StateMap.end() ? shared : found->second;
}

const PropsData::StatePtr& PropsData::GetState(PropsType type, PropsCategory category, int id) const {
  return GetState(PKey(type, category, id));
}

// Returned by value, unlike the state cell, because there is no shared timer to refer to when the
// key is missing.
PropsData::TimerPtr PropsData::GetTimer(PropsType type, PropsCategory category, int id) const {
  const auto found = TimerMap.find(PKey(type, category, id));
  if (found != TimerMap.end()) return found->second;
  Utils::Error(fmt::format("World object {} {} {} has no timer.", engine::NameOf(type), engine::NameOf(category), id));
  return nullptr;
}

PropsState PropsData::GetSavedState(PropsType type, PropsCategory category, int id) const {
  // Can differ from the cell, for instance after Override or after a bomb changed in memory only.
  return LoadState(type, category, id);
}

// The cell and the key are not checked against each other; the caller must pass the cell that
// belongs to this key.
void PropsData::SetState(State& cell, PropsType type, PropsCategory category, int id, PropsState state) {
  cell.state = state;
  // Bombs and falling rocks come back at every load.
  if (category == PropsCategory::Obstacle && (type == PropsType::Bomb || type == PropsType::FallRock)) return;
  SetEnum(Prefix::PROPS_STATE, state,
          {engine::ToInt(area), engine::ToInt(region), engine::ToInt(type), engine::ToInt(category), id});
}

// The one place where a timer changes after loading, so the cell and its entry stay equal. The key
// must match the one the timer's Init reads.
void PropsData::WriteTimer(Timer& cell, PropsType type, PropsCategory category, int id, int64_t time) {
  cell.time = time;
  SetLong(Prefix::PROPS_TIME, time,
          {engine::ToInt(area), engine::ToInt(region), engine::ToInt(type), engine::ToInt(category), id});
}

void PropsData::SetTimer(Timer& cell, PropsType type, PropsCategory category, int id) {
  WriteTimer(cell, type, category, id, NowTicks());
}

void PropsData::ClearTimer(Timer& cell, PropsType type, PropsCategory category, int id) {
  WriteTimer(cell, type, category, id, Ignore);
}

void PropsData::WaitTimer(Timer& cell, PropsType type, PropsCategory category, int id) {
  WriteTimer(cell, type, category, id, kHeldBack);
}

PropsData* PropsData::Get(Area area, Region region) {
  if (!InGrid(area, region)) return nullptr;
  return grid[engine::Index(area)][engine::Index(region)];
}

void PropsData::ClearGrid() {
  for (auto& row : grid) row.fill(nullptr);
}

// Area and region must already name a real place, as they are used as indexes unchecked. A record
// registered earlier for that place is replaced.
void PropsData::Register() { grid[engine::Index(area)][engine::Index(region)] = this; }

void PropsData::Override(PropsType type, PropsCategory category, std::initializer_list<int> ids, PropsState state) {
  for (int id : ids) {
    // Looks up with find so that an id without a cell is skipped and no empty entry is made. It
    // therefore has an effect only after the cells are registered.
    const auto found = StateMap.find(PKey(type, category, id));
    if (found != StateMap.end()) found->second->state = state;
  }
}

}  // namespace game
