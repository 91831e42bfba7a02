#pragma once

#include <array>
#include <cstdint>

#include "dungeon/dangeon_gimmick.h"
#include "savedata/dangeon_hint.h"
#include "savedata/data.h"
#include "world/props_type.h"

namespace game {

/// What the dungeon and its neighbours remember: the current section, the sections reached, the puzzles solved,
/// the mine-car lever, the submarine's level, where the rusty ring and the gold are hidden, the transfer
/// character's rest, the coin fountain's interval and the hints watched.
class Data::DangeonData {
 public:
  using Hint = ::game::DangeonHint;
  static constexpr int kSections = 25;
  static constexpr int kStartSection = 2;
  static constexpr int kSubmarineLevelMax = 110;
  static constexpr int TIMER_MOB_MAX = 1800;

  void Init();

  void SetCurrentSection(int section);
  int GetCurrentSection() const { return section_number; }
  void SetSectionArrival(int section);
  bool IsSectionArrival(int section) const;
  /// Whether sections 0 to 23 are all reached; the last one is not asked.
  bool IsSectionArrivalAll() const;
  void SetGimmickAchievement(DangeonGimmick gimmick);
  bool IsGimmickAchievement(DangeonGimmick gimmick) const;
  void SetMineCarLeverOn();
  bool IsMineCarLeverOn() const { return mine_car_lever == On; }
  void SetSubmarineLv();
  int GetSubmarineLv() const { return submarine_lv; }
  void SetRingTreasure(PropsType type, int id);
  void ResetRingTreasure();
  bool IsRingTreasure(PropsType type, int id) const;
  bool IsSetRing() const { return get_ring_props_type != PropsType::None; }
  void SetGoldTreasure(int value);
  int GetGoldTreasureID() const { return get_gold_props_id; }
  void SetMobTimer();
  void SetMobTimerIgnore();
  /// Seconds of the transfer character's rest still to come; 0 or less once it is over.
  int GetMobRemainingTime() const;
  void SetCoinTimer();
  void SetCoinTimerIgnore();
  int64_t GetCoinTime() const { return coin_timer; }
  void SetWatchedHint(int hint);
  bool IsWatchedHint(Hint hint) const;
  static int GetSectionMax(int stage) { return stage == 0 ? kSections : 0; }
  static int GetStartSection(int stage) { return stage == 0 ? kStartSection : Ignore; }

  int section_number = kStartSection;
  int seventh_gimiic_count = 0;
  std::array<int, kSections> section_arrival{};
  std::array<int, engine::kCount<DangeonGimmick>> gimmic_achievements{};
  int mine_car_lever = 0;
  int submarine_lv = 0;
  PropsType get_ring_props_type = PropsType::Dangeon_Treasure_0;
  int get_ring_props_id = 0;
  int64_t mob_timer = Ignore;
  int get_gold_props_id = 0;
  int64_t coin_timer = Ignore;
  std::array<int, static_cast<std::size_t>(Hint::Max)> watch_hint{};
};

}  // namespace game
