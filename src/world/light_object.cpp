/*
 * Fades a lamp's sprite between two opacities and keeps an engine light in step with it. Calls and
 * animation events both end in the same few methods, which change the sprite's alpha, its enabled
 * flag or the object's scale. `Shine` then derives the light from those three, so no other method
 * sets the light itself. One routine handle holds the fade, and starting a new one hands over the
 * old.
 */
#include "world/light_object.h"

#include <algorithm>

#include "core/manager.h"
#include "core/utils.h"
#include "engine/animator.h"
#include "engine/fields.h"
#include "engine/render/light2d.h"
#include "engine/render/sprite_renderer.h"

namespace game {

void LightObject::Configure(const engine::Fields& fields) {
  lightdown_alpha = fields.GetFloat("lightdown_alpha", lightdown_alpha);
  lightup_alpha = fields.GetFloat("lightup_alpha", lightup_alpha);
  disabled = fields.GetBool("disabled", disabled);
  if (engine::Object* o = fields.GetObject("anim")) anim = o->GetComponent<engine::Animator>();
}

void LightObject::Awake() {
  // Init takes it again; a lamp placed without a world object still glows and shines.
  renderer = object().GetComponent<engine::SpriteRenderer>();
  light_ = object().GetComponent<engine::Light2D>();
  // Kept before the first `Shine`, which overwrites the light's own intensity. Scaling that
  // current value instead would make the light weaker with every call.
  if (light_) light_intensity_ = light_->intensity();
  // Only a lamp with an engine light needs to watch its glow.
  if (light_) SetFrameCalls(true);
}

void LightObject::Init(Manager* manager) {
  m = manager;
  renderer = object().GetComponent<engine::SpriteRenderer>();
  if (anim) Utils::Play(anim.get(), kMoveClip, 1, Utils::NonRebind);
  Shine();
}

void LightObject::SetData(const engine::Sprite* sprite, engine::Vec2 size, engine::Color color, float down, float up) {
  if (engine::SpriteRenderer* sr = renderer.get()) {
    sr->set_sprite(sprite);
    sr->set_size(size);
    sr->set_color(color);
  }
  lightdown_alpha = down;
  lightup_alpha = up;
  Shine();
}

void LightObject::LightUp() {
  if (disabled || !renderer) return;
  // A finished `FadeDown` leaves the sprite switched off, and `FadeUp` changes only the alpha, so
  // without this the fade would run unseen.
  renderer->set_enabled(true);
  lighting_routine = Utils::RunCoroutine(*this, FadeUp(), lighting_routine);
  Shine();
}

void LightObject::LightDown() {
  if (disabled || !renderer) return;
  renderer->set_enabled(true);
  lighting_routine = Utils::RunCoroutine(*this, FadeDown(), lighting_routine);
  Shine();
}

void LightObject::LightDownImmediate() {
  if (disabled || !renderer) return;
  renderer->set_alpha(lightdown_alpha);
  renderer->set_enabled(false);
  Shine();
}

void LightObject::Shutdown() { lighting_routine = Utils::StopCoroutineLegacy(*this, lighting_routine); }

void LightObject::SetEnabled(bool onoff) {
  const float s = onoff ? 1.0f : 0.0f;
  object().set_local_scale({s, s});
  Shine();
}

// Catches changes made to the sprite or the scale from outside this class, such as by an animation
// clip.
void LightObject::LateUpdate() { Shine(); }

void LightObject::OnAnimationEvent(std::string_view method, const engine::EventArg& arg) {
  if (method == "LightUp")
    LightUp();
  else if (method == "LightDown")
    LightDown();
  else if (method == "LightDownImmediate")
    LightDownImmediate();
  else if (method == "Shutdown")
    Shutdown();
  else if (method == "SetEnabled")
    SetEnabled(arg.kind == engine::EventArg::Kind::Int && arg.i != 0);
}

engine::Routine LightObject::FadeUp() {
  while (renderer && renderer->color().a < lightup_alpha) {
    co_await engine::WaitSeconds{kStepSeconds};
    engine::SpriteRenderer* sr = renderer.get();
    if (!sr) co_return;
    // The cap makes the last step land on the target and ends the loop. From 0.3 to a
    // `lightup_alpha` of 0.75 the alpha goes 0.4, 0.5, 0.6, 0.7, 0.75: five steps, about half a
    // second.
    sr->set_alpha(std::min(sr->color().a + kStepAlpha, lightup_alpha));
    Shine();
  }
}

engine::Routine LightObject::FadeDown() {
  while (renderer && renderer->color().a > lightdown_alpha) {
    co_await engine::WaitSeconds{kStepSeconds};
    engine::SpriteRenderer* sr = renderer.get();
    if (!sr) co_return;
    sr->set_alpha(std::max(sr->color().a - kStepAlpha, lightdown_alpha));
    Shine();
  }
  // Reached also when the glow was already at or below the dim value, so `LightDown` switches the
  // sprite off even with nothing to fade.
  if (renderer) renderer->set_enabled(false);
  Shine();
}

void LightObject::Shine() {
  engine::Light2D* light = light_.get();
  if (!light) return;
  const engine::SpriteRenderer* sr = renderer.get();
  const engine::Vec2 scale = object().local_scale();
  // The scale counts because `SetEnabled(false)` hides the glow by scale 0 and leaves the
  // renderer's flag on.
  const bool shows = sr && sr->enabled() && scale.x != 0 && scale.y != 0;
  light->set_enabled(shows);
  // At full glow the light has the strength its template gave it.
  const float strength = shows && lightup_alpha > 0 ? std::clamp(sr->color().a / lightup_alpha, 0.0f, 1.0f) : 0;
  // An alpha of 0.4 with a `lightup_alpha` of 0.8 gives half the stored intensity. A
  // `lightup_alpha` of 0 would divide by zero, so it gives strength 0 instead.
  light->set_intensity(light_intensity_ * strength);
}

}  // namespace game
