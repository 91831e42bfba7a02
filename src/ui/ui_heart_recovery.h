#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "core/updater.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "ui/ui_heart_recovery_type.h"

namespace engine {
class Registry;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Data;
class TouchEvent;

/// The small yes/no prompt beside the heart gauge that offers a recovery drink and shows how many are held. It
/// only reports the answer; the callers do the rest. After a lethal blow it dims the world and, when it closes
/// either way, clears the death penalty that was stored before it opened. In the base camp's bomb defence the
/// submarine waits while it is open: no bomb counts and the countdown stands still until it closes.
class UIHeartRecovery : public Updater {
 public:
  using Type = UIHeartRecoveryType;
  using Action = std::function<void()>;

  static constexpr float monster_x = 90, monster_y = -140;
  static constexpr float props_x = 40, props_y = -56;
  /// The count shows two digits at most.
  static constexpr int kShownMax = 99;
  static constexpr std::string_view kParent = "heart";

  static void Register(engine::Registry& registry);

  /// Replaces an open prompt (without its callbacks) by a new one under the heart gauge.
  static UIHeartRecovery* Show(Type type, Action ok_callback, Action cancel_callback);
  static UIHeartRecovery* Instance() { return instance.get(); }

  void OnOK();
  void OnCancel();
  void Close();

  void OnDestroy() override;

  static inline engine::Handle<UIHeartRecovery> instance;
  Data* data = nullptr;
  Type type = Type::Monster;
  engine::Handle<engine::SpriteRenderer> b_ok;
  engine::Handle<engine::SpriteRenderer> b_cancel;
  engine::Handle<TouchEvent> touch_ok;
  engine::Handle<TouchEvent> touch_cancel;
  Action ok_callback;
  Action cancel_callback;
  std::array<engine::Handle<engine::SpriteRenderer>, 2> num;
  /// The prompt opened during the bomb defence and holds it; closing, either way, lets it go on.
  bool holds_battle = false;

 private:
  void Bind();
  void _Show();
  void SetButtons(bool enabled);
  engine::Routine Closing();
};

}  // namespace game
