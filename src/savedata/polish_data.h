#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "savedata/data.h"
#include "savedata/ring_effect.h"
#include "savedata/ring_rarity.h"

namespace game {

/// Ring polishing: polishes done, the rusty ring waiting, the stock of polished rings, the equipped slot, the ring
/// timer and the run of rings drawn worse than the equipped one.
class Data::PolishData {
 public:
  static constexpr int TIMER_MAX = 1;
  static constexpr int LEVEL_MAX = 999;
  static constexpr int STOCK_MAX = 5;
  static constexpr int ATTACK_MAX = 1000;
  static constexpr int SPEED_MAX = 2000;
  static constexpr int AVOID_MAX = 500;
  static constexpr int COLOR_MAX = 50;
  static constexpr int EFFECT_MAX = 3500;
  static constexpr int SPEED_COEFFICIENT = 50;
  static constexpr int CEILING_MAX = 3;
  static constexpr int EQUIPMENT_RING = 0;
  static constexpr int kFirstStock = 2;

  class Ring {
   public:
    using Effect = ::game::RingEffect;
    using Rarity = ::game::RingRarity;

    Ring(int attack, int speed, int avoid, int colour);
    int GetLvUpPlus(Effect effect) const;
    Rarity GetRarity() const;
    int GetColor() const { return color; }
    bool empty() const { return attack_p == Ignore; }

    int attack_p;  // -1 marks an empty ring
    int speed_p;
    int avoid_p;
    int color;
  };

  void Init();
  void SetCount();
  int GetLevel() const;
  int GetCount() const { return count; }
  /// The ring of a slot; none for a slot that never received one.
  const std::optional<Ring>& GetRing(int slot) const;
  /// The ring of the equipped slot; none while no valid slot holding a ring is equipped, which gives no bonus.
  const Ring* GetEqRing() const;
  void SetRing(const Ring& ring, int slot);
  void SetDirtyRing(const Ring& ring);
  void ResetDirtyRing();
  const Ring& GetDirtyRing() const { return dirty_ring; }
  void SetTimer();
  void SetTimerIgnore();
  void AddringStock();
  int GetRingStock() const { return stock_open; }
  int GetEmptyStockID() const;
  void SetEquipmentID(int slot);
  void SetCeiling(bool reset);
  bool IsCeiling() const;

  int count = 0;
  Ring dirty_ring{Ignore, Ignore, Ignore, Ignore};
  std::array<std::optional<Ring>, STOCK_MAX> rings;
  int stock_open = kFirstStock;
  int eq_id = Ignore;
  int64_t timer = Ignore;
  int ceiling_count = 0;

 private:
  static Ring InRange(std::string_view what, Ring ring);
};

}  // namespace game
