/*
 * Shows one speech bubble at a time and runs a follow-up when it closes. Show ends the current
 * bubble, builds a new one from the template, binds its parts in Init, dresses and times it in
 * Post, then records it as current. A tap, the close timer, the play button and the next Show lead
 * to Dispose, which runs the effect's callback or the end action; DestroySerif and OnDestroy run
 * neither. Bubbles with a timer also join the frame loop to refresh a countdown. The timer runs on
 * the UI root, so every way of closing has to stop it.
 */
#include "story/ui_serif.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "actors/effect.h"
#include "actors/touch_event.h"
#include "content/custom_text.h"
#include "content/prefab_asset.h"
#include "content/sound.h"
#include "content/sprite_asset.h"
#include "content/text_data.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "core/utils.h"
#include "engine/content.h"
#include "engine/enum.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"
#include "platform/ad_manager.h"
#include "savedata/dangeon_data.h"
#include "savedata/data.h"
#include "savedata/local_date.h"
#include "savedata/polish_data.h"
#include "savedata/property.h"
#include "savedata/props_data_base_camp0.h"
#include "ui/ui.h"
#include "ui/ui_reward.h"
#include "ui/ui_transfer.h"
#include "world/props_manager.h"
#include "world/props_reuse.h"

namespace game {

namespace {

// The speaker of a line: the first of these parts its name contains.
constexpr std::pair<std::string_view, UISerifChType> kSpeakers[] = {
    {"Princess", UISerifChType::Princess},    {"MobBeside", UISerifChType::MobPink},
    {"MobFront", UISerifChType::MobFront},    {"MobGrandfather", UISerifChType::MobGrandfather},
    {"Alchemy", UISerifChType::MobBeside},    {"Dev", UISerifChType::MobFront},
    {"Doctor", UISerifChType::Doctor},        {"Transfer", UISerifChType::Transfer},
    {"MobWing", UISerifChType::MobWing},      {"MobPink", UISerifChType::MobPink},
    {"MobRing", UISerifChType::MobRingStock}, {"MobBattle", UISerifChType::MobBattle},
    {"MobHint", UISerifChType::MobHint},
};

constexpr int kSecondsPerDay = 24 * 60 * 60;

void SetActive(const engine::Handle<engine::Object>& o, bool on) {
  if (engine::Object* obj = o.get()) obj->SetActive(on);
}

// Keeps the object's own z, so a move within the bubble does not change its depth.
void SetLocalXY(engine::Object* o, float x, float y) {
  if (!o) return;
  const engine::Vec3 p = o->local_position();
  Utils::SetPosition(o, engine::Vec3{x, y, p.z});
}

}  // namespace

void UISerif::Register(engine::Registry& registry) { registry.Add<UISerif>("UISerif", {}); }

// ---- Opening ------------------------------------------------------------------------------------------------------

UISerif* UISerif::Show(engine::Object* t, Type type, TextType text_type, float y_pos, Effect* effect, Action end_action,
                       int value) {
  // Disposing runs the old bubble's end action at once. This happens before the template is
  // checked, so the old bubble is gone even when no new one can be made.
  if (UISerif* current = UI::GetUISelif()) current->Dispose();
  // The end action just run may have opened a bubble of its own: this one replaces it without a second call.
  if (UISerif* current = UI::GetUISelif()) current->DestroySerif();
  const engine::TemplateData* data = PrefabAsset::GetUISerif();
  // On both null returns the new end action is dropped without being called, so a caller whose
  // next step hangs on it must check the result.
  if (!data) {
    Utils::Warning("The speech bubble template is missing.");
    return nullptr;
  }
  engine::Object* object = engine::Runtime::current()->Instantiate(*data, t);
  object->set_name(std::string(kObjectName));
  UISerif* serif = object->GetComponent<UISerif>();
  if (!serif) {
    Utils::Warning("The speech bubble template has no bubble.");
    object->Destroy();
    return nullptr;
  }
  // Init comes first, because Post works on the handles it finds and on the defaults it sets.
  serif->Init(type, text_type, effect, std::move(end_action), value);
  serif->Post(type, text_type);
  SetLocalXY(object, kPosX, y_pos);
  instance = serif;
  // Only these bubbles need a call each frame; Release takes them out again. The load is asked for
  // after Post has already decided on the video panel.
  if (type == Type::WithTimer) {
    AdManager::LoadVideo();
    Manager::AddUpdate(serif);
  }
  UI::SetUISelif(serif);
  return serif;
}

void UISerif::Init(Type type_, TextType text_type_, Effect* effect_, Action end_action, int value_) {
  data = DataHolder::Get();
  value = value_;
  type = type_;
  text_type = text_type_;
  action = std::move(end_action);
  effect = effect_;
  close_timer.reset();
  const engine::Object* root = &object();
  ch = Utils::GetComponent<engine::SpriteRenderer>(root, "ch");
  text = Utils::GetComponent<CustomText>(root, "text");
  touch = Utils::GetComponent<TouchEvent>(root, "touch");
  timer = Utils::GetComponent<engine::Object>(root, "timer");
  timer_text = Utils::GetComponent<CustomText>(root, "timer/text");
  video = Utils::GetComponent<engine::Object>(root, "video");
  video_text = Utils::GetComponent<CustomText>(root, "video/text");
  rest_text = Utils::GetComponent<CustomText>(root, "video/rest");
  b_play = Utils::GetComponent<engine::SpriteRenderer>(root, "video/b_play");
  touch_play = Utils::GetComponent<TouchEvent>(root, "video/b_play");
  count = Utils::GetComponent<engine::Object>(root, "count");
  for (int i = 0; i < static_cast<int>(num.size()); ++i)
    num[i] = Utils::GetComponent<engine::SpriteRenderer>(root, "count/num_" + std::to_string(i));
  rank = Utils::GetComponent<engine::Object>(root, "rank");
  rank_image = Utils::GetComponent<engine::SpriteRenderer>(root, "rank/image");
  rank_text = Utils::GetComponent<CustomText>(root, "rank/text");
  for (const auto* t : {&text, &timer_text, &video_text, &rest_text, &rank_text})
    if (CustomText* c = t->get()) c->Init();
  // The callbacks hold a handle instead of `this`, so one that fires after the bubble is gone does
  // nothing.
  const engine::Handle<UISerif> self(this);
  if (TouchEvent* tap = touch.get()) {
    tap->ClickUp.Add([self] {
      if (UISerif* s = self.get()) s->Dispose();
    });
    // No tap counts until Post decides by type when the bubble may be closed.
    tap->SetEnabled(false);
  }
  if (TouchEvent* play = touch_play.get()) {
    play->ClickUp.Add([self] {
      if (UISerif* s = self.get()) s->OnPlay();
    });
  }
  // The optional parts start hidden; Post and SetVideoButton show the ones this text needs.
  SetActive(timer, false);
  SetActive(video, false);
  SetActive(count, false);
  SetActive(rank, false);
}

void UISerif::Post(Type type_, TextType text_type_) {
  const ChType index = GetChTyep(text_type_);
  // The drink is looked up only for the princess's timed bubble, whose countdown reads it. The day
  // check comes before SetVideoButton below, so the offer is judged by the renewed count.
  if (type_ == Type::WithTimer && index == ChType::Princess) {
    drink = dynamic_cast<PropsReuse*>(
        PropsManager::GetProps(Region::Field, PropsType::RecoveryDrink, PropsCategory::Reuse, 0, false));
    CheckDayPassed();
  }
  engine::SpriteRenderer* portrait = ch.get();
  // A text without a known speaker keeps the portrait the template came with.
  if (portrait && index != ChType::None) portrait->set_sprite(SpriteAsset::GetUISerifCh(engine::ToInt(index)));
  engine::Object* portrait_object = portrait ? &portrait->object() : nullptr;
  // The first matching branch wins, and some test the speaker while others test the text itself. A
  // new case has to stand before any broader one that would also match it.
  if (index == ChType::MobGrandfather) {
    SetCount();
    SetActive(count, true);
    SetLocalXY(portrait_object, Grandfather_posx, Grandfather_posy);
  } else if (text_type_ == TextType::AlchemyBook || text_type_ == TextType::AlchemyFirst) {
    if (portrait) portrait->set_flip_x(true);
  } else if (index == ChType::MobWing) {
    SetLocalXY(portrait_object, MobWing_posx, MobWing_posy);
  } else if (index == ChType::Doctor) {
    SetLocalXY(portrait_object, Docter_posx, Docter_posy);
  } else if (text_type_ == TextType::MobBattleWin) {
    SetActive(rank, true);
    // Without save data the rank shown is 0.
    const int r = data ? data->property->GetBattleRank() : 0;
    if (engine::SpriteRenderer* image = rank_image.get()) image->set_sprite(SpriteAsset::GetBattleRank(r));
    if (CustomText* t = rank_text.get()) t->SetText(TextData::GetBattleRankText(r), -1);
  } else if (index == ChType::MobHint) {
    AdManager::LoadVideo();
  }
  SetText(text_type_);

  const engine::Handle<UISerif> self(this);
  const auto close = [self] {
    if (UISerif* s = self.get()) s->Dispose();
  };
  switch (type_) {
    case Type::PicStory:
      // This timer does not close the bubble. After the wait it ends the UI event mode and lets
      // the player's tap do the closing.
      StartCloseTimer(kPicStoryWait, [self] {
        UISerif* s = self.get();
        if (!s) return;
        s->close_timer.reset();
        if (Manager* m = Manager::Instance()) m->SetModeUIEvent(false);
        if (TouchEvent* tap = s->touch.get()) tap->SetEnabled(true);
      });
      break;
    // Closed by the tap or by the timer, whichever comes first; Dispose stops the timer and
    // ignores a second call.
    case Type::SelfDispose:
      if (TouchEvent* tap = touch.get()) tap->SetEnabled(true);
      StartCloseTimer(kSelfDisposeWait, close);
      break;
    // Neither tap nor timer ends this one. It stays until other code closes it or another bubble
    // replaces it.
    case Type::NotDisappearing:
      if (TouchEvent* tap = touch.get()) tap->SetEnabled(false);
      break;
    // Has the same wait as SelfDispose, but its tap is turned on inside SetVideoButton.
    case Type::WithTimer:
      SetActive(timer, true);
      StartCloseTimer(kSelfDisposeWait, close);
      SetVideoButton();
      break;
    default: break;
  }
}

// Searches the enumerator's name, so a new text gets its speaker from how it is named:
// DevPreEscape contains "Dev" and gives MobFront, AlchemyBook gives MobBeside. Where a name holds
// several parts, the order of the table decides.
UISerif::ChType UISerif::GetChTyep(TextType text_type) {
  const std::string_view name = engine::NameOf(text_type);
  for (const auto& [part, speaker] : kSpeakers)
    if (name.find(part) != std::string_view::npos) return speaker;
  return ChType::None;
}

void UISerif::SetText(TextType text_type_) {
  CustomText* t = text.get();
  // Max and anything outside the range leave the text as it is.
  if (!t || engine::ToInt(text_type_) < 0 || text_type_ >= TextType::Max) return;
  t->SetText(TextData::GetSerifText(text_type_), static_cast<int>(t->valid_width));
}

void UISerif::SetCount() {
  if (!data) return;
  const int n = data->polish->GetLevel();
  UI::SetNumericSr(n, num, UI::Number::Mini);
  // The group moves left as digits are added: level 7 puts it at 6.5, level 42 at 4 and level 128
  // at 3.
  const float x = n < 10 ? 6.5f : n < 100 ? 4.0f : 3.0f;
  SetLocalXY(count.get(), x, 4);
}

void UISerif::CheckDayPassed() {
  if (!data) return;
  Data::PropsDataBaseCamp0& camp = *data->props_basecamp0;
  // Only the day of the month is compared, as the allowance has always been counted.
  if (DayOfMonth(Data::NowTicks()) == DayOfMonth(camp.start_drink_ads_time)) return;
  camp.SetDrinkTime();
  camp.ResetDrinkCount();
}

// ---- The video offer and the countdown ------------------------------------------------------------------------------

void UISerif::SetVideoButton() {
  if (AdManager::IsVideoLoadCompleted()) {
    // The drink offer needs some of the allowance left: with a count of 0 the panel stays hidden.
    // The transfer wait does not depend on the count.
    const bool drink_offer =
        text_type == TextType::PrincessDrinkMovie && data && data->props_basecamp0->GetDrinkAdsCount() > 0;
    const bool shown = drink_offer || text_type == TextType::TransferWait;
    SetActive(video, shown);
    if (shown) {
      if (CustomText* t = video_text.get()) t->SetText(TextData::GetDrinkAdsText(), -1);
      SetVideoCountText();
    }
  }
  // Outside the check above, so the bubble can be closed by a tap even when no video is loaded.
  if (TouchEvent* tap = touch.get()) tap->SetEnabled(true);
  // Written at once, so the countdown is right before the first frame update.
  SetCountdownText();
}

void UISerif::SetVideoCountText() {
  CustomText* t = rest_text.get();
  if (!t || !data) return;
  t->SetText(TextData::GetDrinkAdsCountText() + std::to_string(data->props_basecamp0->GetDrinkAdsCount()), -1);
}

// Called at opening and then each frame. Texts other than these two write nothing, and if the
// drink is gone the last time written stays.
void UISerif::SetCountdownText() {
  CustomText* t = timer_text.get();
  if (!t || !data) return;
  if (text_type == TextType::TransferWait) t->SetText(FormatCountdown(data->dangeondata->GetMobRemainingTime()), -1);
  if (text_type == TextType::PrincessDrinkMovie)
    if (const PropsReuse* brewing = drink.get()) t->SetText(FormatCountdown(brewing->GetDrinkRemainingTime()), -1);
}

std::string UISerif::FormatCountdown(int seconds) {
  // Negative times count as 0 and whole days are dropped, so the hours stay below 24. 3725 gives
  // 01:02:05, and 90000 leaves 3600 and gives 01:00:00.
  const int s = std::max(seconds, 0) % kSecondsPerDay;
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
  return buffer;
}

void UISerif::_Update() {
  // A bubble that is no longer the current one does not refresh its text.
  if (instance.get() == this && type == Type::WithTimer) SetCountdownText();
}

// Input stays as it is: the reward screen that plays the video takes it and gives it back.
void UISerif::OnPlay() {
  // Stopped first, so the timer cannot close the bubble while the press is being handled.
  StopCloseTimer();
  if (TouchEvent* play = touch_play.get()) play->SetEnabled(false);
  Sound::PlaySe(SeType::Click_1);
  // Kept in a local, since the bubble must not be read after Dispose has destroyed its object.
  const TextType shown = text_type;
  // The wait of the transfer character: its dialog closes as if cancelled before the video offer.
  if (shown == TextType::TransferWait) UITransfer::BackClose();
  Dispose();
  // The video offers open once the bubble is gone.
  if (shown == TextType::PrincessDrinkMovie) UIReward::Show(UIReward::Type::TimeSavingDrink, 0, nullptr, nullptr);
  if (shown == TextType::TransferWait) UIReward::Show(UIReward::Type::TimeSavingTransfer, 0, nullptr, nullptr);
}

// ---- Closing -------------------------------------------------------------------------------------------------------

void UISerif::StartCloseTimer(float seconds, Action then) {
  UI* ui = UI::Instance();
  // Without a UI no timer starts, and the bubble then waits for another way to close.
  if (!ui) return;
  // The routine belongs to the UI and would outlast the bubble, so its handle is kept for
  // StopCloseTimer.
  close_timer = ui->StartRoutine(Utils::Delay(seconds, std::move(then)));
}

void UISerif::StopCloseTimer() {
  if (UI* ui = UI::Instance()) ui->StopRoutine(close_timer);
  close_timer.reset();
}

// Safe to repeat, as happens when OnDestroy follows Dispose. The two current-bubble places are
// cleared only if they still point here, so an old bubble that ends late does not unregister its
// successor.
void UISerif::Release() {
  StopCloseTimer();
  Manager::RemoveUpdate(this);
  if (instance.get() == this) instance.reset();
  if (UI* ui = UI::Instance(); ui && ui->ui_selif.get() == this) ui->ui_selif.reset();
}

void UISerif::Dispose() {
  // Set before anything else runs, so a tap, a timer or a Show coming from the callbacks below
  // cannot run the end action twice.
  if (closed) return;
  closed = true;
  // Effect and action move to locals, because the members may not be used once the object is
  // destroyed.
  const engine::Handle<Effect> own_effect = effect;
  Action end = std::move(action);
  action = nullptr;
  // The bubble leaves its places before the end action runs, so an action that opens the next
  // bubble finds none to close.
  Release();
  object().Destroy();
  if (Effect* e = own_effect.get()) {
    // Copied before the effect is disposed, then called after it. While the effect is alive its
    // callback takes the place of the end action, which is not run.
    Effect::Callback cb = e->destroy_cb;
    e->Dispose();
    if (cb) cb();
  } else if (end) {
    end();
  }
}

// Ends the bubble without a follow-up: the action is dropped and the effect is left as it is. Show
// relies on this to avoid a chain of end actions.
void UISerif::DestroySerif() {
  closed = true;
  action = nullptr;
  Release();
  object().Destroy();
}

// Whoever removes the bubble, its timer and its place in the frame loop go with it, so that neither reaches the
// next bubble.
void UISerif::OnDestroy() {
  // Covers removal from outside, such as with a parent object; a Dispose that comes later then
  // returns at once.
  closed = true;
  Release();
}

}  // namespace game
