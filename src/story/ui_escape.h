#pragma once

#include <functional>

#include "core/updater.h"
#include "engine/handle.h"
#include "world/props_category.h"
#include "world/props_state.h"
#include "world/props_type.h"

namespace engine {
class Registry;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Data;
class TouchEvent;

/// The question at the finished submarine: out to the open sea, or not yet. OK commits the player: the escape is
/// recorded and saved, saving stops for the rest of the scene, the camp goes aboard in a black-out, and a short
/// scene leads to the stranger with the bomb whose turn begins the bomb defence. Cancel gives play back.
class UIEscape : public Updater {
 public:
  using Action = std::function<void()>;

  static void Register(engine::Registry& registry);

  /// Opens the dialog; both actions are required. Null when the scene cannot hold it.
  static UIEscape* Show(Action ok_callback, Action cancel_callback);
  static UIEscape* Init();

  void _Init();
  void _Show();
  /// The scale-in has ended: both buttons react.
  void OnCompleted(bool enabled);
  void OnOK();
  void OnCancel();
  void Close();
  void OnHideCompleted();
  /// The scene between OK and the bomb defence, on the UI root so that it outlives the dialog.
  static void SetPreEscape();
  /// Flips an object of the camp between present and absent, showing the look of its new state.
  static void ResetProps(PropsType type, PropsCategory category, int id, PropsState after_state);

  static inline engine::Handle<UIEscape> instance;

  Data* data = nullptr;
  engine::Handle<engine::SpriteRenderer> b_ok;
  engine::Handle<engine::SpriteRenderer> b_cancel;
  engine::Handle<TouchEvent> touch_ok;
  engine::Handle<TouchEvent> touch_cancel;
  Action ok_callback;
  Action cancel_callback;
  /// Between the end of the scale-in and the start of the close: the only time a press counts.
  bool is_open = false;
};

}  // namespace game
