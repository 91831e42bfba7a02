#pragma once

#include <any>
#include <functional>

#include "core/my_mono.h"
#include "engine/event.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace engine {
class BoxCollider;
class Object;
}  // namespace engine

namespace game {

/// Makes its scene object touchable: the object's box collider is the touch area, and a touch router raises
/// the lists below on it. Owners fill the lists, in a template or at run time.
class TouchEvent : public MyMono {
 public:
  /// Slots that the owner of the object fills and its listeners read; `pos` is written by the router.
  struct Param {
    int value1 = 0;
    int value2 = 0;
    int value3 = 0;
    std::any obj;
    engine::Handle<engine::Object> value_obj1;
    std::any value_obj2;
    std::function<void()> call1;
    /// The world position of the pointer at the last touch that reached the object.
    engine::Vec2 pos;
  };
  using List = engine::EventList<>;

  /// Caches the object's box collider on the first call. Every other operation calls it first; an object
  /// without one has no touch area: it reads as off, of size zero, and contains no point.
  void SetCollider();
  /// A switched-off area is not hit by a router.
  void SetEnabled(bool enabled);
  bool GetEnabled();
  engine::Vec2 GetColliderOffset();
  engine::Vec2 GetColliderSize();
  void ChgCollider(engine::Vec2 offset, engine::Vec2 size);
  bool UseDrag() const { return use_drag; }
  void SetUseDrag(bool _use_drag) { use_drag = _use_drag; }
  bool OverlapPoint(engine::Vec2 point);

  void Configure(const engine::Fields& fields) override;

  /// A press that moves is judged as a drag rather than a move.
  bool use_drag = false;
  Param param;
  List ClickDown;
  /// Every frame the pointer is held over the object once the press is a move.
  List ClickMove;
  /// Released over the object it was pressed on.
  List ClickUp;
  List ClickCancel;
  List DragStart;
  List Drag;
  List DragEnd;
  engine::Handle<engine::BoxCollider> col;
};

}  // namespace game
