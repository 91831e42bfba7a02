#pragma once

#include "core/updater.h"
#include "engine/handle.h"

namespace engine {
class Registry;
}  // namespace engine

namespace game {

class CustomText;
class Data;
class TouchEvent;

/// The request to write a review in the store. OK stores the answer at once, opens the store listing and thanks
/// the player with a single button that closes; cancel closes and the request comes again next time. While it
/// is up the world, the hero, the menu bar and the map take no touches.
class UIReview : public Updater {
 public:
  static constexpr std::string_view kTemplate = "Prefab/ui_review";
  /// After OK, the one button left stands this far to the right of where OK stood.
  static constexpr float kThanksShift = 23;

  static void Register(engine::Registry& registry);

  static UIReview* Show();
  static bool IsActive() { return static_cast<bool>(instance); }
  static void BackClose();

  void Init();
  void _Show();
  void OnCompleted();
  void OnOK();
  void OnCancel();
  void Close();
  void OnHideCompleted();

  static inline engine::Handle<UIReview> instance;

  Data* data = nullptr;
  engine::Handle<TouchEvent> touch_ok;
  engine::Handle<TouchEvent> touch_cancel;
  engine::Handle<CustomText> text;
  /// Between the end of the scale-in and the start of the close: the only time a press counts.
  bool is_open = false;
};

}  // namespace game
