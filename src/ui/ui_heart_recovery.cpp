/*
 * Puts up a yes/no prompt under the heart gauge and passes the answer to the callbacks given to
 * Show. Show removes a prompt still open, builds the new one from its template, then binds the
 * buttons and digits and starts the pop-open. A tap goes through OnOK or OnCancel to Close, which
 * undoes what the opening changed, and Closing shrinks and destroys the object. `instance` names
 * the current prompt, and the hold on the submarine moves with it from one prompt to the next.
 */
#include "ui/ui_heart_recovery.h"

#include <algorithm>

#include "actors/touch_event.h"
#include "content/prefab_asset.h"
#include "content/sound.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "core/utils.h"
#include "engine/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"
#include "savedata/data.h"
#include "savedata/item_data.h"
#include "savedata/property.h"
#include "story/submarine.h"
#include "ui/ui.h"
#include "world/map.h"

namespace game {

namespace {

// Each button name is looked up twice in Bind, so one child must carry both the sprite and the
// touch component.
constexpr std::string_view kOk = "b_ok";
constexpr std::string_view kCancel = "b_cancel";
constexpr std::string_view kNum0 = "count/num_0";
constexpr std::string_view kNum1 = "count/num_1";
// The prompt pops open and shut in a tenth of a second.
constexpr float kScaleStep = 0.01f;
constexpr float kScaleResolution = 0.1f;

// The escape submarine, in the base camp only.
Submarine* CampSubmarine() {
  // Looked up afresh at opening and at closing, because the area or the submarine may have changed
  // in between. Null covers no manager, no map and any other area.
  const Manager* m = Manager::Instance();
  const Map* map = Map::Instance();
  if (!m || m->area != Manager::Area::BaseCamp_0 || !map) return nullptr;
  return map->submarine.get();
}

}  // namespace

void UIHeartRecovery::Register(engine::Registry& registry) { registry.Add<UIHeartRecovery>("UIHeartRecovery", {}); }

UIHeartRecovery* UIHeartRecovery::Show(Type type, Action ok_callback, Action cancel_callback) {
  bool held = false;
  if (UIHeartRecovery* open = instance.get()) {
    // A prompt that replaces one holding the bomb defence holds it in turn.
    held = open->holds_battle;
    // The hold has one owner at a time: with the flag cleared, a late Close on the old prompt
    // could not restart the battle under the new one.
    open->holds_battle = false;
    // A pop-open or a Closing still in progress must not run on for an object that is about to go.
    open->StopAllRoutines();
    open->object().Destroy();
  }
  instance.reset();
  const engine::TemplateData* templ = PrefabAsset::GetUIHeartRecovery();
  UI* ui = UI::Instance();
  engine::Runtime* runtime = engine::Runtime::current();
  engine::Object* parent = ui ? ui->object().Find(kParent) : nullptr;
  if (!templ || !parent || !runtime) return nullptr;
  engine::Object* made = runtime->Instantiate(*templ, parent);
  UIHeartRecovery* prompt = made ? made->GetComponent<UIHeartRecovery>() : nullptr;
  if (!prompt) {
    if (made) made->Destroy();
    return nullptr;
  }
  instance = prompt;
  prompt->data = DataHolder::Get();
  prompt->type = type;
  // When a prompt is replaced the submarine already stands in Wait, so _Show would not find Battle
  // and could not set this flag itself.
  prompt->holds_battle = held;
  prompt->ok_callback = std::move(ok_callback);
  prompt->cancel_callback = std::move(cancel_callback);
  prompt->Bind();
  prompt->_Show();
  return prompt;
}

void UIHeartRecovery::Bind() {
  b_ok = Utils::GetComponent<engine::SpriteRenderer>(&object(), kOk);
  b_cancel = Utils::GetComponent<engine::SpriteRenderer>(&object(), kCancel);
  touch_ok = Utils::GetComponent<TouchEvent>(&object(), kOk);
  touch_cancel = Utils::GetComponent<TouchEvent>(&object(), kCancel);
  // The handlers keep a handle and test it when the tap arrives, so a tap after the prompt has
  // gone does nothing.
  engine::Handle<UIHeartRecovery> self(this);
  if (TouchEvent* t = touch_ok.get())
    t->ClickUp.Add([self] {
      if (UIHeartRecovery* p = self.get()) p->OnOK();
    });
  if (TouchEvent* t = touch_cancel.get())
    t->ClickUp.Add([self] {
      if (UIHeartRecovery* p = self.get()) p->OnCancel();
    });
  num = {Utils::GetComponent<engine::SpriteRenderer>(&object(), kNum0),
         Utils::GetComponent<engine::SpriteRenderer>(&object(), kNum1)};
}

void UIHeartRecovery::_Show() {
  if (type == Type::Props) {
    Sound::PlaySe(Sound::SeType::Click_0);
    Utils::SetPosition(&object(), engine::Vec2{props_x, props_y});
  } else {
    Sound::PlaySe(Sound::SeType::Damage_0);
    Utils::SetPosition(&object(), engine::Vec2{monster_x, monster_y});
  }
  object().SetActive(true);
  // The buttons stay off until the pop-open has ended; a tap during it would start the shrink
  // while the growth still runs.
  SetButtons(false);
  // Without save data the count is drawn as 0; 130 drinks are drawn as 99.
  const int count = data ? data->item->GetItemCount(ItemType::RecoveryDrink) : 0;
  UI::SetNumericSr(std::min(count, kShownMax), num, UI::Number::Mini);
  engine::Handle<UIHeartRecovery> self(this);
  StartRoutine(Utils::Scaling(engine::Handle<engine::Object>(&object()), 0, 1, kScaleStep, kScaleResolution, [self] {
    if (UIHeartRecovery* p = self.get()) p->SetButtons(true);
  }));
  // Only a submarine found in Battle is stopped and noted, so Close never starts a battle that
  // this prompt did not hold.
  if (Submarine* sub = CampSubmarine(); sub && sub->IsState() == Submarine::State::Battle) {
    sub->SetState(Submarine::State::Wait);
    holds_battle = true;
  }
  if (type == Type::Monster) UI::SetFilm(true, false);
}

void UIHeartRecovery::SetButtons(bool enabled) {
  if (TouchEvent* t = touch_ok.get()) t->SetEnabled(enabled);
  if (TouchEvent* t = touch_cancel.get()) t->SetEnabled(enabled);
}

void UIHeartRecovery::OnOK() {
  Sound::PlaySe(Sound::SeType::Click_0);
  // The callback moves to a local because it may open another prompt and so destroy this one while
  // it runs. Close has to come first: run after a callback that called Show, it would take away
  // the film of the new prompt.
  Action done = std::move(ok_callback);
  ok_callback = nullptr;
  cancel_callback = nullptr;
  Close();
  if (done) done();
}

void UIHeartRecovery::OnCancel() {
  Sound::PlaySe(Sound::SeType::Cancel_0);
  Action done = std::move(cancel_callback);
  // Both callbacks are dropped whichever button was tapped, so one prompt reports one answer at
  // most.
  ok_callback = nullptr;
  cancel_callback = nullptr;
  Close();
  if (done) done();
}

void UIHeartRecovery::Close() {
  UI::SetFilm(false, false);
  // The defence goes on, unless the submarine has meanwhile sunk or sailed.
  if (holds_battle) {
    holds_battle = false;
    if (Submarine* sub = CampSubmarine(); sub && sub->IsState() == Submarine::State::Wait)
      sub->SetState(Submarine::State::Battle);
  }
  // Done before OnOK or OnCancel run their callback, so a penalty that the callback itself stores
  // is not wiped.
  if (type == Type::Monster && data) {
    data->property->SetDeathPenalty(false);
    data->Save();
  }
  // A second tap during the shrink would otherwise start Closing again.
  SetButtons(false);
  StartRoutine(Closing());
}

// Until the shrink ends the prompt still exists and Instance() still returns it; the handle is
// emptied by OnDestroy or by the next Show.
engine::Routine UIHeartRecovery::Closing() {
  co_await Utils::Scaling(engine::Handle<engine::Object>(&object()), 1, 0, kScaleStep, kScaleResolution, nullptr);
  object().SetActive(false);
  object().Destroy();
}

void UIHeartRecovery::OnDestroy() {
  Updater::OnDestroy();
  // A replaced prompt may be destroyed after its successor was registered; the comparison keeps it
  // from clearing the successor's handle.
  if (instance.get() == this) instance.reset();
}

}  // namespace game
