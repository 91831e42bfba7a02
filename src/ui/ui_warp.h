#pragma once

#include <functional>

#include "core/updater.h"
#include "engine/handle.h"

namespace engine {
class Registry;
}  // namespace engine

namespace game {

class TouchEvent;

/// A plain OK and cancel before a warp. Everything it shows is its template's; it neither dims the world when
/// it opens nor gives play back: the caller's actions do.
class UIWarp : public Updater {
 public:
  using Action = std::function<void()>;
  static constexpr std::string_view kObjectName = "ui_warp";

  static void Register(engine::Registry& registry);

  /// Opens the dialog; both actions are required. Null when the scene cannot hold it.
  static UIWarp* Show(Action ok_callback, Action cancel_callback);
  static UIWarp* Init();
  static UIWarp* Instance() { return instance.get(); }

  void _init();
  void _Show();
  void OnCompleted();
  void OnOK();
  void OnCancel();
  void Close();
  void OnHideCompleted();

  static inline engine::Handle<UIWarp> instance;

  Action ok_callback;
  Action cancel_callback;
  engine::Handle<TouchEvent> touch_ok;
  engine::Handle<TouchEvent> touch_cancel;
  /// Between the end of the scale-in and the start of the close: the only time a press counts.
  bool is_open = false;
};

}  // namespace game
