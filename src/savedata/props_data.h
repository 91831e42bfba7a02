#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "savedata/data.h"
#include "world/props_category.h"
#include "world/props_state.h"
#include "world/props_type.h"

namespace game {

/// The saved states of the world objects of one area and region: a state cell for each registered object and a
/// regrowth-timer cell for each registered renewable object. Cells are shared with the world objects that hold
/// them, so a change through either is seen by both; the setters write the object's own entry.
class Data::PropsData {
 public:
  /// The state cell of one world object.
  struct State {
    PropsState state = PropsState::None;
  };
  /// The regrowth timer of one renewable object: -1 available, -2 held back, else the local-clock ticks at which
  /// regrowth started.
  struct Timer {
    int64_t time = Ignore;
  };
  using StatePtr = std::shared_ptr<State>;
  using TimerPtr = std::shared_ptr<Timer>;
  static constexpr int64_t kHeldBack = -2;

  PropsData() = default;
  virtual ~PropsData() = default;
  PropsData(const PropsData&) = delete;
  PropsData& operator=(const PropsData&) = delete;

  /// The base load: the shared cell, Exist. Each area record registers its cells after it and enters itself in
  /// the grid.
  virtual void Init();
  /// The state of an object whose state was never stored.
  virtual PropsState GetDefaultExist(PropsType type, PropsCategory category, int id) const;

  // Registration: each makes the cell, loads its stored value (or the default) and enters it in the record.
  void Init(StatePtr& p, PropsType type, PropsCategory category, int id);
  void Init(std::vector<StatePtr>& p, PropsType type, PropsCategory category, int max);
  void Init(TimerPtr& p, PropsType type, PropsCategory category, int id);
  void Init(std::vector<TimerPtr>& p, PropsType type, PropsCategory category, int max);

  /// The registered cell of the key, or the shared cell when it has none; never null.
  const StatePtr& GetState(const PKey& key) const;
  const StatePtr& GetState(PropsType type, PropsCategory category, int id) const;
  /// The registered timer cell; null, with an error, for a key without one.
  TimerPtr GetTimer(PropsType type, PropsCategory category, int id) const;
  /// The stored state, read afresh; no cell is read or changed.
  PropsState GetSavedState(PropsType type, PropsCategory category, int id) const;

  /// Sets the object's cell and writes its entry; bombs and falling-rock obstacles change in memory only.
  void SetState(State& cell, PropsType type, PropsCategory category, int id, PropsState state);
  /// Starts regrowth now.
  void SetTimer(Timer& cell, PropsType type, PropsCategory category, int id);
  /// Makes the object available.
  void ClearTimer(Timer& cell, PropsType type, PropsCategory category, int id);
  /// Holds regrowth back.
  void WaitTimer(Timer& cell, PropsType type, PropsCategory category, int id);

  /// The record registered for that place, or null.
  static PropsData* Get(Area area, Region region);
  static void ClearGrid();

  Area area = Area::None;
  Region region = Region::None;
  StatePtr shared;
  std::unordered_map<PKey, StatePtr, PKeyHash> StateMap;
  std::unordered_map<PKey, TimerPtr, PKeyHash> TimerMap;

 protected:
  /// Enters the record in the grid at its area and region.
  void Register();
  /// Sets the in-memory state of registered cells, writing nothing.
  void Override(PropsType type, PropsCategory category, std::initializer_list<int> ids, PropsState state);

 private:
  PropsState LoadState(PropsType type, PropsCategory category, int id) const;
  void WriteTimer(Timer& cell, PropsType type, PropsCategory category, int id, int64_t time);
};

}  // namespace game
