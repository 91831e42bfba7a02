/*
 * Runs the effect bottle of the HUD and the card it opens. The bottle starts parked and hidden,
 * drifts in through StartBottleAnim and takes a tap once it has arrived and is_wait is off. A tap
 * draws an effect, opens a card that names it and halts play; closing the card resumes play,
 * starts the effect and parks the bottle again. The static functions work on the one bottle in
 * instance, which Init must set first; without it they do nothing or return an empty answer.
 */
#include "ui/ui_bottle.h"

#include "actors/character_main.h"
#include "actors/touch_event.h"
#include "content/custom_text.h"
#include "content/prefab_asset.h"
#include "content/se_type.h"
#include "content/sound.h"
#include "content/text_data.h"
#include "core/manager.h"
#include "core/utils.h"
#include "engine/fields.h"
#include "engine/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"
#include "ui/ui.h"
#include "ui/ui_effect.h"
#include "ui/ui_menu.h"
#include "ui/ui_progress.h"
#include "world/map.h"

namespace game {
namespace {

constexpr std::string_view kTouch = "touch";
constexpr std::string_view kText = "text";
constexpr std::string_view kSpeedUp = "speed_up";
constexpr std::string_view kInvincible = "invincible";
constexpr std::string_view kPicture = "sp_0";
constexpr std::string_view kCancel = "b_cancel";
constexpr float kScaleInterval = 0.01f;
constexpr float kScaleStep = 0.1f;

// Without a running engine the draw falls back to the type of value 0.
UIBottle::Type DrawType() {
  engine::Runtime* runtime = engine::Runtime::current();
  const int draw = runtime ? runtime->random().Range(0, engine::ToInt(UIBottle::Type::Max)) : 0;
  return static_cast<UIBottle::Type>(draw);
}

}  // namespace

void UIBottle::Register(engine::Registry& registry) {
  registry.Add<UIBottle>("UIBottle",
                         {{"bottle_obj", engine::FieldKind::Object}, {"help_cursor_offset", engine::FieldKind::Vec2}});
}

void UIBottle::Configure(const engine::Fields& fields) {
  bottle_obj = fields.GetObject("bottle_obj");
  // The present offset is passed as the fallback, so a scene that doesn't set the field keeps the
  // default.
  help_cursor_offset = fields.GetVec2("help_cursor_offset", help_cursor_offset);
}

// ---- The bottle -----------------------------------------------------------------------------------------------

void UIBottle::Init(engine::Object* t) {
  UIBottle* bottle = t ? t->GetComponent<UIBottle>() : nullptr;
  // Assigned even when the component isn't found, so a failed Init also lets go of the previous
  // bottle.
  instance = bottle;
  if (!bottle) return;
  // Has to run before MakeProgress: it hides the bottle, and MakeProgress shows the new bar only
  // if the bottle is active.
  bottle->_init();
  bottle->MakeProgress();
}

void UIBottle::_init() {
  engine::Object* obj = bottle_obj.get();
  if (!obj) {
    Utils::Warning("The bottle has no bottle object");
    return;
  }
  touch = Utils::GetComponent<TouchEvent>(obj, kTouch);
  if (TouchEvent* t = touch.get()) {
    t->ClickUp.Add([this] { OnTap(); });
    t->SetEnabled(false);
  }
  Utils::SetLocalPositionX(obj, BottleHidePos);
  obj->SetActive(false);
}

void UIBottle::Post() { MakeProgress(); }

void UIBottle::MakeProgress() {
  // A bottle set up again keeps one bar.
  if (UIProgress* old = progress.get()) old->Dispose(0);
  progress = UIProgress::Show(kProgressWidth, kProgressPos, &object(), UIProgress::Category::Timer, false,
                              UIProgress::kTemplateOrder);
  if (UIProgress* bar = progress.get()) bar->SetTimer();
  // A new bar means a new wait; while this is set, SetBottleEnabled refuses to turn the touch on.
  is_wait = true;
  ShowBar(IsActive());
}

void UIBottle::ShowBar(bool shown) {
  // The bar goes with the bottle: it would float over an empty HUD while the bottle is parked.
  if (UIProgress* bar = progress.get()) bar->object().SetActive(shown);
}

// The drift starts from wherever the bottle stands and keeps its height. The routine runs on the
// UI, not on this component, so it can outlive the bottle; the callback therefore holds a handle
// and checks it instead of capturing this.
void UIBottle::StartBottleAnim() {
  engine::Object* obj = bottle_obj.get();
  UI* ui = UI::Instance();
  if (!obj || !ui) return;
  obj->SetActive(true);
  ShowBar(true);
  const engine::Vec3 p = obj->local_position();
  engine::Handle<UIBottle> self(this);
  ui->StartRoutine(Utils::Move(
      obj, {p.x, p.y}, {BottleArrivePos, p.y},
      [self] {
        if (UIBottle* b = self.get()) b->OnArrive();
      },
      kDriftResolution, 1));
}

// Arriving is not enough to make the bottle touchable: if is_wait is still set, the touch stays
// off.
void UIBottle::OnArrive() { SetBottleEnabled(true); }

void UIBottle::SetBottleEnabled(bool on_off) {
  UIBottle* bottle = instance.get();
  TouchEvent* t = bottle ? bottle->touch.get() : nullptr;
  if (!t) return;
  // Switching off takes effect whatever the state, switching on only outside the wait: on_off true
  // with is_wait true gives false.
  const bool enabled = on_off && !bottle->is_wait;
  if (t->GetEnabled() != enabled) t->SetEnabled(enabled);
}

void UIBottle::SetBottleActive(bool on_off) {
  UIBottle* bottle = instance.get();
  engine::Object* obj = bottle ? bottle->bottle_obj.get() : nullptr;
  if (!obj) return;
  // A bottle parked at BottleHidePos stays hidden even when asked to show, so the HUD can be
  // switched back on without revealing it early. The bar then follows what the bottle really
  // became, not what was asked.
  obj->SetActive(on_off && !IsBottlePosDefault());
  bottle->ShowBar(obj->active_self());
}

bool UIBottle::IsBottlePosDefault() {
  const UIBottle* bottle = instance.get();
  const engine::Object* obj = bottle ? bottle->bottle_obj.get() : nullptr;
  // The exact float comparison holds because parking writes this same constant; a position reached
  // by arithmetic might miss it.
  return obj && obj->local_position().x == BottleHidePos;
}

bool UIBottle::IsActive() {
  const UIBottle* bottle = instance.get();
  const engine::Object* obj = bottle ? bottle->bottle_obj.get() : nullptr;
  return obj && obj->active_self();
}

engine::Object* UIBottle::GetTransform() {
  UIBottle* bottle = instance.get();
  return bottle ? &bottle->object() : nullptr;
}

UIBottle::Type UIBottle::GetEffectType() {
  const UIBottle* bottle = instance.get();
  return bottle ? bottle->type : Type::None;
}

void UIBottle::SetType() { type = DrawType(); }

void UIBottle::OnTap() {
  // The tint of an earlier effect goes before a new one is drawn.
  if (CharacterMain* hero = Manager::Main()) hero->SetBodyColor(Type::None);
  // The type must be drawn before the card is made, since the card takes its text and picture from
  // it.
  SetType();
  CreateBottleMessage();
  HelpCursor::OnTap(help_cursor);
}

void UIBottle::CreateBottleMessage() {
  // One card at a time: the pointer stays set until OnHideCompleted, so taps during the scale-out
  // open nothing.
  if (bottleMessage) return;
  const engine::TemplateData* data = PrefabAsset::GetBottleMessage();
  UI* ui = UI::Instance();
  engine::Runtime* runtime = engine::Runtime::current();
  // Whatever the card needs is checked before the sound and before play is halted, so a failure
  // here can't leave the game locked without a card to close.
  if (!data || !ui || !runtime) return;
  Sound::PlaySe(SeType::Click_0);
  engine::Object* card = runtime->Instantiate(*data, &ui->object());
  if (!card) return;
  bottleMessage = std::make_unique<BottleMessage>();
  bottleMessage->Init(card, type);
  // From here play is halted: map, character and, once the card is fully scaled in, the menu.
  // BottleMessage::Close releases each of these, so a lock added here needs its release there.
  Map::SetEnabled(false);
  if (Manager* m = Manager::Instance()) {
    m->SetModeUIEvent(false);
    m->SetChEnabled(false);
  }
  UI::SetFilm(true, false);
  StartRoutine(Utils::Scaling(card, 0, 1, kScaleInterval, kScaleStep, [] { UIMenu::DisabledAll(); }));
}

// If the card object is already gone there is nothing to scale, and the message is cleaned up at
// once.
void UIBottle::Onclose() {
  engine::Object* card = bottleMessage ? bottleMessage->root.get() : nullptr;
  if (!card) {
    OnHideCompleted();
    return;
  }
  StartRoutine(Utils::Scaling(card, 1, 0, kScaleInterval, kScaleStep, [this] { OnHideCompleted(); }));
}

void UIBottle::OnHideCompleted() {
  // The card goes before the message: its cancel button calls into the message, and the message
  // holds the handle to the card.
  if (bottleMessage)
    if (engine::Object* card = bottleMessage->root.get()) card->Destroy();
  bottleMessage.reset();
}

void UIBottle::SetHelpCursor(HelpType help) {
  // Keeps the cursor already shown; a different help type has no effect until that one is
  // disposed.
  if (help_cursor) return;
  help_cursor = HelpCursor::Set(help, help_cursor_offset, bottle_obj.get());
}

void UIBottle::DisposeHelpCursor() { HelpCursor::Dispose(help_cursor); }

// ---- The card -------------------------------------------------------------------------------------------------

void UIBottle::BottleMessage::Init(engine::Object* obj, Type type) {
  root = obj;
  message = Utils::GetComponent<CustomText>(obj, kText);
  if (CustomText* t = message.get()) {
    t->Init();
    t->SetText(TextData::GetBottleMessageText(type), -1);
  }
  speed_up = obj->FindChild(kSpeedUp);
  invincible = obj->FindChild(kInvincible);
  // The order must follow the values of Type, because sps is later indexed by type. Both groups
  // name their picture alike, so only the group tells them apart.
  const engine::Object* groups[] = {speed_up.get(), invincible.get()};
  for (std::size_t i = 0; i < engine::kCount<Type>; ++i)
    sps[i] = Utils::GetComponent<engine::SpriteRenderer>(groups[i], kPicture);
  SetSprite(type);
  SetSpriteColor();
  b_cancel = Utils::GetComponent<TouchEvent>(obj, kCancel);
  if (TouchEvent* t = b_cancel.get()) t->ClickUp.Add([this] { Close(); });
}

void UIBottle::BottleMessage::SetSpriteColor() {
  if (engine::SpriteRenderer* sr = sps[engine::Index(Type::Speed_up)].get()) sr->set_hue(kSpeedUpHue);
  if (engine::SpriteRenderer* sr = sps[engine::Index(Type::Invincible)].get()) sr->set_contrast(kInvincibleContrast);
}

void UIBottle::BottleMessage::SetSprite(Type type) {
  // Each group is hidden only for the opposite type, so a type that is neither would show both.
  if (engine::Object* o = speed_up.get()) o->SetActive(type != Type::Invincible);
  if (engine::Object* o = invincible.get()) o->SetActive(type != Type::Speed_up);
}

void UIBottle::BottleMessage::Close() {
  // One close a card: a second tap while it scales out gives nothing twice.
  if (closing) return;
  closing = true;
  if (TouchEvent* t = b_cancel.get()) t->SetEnabled(false);
  Sound::PlaySe(SeType::Complete_0);
  UIMenu::EnabledAll();
  Map::SetEnabled(true);
  if (Manager* m = Manager::Instance()) {
    m->SetModeAll();
    m->SetChEnabled(true);
  }
  UI::SetFilm(false, false);
  // Sets is_wait again, so the bottle can't be made touchable until that wait is over.
  SetNextBottle();
  SetEffect();
  UIBottle* bottle = instance.get();
  // Play has resumed and the effect has started by now; only the parking below needs the bottle.
  if (!bottle) return;
  if (engine::Object* obj = bottle->bottle_obj.get()) {
    obj->SetActive(false);
    // Back to the hidden place, so the next StartBottleAnim drifts in from there and
    // SetBottleActive keeps the bottle hidden until then.
    Utils::SetLocalPositionX(obj, BottleHidePos);
  }
  bottle->ShowBar(false);
  if (TouchEvent* t = bottle->touch.get()) t->SetEnabled(false);
  // Must stay the last call: if the card object is gone, Onclose deletes this message immediately,
  // and touching a member afterwards would read freed memory.
  bottle->Onclose();
}

void UIBottle::BottleMessage::SetEffect() { UIEffect::Show(); }

void UIBottle::BottleMessage::SetNextBottle() {
  if (UIBottle* bottle = instance.get()) bottle->is_wait = true;
}

}  // namespace game
