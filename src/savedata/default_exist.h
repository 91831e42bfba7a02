#pragma once

#include <initializer_list>
#include <unordered_set>
#include <utility>

#include "savedata/pkey.h"

namespace game {

/// Which objects of an area exist before their state is ever stored: whole kinds by (type, category), and single
/// objects by (type, category, id).
struct DefaultExist {
  std::unordered_set<PKey, PKeyHash> kinds;
  std::unordered_set<PKey, PKeyHash> single;

  bool Contains(PropsType type, PropsCategory category, int id) const {
    return kinds.contains(PKey(type, category)) || single.contains(PKey(type, category, id));
  }
  void AddKinds(std::initializer_list<std::pair<PropsType, PropsCategory>> list) {
    for (auto [type, category] : list) kinds.emplace(type, category);
  }
  void AddIds(PropsType type, PropsCategory category, std::initializer_list<int> ids) {
    for (int id : ids) single.emplace(type, category, id);
  }
  void AddRange(PropsType type, PropsCategory category, int first, int last) {
    for (int id = first; id <= last; ++id) single.emplace(type, category, id);
  }
};

}  // namespace game
