#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "savedata/item_type.h"
#include "world/props_category.h"
#include "world/props_state.h"
#include "world/props_type.h"

namespace game {

/// A tuple of integers that keys world objects and requirement tables: (type, category, id) is one world object,
/// (type, category) a kind of them, (type, category, id, state) an object in a state, (item, attr) a requirement.
/// Keys of different arity are never equal.
struct PKey {
  static constexpr std::size_t kMaxParts = 4;

  PKey(PropsType type, PropsCategory category, int32_t id) : arity(3), parts{Int(type), Int(category), id, 0} {}
  PKey(PropsType type, PropsCategory category) : arity(2), parts{Int(type), Int(category), 0, 0} {}
  PKey(PropsType type, PropsCategory category, int32_t id, PropsState state)
      : arity(4), parts{Int(type), Int(category), id, Int(state)} {}
  PKey(ItemType item, int32_t attr) : arity(2), parts{Int(item), attr, 0, 0} {}

  friend bool operator==(const PKey&, const PKey&) = default;

  std::size_t arity;
  std::array<int32_t, kMaxParts> parts;  // unused parts stay 0

 private:
  template <class E>
  static constexpr int32_t Int(E e) {
    return static_cast<int32_t>(e);
  }
};

struct PKeyHash {
  std::size_t operator()(const PKey& key) const {
    std::size_t hash = key.arity;
    // Boost's combine: spreads small neighbouring ids over the buckets.
    for (int32_t part : key.parts) hash ^= std::hash<int32_t>{}(part) + 0x9e3779b9 + (hash << 6) + (hash >> 2);
    return hash;
  }
};

}  // namespace game
