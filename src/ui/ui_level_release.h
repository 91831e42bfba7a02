#pragma once

#include <functional>

#include "core/updater.h"
#include "engine/handle.h"
#include "story/events_trigger.h"

namespace engine {
class Registry;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Props;
class TouchEvent;

/// The fairy's gate to a tool's higher levels: the tool on a pedestal, a check mark once the fairy's own moment
/// has come, and one OK. OK answers through the OK callback while the tool's cap is still at its first stage, and
/// through the cancel callback once it has been raised, here or by the story; the opener raises the cap itself.
class UILevelRelease : public Updater {
 public:
  using Action = std::function<void()>;

  static void Register(engine::Registry& registry);

  /// A fresh gate for the tool of `props`; both callbacks must be given.
  static UILevelRelease* Show(Action ok_callback, Action cancel_callback, Props* props);
  static UILevelRelease* Init();
  /// Closes the open gate without answering.
  static void BackClose();
  static bool IsActive() { return static_cast<bool>(instance); }

  void _Init();
  void _Show();
  /// The tool's picture on the pedestal.
  void SetItem();
  /// The check mark shows once `trigger` has occurred.
  void SetComplete(EventsTrigger trigger);
  void OnCompleted(bool enabled);
  void OnOK();
  void OnCancel();
  void Close();
  void OnHideCompleted();

  static inline engine::Handle<UILevelRelease> instance;

  engine::Handle<engine::SpriteRenderer> b_ok;
  engine::Handle<engine::SpriteRenderer> sprite_item;
  engine::Handle<engine::SpriteRenderer> sprite_check;
  engine::Handle<TouchEvent> touch_ok;
  Action ok_callback;
  Action cancel_callback;
  engine::Handle<Props> props;
  /// Between the end of the scale-in and the start of the close: the only time a press counts.
  bool is_open = false;
};

}  // namespace game
