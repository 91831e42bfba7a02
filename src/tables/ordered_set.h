#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <unordered_set>
#include <vector>

namespace game {

/// A set that answers membership with one hash probe and is walked in the order its keys were first added.
template <class Key, class Hash = std::hash<Key>>
class OrderedSet {
 public:
  OrderedSet() = default;
  explicit OrderedSet(const std::vector<Key>& keys) {
    for (const Key& key : keys) Add(key);
  }

  /// False, and nothing changes, when the key is already there.
  bool Add(const Key& key) {
    if (!index_.insert(key).second) return false;
    keys_.push_back(key);
    return true;
  }
  bool Contains(const Key& key) const { return index_.contains(key); }

  std::size_t size() const { return keys_.size(); }
  bool empty() const { return keys_.empty(); }
  auto begin() const { return keys_.cbegin(); }
  auto end() const { return keys_.cend(); }

 private:
  std::vector<Key> keys_;
  std::unordered_set<Key, Hash> index_;
};

}  // namespace game
