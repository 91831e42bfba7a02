/*
 * Runs a particle effect, keeps it sorted with a sprite, and removes it at its end if a finished
 * callback was given. Awake finds the particle system and hooks Stopped to its end; without a
 * particle system the setters do nothing. ShowObject stores the callback that Stopped later runs,
 * and LateUpdate follows the sprite's order.
 */
#include "actors/effect_object.h"

#include <utility>

#include "content/prefab_asset.h"
#include "engine/enum.h"
#include "engine/fields.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"

namespace game {

void EffectObject::Register(engine::Registry& registry) { registry.Add<EffectObject>("EffectObject", {}); }

EffectObject* EffectObject::ShowObject(engine::Object* t, eObject kind, int order_in_layer, Callback finished_cb) {
  const engine::TemplateData* data = PrefabAsset::GetEffectParticle(engine::ToInt(kind));
  engine::Runtime* runtime = engine::Runtime::current();
  if (!data || !runtime) return nullptr;
  engine::Object* made = runtime->Instantiate(*data, t);
  EffectObject* effect = made ? made->GetComponent<EffectObject>() : nullptr;
  if (!effect) return nullptr;
  // Holds only until a sprite is set with SetSortReferer; from then on LateUpdate sets the order.
  effect->SetOrderInLayerForParticle(order_in_layer);
  effect->finished_cb = std::move(finished_cb);
  return effect;
}

void EffectObject::Awake() {
  ps = object().GetComponent<engine::ParticleSystem>();
  if (engine::ParticleSystem* p = ps.get()) p->set_on_stopped([this] { Stopped(); });
  // The particles follow their sprite's order even while the game is paused, so the engine calls this.
  SetFrameCalls(true);
}

void EffectObject::Play() {
  engine::ParticleSystem* p = ps.get();
  if (!p) return;
  if (p->IsPlaying()) p->Stop();
  p->Play();
}

void EffectObject::SetLoop(bool loop) {
  if (engine::ParticleSystem* p = ps.get()) p->set_loop(loop);
}

void EffectObject::SetRateOverTime(float value) {
  if (engine::ParticleSystem* p = ps.get()) p->set_rate(value);
}

void EffectObject::SetSize(float value) {
  if (engine::ParticleSystem* p = ps.get()) p->set_size(value);
}

void EffectObject::SetOrderInLayerForParticle(int order_in_layer) {
  if (engine::ParticleSystem* p = ps.get()) p->set_order(order_in_layer);
}

void EffectObject::SetSortingLayerForParticle(int sorting_layer) {
  if (engine::ParticleSystem* p = ps.get()) p->set_sorting_layer(sorting_layer);
}

void EffectObject::SetSortReferer(engine::SpriteRenderer* sr_) { sort_refer = sr_; }

void EffectObject::LateUpdate() {
  engine::SpriteRenderer* refer = sort_refer.get();
  engine::ParticleSystem* p = ps.get();
  // With the sprite at order 10 the particles are drawn at 9. Without a sprite the last order
  // stays.
  if (refer && p) p->set_order(refer->order() - 1);
}

void EffectObject::Stopped() {
  // Without a callback nobody waits for the end, and the effect stays to be played again.
  if (!finished_cb) return;
  // finished_cb is emptied before the call, so another stop during the callback returns early and
  // can't run it twice.
  Callback callback = std::move(finished_cb);
  finished_cb = nullptr;
  callback();
  Remove();
}

// May run twice, from Remove and again from OnDestroy; each step sets a fixed value, so the second
// run changes nothing.
void EffectObject::CleanUp() {
  sort_refer.reset();
  SetLoop(false);
  object().set_local_scale({1, 1});
}

void EffectObject::Remove() {
  CleanUp();
  object().Destroy();
}

void EffectObject::OnDestroy() {
  CleanUp();
  Sorted::OnDestroy();
}

}  // namespace game
