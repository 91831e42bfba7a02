/*
 * Shows the transfer dialog and reports the player's choice through one of two callbacks. Show
 * builds the dialog, stores the callbacks and scales the view in; only when that ends does
 * OnCompleted open it for input. OK, cancel and the back key all go through Close, which scales
 * the view out and ends in the dialog's destruction. The is_open flag spans the time between the
 * two scalings, and input outside it is ignored.
 */
#include "ui/ui_transfer.h"

#include <utility>

#include "actors/touch_event.h"
#include "content/prefab_asset.h"
#include "content/se_type.h"
#include "content/sound.h"
#include "content/sprite_asset.h"
#include "core/data_holder.h"
#include "core/utils.h"
#include "engine/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"
#include "savedata/dangeon_data.h"
#include "savedata/data.h"
#include "story/ui_serif.h"
#include "ui/ui.h"

namespace game {
namespace {

constexpr std::string_view kOk = "b_ok";
constexpr std::string_view kCancel = "b_cancel";
constexpr std::string_view kIcon = "icon";
// The view scales in and out in ten steps of 0.01 s.
constexpr float kScaleInterval = 0.01f;
constexpr float kScaleStep = 0.1f;

}  // namespace

void UITransfer::Register(engine::Registry& registry) { registry.Add<UITransfer>("UITransfer", {}); }

UITransfer* UITransfer::Show(Action ok_callback, Action cancel_callback, Type type) {
  UITransfer* dialog = Init(type);
  if (!dialog) return nullptr;
  // Stored before _Show starts the scaling, so they are in place by the time a button can answer.
  dialog->ok_callback = std::move(ok_callback);
  dialog->cancel_callback = std::move(cancel_callback);
  dialog->_Show();
  return dialog;
}

UITransfer* UITransfer::Init(Type type) {
  UI* ui = UI::Instance();
  UITransfer* dialog =
      Utils::Make<UITransfer>(PrefabAsset::GetUITransfer(), ui ? &ui->object() : nullptr, "the transfer dialog");
  if (!dialog) return nullptr;
  instance = dialog;
  dialog->_Init(type);
  return dialog;
}

void UITransfer::_Init(Type type_) {
  type = type_;
  // Each button child is looked up twice: the sprite is needed to fade it, the touch to enable it
  // and to hear the tap.
  b_ok = Utils::GetComponent<engine::SpriteRenderer>(&object(), kOk);
  b_cancel = Utils::GetComponent<engine::SpriteRenderer>(&object(), kCancel);
  touch_ok = Utils::GetComponent<TouchEvent>(&object(), kOk);
  touch_cancel = Utils::GetComponent<TouchEvent>(&object(), kCancel);
  if (TouchEvent* t = touch_ok.get()) t->ClickUp.Add([this] { OnOK(); });
  if (TouchEvent* t = touch_cancel.get()) t->ClickUp.Add([this] { OnCancel(); });
  icon = Utils::GetComponent<engine::SpriteRenderer>(&object(), kIcon);
  if (engine::SpriteRenderer* sr = icon.get()) {
    sr->set_sprite(SpriteAsset::GetUITransferIcon(engine::ToInt(type)));
    // The island position is the default for every type other than the two tested below.
    engine::Vec2 pos{island_icon_x, island_icon_y};
    if (type == Type::Dangeon) pos = {dangeon_icon_x, dangeon_icon_y};
    if (type == Type::Labo) pos = {labo_icon_x, labo_icon_y};
    Utils::SetPosition(&sr->object(), pos);
  }
}

void UITransfer::_Show() {
  object().SetActive(true);
  UI::SetFilm(true, false);
  SetButtons(false, false);
  StartRoutine(Utils::Scaling(&object(), 0, 1, kScaleInterval, kScaleStep, [this] { OnCompleted(true); }));
}

// The flag governs OK alone; cancel is always enabled, so the player can leave even when the
// transfer is refused.
void UITransfer::OnCompleted(bool enabled) {
  is_open = true;
  SetButtons(enabled, true);
  if (type != Type::Dangeon) return;
  const Data* data = DataHolder::Get();
  const int64_t timer = data ? data->dangeondata->mob_timer : Data::Ignore;
  UISerif::Type serif_type = UISerif::Type::NotDisappearing;
  // Three cases: Ignore means no rest and OK stays as it was set above; a passed time below
  // TIMER_MOB_MAX turns OK off, fades it and shows the waiting line with a timer; from
  // TIMER_MOB_MAX on, the normal line appears.
  UISerif::TextType text = UISerif::TextType::TransferNormal;
  // A clock set back before the start reads as a rest still running.
  if (timer != Data::Ignore && Utils::PassedTime(timer) < Data::DangeonData::TIMER_MOB_MAX) {
    if (TouchEvent* t = touch_ok.get()) t->SetEnabled(false);
    if (engine::SpriteRenderer* sr = b_ok.get()) sr->set_alpha(kRestingAlpha);
    serif_type = UISerif::Type::WithTimer;
    text = UISerif::TextType::TransferWait;
  }
  if (UI* ui = UI::Instance()) serif = UISerif::Show(&ui->object(), serif_type, text, kSerifY, nullptr, nullptr, -1);
}

void UITransfer::OnOK() {
  // False before the scale in ends and again once Close has run, so a second tap cannot run a
  // callback twice.
  if (!is_open) return;
  Sound::PlaySe(SeType::Click_0);
  Close();
  // Runs after Close, so the callback finds the dialog already shut to input, though its scale out
  // has only begun.
  if (ok_callback) ok_callback();
}

void UITransfer::OnCancel() {
  if (!is_open) return;
  Sound::PlaySe(SeType::Cancel_0);
  Close();
  if (cancel_callback) cancel_callback();
}

// Acts like OnCancel, cancel callback included, but finds the dialog through the instance and does
// nothing when there is none.
void UITransfer::BackClose() {
  UITransfer* dialog = instance.get();
  if (!dialog || !dialog->is_open) return;
  Sound::PlaySe(SeType::Cancel_0);
  dialog->Close();
  if (dialog->cancel_callback) dialog->cancel_callback();
}

void UITransfer::Close() {
  is_open = false;
  Sound::PlaySe(SeType::Cancel_0);
  UI::SetFilm(false, false);
  SetButtons(false, false);
  // The object has to live until the scaling finishes, so destruction is left to OnHideCompleted.
  StartRoutine(Utils::Scaling(&object(), 1, 0, kScaleInterval, kScaleStep, [this] { OnHideCompleted(); }));
}

void UITransfer::OnHideCompleted() {
  object().SetActive(false);
  UI::DestroyUISelif();
  // Comes last, after the spoken line is removed, because it ends the object this method runs on.
  object().Destroy();
}

void UITransfer::SetButtons(bool ok, bool cancel) {
  if (TouchEvent* t = touch_ok.get()) t->SetEnabled(ok);
  if (TouchEvent* t = touch_cancel.get()) t->SetEnabled(cancel);
}

}  // namespace game
