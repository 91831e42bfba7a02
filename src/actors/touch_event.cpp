/*
 * Applies a touch area's switch, position and size to the box collider of the same object, which
 * is looked up on demand, so the calls need no set order.
 */
#include "actors/touch_event.h"

#include "engine/fields.h"
#include "engine/touch.h"

namespace game {

void TouchEvent::SetCollider() {
  // The handle also tests false once the collider is destroyed, so a replacement is picked up on
  // the next call.
  if (!col) col = object().GetComponent<engine::BoxCollider>();
}

void TouchEvent::SetEnabled(bool enabled) {
  SetCollider();
  if (col && col->enabled() != enabled) col->set_enabled(enabled);
}

bool TouchEvent::GetEnabled() {
  SetCollider();
  return col && col->enabled();
}

engine::Vec2 TouchEvent::GetColliderOffset() {
  SetCollider();
  return col ? col->offset() : engine::Vec2{};
}

engine::Vec2 TouchEvent::GetColliderSize() {
  SetCollider();
  return col ? col->size() : engine::Vec2{};
}

void TouchEvent::ChgCollider(engine::Vec2 offset, engine::Vec2 size) {
  SetCollider();
  if (!col) return;
  col->set_offset(offset);
  col->set_size(size);
}

bool TouchEvent::OverlapPoint(engine::Vec2 point) {
  SetCollider();
  return col && col->OverlapPoint(point);
}

void TouchEvent::Configure(const engine::Fields& fields) {
  use_drag = fields.GetBool("use_drag", use_drag);
  param.value1 = fields.GetInt("value1", param.value1);
}

}  // namespace game
