#pragma once

#include <array>
#include <functional>

#include "core/updater.h"
#include "engine/enum.h"
#include "engine/handle.h"
#include "labo/ui_labo_elevator_floor.h"

namespace engine {
class Registry;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Data;
class Manager;
class Selector;
class TouchEvent;

/// The floor picker of the laboratory's elevators: the cottage and the floors 5, 10, 15 and 20, each a button.
/// The floor the hero is on and the floors whose elevator is not built yet are dimmed and take no tap. OK hands
/// the chosen floor to the laboratory, which moves the hero there behind a black-out.
class UILaboElevator : public Updater {
 public:
  using Floor = UILaboElevatorFloor;
  using Action = std::function<void()>;

  static constexpr int kStops = static_cast<int>(engine::kCount<Floor>);
  static constexpr int kFloorStep = 5;
  /// A stop that cannot be chosen keeps its colour at this alpha; OK before a choice at the other.
  static constexpr float kUnavailableAlpha = 0.4f;
  static constexpr float kOkWaitingAlpha = 0.2f;
  /// The black-out over the ride.
  static constexpr float kBlackOutSpeed = 40;
  static constexpr float kClearSpeed = 50;

  static void Register(engine::Registry& registry);

  /// Opens the picker; both actions are required. Null when the scene cannot hold it.
  static UILaboElevator* Show(Action ok_callback, Action cancel_callback);
  static UILaboElevator* Instance() { return instance.get(); }

  void OnFloor(int index, int value);
  void OnOK();
  void OnCancel();
  void Close(bool ok);
  void OnHideCompleted(bool ok);
  /// The hero stands on the floor of stop `index`.
  bool IsSameFloor(int index) const;
  /// Whether stop `index` can be chosen: not the floor he is on, and its elevator built (the cottage needs none).
  bool IsAvailable(int index) const;
  void SetButton(int index, engine::SpriteRenderer* sr);

  void Configure(const engine::Fields& fields) override;

  static inline engine::Handle<UILaboElevator> instance;

  engine::Handle<Selector> selector;
  Manager* m = nullptr;
  Data* data = nullptr;
  engine::Handle<engine::SpriteRenderer> b_ok;
  engine::Handle<engine::SpriteRenderer> b_cancel;
  engine::Handle<TouchEvent> touch_ok;
  engine::Handle<TouchEvent> touch_cancel;
  Action ok_callback;
  Action cancel_callback;
  std::array<engine::Handle<TouchEvent>, kStops> buttons;
  /// The chosen floor; -1 until a stop is chosen.
  int move_floor = -1;
  /// Between the end of the scale-in and the start of the close: the only time a press counts.
  bool is_open = false;

 private:
  void SetUp();
  void Open();
  void SetOk(bool enabled, float alpha);
};

}  // namespace game
