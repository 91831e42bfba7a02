#pragma once

#include <functional>
#include <string_view>

#include "core/updater.h"
#include "engine/handle.h"
#include "engine/routine.h"

namespace engine {
class Object;
class Registry;
class SpriteRenderer;
}  // namespace engine

namespace game {

class CustomText;
class Data;
class TouchEvent;

/// The screen after the hero's death: it says that half the coins are lost, offers a video to keep them, and
/// goes on through the boot scene, which opens the area the death left in the saved state. After the submarine
/// sinks, or after a death while nothing is being stored, it says instead that the coins are kept, for the reload
/// brings them back, and no video is offered.
class UIGameOver : public Updater {
 public:
  using Action = std::function<void()>;

  static constexpr std::string_view kTemplate = "Prefab/ui_gameover";
  static constexpr std::string_view kBootScene = "load";
  /// Seconds between two looks at the coin counter and for a loaded video.
  static constexpr float kCoinPoll = 0.1f;
  static constexpr float kVideoPoll = 0.01f;
  static constexpr float kReloadWait = 1.0f;
  static constexpr float kDimmedAlpha = 0.4f;

  static void Register(engine::Registry& registry);

  /// Takes half the saved coins (the odd one stays) and keeps the amount for the screen; the caller saves.
  static void SetPenalties();
  static UIGameOver* Show(const Action& callback, bool sunk = false);
  /// Waits for the coin counter to finish, then reloads through the boot scene.
  static engine::Routine Load();
  static UIGameOver* Instance() { return instance.get(); }

  void OnOK();
  void OnPlay();
  void OnCompleted();

  void OnDestroy() override;

  static inline engine::Handle<UIGameOver> instance;
  static inline int penalties_coin = 0;
  Data* data = nullptr;
  engine::Handle<engine::SpriteRenderer> b_ok;
  engine::Handle<TouchEvent> touch_ok;
  engine::Handle<CustomText> text;
  engine::Handle<engine::Object> video_t;
  engine::Handle<engine::SpriteRenderer> b_play;
  engine::Handle<TouchEvent> touch_play;
  engine::Handle<CustomText> video_text;
  /// The death's penalty does not last (or there is none), so there is nothing for a video to buy back.
  bool keeps_coins = false;

 private:
  void _Init(bool sunk);
  void _Show();
  void SetButtons(bool enabled);
  void Leave();
  engine::Routine WatchVideo();
};

}  // namespace game
