/*
 * Shows the icon of an item in a popup that fades after a set time. Show drops the earlier popup,
 * loads the new one, makes it the instance and starts the delay that ends in Transparent.
 */
#include "actors/effect_protection.h"

#include <string>
#include <utility>

#include "actors/single_popup.h"
#include "content/sprite_asset.h"
#include "core/utils.h"
#include "engine/enum.h"
#include "engine/fields.h"
#include "engine/render/sprite_renderer.h"

namespace game {

void EffectProtection::Register(engine::Registry& registry) {
  registry.Add<EffectProtection>("EffectProtection", {{"icon", engine::FieldKind::Object}});
}

void EffectProtection::Configure(const engine::Fields& fields) {
  if (engine::Object* o = fields.GetObject("icon")) sr = o->GetComponent<engine::SpriteRenderer>();
}

EffectProtection* EffectProtection::Show(engine::Object* t, ItemType item, Callback callback) {
  Utils::Log("Get item : " + std::string(engine::NameOf(item)));
  Dispose();
  engine::Object* made = Utils::Load(kPath, t);
  EffectProtection* popup = made ? made->GetComponent<EffectProtection>() : nullptr;
  if (!popup) {
    // With no popup to run it later, the callback runs at once, so a caller waiting for it can go
    // on.
    if (callback) callback();
    return nullptr;
  }
  instance = popup;
  popup->callback = std::move(callback);
  if (engine::SpriteRenderer* icon = popup->sr.get()) icon->set_sprite(SpriteAsset::GetUIItem(item));
  // The lambda holds no pointer to the popup, since Transparent is static.
  popup->StartRoutine(Utils::Delay(kShowSeconds, [] { Transparent(); }));
  return popup;
}

void EffectProtection::Transparent() { SinglePopup::FadeOut<EffectProtection>(); }

void EffectProtection::Dispose() { SinglePopup::Dispose<EffectProtection>(); }

}  // namespace game
