#pragma once

#include <cstdint>
#include <vector>

#include "core/utils.h"
#include "platform/achievement_type.h"
#include "savedata/data.h"
#include "savedata/obfuscation_int.h"

namespace game {

/// The player's progress: coins, hearts, the current place, first-time marks, first defeats, reported
/// achievements, the clock-error count, rank-battle wins and the play time. A heart is 2 points.
class Data::Property {
 public:
  static constexpr int CoinMax = 999999;
  static constexpr int HeartMax = 48;
  static constexpr int InitHeart = 8;
  /// Rows of the enemy parameter table: one first-defeat flag each.
  static constexpr int EnemyKinds = 27;
  /// Enemies 0 to this count as defeated once the first boss is beaten.
  static constexpr int FirstBossEnemies = 9;
  static constexpr int SecondsPerHour = 3600;

  Property();
  void Init();

  /// The amount really added: the count stops at `CoinMax`.
  int AddCoin(int count);
  void SetCoin(int value);
  /// `count`, or 0 with nothing taken when fewer coins are held.
  int DelCoin(int count);

  void ConsumeHeart(int value);
  void RecoverHeart(int value);
  void SetHeartMin(int min);
  bool CanAddHeart() const;
  void AddHeart();
  /// Raises the maximum by `value`, in memory and in the stored maximum.
  void SetHeartMax(int value);
  /// Raises the maximum in memory only; the next load forgets it.
  void SetHeartMaxTemporary(int value);

  void SetOpening(int onoff);
  void SetDownState(int onoff);
  void SetArea(Area value);
  void SetRegion(Region value);
  void SetRecoverd(int onoff);
  void SetRewardTap(int onoff);
  void SetVaseTap(int onoff);
  void SetHuntFirstBoss(int value);
  void SetDeathPenalty(bool onoff);

  bool IsHuntFirstBoss() const { return hunt_first_boss > 0; }
  void SetEnemyHuntFirst(int enemy_id);
  bool IsEnemyHunt(int enemy_id) const;
  void SetGCAchievement(AchievementType type);
  bool IsGCAchievement(AchievementType type) const;

  void SetTimeError();
  int GetTimeError() const { return time_error_count; }
  void ResetTimeError();
  void SetRewardCount(bool reset);
  int GetRewardCount() const { return reward_count; }
  void SetBattleRank(bool reset);
  /// Wins, counted up to 2.
  int GetBattleRank() const;

  void InitSpanningDays();
  void SetSpanningDays();

  void ResetStartTime();
  void SetStartTime();
  /// Adds the seconds since `start_time` to the play time, carrying whole hours.
  void SetTotalTime();
  void SetHourTime(int hour);

  int opening = On;
  ObfuscationInt coin;
  /// Current (`min`) and maximum (`max`) heart points.
  Utils::MinMax heart{InitHeart, InitHeart};
  int down_state = On;
  Area area = Area::Island;
  Region region = Region::Field;
  int recovered = 0;
  int reward_tap = 0;
  int vase_tap = 0;
  int hunt_first_boss = 0;
  std::vector<int> enemy_first_hunt;
  int time_error_count = 0;
  std::vector<int> gc_achievements;
  int64_t spanning_days = 0;
  int reward_count = 0;
  int death_penalty = 0;
  int battle_rank = 0;
  int64_t start_time = 0;
  int total_time = 0;
  int total_hour_time = 0;
};

}  // namespace game
