/*
 * Loads the player's progress from the save and keeps memory and save in step: a setter changes
 * its field, then writes that field to its own entry. The temporary heart maximum and the start
 * time are the exceptions and stay in memory only. Init reads the entries in an order that
 * matters, because some loaded values bound or decide later ones. Play time is built from a start
 * mark, taken at load or on request, and a later call that adds the seconds passed since it.
 */
#include "savedata/property.h"

#include <algorithm>
#include <limits>

#include "core/utils.h"
#include "engine/clock.h"
#include "savedata/saturate.h"

namespace game {

namespace {

// Passed to GetString as the fallback, so getting this text back means that no day mark was
// stored.
constexpr std::string_view kNeverSet = "IGNORE";

}  // namespace

// The flag vectors get their full size here, since Init and the flag setters index them and never
// grow them.
Data::Property::Property()
    : coin(0), enemy_first_hunt(EnemyKinds, 0), gc_achievements(engine::kCount<AchievementType>, 0) {}

void Data::Property::Init() {
  opening = GetInt(Prefix::OPENING, On);
  // The holder is replaced before the loaded amount goes in; replacing it after Set would drop
  // that amount.
  coin = ObfuscationInt(ObfuscationInt::Enc());
  coin.Set(Clamp("COIN", GetInt(Prefix::COIN, 20), 0, CoinMax));
  // The maximum is loaded first because it is the upper bound for the current points: stored
  // values of 10 and 14 give a maximum of 10 and current points of 10.
  heart.max = Clamp("HEART_MAX", GetInt(Prefix::HEART_MAX, InitHeart), InitHeart, HeartMax);
  heart.min = Clamp("HEART_CUR", GetInt(Prefix::HEART_CUR, InitHeart), 0, heart.max);
  down_state = GetInt(Prefix::DOWN_STATE, On);
  area = GetEnum(Prefix::AREA, Area::Island);
  region = GetEnum(Prefix::REGION, Region::Field);
  recovered = GetInt(Prefix::RECOVERED, 0);
  reward_tap = GetInt(Prefix::REWARD_FIRST, 0);
  vase_tap = GetInt(Prefix::VASE_FIRST, 0);
  hunt_first_boss = GetInt(Prefix::HUNT_FIRST_BOSS, 0);
  reward_count = GetInt(Prefix::REWARD_COUNT, 0);
  death_penalty = GetInt(Prefix::DEATH_PENALTY, 0);
  battle_rank = Clamp("BATTLE_RANK", GetInt(Prefix::BATTLE_RANK, 0), 0, std::numeric_limits<int>::max());
  total_time = GetInt(Prefix::PLAY_TIME, 0);
  total_hour_time = GetInt(Prefix::PLAY_TIME_HOUR, 0);
  // Play time counts from this load until the start mark is next renewed.
  start_time = NowTicks();
  for (int id = 0; id < EnemyKinds; ++id) {
    // Needs hunt_first_boss, read above. With it at 1, ids 0 to 9 are marked through
    // SetEnemyHuntFirst, which also stores a flag not yet set in memory; ids from 10 up are read
    // from their own entries.
    if (id <= FirstBossEnemies && hunt_first_boss == 1)
      SetEnemyHuntFirst(id);
    else
      enemy_first_hunt[id] = GetInt(Prefix::ENEMY_FIRST_HUNT, 0, {id});
  }
  time_error_count = GetInt(Prefix::DRINK_TIME_ERROR, 0);
  for (int kind = 0; kind < engine::ToInt(AchievementType::Max); ++kind)
    gc_achievements[kind] = GetInt(Prefix::GC_ACHIEVEMENT, 0, {kind});
  InitSpanningDays();
}

int Data::Property::AddCoin(int count) {
  const int old = coin.Get();
  // The sum is formed in 64 bits so that a large count cannot overflow before it is compared with
  // the limit.
  const int64_t sum = static_cast<int64_t>(old) + count;
  int added = count;
  if (sum <= CoinMax) {
    coin.Set(static_cast<int>(std::max<int64_t>(sum, 0)));
  } else {
    coin.Set(CoinMax);
    // Only the room that was left counts as added: with 999990 held and a count of 20, the coins
    // stop at 999999 and 9 is returned.
    added = CoinMax - old;
  }
  SetInt(Prefix::COIN, coin.Get());
  return added;
}

void Data::Property::SetCoin(int value) {
  coin.Set(value);
  SetInt(Prefix::COIN, coin.Get());
}

int Data::Property::DelCoin(int count) {
  if (coin.Get() < count) return 0;
  // The count is widened before it is negated, because the lowest int has no positive counterpart
  // in 32 bits.
  coin.Set(SaturatingAdd(coin.Get(), -static_cast<int64_t>(count)));
  SetInt(Prefix::COIN, coin.Get());
  return count;
}

void Data::Property::ConsumeHeart(int value) {
  if (heart.min <= 0) return;
  // The floor of 0 absorbs excess damage: 3 points less 5 gives -2, which is stored as 0.
  SetHeartMin(std::max(SaturatingAdd(heart.min, -static_cast<int64_t>(value)), 0));
}

void Data::Property::RecoverHeart(int value) {
  if (heart.min >= heart.max) return;
  // Healing stops at the maximum in memory, so a temporary raise counts here: 7 points plus 4 with
  // a maximum of 8 gives 8.
  SetHeartMin(std::min(SaturatingAdd(heart.min, value), heart.max));
}

void Data::Property::SetHeartMin(int min) {
  heart.min = min;
  SetInt(Prefix::HEART_CUR, heart.min);
}

// Asks for room for a whole heart of 2 points: a maximum of 46 may still grow to 48, while 47 may
// not.
bool Data::Property::CanAddHeart() const { return heart.max + 2 <= HeartMax; }

void Data::Property::AddHeart() {
  if (CanAddHeart()) SetHeartMax(2);
}

void Data::Property::SetHeartMax(int value) {
  heart.max = SaturatingAdd(heart.max, value);
  // The stored maximum is read back and raised by itself, so a temporary raise never reaches the
  // save. With 8 stored and 10 in memory, adding 2 gives 10 stored and 12 in memory.
  SetInt(Prefix::HEART_MAX, SaturatingAdd(GetInt(Prefix::HEART_MAX, InitHeart), value));
}

void Data::Property::SetHeartMaxTemporary(int value) { heart.max = SaturatingAdd(heart.max, value); }

void Data::Property::SetOpening(int onoff) {
  opening = onoff;
  SetInt(Prefix::OPENING, opening);
}

void Data::Property::SetDownState(int onoff) {
  down_state = onoff;
  SetInt(Prefix::DOWN_STATE, down_state);
}

void Data::Property::SetArea(Area value) {
  area = value;
  SetEnum(Prefix::AREA, area);
}

void Data::Property::SetRegion(Region value) {
  region = value;
  SetEnum(Prefix::REGION, region);
}

void Data::Property::SetRecoverd(int onoff) {
  recovered = onoff;
  SetInt(Prefix::RECOVERED, recovered);
}

void Data::Property::SetRewardTap(int onoff) {
  reward_tap = onoff;
  SetInt(Prefix::REWARD_FIRST, reward_tap);
}

void Data::Property::SetVaseTap(int onoff) {
  vase_tap = onoff;
  SetInt(Prefix::VASE_FIRST, vase_tap);
}

void Data::Property::SetHuntFirstBoss(int value) {
  hunt_first_boss = value;
  SetInt(Prefix::HUNT_FIRST_BOSS, hunt_first_boss);
}

void Data::Property::SetDeathPenalty(bool onoff) {
  death_penalty = onoff ? Yes : No;
  SetInt(Prefix::DEATH_PENALTY, death_penalty);
}

void Data::Property::SetEnemyHuntFirst(int enemy_id) {
  // An id outside the table is ignored, and a flag already set returns early, so a repeated defeat
  // writes nothing.
  if (enemy_id < 0 || enemy_id >= EnemyKinds || enemy_first_hunt[enemy_id] != 0) return;
  enemy_first_hunt[enemy_id] = Yes;
  SetInt(Prefix::ENEMY_FIRST_HUNT, Yes, {enemy_id});
}

bool Data::Property::IsEnemyHunt(int enemy_id) const {
  return enemy_id >= 0 && enemy_id < EnemyKinds && enemy_first_hunt[enemy_id] == Yes;
}

void Data::Property::SetGCAchievement(AchievementType type) {
  // None and Max are turned away before an index is formed from the type.
  if (type == AchievementType::None || type == AchievementType::Max) return;
  gc_achievements[engine::Index(type)] = Yes;
  SetInt(Prefix::GC_ACHIEVEMENT, Yes, {engine::ToInt(type)});
}

bool Data::Property::IsGCAchievement(AchievementType type) const {
  if (type == AchievementType::None || type == AchievementType::Max) return false;
  return gc_achievements[engine::Index(type)] == Yes;
}

void Data::Property::SetTimeError() {
  time_error_count = SaturatingAdd(time_error_count, 1);
  SetInt(Prefix::DRINK_TIME_ERROR, time_error_count);
}

void Data::Property::ResetTimeError() {
  time_error_count = 0;
  SetInt(Prefix::DRINK_TIME_ERROR, time_error_count);
}

void Data::Property::SetRewardCount(bool reset) {
  reward_count = reset ? 0 : SaturatingAdd(reward_count, 1);
  SetInt(Prefix::REWARD_COUNT, reward_count);
}

void Data::Property::SetBattleRank(bool reset) {
  battle_rank = reset ? 0 : SaturatingAdd(battle_rank, 1);
  SetInt(Prefix::BATTLE_RANK, battle_rank);
}

// The stored count goes on rising past the cap: after 7 wins the entry holds 7 and this returns 2.
int Data::Property::GetBattleRank() const { return std::min(battle_rank, 2); }

void Data::Property::InitSpanningDays() {
  // An unreadable day mark counts as never set.
  const auto text = GetString(Prefix::SPANNING_DAYS, kNeverSet);
  int64_t ticks = 0;
  // Three things must hold to keep the mark: a text came back, it is not the fallback, and it
  // parses as a date. Otherwise the mark is stamped with the present time and stored, so the next
  // load finds one.
  if (text && *text != kNeverSet && engine::ParseDate(*text, ticks)) {
    spanning_days = ticks;
    return;
  }
  if (text && *text != kNeverSet) Utils::Warning("Saved SPANNING_DAYS is no date; it counts as never set.");
  SetSpanningDays();
}

void Data::Property::SetSpanningDays() {
  spanning_days = NowTicks();
  SetString(Prefix::SPANNING_DAYS, engine::FormatDate(spanning_days));
}

void Data::Property::ResetStartTime() { start_time = NowTicks(); }

void Data::Property::SetStartTime() { start_time = NowTicks(); }

void Data::Property::SetTotalTime() {
  // The start mark is not moved here. To go on counting, renew it with ResetStartTime or
  // SetStartTime after this call, or the same seconds are added again.
  total_time = SaturatingAdd(total_time, Utils::PassedTime(NowTicks(), start_time));
  if (total_time > SecondsPerHour) {
    // The hours must be taken out before the remainder is kept: 7300 seconds carry 2 hours and
    // leave 100.
    SetHourTime(total_time / SecondsPerHour);
    total_time %= SecondsPerHour;
  }
  SetInt(Prefix::PLAY_TIME, total_time);
}

void Data::Property::SetHourTime(int hour) {
  // Adds to the hours already counted; it does not replace them.
  total_hour_time = SaturatingAdd(total_hour_time, hour);
  SetInt(Prefix::PLAY_TIME_HOUR, total_hour_time);
}

}  // namespace game
