#pragma once

#include <cstdint>
#include <vector>

#include "actors/touch_event.h"
#include "actors/touch_mode.h"
#include "actors/touch_state.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace engine {
class Camera;
class Object;
}  // namespace engine

namespace game {

/// Routes the one pointer to the touchable objects its camera sees on the layers of its active modes. The
/// scene's manager owns two, one for the screen and one for the world, and calls `Update` once a frame.
class TouchManager {
 public:
  using eMode = TouchMode;
  using eState = TouchState;

  /// World positions of the press and of the pointer now.
  class ScreenTouch {
   public:
    void Finish();

    engine::Vec2 start;
    engine::Vec2 current;
  };

  /// The pressed object.
  class TouchObjInfo {
   public:
    /// How far, in world units, a press on an object that takes drags moves before it is a drag.
    static constexpr float SWIPE_DISTANCE = 0.02f;

    void Regist(engine::Object* _obj, TouchEvent* _evt);
    /// Whether the pointer has moved from the press further than a swipe.
    bool IsDrag(const ScreenTouch& touch_pos) const;
    /// Marks the press cancelled and raises the pressed object's cancel on the first frame the pointer is
    /// over something else (`current`, possibly nothing); true when it did.
    bool IsCancel(const engine::Object* current);
    void Finish();
    bool UseDrag() const { return use_drag; }

    engine::Handle<engine::Object> obj;
    engine::Handle<TouchEvent> evt;
    bool isCancel = false;
    bool use_drag = false;
  };

  /// While enabled, only the listed components can be touched.
  struct Specific {
    bool enabled = false;
    // Few entries, and handles to components that may be destroyed meanwhile: a list kept free of repeats.
    std::vector<engine::Handle<TouchEvent>> hash;
  };

  /// IGNORE alone, the masks of every mode, and the mask made from them.
  void Init();
  /// Replaces the active modes, in the given order, and rebuilds the mask.
  void SetMode(std::vector<eMode> _mode);
  void MakeMask();
  void SetTargetCamera(engine::Camera* camera);
  /// One frame of routing: whether a touch took the pointer this frame.
  bool Update();
  /// This frame's answer of `Update` (the next one when called outside it) becomes false.
  void SetError();
  void SetTouchedEvent(bool touched);

  void SetSpecificEnabled(bool enabled);
  bool IsSpecific() const;
  void AddSpecific(TouchEvent* touch);
  void DelSpecific(TouchEvent* touch);
  void ClearSpecific();

  /// A tap that hits nothing raises the tap of every listed component; one may be listed twice.
  void RegistScreenTouchEvent(TouchEvent* _evt);
  /// Takes out the first entry of that component.
  void RemoveScreenTouchEvent(TouchEvent* _evt);
  void RemoveAllScreenTouchEvent();
  void ExecuteScreenTouchEvent();
  /// Raises the screen-touch events only when two or more are listed; true when it did.
  bool IsExecuteScreenTouchEvent();

  engine::Handle<engine::Camera> target_camera;
  engine::Handle<TouchEvent> evt;
  engine::Handle<engine::Object> obj;
  bool request_error = false;
  std::vector<eMode> mode;
  std::vector<int32_t> layer_mask_list;
  int32_t layer_mask = 0;
  eState state = eState::NEWTRAL;
  ScreenTouch touch_pos;
  TouchObjInfo info;
  bool touched_event = false;
  Specific specific;
  std::vector<engine::Handle<TouchEvent>> screen_touch_action;

 private:
  /// The object under the pointer on the active layers, touchable or not.
  engine::Object* GetObject(const engine::Camera& camera) const;
  /// Looks at the pointer: whether a touchable object is under it.
  bool DoTouch();
  /// Neither the press nor the release met an object.
  bool IsScreenTouch() const;
  bool InSpecific(const TouchEvent* touch) const;
  bool Pressed();
  bool Held();
  bool Released();
};

}  // namespace game
