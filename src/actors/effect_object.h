#pragma once

#include <functional>

#include "actors/effect_particle_kind.h"
#include "core/sorted.h"
#include "engine/handle.h"

namespace engine {
class Object;
class ParticleSystem;
class Registry;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// A particle effect made from its template: paper, glitter, falling rocks. It keeps its particles just behind the
/// sprite it follows and, given a finished callback, goes when its particles have stopped.
class EffectObject : public Sorted {
 public:
  using eObject = EffectParticleKind;
  using Callback = std::function<void()>;

  static void Register(engine::Registry& registry);
  /// Builds the particle template of that kind under `t`; the template starts its particles itself.
  static EffectObject* ShowObject(engine::Object* t, eObject kind, int order_in_layer, Callback finished_cb);

  /// From the start, also while still emitting.
  void Play();
  void SetLoop(bool loop);
  void SetRateOverTime(float value);
  void SetSize(float value);
  void SetOrderInLayerForParticle(int order_in_layer);
  void SetSortingLayerForParticle(int sorting_layer);
  void SetSortReferer(engine::SpriteRenderer* sr_);
  void Remove();

  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

  engine::Handle<engine::ParticleSystem> ps;
  Callback finished_cb;
  engine::Handle<engine::SpriteRenderer> sort_refer;

 private:
  void Stopped();
  void CleanUp();
};

}  // namespace game
