/*
 * Lets a developer change coins and hearts and read dungeon and play-time values from a panel that
 * scales in and out. Show makes the panel through Init, which binds the buttons and fills the
 * texts, and then starts the scale-in. The actions work on the shared save data and pass the
 * effect on to the coin counter or the hearts. Presses count only while is_open is set, from
 * OnCompleted until Close.
 */
#include "ui/ui_debug.h"

#include <fmt/format.h>

#include "actors/character_main.h"
#include "actors/touch_event.h"
#include "content/custom_text.h"
#include "content/prefab_asset.h"
#include "content/se_type.h"
#include "content/sound.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "core/utils.h"
#include "engine/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"
#include "savedata/dangeon_data.h"
#include "savedata/data.h"
#include "savedata/property.h"
#include "ui/ui.h"
#include "ui/ui_coin.h"
#include "ui/ui_heart.h"

namespace game {
namespace {

constexpr std::string_view kClose = "b_close";
constexpr std::string_view kPlus = "contents/coin_plus/button";
constexpr std::string_view kMinus = "contents/coin_minus/button";
constexpr std::string_view kHeart = "contents/heart/button";
constexpr std::string_view kRing = "contents/ring/text";
constexpr std::string_view kGold = "contents/gold/text";
constexpr std::string_view kTime = "contents/play_time/text";
constexpr float kScaleInterval = 0.01f;
constexpr float kScaleStep = 0.1f;
constexpr int kSecondsPerHour = 3600;
constexpr int kHoursPerDay = 24;

}  // namespace

void UIDebug::Register(engine::Registry& registry) { registry.Add<UIDebug>("UIDebug", {}); }

UIDebug* UIDebug::Show() {
  UIDebug* panel = Init();
  if (panel) panel->_Show();
  return panel;
}

// Returns a panel that is bound and filled but not yet opened; Show starts the scaling that makes
// it usable.
UIDebug* UIDebug::Init() {
  UI* ui = UI::Instance();
  UIDebug* panel = Utils::Make<UIDebug>(PrefabAsset::GetUIDebug(), ui ? &ui->object() : nullptr, "the debug panel");
  if (!panel) return nullptr;
  instance = panel;
  panel->_Init();
  return panel;
}

std::string UIDebug::FormatPlayTime(int hours, int seconds) {
  // The sum is widened before multiplying, so a large hour count does not overflow an int. Seconds
  // may exceed an hour: 25 hours and 3725 seconds make 93725 seconds, or 26 hours, 2 minutes and 5
  // seconds, shown as 02:02:05 because whole days are dropped.
  const long long total = static_cast<long long>(hours) * kSecondsPerHour + seconds;
  const long long h = total / kSecondsPerHour % kHoursPerDay;
  const long long m = total % kSecondsPerHour / 60;
  const long long s = total % 60;
  return fmt::format("{:02}:{:02}:{:02}", h, m, s);
}

void UIDebug::_Init() {
  data = DataHolder::Get();
  b_close = Utils::GetComponent<engine::SpriteRenderer>(&object(), kClose);
  touch_close = Utils::GetComponent<TouchEvent>(&object(), kClose);
  touch_plus = Utils::GetComponent<TouchEvent>(&object(), kPlus);
  touch_minus = Utils::GetComponent<TouchEvent>(&object(), kMinus);
  touch_heart = Utils::GetComponent<TouchEvent>(&object(), kHeart);
  ring_text = Utils::GetComponent<CustomText>(&object(), kRing);
  gold_text = Utils::GetComponent<CustomText>(&object(), kGold);
  time_text = Utils::GetComponent<CustomText>(&object(), kTime);
  // The texts are initialised before SetText is called on them further down.
  for (CustomText* t : {ring_text.get(), gold_text.get(), time_text.get()})
    if (t) t->Init();
  // Wraps each action in the is_open check, so the actions need no check of their own; a button
  // that was not found is skipped. The check belongs to the press only: calling Close or
  // SetAddCoin directly bypasses it.
  const auto bind = [this](TouchEvent* t, auto action) {
    if (t)
      t->ClickUp.Add([this, action] {
        if (is_open) action(*this);
      });
  };
  bind(touch_close.get(), [](UIDebug& d) { d.Close(); });
  bind(touch_plus.get(), [](UIDebug& d) { d.SetAddCoin(kAddCoin); });
  bind(touch_minus.get(), [](UIDebug& d) { d.SetDelCoin(kDelCoin); });
  bind(touch_heart.get(), [](UIDebug& d) { d.SetHeartRecovery(); });
  // Without save data or dungeon data both lines show an ID of 0.
  const Data::DangeonData* dungeon = data ? data->dangeondata.get() : nullptr;
  if (CustomText* t = ring_text.get())
    t->SetText("RING ID: " + std::to_string(dungeon ? dungeon->get_ring_props_id : 0), -1);
  if (CustomText* t = gold_text.get())
    t->SetText("GOLD ID: " + std::to_string(dungeon ? dungeon->get_gold_props_id : 0), -1);
  SetPlayTimeText();
}

void UIDebug::_Show() {
  object().SetActive(true);
  // Buttons are off during the scale-in, and is_open is still false, so a press has no effect
  // until OnCompleted.
  SetButtons(false);
  StartRoutine(Utils::Scaling(&object(), 0, 1, kScaleInterval, kScaleStep, [this] { OnCompleted(); }));
}

void UIDebug::OnCompleted() {
  is_open = true;
  SetButtons(true);
}

void UIDebug::Close() {
  is_open = false;
  Sound::PlaySe(SeType::Cancel_0);
  // _Show raises no film, so this lowers whichever one was up when the panel was opened.
  UI::SetFilm(false, false);
  SetButtons(false);
  StartRoutine(Utils::Scaling(&object(), 1, 0, kScaleInterval, kScaleStep, [this] { OnHideCompleted(); }));
}

void UIDebug::OnHideCompleted() {
  object().SetActive(false);
  object().Destroy();
}

void UIDebug::SetPlayTimeText() {
  if (!data) return;
  // The measurement is restarted before the totals are read, so the text shows the same totals
  // that Save has just been given. Opening the panel therefore writes the save data.
  data->property->SetStartTime();
  data->Save();
  if (CustomText* t = time_text.get())
    t->SetText("TOTAL TIME: " + FormatPlayTime(data->property->total_hour_time, data->property->total_time), -1);
}

// The counter is told what really changed, so that it never shows coins that were not added or taken.
void UIDebug::SetAddCoin(int value) {
  Sound::PlaySe(SeType::Click_0);
  if (!data) return;
  // The returned amount can differ from the one asked for, and the counter must move by the same
  // amount as the saved coins or the two drift apart.
  const int added = data->property->AddCoin(value);
  data->Save();
  UICoin::Set(added);
}

void UIDebug::SetDelCoin(int value) {
  Sound::PlaySe(SeType::Click_0);
  if (!data) return;
  // The amount taken comes back as a positive number and is negated for the counter: 100 taken is
  // passed on as -100.
  const int taken = data->property->DelCoin(value);
  data->Save();
  UICoin::Set(-taken);
}

void UIDebug::SetHeartRecovery() {
  if (!data) return;
  const Utils::MinMax& heart = data->property->heart;
  CharacterMain* hero = Manager::Main();
  const engine::Vec2 from = hero ? hero->object().local_position().xy() : engine::Vec2{};
  // Asks for exactly the gap up to the maximum: with min at 2 and max at 5 it requests 3. The
  // recovery starts from the hero's position, or from the origin when there is no hero. Nothing is
  // saved here directly.
  UIHeart::Recovery(heart.max - heart.min, from, false);
}

void UIDebug::SetButtons(bool enabled) {
  // The handles are resolved on every call, so a missing button is passed over.
  for (TouchEvent* t : {touch_close.get(), touch_plus.get(), touch_minus.get(), touch_heart.get()})
    if (t) t->SetEnabled(enabled);
}

}  // namespace game
