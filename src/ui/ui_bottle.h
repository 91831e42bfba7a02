#pragma once

#include <memory>

#include "core/updater.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "story/help_cursor.h"
#include "ui/ui_bottle_type.h"

namespace engine {
class Object;
class Registry;
class SpriteRenderer;
}  // namespace engine

namespace game {

class CustomText;
class TouchEvent;
class UIProgress;

/// A message bottle on the HUD that drifts in from its parked place; a tap opens a card naming a bonus effect,
/// speed up or invincible, drawn at random, and closing the card sets the effect going and parks the bottle.
/// While `is_wait` is set the bottle takes no tap.
class UIBottle : public Updater {
 public:
  using Type = UIBottleType;

  /// The card the tap opens, while it is open.
  class BottleMessage {
   public:
    BottleMessage() = default;
    void Init(engine::Object* obj, Type type);
    /// The pictures take the tints the hero takes for each effect.
    void SetSpriteColor();
    /// Shows the pictures of `type` only.
    void SetSprite(Type type);
    /// Gives play back, parks the bottle and scales the card out.
    void Close();
    void SetNextBottle();
    /// Sets the chosen bonus going on the HUD indicator.
    void SetEffect();

    engine::Handle<CustomText> message;
    engine::Handle<engine::Object> root;
    engine::Handle<engine::Object> speed_up;
    engine::Handle<engine::Object> invincible;
    engine::Handle<engine::SpriteRenderer> sps[engine::kCount<Type>];
    engine::Handle<TouchEvent> b_cancel;
    bool closing = false;
  };

  static constexpr float BottleHidePos = 207.0f;
  static constexpr float BottleArrivePos = 161.0f;
  static constexpr float wait_time = 30.0f;
  static constexpr float kProgressWidth = 20;
  static constexpr engine::Vec2 kProgressPos{5, 12};
  /// The drift in lasts one second of game time.
  static constexpr float kDriftResolution = 100;
  /// The tints of the card's pictures: a half turn of hue for speed up, doubled contrast for invincible.
  static constexpr float kSpeedUpHue = 180;
  static constexpr float kInvincibleContrast = 2;

  static void Register(engine::Registry& registry);

  /// Takes the bottle on `t`, parks it and gives it its timer bar.
  static void Init(engine::Object* t);
  static UIBottle* Instance() { return instance.get(); }
  static engine::Object* GetTransform();
  static void SetBottleEnabled(bool on_off);
  static void SetBottleActive(bool on_off);
  static bool IsBottlePosDefault();
  static bool IsActive();
  static Type GetEffectType();

  void _init();
  void Post();
  /// Shows the bottle and drifts it in; it takes taps on arrival unless it waits.
  void StartBottleAnim();
  void OnArrive();
  void SetType();
  bool IsPassedWaitTime() const { return false; }
  void OnTap();
  void CreateBottleMessage();
  void Onclose();
  void OnHideCompleted();
  void SetHelpCursor(HelpType help);
  void DisposeHelpCursor();

  void Configure(const engine::Fields& fields) override;

  static inline engine::Handle<UIBottle> instance;

  Type type = Type::None;
  engine::Handle<UIProgress> progress;
  bool is_wait = false;
  std::unique_ptr<BottleMessage> bottleMessage;
  engine::Handle<engine::Object> bottle_obj;
  engine::Handle<TouchEvent> touch;
  HelpCursor help_cursor;
  engine::Vec2 help_cursor_offset;

 private:
  void MakeProgress();
  void ShowBar(bool shown);
};

}  // namespace game
