#include "actors/touch_manager.h"

#include <algorithm>
#include <utility>

#include "content/layer.h"
#include "engine/object.h"
#include "engine/render/camera.h"
#include "engine/runtime.h"
#include "engine/touch.h"

namespace game {

namespace {

// The IGNORE mode reaches only the engine's layer 2, which the content keeps empty, so that it reaches nothing
// unless a scene puts something there on purpose.
constexpr int32_t kIgnoreMask = 1 << 2;

void Raise(const engine::Handle<TouchEvent>& touch, TouchEvent::List TouchEvent::*list) {
  if (TouchEvent* t = touch.get()) (t->*list).Raise();
}

}  // namespace

void TouchManager::ScreenTouch::Finish() {
  start = {};
  current = {};
}

void TouchManager::TouchObjInfo::Regist(engine::Object* _obj, TouchEvent* _evt) {
  obj = _obj;
  evt = _evt;
  isCancel = false;
  use_drag = _evt && _evt->UseDrag();
}

bool TouchManager::TouchObjInfo::IsDrag(const ScreenTouch& touch_pos) const {
  return (touch_pos.current - touch_pos.start).Length() > SWIPE_DISTANCE;
}

bool TouchManager::TouchObjInfo::IsCancel(const engine::Object* current) {
  if (!obj || obj.get() == current || isCancel) return false;
  isCancel = true;
  Raise(evt, &TouchEvent::ClickCancel);
  return true;
}

void TouchManager::TouchObjInfo::Finish() {
  obj.reset();
  evt.reset();
  isCancel = false;
  use_drag = false;
}

void TouchManager::Init() {
  Layer::Init();
  mode = {eMode::IGNORE};
  layer_mask_list = {kIgnoreMask,       Layer::ItemMask,   Layer::UIMask,
                     Layer::ScrollMask, Layer::SystemMask, Layer::DebugMask};
  MakeMask();
}

void TouchManager::SetMode(std::vector<eMode> _mode) {
  mode = std::move(_mode);
  MakeMask();
}

void TouchManager::MakeMask() {
  layer_mask = 0;
  for (eMode m : mode) {
    const auto index = static_cast<std::size_t>(m);
    // MAX is the count of modes, not a mode, and selects nothing.
    if (index < layer_mask_list.size()) layer_mask |= layer_mask_list[index];
  }
}

void TouchManager::SetTargetCamera(engine::Camera* camera) { target_camera = camera; }

void TouchManager::SetError() { request_error = true; }

void TouchManager::SetTouchedEvent(bool touched) { touched_event = touched; }

void TouchManager::SetSpecificEnabled(bool enabled) { specific.enabled = enabled; }

bool TouchManager::IsSpecific() const { return specific.enabled; }

void TouchManager::AddSpecific(TouchEvent* touch) {
  if (!touch || InSpecific(touch)) return;
  std::erase_if(specific.hash, [](const engine::Handle<TouchEvent>& h) { return !h; });
  specific.hash.emplace_back(touch);
}

void TouchManager::DelSpecific(TouchEvent* touch) {
  std::erase_if(specific.hash, [touch](const engine::Handle<TouchEvent>& h) { return !h || h.get() == touch; });
}

void TouchManager::ClearSpecific() { specific.hash.clear(); }

bool TouchManager::InSpecific(const TouchEvent* touch) const {
  return touch && std::any_of(specific.hash.begin(), specific.hash.end(),
                              [touch](const engine::Handle<TouchEvent>& h) { return h.get() == touch; });
}

void TouchManager::RegistScreenTouchEvent(TouchEvent* _evt) { screen_touch_action.emplace_back(_evt); }

void TouchManager::RemoveScreenTouchEvent(TouchEvent* _evt) {
  // Destroyed entries go first, so that a new component made where an old one lay is told apart from it.
  std::erase_if(screen_touch_action, [](const engine::Handle<TouchEvent>& h) { return !h; });
  const auto it = std::find_if(screen_touch_action.begin(), screen_touch_action.end(),
                               [_evt](const engine::Handle<TouchEvent>& h) { return h.get() == _evt; });
  if (it != screen_touch_action.end()) screen_touch_action.erase(it);
}

void TouchManager::RemoveAllScreenTouchEvent() { screen_touch_action.clear(); }

void TouchManager::ExecuteScreenTouchEvent() {
  // Over a copy: the listeners may list or take out events meanwhile.
  const std::vector<engine::Handle<TouchEvent>> actions = screen_touch_action;
  for (const engine::Handle<TouchEvent>& action : actions) Raise(action, &TouchEvent::ClickUp);
}

bool TouchManager::IsExecuteScreenTouchEvent() {
  // One listed event is the screen's own; only a second one is worth raising here.
  constexpr std::size_t kMinimum = 2;
  if (screen_touch_action.size() < kMinimum) return false;
  ExecuteScreenTouchEvent();
  return true;
}

engine::Object* TouchManager::GetObject(const engine::Camera& camera) const {
  // The camera looks straight along z, so its ray through the pointer meets the boxes at one world point.
  engine::Runtime& runtime = camera.runtime();
  const engine::Vec2 point = camera.ScreenToWorld(runtime.input().position);
  return engine::HitTest(runtime, point, static_cast<uint32_t>(layer_mask));
}

bool TouchManager::DoTouch() {
  // A listener raised earlier in the frame may have taken the camera away.
  if (!target_camera) return false;
  const engine::Camera& camera = *target_camera;
  touch_pos.current = camera.ScreenToWorld(camera.runtime().input().position);
  evt.reset();
  obj = GetObject(camera);
  if (state == eState::DRAG && info.obj) {
    // A drag stays on its object wherever the pointer goes, whitelist or not.
    obj = info.obj;
    evt = info.evt;
  } else {
    if (!obj) return false;
    evt = obj->GetComponent<TouchEvent>();
    if (evt && specific.enabled && !InSpecific(evt.get())) evt.reset();
  }
  if (!evt) return false;
  evt->param.pos = touch_pos.current;
  return true;
}

bool TouchManager::IsScreenTouch() const { return state != eState::DRAG && !info.obj && !obj; }

bool TouchManager::Pressed() {
  bool result = false;
  if (DoTouch()) {
    state = eState::DOWN;
    Raise(evt, &TouchEvent::ClickDown);
    info.Regist(obj.get(), evt.get());
    touched_event = true;
    result = true;
  }
  touch_pos.start = touch_pos.current;
  return result;
}

bool TouchManager::Held() {
  bool result = false;
  // Judged on the position of the previous frame, before this frame's is looked up.
  if (state == eState::JUDGE && info.IsDrag(touch_pos)) {
    state = eState::DRAG;
    Raise(info.evt, &TouchEvent::DragStart);
  }
  if (DoTouch()) {
    if (state == eState::DOWN) state = info.UseDrag() ? eState::JUDGE : eState::MOVE;
    if (state == eState::DRAG) {
      Raise(info.evt, &TouchEvent::Drag);
    } else if (state == eState::MOVE) {
      Raise(evt, &TouchEvent::ClickMove);
    }
    touched_event = true;
    result = true;
  }
  info.IsCancel(obj.get());
  return result;
}

bool TouchManager::Released() {
  bool result = false;
  if (DoTouch()) {
    if (state == eState::DRAG) {
      Raise(info.evt, &TouchEvent::DragEnd);
    } else if (info.obj && obj == info.obj) {
      // Also after a cancel on the way: the pointer came back to it.
      Raise(evt, &TouchEvent::ClickUp);
    } else if (info.obj) {
      Raise(info.evt, &TouchEvent::ClickCancel);
    }
    result = true;
  } else {
    if (info.obj && !info.isCancel) {
      Raise(info.evt, &TouchEvent::ClickCancel);
    } else if (IsScreenTouch() && !screen_touch_action.empty()) {
      ExecuteScreenTouchEvent();
    }
    result = touched_event;
  }
  touched_event = false;
  touch_pos.Finish();
  info.Finish();
  state = eState::NEWTRAL;
  return result;
}

bool TouchManager::Update() {
  bool result = false;
  // Without its camera a router cannot place the pointer and takes nothing.
  if (target_camera) {
    const engine::Input& input = target_camera->runtime().input();
    if (input.pressed) {
      result = Pressed();
    } else if (input.held) {
      result = Held();
    } else if (input.released) {
      result = Released();
    }
  }
  if (request_error) {
    request_error = false;
    return false;
  }
  return result;
}

}  // namespace game
