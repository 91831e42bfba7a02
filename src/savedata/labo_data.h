#pragma once

#include <vector>

#include "savedata/props_data.h"

namespace game {

/// The world-object states of the laboratory window over the island, its current floor and whether the vase drop
/// list is shown.
class Data::LaboData : public Data::PropsData {
 public:
  static constexpr int VaseMax = 9;
  static constexpr int WallMax = 2;
  static constexpr int UnderElevatorMax = 4;
  static constexpr int kFloors = 22;
  /// The stairs of the cellar floors, there to tap from the start.
  static constexpr int kFirstCellarStair = 1;
  static constexpr int kLastCellarStair = 5;
  static constexpr int ArrowMax = 2;

  using PropsData::Init;
  void Init() override;
  /// Decided by type, and for the stairs by id.
  PropsState GetDefaultExist(PropsType type, PropsCategory category, int id) const override;

  void SetFloor(int value);
  void SetVaseStatus(bool on_off);
  bool IsVaseStatus() const { return vase_status_display == On; }

  StatePtr lid, stair;
  std::vector<StatePtr> vases;
  StatePtr dr, stair_labo;
  /// Each cellar stair and way mark keeps its own state: a shared one would let the way mark of floor 21 take the
  /// stairs of every cellar with it.
  std::vector<StatePtr> cellar_stairs;
  std::vector<StatePtr> arrows;
  std::vector<StatePtr> walls;
  StatePtr boots, elevator;
  std::vector<StatePtr> under_elevator;
  int floor = 0;
  int vase_status_display = 0;
};

}  // namespace game
