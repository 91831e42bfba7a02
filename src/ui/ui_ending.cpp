// The endings of the three areas, told on the front film: the island after its first boss, the underground after
// the Kraken (with the collapse that carries the hero to the base camp), and the base camp after the escape in the
// submarine. Each shows its lines, changes the world, writes the progress that must last and loads again.

#include <algorithm>
#include <string>
#include <utility>

#include "actors/character_main.h"
#include "actors/effect_object.h"
#include "actors/enemy_manager.h"
#include "content/custom_text.h"
#include "content/prefab_asset.h"
#include "content/sound.h"
#include "content/text_data.h"
#include "core/data_holder.h"
#include "core/loading.h"
#include "core/manager.h"
#include "core/utils.h"
#include "engine/animator.h"
#include "engine/object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"
#include "platform/game_center_manager.h"
#include "savedata/character_data.h"
#include "savedata/data.h"
#include "savedata/pkey.h"
#include "savedata/property.h"
#include "savedata/setting.h"
#include "story/events.h"
#include "ui/ui.h"
#include "ui/ui_timer.h"
#include "world/anode.h"
#include "world/fall_wall_manager.h"
#include "world/props_manager.h"

namespace game {
namespace {

constexpr std::string_view kBootScene = "load";
constexpr std::string_view kBaseCampScene = "basecamp_0";

// Film fades: 50 waits of 0.01 s; the film that ends the collapse takes 150.
constexpr float kFilmFade = 50;
constexpr float kCollapseFade = 150;
// The lines fade in to this, stay, and go.
constexpr float kTextAlpha = 0.9f;
constexpr float kTextHold = 5;
// The gap between the English line and the player's own, in film units.
constexpr float kTextGap = 8;
// The lines stand a little above the film's centre, and never lower than the heads of the ending characters.
constexpr float kTextCentre = 20;
constexpr float kTextFloor = -36;
constexpr int kShakes = 10;
constexpr int kCollapseShakes = 60;
// The debris thickens as the cave comes down.
constexpr float kDebrisRate = 30;

// The underground's way out, and where the collapse leaves the hero at the base camp.
constexpr int kExitNode = 1467;
constexpr int kBaseCampNode = 303;
constexpr int kLaboLastStairs = 6;

// The ending characters and the clip each plays.
constexpr std::pair<std::string_view, std::string_view> kEndingCh[] = {
    {"king", "props_mob_16"}, {"mob_0", "props_mob_3"}, {"mob_1", "props_mob_4"}};

engine::WaitSeconds Wait(float seconds) { return engine::WaitSeconds{seconds}; }

void HideEveryone() {
  EnemyManager::DisposeAll(Region::Field);
  EnemyManager::DisposeAll(Region::Popup);
  if (CharacterMain* hero = Manager::Main()) hero->SetVisibility(false);
}

void LoadScene(UI& ui, std::string_view scene) {
  engine::Runtime* runtime = engine::Runtime::current();
  if (!runtime) return;
  ui.StartRoutine(Loading::Load(runtime->scene_name(), std::string(scene), &ui.object(), 0));
}

}  // namespace

void UI::Ending() {
  UI* ui = instance.get();
  const Data* data = DataHolder::Get();
  if (!ui || !data) return;
  switch (data->property->area) {
    case Area::Island: ui->StartRoutine(ui->_Ending()); break;
    case Area::UnderGround: ui->StartRoutine(ui->_EndingUnderGround()); break;
    case Area::BaseCamp_0: ui->StartRoutine(ui->_EndingBaseCamp()); break;
    default: break;
  }
}

void UI::SetHuntBossFirst(int value) {
  Data* data = DataHolder::Get();
  if (!data) return;
  // The victory is kept even where the way to it is not.
  Data::DeterSaved(false);
  data->property->SetHuntFirstBoss(value);
  Data::DeterSaved(true);
}

// ---- The film and its lines -------------------------------------------------------------------------------------

engine::Routine UI::FadeFrontFilm(float from, float to, float steps) {
  if (engine::SpriteRenderer* sr = front_film.get()) {
    sr->object().SetActive(true);
    sr->set_color(EndingFilm);
    sr->set_alpha(from);
  }
  return Utils::Fade(front_film, from, to, nullptr, steps);
}

void UI::ShowEndingText(const std::string& (*text)(Lang)) {
  const Data* data = DataHolder::Get();
  const Lang lang = data ? data->setting->lang : Lang::En;
  CustomText* en = opening_text_en.get();
  CustomText* own = opening_text.get();
  if (en) {
    en->object().SetActive(true);
    en->SetText(text(Lang::En), -1);
  }
  const bool both = own && lang != Lang::En && lang != Lang::None;
  if (own) {
    own->object().SetActive(both);
    if (both) own->SetText(text(lang), -1);
  }
  // The lines are stacked by their heights, so that no language runs into the other line.
  const float en_height = en ? en->GetTextSize().y : 0;
  const float own_height = both ? own->GetTextSize().y : 0;
  const float gap = both && en ? kTextGap : 0;
  const float height = en_height + gap + own_height;
  const float top = std::max(kTextCentre, kTextFloor + height / 2) + height / 2;
  if (en) Utils::SetPosition(&en->object(), engine::Vec2{0, top - en_height / 2});
  if (both) Utils::SetPosition(&own->object(), engine::Vec2{0, top - en_height - gap - own_height / 2});
  StartRoutine(FadeOpeningText(0, 0, kTextAlpha, kTextHold));
}

void UI::SetEndeingCh() {
  engine::SpriteRenderer* film = front_film.get();
  const engine::TemplateData* data = PrefabAsset::GetEndingCh();
  engine::Runtime* runtime = engine::Runtime::current();
  if (!film || !data || !runtime) {
    Utils::Warning("no ending characters to show");
    return;
  }
  DeleteEndeingCh();
  engine::Object* ch = runtime->Instantiate(*data, &film->object());
  ending_mob_underground = ch;
  for (const auto& [child, clip] : kEndingCh) {
    engine::Object* o = ch->FindChild(child);
    if (engine::Animator* animator = o ? o->GetComponent<engine::Animator>() : nullptr)
      Utils::Play(animator, clip, 1, 0, true);
  }
}

void UI::DeleteEndeingCh() {
  if (engine::Object* ch = ending_mob_underground.get()) ch->Destroy();
  ending_mob_underground.reset();
}

// ---- The island -------------------------------------------------------------------------------------------------

engine::Routine UI::_Ending() {
  Data* data = DataHolder::Get();
  co_await Wait(2);
  StartRoutine(FadeFrontFilm(0, 1, kFilmFade));
  co_await Wait(3);
  ShowEndingText(&TextData::GetEnding);
  HideEveryone();
  co_await Wait(8);
  StartRoutine(FadeFrontFilm(1, 0, kFilmFade));
  co_await Wait(2);
  // The last floor of the laboratory gets its stairs down to the underground as the ground settles.
  Manager::ShakeCamera(
      [] {
        PropsManager::RequestStateTransition(
            Region::Popup, PKey(PropsType::Stair, PropsCategory::Spot, kLaboLastStairs), PropsState::Exist, false);
        Sound::PlaySe(Sound::SeType::GameOver_0);
      },
      kShakes, true);
  co_await Wait(8);
  StartRoutine(FadeFrontFilm(1, 1, 0));
  if (data && data->property->hunt_first_boss == 0) SetHuntBossFirst(1);
  DataHolder::Clear();
  LoadScene(*this, kBootScene);
}

// ---- The underground and its collapse -----------------------------------------------------------------------------

engine::Routine UI::_EndingUnderGround() {
  Data* data = DataHolder::Get();
  co_await Wait(2);
  StartRoutine(FadeFrontFilm(0, 1, kFilmFade));
  co_await Wait(3);
  ShowEndingText(&TextData::GetEndingUnderGround1);
  HideEveryone();
  SetEndeingCh();
  co_await Wait(8);
  ShowEndingText(&TextData::GetEndingUnderGround2);
  co_await Wait(6);
  UITimer::SetState(UITimer::State::Ending);
  UITimer::SetActive(false);
  DeleteEndeingCh();
  FallWallManager::RemoveAllRock();
  if (CharacterMain* hero = Manager::Main()) hero->SetVisibility(true);
  StartRoutine(FadeFrontFilm(1, 0, kFilmFade));
  co_await Wait(1);
  Manager::ShakeCamera([] { WalkToExit(); }, kShakes, true);
  if (data && data->property->hunt_first_boss != 2) SetHuntBossFirst(2);
}

void UI::WalkToExit() {
  CharacterMain* hero = Manager::Main();
  if (hero && hero->node && hero->node->id != kExitNode && hero->RequestMove(kExitNode, false)) return;
  // No walk to the way out, or he is already there: the collapse comes all the same.
  Events::Fire(Events::Trigger::EndingUnderground, Area::UnderGround, Region::Field, hero, true);
}

void UI::ArrivingPrincess() {
  if (UI* ui = instance.get()) ui->StartRoutine(ui->_ArrivingPrincess());
}

engine::Routine UI::_ArrivingPrincess() {
  Manager::ShakeCamera(nullptr, kCollapseShakes, true);
  const FallWallManager* walls = FallWallManager::instnce.get();
  if (EffectObject* debris = walls ? walls->fall_effect.get() : nullptr) debris->SetRateOverTime(kDebrisRate);
  UITimer::SetState(UITimer::State::Collapse);
  co_await Wait(5);
  co_await FadeFrontFilm(0, 1, kCollapseFade);
  Data::DeterSaved(false);
  if (Data* data = DataHolder::Get()) {
    data->ch_main->SetNode(kBaseCampNode);
    data->property->SetArea(Area::BaseCamp_0);
    data->property->SetRegion(Region::Field);
    data->property->SetDownState(1);
  }
  DataHolder::Clear();
  LoadScene(*this, kBaseCampScene);
}

// ---- The base camp ------------------------------------------------------------------------------------------------

engine::Routine UI::_EndingBaseCamp() {
  GameCenterManager::SendAchievement(AchievementType::Escape_Successful, false);
  co_await Wait(2);
  StartRoutine(FadeFrontFilm(0, 1, kFilmFade));
  co_await Wait(3);
  ShowEndingText(&TextData::GetEndingDangeon1);
  SetEndeingCh();
  co_await Wait(8);
  ShowEndingText(&TextData::GetEndingDangeon2);
  co_await Wait(10);
  DataHolder::Clear();
  LoadScene(*this, kBootScene);
}

}  // namespace game
