/*
 * Holds the state of ring polishing and writes each change to storage as it is made. Init loads
 * the number of open slots before the rings, and the rings before it judges the equipped slot, as
 * each step relies on the one before. A slot can be closed (no value), open with an empty ring
 * (attack of Ignore), or filled, and the lookups treat these cases differently.
 */
#include "savedata/polish_data.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "core/utils.h"
#include "savedata/saturate.h"

namespace game {

using Ring = Data::PolishData::Ring;

Ring::Ring(int attack, int speed, int avoid, int colour)
    : attack_p(attack), speed_p(speed), avoid_p(avoid), color(colour) {}

int Ring::GetLvUpPlus(Effect effect) const {
  switch (effect) {
    case Effect::SpeedUp: return speed_p;
    case Effect::Attack: return attack_p;
    default: return avoid_p;
  }
}

// Summed in 64 bits so that large stored values cannot overflow. For example, 400 + 1200 + 200 =
// 1800 is above 1749 and gives Rare1; an empty ring sums below zero and is Normal.
Ring::Rarity Ring::GetRarity() const {
  // 50 %, 65 %, 80 % and 95 % of the most a ring can carry.
  const int64_t sum = static_cast<int64_t>(attack_p) + speed_p + avoid_p;
  if (sum <= 1749) return Rarity::Normal;
  if (sum <= 2274) return Rarity::Rare1;
  if (sum <= 2799) return Rarity::Rare2;
  if (sum <= 3324) return Rarity::Rare3;
  return Rarity::Rare4;
}

void Data::PolishData::Init() {
  count = Clamp("POLISH_COUNT", GetInt(Prefix::POLISH_COUNT, 0), 0, std::numeric_limits<int>::max());
  // The upper bound also keeps the loading loop inside the rings array.
  stock_open = Clamp("RING_STOCK_OPEN", GetInt(Prefix::RING_STOCK_OPEN, kFirstStock), kFirstStock, STOCK_MAX);
  // Taken as stored for now; whether the slot holds a ring can be judged only once the rings are
  // loaded.
  eq_id = GetInt(Prefix::RING_EQUIPMENT_ID, Ignore);
  ceiling_count = Clamp("CEILING_RING", GetInt(Prefix::CEILING_RING, 0), 0, std::numeric_limits<int>::max());
  // Slots past the open ones stay without a value, while an open slot with nothing stored becomes
  // an empty ring.
  rings.fill(std::nullopt);
  for (int slot = 0; slot < stock_open; ++slot) {
    rings[slot] =
        InRange("ring", Ring(GetInt(Prefix::RING_ATTACK, Ignore, {slot}), GetInt(Prefix::RING_SPEED, Ignore, {slot}),
                             GetInt(Prefix::RING_AVOID, Ignore, {slot}), GetInt(Prefix::RING_COLOR, Ignore, {slot})));
  }
  // The defaults give a new save a real rusty ring to begin with, not an empty one.
  dirty_ring = InRange("rusty ring", Ring(GetInt(Prefix::DIRTY_RING_ATTACK, 20), GetInt(Prefix::DIRTY_RING_SPEED, 120),
                                          GetInt(Prefix::DIRTY_RING_AVOID, 10), GetInt(Prefix::DIRTY_RING_COLOR, 10)));
  timer = GetLong(Prefix::RING_START_TIME, Ignore);
  if (timer < Ignore) timer = Ignore;
  // An equipped slot that is closed or empty is none: it gives no bonus.
  if (eq_id != Ignore && (eq_id < 0 || eq_id >= stock_open || !rings[eq_id] || rings[eq_id]->empty())) {
    Utils::Warning(fmt::format("Saved RING_EQUIPMENT_ID {} holds no ring; none is equipped.", eq_id));
    eq_id = Ignore;
  }
}

// Only the colour is bounded, to 0 through 49; attack, speed and avoid pass through as stored.
Ring Data::PolishData::InRange(std::string_view what, Ring ring) {
  // The colour picks one of the tinted materials; an empty ring may carry none.
  if (ring.empty() && ring.color == Ignore) return ring;
  ring.color = Clamp(std::string(what) + " colour", ring.color, 0, COLOR_MAX - 1);
  return ring;
}

void Data::PolishData::SetCount() {
  count = SaturatingAdd(count, 1);
  SetInt(Prefix::POLISH_COUNT, count);
}

// Counts from 1: no polishes is level 1, and 998 or more is level 999.
int Data::PolishData::GetLevel() const { return std::min(SaturatingAdd(count, 1), LEVEL_MAX); }

const std::optional<Ring>& Data::PolishData::GetRing(int slot) const { return rings[slot]; }

// Checks the slot again on each call, because SetEquipmentID takes any number and SetRing can put
// an empty ring in the equipped slot. The pointer leads into the rings array, so a later SetRing
// on that slot changes what it shows.
const Ring* Data::PolishData::GetEqRing() const {
  if (eq_id < 0 || eq_id >= STOCK_MAX || !rings[eq_id] || rings[eq_id]->empty()) return nullptr;
  return &*rings[eq_id];
}

// The slot must lie within the array, from 0 to 4; it is also the key part that separates the
// stored rings.
void Data::PolishData::SetRing(const Ring& ring, int slot) {
  rings[slot] = ring;
  SetInt(Prefix::RING_ATTACK, ring.attack_p, {slot});
  SetInt(Prefix::RING_SPEED, ring.speed_p, {slot});
  SetInt(Prefix::RING_AVOID, ring.avoid_p, {slot});
  SetInt(Prefix::RING_COLOR, ring.color, {slot});
}

void Data::PolishData::SetDirtyRing(const Ring& ring) {
  dirty_ring = ring;
  SetInt(Prefix::DIRTY_RING_ATTACK, ring.attack_p);
  SetInt(Prefix::DIRTY_RING_SPEED, ring.speed_p);
  SetInt(Prefix::DIRTY_RING_AVOID, ring.avoid_p);
  SetInt(Prefix::DIRTY_RING_COLOR, ring.color);
}

void Data::PolishData::ResetDirtyRing() { SetDirtyRing(Ring(Ignore, Ignore, Ignore, Ignore)); }

void Data::PolishData::SetTimer() {
  timer = NowTicks();
  SetLong(Prefix::RING_START_TIME, timer);
}

void Data::PolishData::SetTimerIgnore() {
  timer = Ignore;
  SetLong(Prefix::RING_START_TIME, timer);
}

void Data::PolishData::AddringStock() {
  stock_open = SaturatingAdd(stock_open, 1);
  SetInt(Prefix::RING_STOCK_OPEN, stock_open);
}

// Finds the lowest open slot whose ring is empty. A slot without a value is passed over, and
// Ignore means there is none.
int Data::PolishData::GetEmptyStockID() const {
  for (int slot = 0; slot < std::min(stock_open, STOCK_MAX); ++slot) {
    if (rings[slot] && rings[slot]->empty()) return slot;
  }
  return Ignore;
}

void Data::PolishData::SetEquipmentID(int slot) {
  eq_id = slot;
  SetInt(Prefix::RING_EQUIPMENT_ID, eq_id);
}

// Either ends the run or lengthens it by one; IsCeiling turns true at the third step without a
// reset.
void Data::PolishData::SetCeiling(bool reset) {
  ceiling_count = reset ? 0 : SaturatingAdd(ceiling_count, 1);
  SetInt(Prefix::CEILING_RING, ceiling_count);
}

bool Data::PolishData::IsCeiling() const { return ceiling_count > CEILING_MAX - 1; }

}  // namespace game
