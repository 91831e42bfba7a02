#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

/// A list of listeners called in the order they were added. Raising works over a copy, so a listener may
/// add or remove listeners (itself included) while the list is raised; the change counts from the next raise.
template <class... A>
class EventList {
 public:
  using Listener = std::function<void(A...)>;
  /// Names one added listener, for removing it. A type of its own, so that no number is taken for a listener.
  struct Token {
    uint64_t id = 0;
    bool operator==(const Token&) const = default;
  };

  Token Add(Listener listener) {
    const Token token{++last_id_};
    entries_.push_back({token, std::move(listener)});
    return token;
  }
  /// Removes the listener added under that token; false when it is no longer there.
  bool Remove(Token token) {
    return Erase([token](const Entry& e) { return e.token == token; });
  }
  /// Removes the first listener equal to this one: the same function, or an equal callable object of the
  /// same type. False when there is none; lambdas that capture are best removed by token.
  template <class F>
  requires(!std::is_same_v<F, Token>) bool Remove(F listener) {
    if constexpr (std::equality_comparable<F>) {
      return Erase([&listener](const Entry& e) {
        const F* target = e.listener.template target<F>();
        return target && *target == listener;
      });
    } else {
      return false;
    }
  }
  void RemoveAll() { entries_.clear(); }

  void Raise(A... args) const {
    const std::vector<Entry> copy = entries_;
    for (const Entry& e : copy) e.listener(args...);
  }

  bool empty() const { return entries_.empty(); }
  int size() const { return static_cast<int>(entries_.size()); }

 private:
  struct Entry {
    Token token;
    Listener listener;
  };
  template <class P>
  bool Erase(P&& matches) {
    auto it = std::find_if(entries_.begin(), entries_.end(), matches);
    if (it == entries_.end()) return false;
    entries_.erase(it);
    return true;
  }

  std::vector<Entry> entries_;
  uint64_t last_id_ = 0;
};

}  // namespace engine
