#pragma once

#include "core/my_mono.h"
#include "engine/handle.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// A drawable ordered by its height on the screen: the higher it stands, the further back it is drawn. Its owner
/// files it with the sorter when it is set up or shown and takes it out when it is hidden or disposed.
class Sorted : public MyMono {
 public:
  /// The comparison of the sorting pass: the larger height first, then the older object.
  class yComper {
   public:
    static int Compare(const Sorted& a, const Sorted& b);
    bool operator()(const Sorted* a, const Sorted* b) const { return Compare(*a, *b) < 0; }
  };

  /// Gives the renderer the order and answers the next free one.
  virtual int SetSortingOrder(int order);
  /// The height the sort uses: world or local y, plus `offset`.
  virtual float GetY() const;
  void SetSortedOffset(int offset_) { offset = offset_; }

  void Configure(const engine::Fields& fields) override;

  engine::Handle<engine::SpriteRenderer> sr;
  int offset = 0;
  bool w_pos = false;
};

}  // namespace game
