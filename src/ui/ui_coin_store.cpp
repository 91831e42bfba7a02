/*
 * Carries a coin-priced store from its template to its destruction, leaving the goods, price and
 * purchase to the derived class. Open makes the object and SetUp binds its parts, runs the
 * caller's preparation and shows it. _Show settles affordability from the price and the saved
 * coins, and OnCompleted then enables the buttons to match. Either answer ends in Close, whose
 * closing flag blocks further answers until the scale-out destroys the object.
 */
#include "ui/ui_coin_store.h"

#include <algorithm>
#include <string>
#include <utility>

#include "actors/touch_event.h"
#include "content/se_type.h"
#include "content/sound.h"
#include "core/data_holder.h"
#include "core/utils.h"
#include "engine/animator.h"
#include "engine/object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"
#include "savedata/data.h"
#include "savedata/property.h"
#include "ui/ui.h"

namespace game {

UICoinStore* UICoinStore::Open(const engine::TemplateData* templ, Action ok_callback, Action cancel_callback,
                               const Prepare& prepare) {
  UI* ui = UI::Instance();
  UICoinStore* store = Utils::Make<UICoinStore>(templ, ui ? &ui->object() : nullptr, "a store");
  if (!store) return nullptr;
  store->SetUp(std::move(ok_callback), std::move(cancel_callback), prepare);
  return store;
}

float UICoinStore::Pose(int digits) {
  // Three digits give 3 / 5 = 0.6; counts above five stay at 1.
  return static_cast<float>(std::clamp(digits, 0, kPriceCells)) / static_cast<float>(kPriceCells);
}

void UICoinStore::SetUp(Action ok, Action cancel, const Prepare& prepare) {
  data = DataHolder::Get();
  engine::Object* root = &object();
  b_ok = Utils::GetComponent<engine::SpriteRenderer>(root, "b_ok");
  b_cancel = Utils::GetComponent<engine::SpriteRenderer>(root, "b_cancel");
  touch_ok = Utils::GetComponent<TouchEvent>(root, "b_ok");
  touch_cancel = Utils::GetComponent<TouchEvent>(root, "b_cancel");
  anim = root->GetComponent<engine::Animator>();
  for (int i = 0; i < kPriceCells; ++i)
    num_sr[i] = Utils::GetComponent<engine::SpriteRenderer>(root, "cond/num_" + std::to_string(i));
  ok_callback = std::move(ok);
  cancel_callback = std::move(cancel);
  if (TouchEvent* t = touch_ok.get()) t->ClickUp.Add([this] { OnOK(); });
  if (TouchEvent* t = touch_cancel.get()) t->ClickUp.Add([this] { OnCancel(); });
  // Preparation runs once the parts are bound but before _Show asks CanSell and GetPrice, so
  // whatever those depend on can still be set here.
  if (prepare) prepare(*this);
  _Show();
}

void UICoinStore::_Show() {
  object().SetActive(true);
  UI::SetFilm(true, false);
  if (TouchEvent* t = touch_ok.get()) t->SetEnabled(false);
  if (TouchEvent* t = touch_cancel.get()) t->SetEnabled(false);
  affordable = false;
  float pose = 0;
  if (CanSell()) {
    const int price = GetPrice();
    // Missing save data counts as too few coins. With 250 coins and a price of 300 the digits are
    // drawn in MiniRed, the pose is 0.6 and OK stays disabled.
    const bool short_of_coins = !data || data->property->coin.Get() < price;
    affordable = !short_of_coins;
    const int digits = UI::SetNumericSr(price, num_sr, short_of_coins ? UI::Number::MiniRed : UI::Number::Mini);
    pose = Pose(digits);
  }
  if (engine::Animator* a = anim.get()) Utils::Play(a, PriceClip(), 0, pose, Utils::NonRebind);
  // The result is copied into the closure, so the end of the scale-in uses the value worked out at
  // opening.
  const bool enabled = affordable;
  StartRoutine(Utils::Scaling(&object(), 0, 1, kScaleInterval, kScaleStep, [this, enabled] { OnCompleted(enabled); }));
}

void UICoinStore::OnCompleted(bool enabled) {
  // Close can be called during the scale-in; without this check the end of that scaling would
  // enable the buttons of a closing store.
  if (closing) return;
  if (TouchEvent* t = touch_cancel.get()) t->SetEnabled(true);
  if (TouchEvent* t = touch_ok.get()) t->SetEnabled(enabled);
  if (engine::SpriteRenderer* sr = b_ok.get()) sr->set_alpha(enabled ? 1 : kDisabledAlpha);
}

void UICoinStore::OnOK() {
  // A second tap while the store already goes would pay twice.
  if (closing || !affordable) return;
  if (AnswerSounds()) Sound::PlaySe(SeType::Click_0);
  // Purchase runs while the store is still open. The callback comes after Close, so it sees
  // IsClosing as true and the purchase already done.
  Purchase();
  Close();
  if (ok_callback) ok_callback();
}

void UICoinStore::OnCancel() {
  if (closing) return;
  Sound::PlaySe(SeType::Cancel_0);
  Close();
  if (cancel_callback) cancel_callback();
}

void UICoinStore::Close() {
  // A repeated call must not start a second scale-out, which would run OnHideCompleted twice.
  if (closing) return;
  closing = true;
  if (AnswerSounds()) Sound::PlaySe(SeType::Cancel_0);
  UI::SetFilm(false, false);
  // Derived stores get their hook after the film is lowered and before the scale-out starts, while
  // the object is still active.
  OnClosing();
  if (TouchEvent* t = touch_ok.get()) t->SetEnabled(false);
  if (TouchEvent* t = touch_cancel.get()) t->SetEnabled(false);
  StartRoutine(Utils::Scaling(&object(), 1, 0, kScaleInterval, kScaleStep, [this] { OnHideCompleted(); }));
}

void UICoinStore::OnHideCompleted() {
  object().SetActive(false);
  object().Destroy();
}

}  // namespace game
