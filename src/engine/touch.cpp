#include "engine/touch.h"

#include <cmath>
#include <optional>

#include "engine/fields.h"
#include "engine/runtime.h"

namespace engine {

bool BoxCollider::OverlapPoint(Vec2 world_point) const {
  const Affine world = object().WorldMatrix();
  // A collapsed transform has no inside; its inverse would send every point to the box's origin.
  if (world.a * world.d - world.b * world.c == 0) return false;
  const Vec2 local = world.Inverse().Apply(world_point) - offset_;
  return std::abs(local.x) <= std::abs(size_.x) * 0.5f && std::abs(local.y) <= std::abs(size_.y) * 0.5f;
}

void BoxCollider::Configure(const Fields& fields) {
  offset_ = fields.GetVec2("offset", offset_);
  size_ = fields.GetVec2("size", size_);
  set_enabled(fields.GetBool("enabled", true));
}

Object* HitTest(Runtime& runtime, Vec2 world_point, uint32_t layer_mask) {
  Object* best = nullptr;
  float best_z = 0;
  for (Object* root : runtime.Roots()) {
    root->Walk([&](Object& o) {
      if (!o.active_in_hierarchy() || o.layer() < 0 || o.layer() >= 32) return;
      if (((layer_mask >> o.layer()) & 1u) == 0) return;
      std::vector<BoxCollider*> boxes;
      o.GetComponents(boxes);
      for (const BoxCollider* box : boxes) {
        if (!box->enabled() || !box->OverlapPoint(world_point)) continue;
        const float z = o.position().z;
        // At equal z the later made object (higher id) wins: it is the one drawn on top.
        if (!best || z < best_z || (z == best_z && o.id() > best->id())) {
          best = &o;
          best_z = z;
        }
      }
    });
  }
  return best;
}

}  // namespace engine
