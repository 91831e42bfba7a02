/*
 * Runs the review request from opening to closing. Show blocks the rest of the game, loads the
 * window and scales it in; OnCompleted then lets presses count. OK stores the answer and turns the
 * window into a thank-you with one button, and cancel or BackClose leads straight to Close. Close
 * scales the window out, and OnHideCompleted destroys it and gives control back to the game.
 */
#include "platform/ui_review.h"

#include "actors/touch_event.h"
#include "content/custom_text.h"
#include "content/se_type.h"
#include "content/sound.h"
#include "content/text_data.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "core/utils.h"
#include "engine/fields.h"
#include "platform/link_event.h"
#include "savedata/data.h"
#include "savedata/setting.h"
#include "ui/ui.h"
#include "ui/ui_menu.h"
#include "world/map.h"

namespace game {
namespace {

constexpr std::string_view kOk = "b_ok";
constexpr std::string_view kCancel = "b_cancel";
constexpr std::string_view kText = "text";
constexpr float kScaleInterval = 0.01f;
constexpr float kScaleStep = 0.1f;

}  // namespace

void UIReview::Register(engine::Registry& registry) { registry.Add<UIReview>("UIReview", {}); }

UIReview* UIReview::Show() {
  UI* ui = UI::Instance();
  if (!ui) return nullptr;
  if (Manager* m = Manager::Instance()) m->SetModeUIEvent(false);
  Map::SetEnabled(false);
  if (Manager* m = Manager::Instance()) m->SetChEnabled(false);
  UIMenu::DisabledAll();
  engine::Object* made = Utils::Load(kTemplate, &ui->object());
  UIReview* review = made ? made->GetComponent<UIReview>() : nullptr;
  if (!review) {
    Utils::Warning("The review request's template has no request");
    if (made) made->Destroy();
    return nullptr;
  }
  // The handle is set before the window starts to open, so IsActive is already true during the
  // scale-in.
  instance = review;
  review->Init();
  review->_Show();
  return review;
}

void UIReview::Init() {
  data = DataHolder::Get();
  touch_ok = Utils::GetComponent<TouchEvent>(&object(), kOk);
  touch_cancel = Utils::GetComponent<TouchEvent>(&object(), kCancel);
  if (TouchEvent* t = touch_ok.get()) t->ClickUp.Add([this] { OnOK(); });
  if (TouchEvent* t = touch_cancel.get()) t->ClickUp.Add([this] { OnCancel(); });
  text = Utils::GetComponent<CustomText>(&object(), kText);
  if (CustomText* t = text.get()) t->Init();
}

void UIReview::_Show() {
  object().SetActive(true);
  UI::SetFilm(true, false);
  // The buttons stay off until OnCompleted, so a press during the scale-in has no effect.
  for (TouchEvent* t : {touch_ok.get(), touch_cancel.get()})
    if (t) t->SetEnabled(false);
  if (CustomText* t = text.get()) t->SetText(TextData::GetReviewText(), -1);
  StartRoutine(Utils::Scaling(&object(), 0, 1, kScaleInterval, kScaleStep, [this] { OnCompleted(); }));
}

void UIReview::OnCompleted() {
  is_open = true;
  if (TouchEvent* t = touch_cancel.get()) t->SetEnabled(true);
  if (TouchEvent* t = touch_ok.get()) t->SetEnabled(true);
}

// is_open stays true here, so the thank-you can still be closed by its button or by BackClose.
// Without save data nothing is stored, but the listing and the thanks still follow.
void UIReview::OnOK() {
  if (!is_open) return;
  Sound::PlaySe(SeType::Click_0);
  if (data) {
    data->setting->SetReview();
    // The answer is saved before the listing opens, so it is kept even if the player does not come
    // back to the game.
    data->Save();
  }
  LinkEvent::GoReview();
  if (CustomText* t = text.get()) t->SetText(TextData::GetReviewThanksText(), -1);
  if (TouchEvent* t = touch_cancel.get()) t->object().SetActive(false);
  if (TouchEvent* t = touch_ok.get()) {
    const engine::Vec3 p = t->object().local_position();
    // Only x moves: a button at x = -23 would land at 0.
    Utils::SetPosition(&t->object(), engine::Vec2{p.x + kThanksShift, p.y});
    // The button is used again for closing. Its old listener must go, or a second press would
    // store the answer and open the listing once more.
    t->ClickUp.RemoveAll();
    t->ClickUp.Add([this] {
      if (is_open) Close();
    });
  }
}

void UIReview::OnCancel() {
  if (!is_open) return;
  Sound::PlaySe(SeType::Cancel_0);
  Close();
}

// Closes the request from outside without needing a pointer to it. It is ignored while the window
// is still scaling in or already closing.
void UIReview::BackClose() {
  UIReview* review = instance.get();
  if (!review || !review->is_open) return;
  Sound::PlaySe(SeType::Cancel_0);
  review->Close();
}

void UIReview::Close() {
  // Cleared first, so that a second press or a BackClose during the scale-out cannot start another
  // close.
  is_open = false;
  Sound::PlaySe(SeType::Cancel_0);
  UI::SetFilm(false, false);
  for (TouchEvent* t : {touch_ok.get(), touch_cancel.get()})
    if (t) t->SetEnabled(false);
  StartRoutine(Utils::Scaling(&object(), 1, 0, kScaleInterval, kScaleStep, [this] { OnHideCompleted(); }));
}

// Undoes what Show blocked, and only once the scale-out has ended; the film was already lifted
// when the close began.
void UIReview::OnHideCompleted() {
  object().SetActive(false);
  object().Destroy();
  // The handle is emptied before the modes return, so IsActive already reads false while they are
  // being restored.
  instance.reset();
  if (Manager* m = Manager::Instance()) m->SetModeAll();
  Map::SetEnabled(true);
  if (Manager* m = Manager::Instance()) m->SetChEnabled(true);
  UIMenu::EnabledAll();
}

}  // namespace game
