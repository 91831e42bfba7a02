/*
 * Shows a picture of a part in a popup that rises, stays and fades, one at a time. Show removes
 * the earlier popup before it loads and fills the new one, then starts the rise and the timed
 * fade. Both the fade and the removal go through SinglePopup.
 */
#include "actors/effect_get_parts.h"

#include <utility>

#include "actors/single_popup.h"
#include "core/utils.h"
#include "engine/animator.h"
#include "engine/fields.h"
#include "engine/render/sprite_renderer.h"

namespace game {
namespace {

constexpr float kRise = 5;
constexpr float kRiseResolution = 10;

}  // namespace

void EffectGetParts::Register(engine::Registry& registry) {
  registry.Add<EffectGetParts>("EffectGetParts", {{"icon", engine::FieldKind::Object}});
}

void EffectGetParts::Configure(const engine::Fields& fields) {
  if (engine::Object* o = fields.GetObject("icon")) sr = o->GetComponent<engine::SpriteRenderer>();
}

void EffectGetParts::Awake() { anim = object().GetComponent<engine::Animator>(); }

EffectGetParts* EffectGetParts::Show(engine::Object* t, engine::Vec2 pos, const engine::Sprite* part,
                                     Callback callback) {
  Dispose();
  engine::Object* made = Utils::Load(kPath, t);
  EffectGetParts* popup = made ? made->GetComponent<EffectGetParts>() : nullptr;
  if (!popup) {
    // A loaded object without the component would stay under its parent with nothing here to
    // remove it, so it is destroyed before the callback runs.
    if (made) made->Destroy();
    if (callback) callback();
    return nullptr;
  }
  instance = popup;
  Utils::SetPosition(made, pos);
  popup->callback = std::move(callback);
  if (engine::SpriteRenderer* icon = popup->sr.get()) icon->set_sprite(part);
  popup->StartRoutine(Utils::Move(made, {pos.x, pos.y - kRise}, pos, nullptr, kRiseResolution, 1));
  popup->StartRoutine(Utils::Delay(kShowSeconds, [] { Transparent(); }));
  return popup;
}

void EffectGetParts::Transparent() { SinglePopup::FadeOut<EffectGetParts>(); }

void EffectGetParts::Dispose() { SinglePopup::Dispose<EffectGetParts>(); }

}  // namespace game
