#pragma once

#include <string>

#include "core/updater.h"
#include "engine/handle.h"

namespace engine {
class Registry;
class SpriteRenderer;
}  // namespace engine

namespace game {

class CustomText;
class Data;
class TouchEvent;

/// The developer's panel, opened from the settings panel in debug builds only: adds or takes coins, refills the
/// hearts, and shows where the dungeon hides the rusty ring and the gold, and the total play time.
class UIDebug : public Updater {
 public:
  static constexpr int kAddCoin = 1000;
  static constexpr int kDelCoin = 100;

  static void Register(engine::Registry& registry);

  static UIDebug* Show();
  static UIDebug* Init();
  static UIDebug* Instance() { return instance.get(); }
  /// Hours, minutes and seconds of two digits each, the hours those below a day.
  static std::string FormatPlayTime(int hours, int seconds);

  void _Init();
  void _Show();
  void OnCompleted();
  void Close();
  void OnHideCompleted();
  /// Restarts the play-time measurement, flushes and shows the stored total.
  void SetPlayTimeText();
  void SetAddCoin(int value);
  void SetDelCoin(int value);
  void SetHeartRecovery();

  static inline engine::Handle<UIDebug> instance;

  Data* data = nullptr;
  engine::Handle<engine::SpriteRenderer> b_close;
  engine::Handle<TouchEvent> touch_close;
  engine::Handle<TouchEvent> touch_plus;
  engine::Handle<TouchEvent> touch_minus;
  engine::Handle<TouchEvent> touch_heart;
  engine::Handle<CustomText> ring_text;
  engine::Handle<CustomText> gold_text;
  engine::Handle<CustomText> time_text;
  /// Between the end of the scale-in and the start of the close: the only time a press counts.
  bool is_open = false;

 private:
  void SetButtons(bool enabled);
};

}  // namespace game
