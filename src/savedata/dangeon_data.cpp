/*
 * Loads the dungeon's progress from the save and writes changes back at once. Init gives each
 * stored value a default and corrects the section, the submarine level and the timers when they
 * are out of range. The setters update the member and then the key that Init reads, so memory and
 * save agree. Section, puzzle and hint numbers index arrays without a check here, so callers must
 * pass valid ones.
 */
#include "savedata/dangeon_data.h"

#include <fmt/format.h>

#include "core/utils.h"
#include "savedata/saturate.h"

namespace game {

namespace {

// A timer is stopped (-1) or holds an instant; anything below that is stopped.
int64_t TimerInRange(std::string_view what, int64_t ticks) {
  // -1 and 0 pass unchanged, while -5 is logged and becomes -1.
  if (ticks >= Data::Ignore) return ticks;
  Utils::Warning(fmt::format("Saved {} {} is no instant; it is stopped.", what, ticks));
  return Data::Ignore;
}

}  // namespace

void Data::DangeonData::Init() {
  // A section out of range goes to the start section, not to the nearest bound: 30 gives 2,
  // whereas a submarine level of 200 is cut to 110.
  section_number =
      InRangeOr("CURRENT_SECTION", GetInt(Prefix::CURRENT_SECTION, kStartSection), 0, kSections - 1, kStartSection);
  mine_car_lever = GetInt(Prefix::MINECAR_LEVER, 0);
  submarine_lv = Clamp("SUBMARINE_LV", GetInt(Prefix::SUBMARINE_LV, 0), 0, kSubmarineLevelMax);
  get_ring_props_type = GetEnum(Prefix::HIDE_RING_PROPS_TYPE, PropsType::Dangeon_Treasure_0);
  get_ring_props_id = GetInt(Prefix::HIDE_RING_PROPS_ID, 0);
  get_gold_props_id = GetInt(Prefix::HIDE_GOLD_PROPS_ID, 0);
  mob_timer = TimerInRange("TRANSFER_MOB_START_TIME", GetLong(Prefix::TRANSFER_MOB_START_TIME, Ignore));
  coin_timer = TimerInRange("INCREASING_COINS_START_TIME", GetLong(Prefix::INCREASING_COINS_START_TIME, Ignore));
  // With nothing saved, only section 2 counts as reached.
  for (int section = 0; section < kSections; ++section)
    section_arrival[section] = GetInt(Prefix::DANGEON_SECTION_ARRIVAL, section == kStartSection ? Yes : No, {section});
  // The puzzle's number is both array index and key part, so reordering DangeonGimmick would hand
  // saved results to other puzzles.
  for (int gimmick = 0; gimmick < static_cast<int>(gimmic_achievements.size()); ++gimmick)
    gimmic_achievements[gimmick] = GetInt(Prefix::DANGEON_GIMMICK_ACHIEVEMENT, 0, {gimmick});
  for (int hint = 0; hint < static_cast<int>(watch_hint.size()); ++hint)
    watch_hint[hint] = GetInt(Prefix::DANGEON_HINT, 0, {hint});
}

void Data::DangeonData::SetCurrentSection(int section) {
  section_number = section;
  SetInt(Prefix::CURRENT_SECTION, section_number);
}

void Data::DangeonData::SetSectionArrival(int section) {
  // Spares a write to the save when a section is entered again.
  if (section_arrival[section] == Yes) return;
  section_arrival[section] = Yes;
  SetInt(Prefix::DANGEON_SECTION_ARRIVAL, Yes, {section});
}

bool Data::DangeonData::IsSectionArrival(int section) const { return section_arrival[section] == Yes; }

bool Data::DangeonData::IsSectionArrivalAll() const {
  for (int section = 0; section < kSections - 1; ++section) {
    if (section_arrival[section] != Yes) return false;
  }
  return true;
}

void Data::DangeonData::SetGimmickAchievement(DangeonGimmick gimmick) {
  gimmic_achievements[engine::Index(gimmick)] = Yes;
  SetInt(Prefix::DANGEON_GIMMICK_ACHIEVEMENT, Yes, {engine::ToInt(gimmick)});
}

bool Data::DangeonData::IsGimmickAchievement(DangeonGimmick gimmick) const {
  return gimmic_achievements[engine::Index(gimmick)] == Yes;
}

void Data::DangeonData::SetMineCarLeverOn() {
  mine_car_lever = On;
  SetInt(Prefix::MINECAR_LEVER, mine_car_lever);
}

void Data::DangeonData::SetSubmarineLv() {
  // Raises the level by one instead of taking a value: 109 goes to 110, and 110 stays there.
  submarine_lv = std::min(SaturatingAdd(submarine_lv, 1), kSubmarineLevelMax);
  SetInt(Prefix::SUBMARINE_LV, submarine_lv);
}

void Data::DangeonData::SetRingTreasure(PropsType type, int id) {
  get_ring_props_type = type;
  get_ring_props_id = id;
  SetEnum(Prefix::HIDE_RING_PROPS_TYPE, get_ring_props_type);
  SetInt(Prefix::HIDE_RING_PROPS_ID, get_ring_props_id);
}

// Stores None explicitly, because Init falls back to Dangeon_Treasure_0 with id 0 and a missing
// key would put the ring there again.
void Data::DangeonData::ResetRingTreasure() { SetRingTreasure(PropsType::None, Ignore); }

bool Data::DangeonData::IsRingTreasure(PropsType type, int id) const {
  return get_ring_props_type == type && get_ring_props_id == id;
}

void Data::DangeonData::SetGoldTreasure(int value) {
  get_gold_props_id = value;
  SetInt(Prefix::HIDE_GOLD_PROPS_ID, get_gold_props_id);
}

void Data::DangeonData::SetMobTimer() {
  mob_timer = NowTicks();
  SetLong(Prefix::TRANSFER_MOB_START_TIME, mob_timer);
}

void Data::DangeonData::SetMobTimerIgnore() {
  mob_timer = Ignore;
  SetLong(Prefix::TRANSFER_MOB_START_TIME, mob_timer);
}

// With 600 seconds passed, 1200 remain. The elapsed time is widened before it is negated, so the
// negation cannot overflow.
int Data::DangeonData::GetMobRemainingTime() const {
  return SaturatingAdd(TIMER_MOB_MAX, -static_cast<int64_t>(Utils::PassedTime(NowTicks(), mob_timer)));
}

void Data::DangeonData::SetCoinTimer() {
  coin_timer = NowTicks();
  SetLong(Prefix::INCREASING_COINS_START_TIME, coin_timer);
}

// The stopped state is saved too, so it outlasts a restart; GetCoinTime then returns Ignore.
void Data::DangeonData::SetCoinTimerIgnore() {
  coin_timer = Ignore;
  SetLong(Prefix::INCREASING_COINS_START_TIME, coin_timer);
}

// Takes the number where IsWatchedHint takes the enum; both reach the same slot. Max is one past
// the last hint and has no slot.
void Data::DangeonData::SetWatchedHint(int hint) {
  watch_hint[hint] = Yes;
  SetInt(Prefix::DANGEON_HINT, Yes, {hint});
}

bool Data::DangeonData::IsWatchedHint(Hint hint) const { return watch_hint[static_cast<std::size_t>(hint)] == Yes; }

}  // namespace game
