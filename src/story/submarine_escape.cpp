// The escape at the base camp: everyone boards, the bombs' hits and the hull's wobble, the sinking with its smoke
// and the game-over film, and the departure once the countdown has run out with the hull afloat.

#include <string>
#include <utility>

#include "actors/character_main.h"
#include "actors/effect.h"
#include "actors/enemy_manager.h"
#include "content/sound.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "core/utils.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "savedata/pkey.h"
#include "story/submarine.h"
#include "story/ui_serif.h"
#include "ui/ui.h"
#include "ui/ui_game_over.h"
#include "ui/ui_heart_recovery.h"
#include "ui/ui_menu.h"
#include "ui/ui_timer.h"
#include "world/map.h"
#include "world/props.h"
#include "world/props_manager.h"

namespace game {

namespace {

using T = PropsType;
using C = PropsCategory;

const PKey kHull(T::Submarine, C::Spot, 0);

// Who goes aboard, in this order: the camp's people, the tent, the drink, the anvil, the fairies' jelly, the pots.
const std::vector<PKey>& Boarding() {
  static const std::vector<PKey> keys = [] {
    std::vector<PKey> k;
    for (int id : {17, 18, 19, 20, 21, 22, 23, 24, 26, 28}) k.emplace_back(T::Mob, C::Ch, id);
    k.emplace_back(T::Tent_3, C::Spot, 0);
    k.emplace_back(T::RecoveryDrink, C::Reuse, 0);
    k.emplace_back(T::Anvil_1, C::Spot, 0);
    for (int id : {3, 4}) k.emplace_back(T::FairyItem, C::Reuse, id);
    for (int id = 0; id <= 5; ++id) k.emplace_back(T::AlchemyMachine, C::Spot, id);
    return k;
  }();
  return keys;
}

engine::Object* Hull() {
  Props* hull = PropsManager::GetProps(Region::Field, kHull, true);
  return hull ? &hull->object() : nullptr;
}

// The wobble's first amplitude and how much every other step takes off it.
constexpr float kWobbleFirst = 0.4f;
constexpr float kWobbleFade = 0.1f;
constexpr int kWobbleSteps = 10;
constexpr float kSwingResolution = 10;
constexpr float kSwingWait = 0.2f;
// The sinking: its smoke, the longer pause after the last puff, the game-over dialog's delay.
constexpr float kSmokeWait = 0.5f;
constexpr int kSinkingPuffs = 10;
constexpr float kLastPuffWait = 1;
constexpr float kGameOverDelay = 1;
// The departure: the shake before it, the sail-off eastward and its smoke.
constexpr float kShakeAmplitude = 0.2f;
constexpr int kShakeSteps = 20;
constexpr float kSailBack = 4;
constexpr float kSailTo = 250;
constexpr float kSailResolution = 300;
constexpr int kSailPuffs = 200;
constexpr float kSinkingPuff = 1;
constexpr float kSailPuff = 3;
constexpr float kEscapeLineHeight = 150;
// Where the smoke may rise: the camp's basin and quay.
constexpr int kSmokeMinX = 30, kSmokeMaxX = 160, kSmokeMinY = 50, kSmokeMaxY = 350;

// A drink offered when the defence ends, either way, is withdrawn first: the coins a lethal blow held back come
// back, and nothing is left waiting for an answer that can no longer matter.
void CloseDrinkOffer() {
  Data* data = DataHolder::Get();
  CharacterMain* hero = Manager::Main();
  if (hero && data) hero->WithdrawDrinkOffer(*data);
  // A prompt already withdrawn has no answers left and is closing.
  if (UIHeartRecovery* prompt = UIHeartRecovery::Instance(); prompt && prompt->cancel_callback) {
    prompt->ok_callback = nullptr;
    prompt->cancel_callback = nullptr;
    prompt->Close();
  }
}

}  // namespace

void Submarine::RideSubmarineAllCh() {
  if (CharacterMain* hero = Manager::Main()) {
    hero->SetVisibility(false);
    // He went aboard from the boat's side: the cursor of that tap goes with him rather than hang over the water
    // for the whole fight.
    if (Props* hull = PropsManager::GetProps(Region::Field, kHull, true)) hull->Release(hero);
  }
  for (const PKey& key : Boarding())
    PropsManager::RequestStateTransition(Region::Field, key, PropsState::NotExist, false);
}

// ---- A hit ----------------------------------------------------------------------------------------------------------

void Submarine::SetBombShake() { StartRoutine(OnBomb()); }

engine::Routine Submarine::OnBomb() {
  engine::Handle<engine::Object> hull(Hull());
  engine::Handle<engine::Object> water(s_wave_obj);
  if (!hull) co_return;
  const engine::Vec2 at = hull->local_position().xy();
  const engine::Vec2 water_at = water ? water->local_position().xy() : engine::Vec2{};
  float diff = kWobbleFirst;
  for (int i = 0; i < kWobbleSteps; ++i) {
    const float from = i % 2 == 0 ? -diff : diff;
    StartRoutine(Utils::Move(hull, at + engine::Vec2{from, 0}, at + engine::Vec2{-from, 0}, nullptr, kSwingResolution));
    if (water)
      StartRoutine(Utils::Move(water, water_at + engine::Vec2{from, 0}, water_at + engine::Vec2{-from, 0}, nullptr,
                               kSwingResolution));
    if (i % 2 == 1) diff -= kWobbleFade;
    co_await engine::WaitSeconds{kSwingWait};
  }
}

// ---- The loss
// --------------------------------------------------------------------------------------------------------

void Submarine::SetSinking() {
  CloseDrinkOffer();
  UITimer::SetState(UITimer::State::Pause);
  state = State::Destroy;
  UIMenu::DisabledAll();
  if (Manager* m = Manager::Instance()) {
    m->SetModeUIEvent(false);
    m->SetChEnabled(false);
  }
  Map::SetEnabled(false);
  Sound::StopBgm();
  Sound::PlaySe(SeType::GameOver_0);
  StartRoutine(SetSmokeAnim([] {
    if (Manager* m = Manager::Instance()) {
      m->SetChEnabled(false);
      m->StartRoutine(Utils::Delay(kGameOverDelay, [] { UIGameOver::Show(nullptr, true); }));
    }
    for (Region region : {Region::Field, Region::Popup, Region::Dangeon}) EnemyManager::DisposeAll(region);
  }));
}

engine::Routine Submarine::SetSmokeAnim(std::function<void()> callback) {
  co_await engine::WaitSeconds{kSmokeWait};
  for (int i = 0; i < kSinkingPuffs; ++i) {
    SetSmoke(kSinkingPuff);
    co_await engine::WaitSeconds{i + 1 < kSinkingPuffs ? kSmokeWait : kLastPuffWait};
  }
  UI::SetGameOverFilm(std::move(callback));
}

void Submarine::SetSmoke(float size) {
  Manager* m = Manager::Instance();
  if (!m) return;
  engine::Random& random = engine::Runtime::current()->random();
  const float s = random.Range(size, size + 2);
  const engine::Vec2 pos{static_cast<float>(random.Range(kSmokeMinX, kSmokeMaxX)),
                         static_cast<float>(random.Range(kSmokeMinY, kSmokeMaxY))};
  if (Effect* smoke = Effect::Create(Effect::Type::Smoke, &m->object(), pos)) smoke->object().set_local_scale({s, s});
}

// ---- The departure
// ----------------------------------------------------------------------------------------------------

void Submarine::SetVictory() {
  CloseDrinkOffer();
  if (Manager* m = Manager::Instance()) m->SetModeUIEvent(false);
  state = State::Escape;
  engine::Handle<Submarine> self(this);
  UI* ui = UI::Instance();
  if (!ui) return;
  UISerif::Show(&ui->object(), UISerif::Type::SelfDispose, UISerif::TextType::DevEscapeOk, kEscapeLineHeight, nullptr,
                [self] {
                  if (Manager* m = Manager::Instance()) m->DisabledMode();
                  UI::SetFilmBlackOut(
                      [self] {
                        if (Submarine* sub = self.get()) sub->SetEscapeCh();
                        UI::ReverseFilmBlackOut(
                            [self] {
                              if (Manager* m = Manager::Instance()) m->SetChEnabled(true);
                              if (Submarine* sub = self.get()) sub->StartRoutine(sub->OnShake());
                            },
                            false, kBlackOutSpeed);
                      },
                      kBlackOutSpeed);
                });
}

void Submarine::SetEscapeCh() {
  UITimer::SetActive(false);
  if (CharacterMain* hero = Manager::Main()) hero->Dispose();
}

engine::Routine Submarine::OnShake() {
  engine::Handle<engine::Object> hull(Hull());
  engine::Handle<engine::Object> water(s_wave_obj);
  if (!hull) co_return;
  const engine::Vec2 at = hull->local_position().xy();
  const engine::Vec2 water_at = water ? water->local_position().xy() : engine::Vec2{};
  for (int i = 0; i < kShakeSteps; ++i) {
    const float from = i % 2 == 0 ? -kShakeAmplitude : kShakeAmplitude;
    StartRoutine(Utils::Move(hull, at + engine::Vec2{from, 0}, at + engine::Vec2{-from, 0}, nullptr, kSwingResolution));
    if (water)
      StartRoutine(Utils::Move(water, water_at + engine::Vec2{from, 0}, water_at + engine::Vec2{-from, 0}, nullptr,
                               kSwingResolution));
    co_await engine::WaitSeconds{kSwingWait};
  }
  engine::RoutineHandle smoke = StartRoutine(_setSmokeAnim());
  engine::Handle<Submarine> self(this);
  // The sail-off ends once, on the hull's tween; the water's rides along on the same frames.
  if (water)
    StartRoutine(
        Utils::Move(water, water_at + engine::Vec2{-kSailBack, 0}, {kSailTo, water_at.y}, nullptr, kSailResolution));
  StartRoutine(Utils::Move(
      hull, at + engine::Vec2{-kSailBack, 0}, {kSailTo, at.y},
      [self, smoke]() mutable {
        if (Submarine* sub = self.get()) sub->StopRoutine(smoke);
        if (Manager* m = Manager::Instance()) m->SetChEnabled(false);
        UI::Ending();
      },
      kSailResolution));
}

engine::Routine Submarine::_setSmokeAnim() {
  co_await engine::WaitSeconds{kSmokeWait};
  for (int i = 0; i < kSailPuffs; ++i) {
    SetSmoke(kSailPuff);
    co_await engine::WaitSeconds{kSmokeWait};
  }
}

}  // namespace game
