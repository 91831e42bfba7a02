/*
 * Runs a two-button question from scale-in to destruction. Show builds the object and stores both
 * actions before the scale-in starts; the end of that animation enables the buttons and sets
 * is_open. A press then goes through OnOK or OnCancel, which close first and call the action
 * second, and the end of the scale-out destroys the object.
 */
#include "ui/ui_warp.h"

#include <string>
#include <utility>

#include "actors/touch_event.h"
#include "content/prefab_asset.h"
#include "content/se_type.h"
#include "content/sound.h"
#include "core/utils.h"
#include "engine/fields.h"
#include "engine/runtime.h"
#include "story/ui_serif.h"
#include "ui/ui.h"

namespace game {
namespace {

constexpr std::string_view kOk = "b_ok";
constexpr std::string_view kCancel = "b_cancel";
constexpr float kScaleInterval = 0.01f;
constexpr float kScaleStep = 0.1f;

}  // namespace

void UIWarp::Register(engine::Registry& registry) { registry.Add<UIWarp>("UIWarp", {}); }

UIWarp* UIWarp::Show(Action ok_callback, Action cancel_callback) {
  UIWarp* dialog = Init();
  if (!dialog) return nullptr;
  dialog->ok_callback = std::move(ok_callback);
  dialog->cancel_callback = std::move(cancel_callback);
  dialog->_Show();
  return dialog;
}

UIWarp* UIWarp::Init() {
  UI* ui = UI::Instance();
  UIWarp* dialog = Utils::Make<UIWarp>(PrefabAsset::GetUIWarp(), ui ? &ui->object() : nullptr, "the warp dialog");
  if (!dialog) return nullptr;
  instance = dialog;
  dialog->object().set_name(std::string(kObjectName));
  dialog->_init();
  return dialog;
}

void UIWarp::_init() {
  touch_ok = Utils::GetComponent<TouchEvent>(&object(), kOk);
  touch_cancel = Utils::GetComponent<TouchEvent>(&object(), kCancel);
  // The handlers are attached before the scale-in, so the is_open test inside them is what makes
  // an early or a second press do nothing.
  if (TouchEvent* t = touch_ok.get()) t->ClickUp.Add([this] { OnOK(); });
  if (TouchEvent* t = touch_cancel.get()) t->ClickUp.Add([this] { OnCancel(); });
}

void UIWarp::_Show() {
  StartRoutine(Utils::Scaling(&object(), 0, 1, kScaleInterval, kScaleStep, [this] { OnCompleted(); }));
}

void UIWarp::OnCompleted() {
  is_open = true;
  if (TouchEvent* t = touch_cancel.get()) t->SetEnabled(true);
  if (TouchEvent* t = touch_ok.get()) t->SetEnabled(true);
}

void UIWarp::OnOK() {
  if (!is_open) return;
  Sound::PlaySe(SeType::Click_0);
  // Closing first means is_open is already false when the action runs, so the same dialog cannot
  // be answered again from within it.
  Close();
  if (ok_callback) ok_callback();
}

void UIWarp::OnCancel() {
  if (!is_open) return;
  Sound::PlaySe(SeType::Cancel_0);
  Close();
  if (cancel_callback) cancel_callback();
}

void UIWarp::Close() {
  is_open = false;
  // This runs before the caller's action, so a film or bubble that the action puts up is not taken
  // away by this close.
  UI::SetFilm(false, false);
  UI::DestroyUISelif();
  for (TouchEvent* t : {touch_ok.get(), touch_cancel.get()})
    if (t) t->SetEnabled(false);
  StartRoutine(Utils::Scaling(&object(), 1, 0, kScaleInterval, kScaleStep, [this] { OnHideCompleted(); }));
}

void UIWarp::OnHideCompleted() {
  object().SetActive(false);
  object().Destroy();
}

}  // namespace game
