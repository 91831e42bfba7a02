#pragma once

#include <functional>

#include "core/updater.h"
#include "engine/handle.h"

namespace engine {
class Registry;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Data;
class TouchEvent;

/// The exchange dialog: one level-up item for one recovery drink. Unlike the stores it gives play back itself
/// once it has closed, so whoever opens it (after holding play still) needs no callbacks.
class UIChange : public Updater {
 public:
  using Action = std::function<void()>;

  static void Register(engine::Registry& registry);

  static UIChange* Show(Action ok_callback, Action cancel_callback);
  static UIChange* Init();
  static UIChange* Instance() { return instance.get(); }

  void _Init();
  void _Show();
  /// Both buttons react, whatever `enabled` says.
  void OnCompleted(bool enabled);
  void OnOK();
  void OnCancel();
  void Close();
  /// Gives play back and goes.
  void OnHideCompleted();

  static inline engine::Handle<UIChange> instance;

  Data* data = nullptr;
  engine::Handle<engine::SpriteRenderer> b_ok;
  engine::Handle<engine::SpriteRenderer> b_cancel;
  engine::Handle<TouchEvent> touch_ok;
  engine::Handle<TouchEvent> touch_cancel;
  Action ok_callback;
  Action cancel_callback;
  /// Between the end of the scale-in and the start of the close: the only time a press counts.
  bool is_open = false;

 private:
  void SetButtons(bool enabled);
};

}  // namespace game
