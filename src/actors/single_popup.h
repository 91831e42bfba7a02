#pragma once

#include "core/utils.h"

namespace game {

/// The popups of which one shows at a time (a got item, a protection) fade and go the same way. `Popup` has a
/// static `instance`, a sprite renderer `sr` and a `callback`.
struct SinglePopup {
  /// Tenth of a second steps of the fade out.
  static constexpr float kFadeResolution = 10;

  /// Fades the popup out, then disposes of it.
  template <class Popup>
  static void FadeOut() {
    Popup* popup = Popup::instance.get();
    if (!popup) return;
    popup->StartRoutine(Utils::TransitionAlpha(
        popup->sr, 1, 0, [] { Dispose<Popup>(); }, kFadeResolution));
  }

  /// Removes the popup and then runs its callback, once.
  template <class Popup>
  static void Dispose() {
    Popup* popup = Popup::instance.get();
    if (!popup) return;
    auto cb = std::move(popup->callback);
    popup->callback = nullptr;
    Popup::instance.reset();
    popup->object().Destroy();
    if (cb) cb();
  }
};

}  // namespace game
