#pragma once

#include "core/updater.h"
#include "engine/handle.h"

namespace game {

class Data;
class TouchEvent;

/// The base of the panels that slide in over the world from the side. While one is up the world, the
/// characters and the menu bar are held still under the veil; the base owns the close button (the child
/// "b_close") and both slides, and gives everything back when the panel closes. A panel's template stands at its
/// shown place; only x changes during the slides.
///
/// A derived panel has a static Show that plays the smoke effect, builds its template under the UI root and runs
/// Init; its overrides run the base step first. The base OnHideCompleted must run for the menu bar to come back.
class UIMenuContents : public Updater {
 public:
  /// The local x the slide in starts from and the slide out ends at.
  static constexpr float HideX = 30;
  /// The slides last this many hundredths of a second of game time.
  static constexpr float kSlideResolution = 5;

  /// Holds the input, raises the veil, wires the close button and slides the panel in.
  virtual void Init();
  /// The slide in has ended: the close button reacts.
  virtual void OnCompleted();
  /// Gives the input back and slides the panel out.
  virtual void OnClose();
  /// The slide out has ended: the panel goes and the menu bar opens again.
  virtual void OnHideCompleted();

  Data* data = nullptr;
  engine::Handle<TouchEvent> b_close;
};

}  // namespace game
