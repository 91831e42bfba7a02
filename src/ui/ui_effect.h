#pragma once

#include <cstdint>

#include "core/updater.h"
#include "engine/handle.h"
#include "ui/ui_bottle_type.h"

namespace engine {
struct Fields;
class Object;
class Registry;
}  // namespace engine

namespace game {

class CustomText;
class EffectObject;

/// The HUD indicator of the message bottle's bonus: while it lasts the hero glitters and is tinted and the
/// indicator names the effect. The bottle's card sets it going when it closes; no scene sets the indicator up
/// yet, and until one does `Show` finds no indicator and does nothing.
class UIEffect : public Updater {
 public:
  static constexpr float kSpeedUpSeconds = 60;
  static constexpr float kInvincibleSeconds = 30;

  static void Register(engine::Registry& registry);
  /// Takes the indicator component of `t` as the one `Show` starts.
  static void Init(engine::Object* t);
  /// Starts the effect the bottle chose (`UIBottle::GetEffectType`) from now.
  static void Show();
  /// Whether `type` was started and its time has not run out.
  static bool IsEffective(UIBottleType type);

  void Configure(const engine::Fields& fields) override;

  static inline engine::Handle<UIEffect> instance;

  engine::Handle<CustomText> text;
  engine::Handle<EffectObject> glitter;
  UIBottleType type = UIBottleType::None;
  int64_t start_ticks = 0;
  float duration = 0;
};

}  // namespace game
