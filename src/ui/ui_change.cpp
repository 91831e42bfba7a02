/*
 * Trades one level-up item for one recovery drink through a dialog with two buttons. Show builds
 * the object, stores the callbacks and starts the scale-in, whose end in OnCompleted lets presses
 * count. OnOK and OnCancel both pass through Close to the scale-out, and its end in
 * OnHideCompleted restores play and destroys the object. The is_open flag guards both answers, so
 * a press during either scaling does nothing.
 */
#include "ui/ui_change.h"

#include <utility>

#include "actors/character_main.h"
#include "actors/touch_event.h"
#include "content/prefab_asset.h"
#include "content/se_type.h"
#include "content/sound.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "core/utils.h"
#include "engine/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"
#include "savedata/data.h"
#include "savedata/item_data.h"
#include "savedata/item_type.h"
#include "ui/ui.h"
#include "ui/ui_menu.h"
#include "world/map.h"

namespace game {
namespace {

constexpr std::string_view kOk = "b_ok";
constexpr std::string_view kCancel = "b_cancel";
constexpr float kScaleInterval = 0.01f;
constexpr float kScaleStep = 0.1f;

}  // namespace

void UIChange::Register(engine::Registry& registry) { registry.Add<UIChange>("UIChange", {}); }

UIChange* UIChange::Show(Action ok_callback, Action cancel_callback) {
  UIChange* dialog = Init();
  if (!dialog) return nullptr;
  dialog->ok_callback = std::move(ok_callback);
  dialog->cancel_callback = std::move(cancel_callback);
  dialog->_Show();
  return dialog;
}

// Leaves the dialog bound but neither scaled in nor given callbacks; Show adds both. Null means
// that no dialog was made, and instance then keeps its earlier value.
UIChange* UIChange::Init() {
  UI* ui = UI::Instance();
  UIChange* dialog =
      Utils::Make<UIChange>(PrefabAsset::GetUIChange(), ui ? &ui->object() : nullptr, "the exchange dialog");
  if (!dialog) return nullptr;
  instance = dialog;
  dialog->_Init();
  return dialog;
}

void UIChange::_Init() {
  data = DataHolder::Get();
  b_ok = Utils::GetComponent<engine::SpriteRenderer>(&object(), kOk);
  b_cancel = Utils::GetComponent<engine::SpriteRenderer>(&object(), kCancel);
  touch_ok = Utils::GetComponent<TouchEvent>(&object(), kOk);
  touch_cancel = Utils::GetComponent<TouchEvent>(&object(), kCancel);
  if (TouchEvent* t = touch_ok.get()) t->ClickUp.Add([this] { OnOK(); });
  if (TouchEvent* t = touch_cancel.get()) t->ClickUp.Add([this] { OnCancel(); });
}

void UIChange::_Show() {
  object().SetActive(true);
  UI::SetFilm(true, false);
  // The buttons stay off until the scaling routine calls OnCompleted, which is also what sets
  // is_open.
  SetButtons(false);
  StartRoutine(Utils::Scaling(&object(), 0, 1, kScaleInterval, kScaleStep, [this] { OnCompleted(true); }));
}

void UIChange::OnCompleted(bool /*enabled*/) {
  is_open = true;
  SetButtons(true);
}

void UIChange::OnOK() {
  if (!is_open) return;
  Sound::PlaySe(SeType::Click_0);
  if (data) {
    // No level-up item is asked for: with none held the count stays at 0 and the drink is still given.
    data->item->DelItem(ItemType::LevelupItem, 1);
    data->item->AddItem(ItemType::RecoveryDrink, 1);
    data->Save();
  }
  if (CharacterMain* hero = Manager::Main()) hero->GetItemAction(ItemType::RecoveryDrink, -1, -1);
  // Close comes first, so is_open is already false when the callback runs. The callback fires as
  // the scale-out starts, while play is still held; OnHideCompleted releases it later.
  Close();
  if (ok_callback) ok_callback();
}

void UIChange::OnCancel() {
  if (!is_open) return;
  Sound::PlaySe(SeType::Cancel_0);
  Close();
  if (cancel_callback) cancel_callback();
}

void UIChange::Close() {
  is_open = false;
  Sound::PlaySe(SeType::Cancel_0);
  UI::SetFilm(false, false);
  SetButtons(false);
  StartRoutine(Utils::Scaling(&object(), 1, 0, kScaleInterval, kScaleStep, [this] { OnHideCompleted(); }));
}

void UIChange::OnHideCompleted() {
  // Play comes back only here, after the scale-out, so a callback must not count on it.
  if (Manager* m = Manager::Instance()) m->SetModeAll();
  UIMenu::EnabledAll();
  Map::SetEnabled(true);
  if (Manager* m = Manager::Instance()) m->SetChEnabled(true);
  object().SetActive(false);
  object().Destroy();
}

void UIChange::SetButtons(bool enabled) {
  // A button that the template lacks is a null handle and is skipped.
  for (TouchEvent* t : {touch_ok.get(), touch_cancel.get()})
    if (t) t->SetEnabled(enabled);
}

}  // namespace game
