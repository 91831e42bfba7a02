/*
 * Shows one tool with an OK button and answers through one of two callbacks. Show stores the
 * callbacks and props, then _Show fills the pictures and scales the gate in; presses count only
 * once that ends. OnOK closes the gate and then picks the callback from the tool's release value,
 * while OnCancel and BackClose close it with no answer. Closing scales the gate out and destroys
 * its object.
 */
#include "ui/ui_level_release.h"

#include <utility>

#include "actors/touch_event.h"
#include "content/prefab_asset.h"
#include "content/se_type.h"
#include "content/sound.h"
#include "content/sprite_asset.h"
#include "core/data_holder.h"
#include "core/utils.h"
#include "engine/fields.h"
#include "engine/object.h"
#include "engine/render/sprite_renderer.h"
#include "savedata/data.h"
#include "savedata/event_data.h"
#include "savedata/item_data.h"
#include "ui/ui.h"
#include "world/props.h"

namespace game {
namespace {

constexpr std::string_view kOk = "b_ok";
constexpr std::string_view kItem = "pedestal/item";
constexpr std::string_view kCheck = "pedestal/check";
// The gate scales in and out in a tenth of a second.
constexpr float kScaleInterval = 0.01f;
constexpr float kScaleStep = 0.1f;

}  // namespace

void UILevelRelease::Register(engine::Registry& registry) { registry.Add<UILevelRelease>("UILevelRelease", {}); }

UILevelRelease* UILevelRelease::Show(Action ok_callback, Action cancel_callback, Props* props) {
  UILevelRelease* gate = Init();
  if (!gate) return nullptr;
  // _Show reads `props` for the picture and the check mark, so the fields are filled before it
  // runs.
  gate->ok_callback = std::move(ok_callback);
  gate->cancel_callback = std::move(cancel_callback);
  gate->props = props;
  gate->_Show();
  return gate;
}

UILevelRelease* UILevelRelease::Init() {
  UI* ui = UI::Instance();
  UILevelRelease* gate = Utils::Make<UILevelRelease>(PrefabAsset::GetUILevelRelease(), ui ? &ui->object() : nullptr,
                                                     "the level-release gate");
  if (!gate) return nullptr;
  instance = gate;
  gate->_Init();
  return gate;
}

void UILevelRelease::_Init() {
  b_ok = Utils::GetComponent<engine::SpriteRenderer>(&object(), kOk);
  touch_ok = Utils::GetComponent<TouchEvent>(&object(), kOk);
  if (TouchEvent* t = touch_ok.get()) t->ClickUp.Add([this] { OnOK(); });
  sprite_item = Utils::GetComponent<engine::SpriteRenderer>(&object(), kItem);
  sprite_check = Utils::GetComponent<engine::SpriteRenderer>(&object(), kCheck);
}

void UILevelRelease::_Show() {
  SetItem();
  if (const Props* p = props.get()) SetComplete(p->arrived_event);
  object().SetActive(true);
  UI::SetFilm(true, false);
  // The button stays off until the scale-in ends, when the routine below sets is_open and turns it
  // on.
  OnCompleted(false);
  // The check mark does not gate OK: the gate always answers.
  StartRoutine(Utils::Scaling(&object(), 0, 1, kScaleInterval, kScaleStep, [this] {
    is_open = true;
    OnCompleted(true);
  }));
}

void UILevelRelease::SetItem() {
  const Props* p = props.get();
  if (engine::SpriteRenderer* sr = sprite_item.get())
    sr->set_sprite(SpriteAsset::GetUIItem(p ? p->GetLevelReleaseItem() : ItemType::None));
}

void UILevelRelease::SetComplete(EventsTrigger trigger) {
  const Data* data = DataHolder::Get();
  // Without data, or with a trigger of None, the mark is hidden.
  const bool occurred = data && trigger != EventsTrigger::None && data->events->IsOccured(trigger);
  if (engine::SpriteRenderer* sr = sprite_check.get()) sr->object().SetActive(occurred);
}

void UILevelRelease::OnCompleted(bool enabled) {
  if (TouchEvent* t = touch_ok.get()) t->SetEnabled(enabled);
}

void UILevelRelease::OnOK() {
  if (!is_open) return;
  Sound::PlaySe(SeType::Click_0);
  // Close clears is_open, so a second press during the scale-out stops at the check above.
  Close();
  const Props* p = props.get();
  const Data* data = DataHolder::Get();
  const ItemType item = p ? p->GetLevelReleaseItem() : ItemType::None;
  // A cap raised already, here or by the story, is neither raised again nor lowered.
  const bool released = data && item != ItemType::None && data->item->GetLevelReleaseValue(item) != 0;
  // A release value of 0 leads to the OK callback and any other value to the cancel callback.
  // Without props or data `released` is false, so the OK callback answers.
  Action answer = released ? cancel_callback : ok_callback;
  if (answer) answer();
}

void UILevelRelease::OnCancel() {
  Sound::PlaySe(SeType::Cancel_0);
  Close();
}

void UILevelRelease::BackClose() {
  UILevelRelease* gate = instance.get();
  if (!gate) return;
  Sound::PlaySe(SeType::Cancel_0);
  gate->Close();
}

void UILevelRelease::Close() {
  is_open = false;
  Sound::PlaySe(SeType::Cancel_0);
  UI::SetFilm(false, false);
  OnCompleted(false);
  // The object is destroyed only when the scale-out ends, so OnOK can still read the props and
  // callbacks after Close returns.
  StartRoutine(Utils::Scaling(&object(), 1, 0, kScaleInterval, kScaleStep, [this] { OnHideCompleted(); }));
}

void UILevelRelease::OnHideCompleted() {
  object().SetActive(false);
  object().Destroy();
}

}  // namespace game
