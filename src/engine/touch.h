#pragma once

#include <cstdint>

#include "engine/math.h"
#include "engine/object.h"

namespace engine {

/// A box in its object's local space that takes pointer touches. It follows the world transform, scale
/// included; at a scale of 0 it contains nothing.
class BoxCollider final : public Component {
 public:
  Vec2 offset() const { return offset_; }
  void set_offset(Vec2 offset) { offset_ = offset; }
  Vec2 size() const { return size_; }
  void set_size(Vec2 size) { size_ = size; }

  /// Whether the world point lies in the box (edges included), whatever the component's state.
  bool OverlapPoint(Vec2 world_point) const;

  void Configure(const Fields& fields) override;

 private:
  Vec2 offset_;
  Vec2 size_{1, 1};
};

/// The object that a touch at the world point reaches: among enabled boxes on objects active in the tree
/// whose layer is in the mask, the one with the lowest world z.
Object* HitTest(Runtime& runtime, Vec2 world_point, uint32_t layer_mask);

}  // namespace engine
