#pragma once

#include <functional>

#include "actors/effect_flying_parts.h"
#include "actors/effect_flying_type.h"
#include "core/updater.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/routine.h"

namespace engine {
class Object;
class ParticleSystem;
class Registry;
}  // namespace engine

namespace game {

/// A heart or coin icon that flies to its counter on the screen and calls back when it lands. A heart first
/// hovers and swells where it appeared; a coin speeds off at once.
class EffectFlying : public Updater {
 public:
  using Type = EffectFlyingType;
  using Parts = EffectFlyingParts;
  using Callback = std::function<void()>;

  static constexpr float SpeedMin = 10;
  static constexpr float SpeedMax = 100;

  static void Register(engine::Registry& registry);
  /// `target` is the counter's landing point, in the local space of `t`: the heart gauge's or the coin counter's.
  static EffectFlying* CreateHeart(engine::Object* t, Parts parts, engine::Vec2 pos, engine::Vec2 target,
                                   int sorting_order, Callback _arrived_cb);
  static EffectFlying* CreateCoin(engine::Object* t, engine::Vec2 pos, engine::Vec2 target, int sorting_order,
                                  Callback _arrived_cb);

  EffectFlying* Init(Type type, Parts parts, engine::Vec2 pos, engine::Vec2 target_, int sorting_order,
                     Callback _arrived_cb);
  void _Update() override;
  float GetBaseSpeed() const override { return speed; }
  /// Lands: leaves the loop, goes, then calls back.
  void Dispose();
  void SetLayer(int layer, int sorting_layer);
  void SetCaptureSpeed(float time);
  void SetArrivedCallback(Callback arrived_cb_) { arrived_cb = std::move(arrived_cb_); }
  void AddUpdate();

  void Awake() override;

  engine::Vec2 stay_pos;
  engine::Vec2 target;
  float speed = SpeedMin;
  float elapsed_time = 0;
  float FloatTime = 0;
  float SpeedBase = 0;
  Callback arrived_cb;
  engine::Handle<engine::ParticleSystem> particle;

 private:
  static EffectFlying* Create(engine::Object* t);
  /// How high a hovering heart rises over where it appeared.
  static float HoverRise();
  engine::Routine Expansion();
  bool disposed_ = false;
};

}  // namespace game
