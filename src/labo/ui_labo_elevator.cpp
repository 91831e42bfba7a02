/*
 * Runs a modal floor picker from its set-up to the hand-over of the chosen floor. Show makes the
 * view, wires its buttons and scales it in; until that ends is_open is false and presses are
 * dropped. A tap on a stop stores its floor in move_floor and lights OK. OK and Cancel both go
 * through Close, which scales the view out and then lets OnHideCompleted either report the cancel
 * or ride behind a black-out. On both ways the view destroys itself before it calls the caller's
 * action.
 */
#include "labo/ui_labo_elevator.h"

#include <string>
#include <utility>

#include "actors/selector.h"
#include "actors/touch_event.h"
#include "content/prefab_asset.h"
#include "content/se_type.h"
#include "content/sound.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "core/utils.h"
#include "engine/fields.h"
#include "engine/object.h"
#include "engine/render/sprite_renderer.h"
#include "labo/labo.h"
#include "savedata/data.h"
#include "savedata/labo_data.h"
#include "story/ui_serif.h"
#include "ui/ui.h"

namespace game {
namespace {

constexpr std::string_view kOk = "b_ok";
constexpr std::string_view kCancel = "b_cancel";
constexpr std::string_view kButton = "buttons/button_";
constexpr std::string_view kButtonSprite = "sprite";
// The view scales in and out in ten steps of 0.01 s.
constexpr float kScaleInterval = 0.01f;
constexpr float kScaleStep = 0.1f;
// The cursor's corners stand over the buttons and under nothing else of the view.
constexpr int kCursorBackOrder = 206;
constexpr int kCursorFrontOrder = 207;

}  // namespace

void UILaboElevator::Register(engine::Registry& registry) {
  registry.Add<UILaboElevator>("UILaboElevator", {{"selector", engine::FieldKind::Object}});
}

void UILaboElevator::Configure(const engine::Fields& fields) {
  if (engine::Object* o = fields.GetObject("selector")) selector = o->GetComponent<Selector>();
}

// When the view cannot be made, instance is left as it was and neither action will run, so the
// caller has to test for null.
UILaboElevator* UILaboElevator::Show(Action ok_callback, Action cancel_callback) {
  UI* ui = UI::Instance();
  UILaboElevator* picker = Utils::Make<UILaboElevator>(PrefabAsset::GetUILaboElevator(), ui ? &ui->object() : nullptr,
                                                       "the elevator's floor picker");
  if (!picker) return nullptr;
  instance = picker;
  picker->ok_callback = std::move(ok_callback);
  picker->cancel_callback = std::move(cancel_callback);
  picker->SetUp();
  picker->Open();
  return picker;
}

// ---- Set-up -------------------------------------------------------------------------------------------------------

void UILaboElevator::SetUp() {
  // Both are needed before the loop below: SetButton asks IsAvailable, which reads the hero's
  // floor and the elevators from data. Without data only stop 0 stays selectable.
  m = Manager::Instance();
  data = DataHolder::Get();
  if (Selector* s = selector.get()) s->Hide();
  b_ok = Utils::GetComponent<engine::SpriteRenderer>(&object(), kOk);
  b_cancel = Utils::GetComponent<engine::SpriteRenderer>(&object(), kCancel);
  touch_ok = Utils::GetComponent<TouchEvent>(&object(), kOk);
  touch_cancel = Utils::GetComponent<TouchEvent>(&object(), kCancel);
  if (TouchEvent* t = touch_ok.get()) t->ClickUp.Add([this] { OnOK(); });
  if (TouchEvent* t = touch_cancel.get()) t->ClickUp.Add([this] { OnCancel(); });
  for (int i = 0; i < kStops; ++i) {
    const std::string path = std::string(kButton) + std::to_string(i);
    TouchEvent* button = Utils::GetComponent<TouchEvent>(&object(), path);
    buttons[static_cast<std::size_t>(i)] = button;
    if (!button) {
      Utils::Warning("The elevator has no " + path);
      continue;
    }
    // The ride uses the number stored on the button, while availability is worked out from the
    // index. The two must agree: stop 2 is tested as floor 10, so its button has to carry that
    // floor too.
    const int value = button->param.value1;
    button->ClickUp.Add([this, i, value] { OnFloor(i, value); });
    SetButton(i, Utils::GetComponent<engine::SpriteRenderer>(&button->object(), kButtonSprite));
  }
}

// Stop 3 stands for floor 15 (3 x 5). On a floor that is no multiple of 5, such as 7, no stop
// matches and none is ruled out for this reason.
bool UILaboElevator::IsSameFloor(int index) const { return data && data->labo->floor == index * kFloorStep; }

bool UILaboElevator::IsAvailable(int index) const {
  if (index < 0 || index >= kStops || IsSameFloor(index)) return false;
  if (index == 0) return true;
  // Each stop below the cottage needs its elevator built; one still in Prepare is only planned.
  if (!data) return false;
  // The list has no entry for the cottage, so stop i reads entry i - 1: stop 2 (floor 10) reads
  // entry 1. A list that is too short or an empty entry counts as not built.
  const auto& cells = data->labo->under_elevator;
  const auto at = static_cast<std::size_t>(index - 1);
  return at < cells.size() && cells[at] && cells[at]->state != PropsState::Prepare;
}

// Called once per stop during set-up. It only dims and disables, so a stop that is shut here stays
// shut for the life of this view.
void UILaboElevator::SetButton(int index, engine::SpriteRenderer* sr) {
  if (IsAvailable(index)) return;
  if (sr) sr->set_alpha(kUnavailableAlpha);
  if (TouchEvent* t = buttons[static_cast<std::size_t>(index)].get()) t->SetEnabled(false);
}

// ---- Opening and choosing -------------------------------------------------------------------------------------

void UILaboElevator::Open() {
  object().SetActive(true);
  UI::SetFilm(true, false);
  // While the view grows, OK is drawn at full alpha but takes no tap; it drops to the waiting
  // alpha when the scaling ends.
  SetOk(false, 1);
  if (TouchEvent* t = touch_cancel.get()) t->SetEnabled(false);
  StartRoutine(Utils::Scaling(&object(), 0, 1, kScaleInterval, kScaleStep, [this] {
    is_open = true;
    SetOk(false, kOkWaitingAlpha);
    if (TouchEvent* t = touch_cancel.get()) t->SetEnabled(true);
  }));
}

void UILaboElevator::OnFloor(int index, int value) {
  // A later tap on another stop replaces the choice, as nothing is final before OK.
  if (!is_open || !IsAvailable(index)) return;
  if (Selector* s = selector.get()) {
    if (TouchEvent* button = buttons[static_cast<std::size_t>(index)].get()) {
      s->SetBackOrder(kCursorBackOrder);
      s->SetFrontOrder(kCursorFrontOrder);
      const engine::Vec3 p = button->object().local_position();
      s->Show({p.x, p.y}, Selector::CursorElevatorSelect);
    }
  }
  move_floor = value;
  SetOk(true, 1);
}

void UILaboElevator::SetOk(bool enabled, float alpha) {
  if (TouchEvent* t = touch_ok.get()) t->SetEnabled(enabled);
  if (engine::SpriteRenderer* sr = b_ok.get()) sr->set_alpha(alpha);
}

// ---- The end ------------------------------------------------------------------------------------------------------

void UILaboElevator::OnOK() {
  // The test is for less than 0 because 0 is a real choice, the cottage.
  if (!is_open || move_floor < 0) return;
  Sound::PlaySe(SeType::Click_0);
  Close(true);
}

void UILaboElevator::OnCancel() {
  if (!is_open) return;
  Sound::PlaySe(SeType::Cancel_0);
  Close(false);
}

void UILaboElevator::Close(bool ok) {
  // Cleared before the scale-out starts, so a second press on OK, Cancel or a floor meanwhile is
  // ignored and cannot start another close.
  is_open = false;
  UI::SetFilm(false, false);
  UI::DestroyUISelif();
  for (TouchEvent* t : {touch_ok.get(), touch_cancel.get()})
    if (t) t->SetEnabled(false);
  StartRoutine(Utils::Scaling(&object(), 1, 0, kScaleInterval, kScaleStep, [this, ok] { OnHideCompleted(ok); }));
}

void UILaboElevator::OnHideCompleted(bool ok) {
  if (!ok) {
    // Copied out first: the action is called after Destroy, when the member may be gone together
    // with the picker.
    const Action cancel = cancel_callback;
    object().SetActive(false);
    object().Destroy();
    if (cancel) cancel();
    return;
  }
  // The laboratory shuts its window on the new floor; it opens again once the screen has gone black.
  Labo::FreeStairs(move_floor);
  // The two fades outlast this call, so the lambdas carry a handle instead of the bare pointer.
  engine::Handle<UILaboElevator> self(this);
  UI::SetFilmBlackOut(
      [self] {
        UI::ReverseFilmBlackOut(
            [self] {
              // Comes before the test of the picker, so the laboratory opens again even if the
              // picker has vanished during the fades; only the OK action is then left out.
              Labo::ForceOpen();
              UILaboElevator* picker = self.get();
              if (!picker) return;
              const Action done = picker->ok_callback;
              picker->object().SetActive(false);
              picker->object().Destroy();
              if (done) done();
            },
            true, kClearSpeed);
      },
      kBlackOutSpeed);
}

}  // namespace game
