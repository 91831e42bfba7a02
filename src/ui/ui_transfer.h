#pragma once

#include <functional>

#include "core/updater.h"
#include "engine/handle.h"
#include "ui/ui_transfer_type.h"

namespace engine {
class Registry;
class SpriteRenderer;
}  // namespace engine

namespace game {

class TouchEvent;
class UISerif;

/// The dialog that asks before the hero leaves an area through a transfer character, or leaves the laboratory:
/// an icon of the kind of transfer, OK and cancel. It moves nobody itself; the caller's actions do.
///
/// The dungeon's transfer character carries the hero at most once every 30 minutes: while that rest runs, OK is
/// off and faded, and the character's bubble counts the time down with an offer to skip it by a video.
class UITransfer : public Updater {
 public:
  using Type = UITransferType;
  using Action = std::function<void()>;

  static constexpr float island_icon_x = -22.0f;
  static constexpr float island_icon_y = 4.0f;
  static constexpr float dangeon_icon_x = -26.0f;
  static constexpr float dangeon_icon_y = 2.0f;
  static constexpr float labo_icon_x = -33.0f;
  static constexpr float labo_icon_y = 0.0f;
  /// The alpha of OK while the transfer character rests.
  static constexpr float kRestingAlpha = 0.2f;
  /// The transfer character's bubble stands this high.
  static constexpr float kSerifY = 150;

  static void Register(engine::Registry& registry);

  /// Opens the dialog; both actions are required. Null when the scene cannot hold it.
  static UITransfer* Show(Action ok_callback, Action cancel_callback, Type type);
  static UITransfer* Init(Type type);
  /// Closes the open dialog as its cancel would, from outside (the waiting bubble's video button).
  static void BackClose();
  static bool IsActive() { return static_cast<bool>(instance); }

  void _Init(Type type);
  void _Show();
  /// The scale-in has ended: cancel reacts, OK by `enabled` and, for the dungeon kind, by the character's rest.
  void OnCompleted(bool enabled);
  void OnOK();
  void OnCancel();
  void Close();
  void OnHideCompleted();

  static inline engine::Handle<UITransfer> instance;

  engine::Handle<engine::SpriteRenderer> b_ok;
  engine::Handle<engine::SpriteRenderer> b_cancel;
  engine::Handle<engine::SpriteRenderer> icon;
  engine::Handle<TouchEvent> touch_ok;
  engine::Handle<TouchEvent> touch_cancel;
  Action ok_callback;
  Action cancel_callback;
  engine::Handle<UISerif> serif;
  Type type = Type::Island;
  /// Between the end of the scale-in and the start of the close: the only time a press counts.
  bool is_open = false;

 private:
  void SetButtons(bool ok, bool cancel);
};

}  // namespace game
