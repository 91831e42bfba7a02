/*
 * Starts the bottle's timed bonus on the HUD and the hero, and answers whether it still lasts.
 * Show records the type, start tick and duration on the indicator taken by Init, and IsEffective
 * compares them with the current tick. No timer runs here: the bonus lapses simply because
 * IsEffective turns false.
 */
#include "ui/ui_effect.h"

#include "actors/character_main.h"
#include "actors/effect_object.h"
#include "content/custom_text.h"
#include "content/text_data.h"
#include "core/manager.h"
#include "engine/clock.h"
#include "engine/content.h"
#include "engine/fields.h"
#include "engine/object.h"
#include "savedata/data.h"
#include "ui/ui_bottle.h"

namespace game {

void UIEffect::Register(engine::Registry& registry) {
  registry.Add<UIEffect>("UIEffect", {{"text", engine::FieldKind::Object, true}});
}

void UIEffect::Configure(const engine::Fields& fields) {
  if (engine::Object* o = fields.GetObject("text")) text = o->GetComponent<CustomText>();
}

void UIEffect::Init(engine::Object* t) { instance = t ? t->GetComponent<UIEffect>() : nullptr; }

void UIEffect::Show() {
  UIEffect* indicator = instance.get();
  if (!indicator) return;
  indicator->type = UIBottle::GetEffectType();
  indicator->start_ticks = Data::NowTicks();
  // Any type other than Speed_up gets the 30 seconds.
  indicator->duration = indicator->type == UIBottleType::Speed_up ? kSpeedUpSeconds : kInvincibleSeconds;
  indicator->object().SetActive(true);
  if (CharacterMain* hero = Manager::Main()) {
    hero->SetBodyColor(indicator->type);
    // The previous glitter is removed first, because the new one loops and a restarted bonus would
    // otherwise stack them.
    if (EffectObject* old = indicator->glitter.get()) old->Remove();
    indicator->glitter = EffectObject::ShowObject(&hero->object(), EffectObject::eObject::Glitter, 0, nullptr);
    if (EffectObject* glitter = indicator->glitter.get()) glitter->SetLoop(true);
  }
  if (CustomText* t = indicator->text.get()) t->SetText(TextData::GetEffectMessageText(indicator->type), -1);
}

bool UIEffect::IsEffective(UIBottleType type) {
  const UIEffect* indicator = instance.get();
  if (!indicator || indicator->type != type || type == UIBottleType::None) return false;
  const double elapsed =
      static_cast<double>(Data::NowTicks() - indicator->start_ticks) / engine::Clock::kTicksPerSecond;
  // Twelve seconds into a 30-second bonus this is true; at exactly 30 it is false. A clock reading
  // earlier than the start also gives false.
  return elapsed >= 0 && elapsed < indicator->duration;
}

}  // namespace game
