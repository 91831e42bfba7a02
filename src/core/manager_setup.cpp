// The manager's set-up at scene start, its repairs of saved progress and its return from the background.

#include <string>

#include "actors/character_main.h"
#include "actors/enemy_manager.h"
#include "actors/increasing_coins.h"
#include "content/animation_asset.h"
#include "content/layer.h"
#include "content/prefab_asset.h"
#include "content/sound.h"
#include "content/sprite_asset.h"
#include "content/text_data.h"
#include "core/cipher_settings.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "core/sorted_manager.h"
#include "core/utils.h"
#include "engine/animator.h"
#include "engine/content.h"
#include "engine/runtime.h"
#include "platform/ad_manager.h"
#include "platform/game_center_manager.h"
#include "platform/recommend.h"
#include "platform/web_mediator.h"
#include "savedata/alchemy_data.h"
#include "savedata/dangeon_data.h"
#include "savedata/data.h"
#include "savedata/event_data.h"
#include "savedata/item_data.h"
#include "savedata/pkey.h"
#include "savedata/property.h"
#include "savedata/props_data_base_camp0.h"
#include "savedata/setting.h"
#include "story/events.h"
#include "story/help.h"
#include "ui/alchemy_timer.h"
#include "ui/fix_ui.h"
#include "ui/ui.h"
#include "world/date_manager.h"
#include "world/fall_wall_manager.h"
#include "world/map.h"
#include "world/props.h"
#include "world/props_manager.h"

namespace game {

namespace {

constexpr std::string_view kDockWave = "dock_wave";
constexpr std::string_view kDock = "bg/basecamp";
// The dungeon section of the coin fountain.
constexpr int kFountainSection = 22;
// Seven alchemy books open the puzzle of dungeon section 6.
constexpr int kBooksForSection6 = 7;

}  // namespace

void Manager::Init() {
  instance = this;
  InitCipher(runtime().assets());
  data = DataHolder::Init();
  if (!data) return;
  Data::DeterSaved(false);
  WebMediator::Install(DataHolder::Instance()->no_ads);
  GameCenterManager::Init();
  GPGS::Init();
  Layer::Init();
  SpriteAsset::Init();
  PrefabAsset::Init();
  AnimationAsset::Init();
  TextData::Init();
  if (FixUI* fix = object().GetComponent<FixUI>()) fix->Init();
  Sound::Init();
  touch_m.Init();
  touch_m.SetTargetCamera(world_camera.get());
  touch_ui.Init();
  touch_ui.SetTargetCamera(ui_camera.get());
  AdManager::Init(data);
  DateManager::Init(this);
  UI::Init();
  Recommend::Init();
  map = Map::Init(this, area);
  sorted_m = SortedManager::Init(this);
  if (PropsManager* props = PropsManager::Init(area, region, &object())) props->Prepare();
  FallWallManager::Init(this);
  // The scene object carries the enemy pool of its region; a bare manager without one has no enemies at all.
  if (object().GetComponent<EnemyManager>()) EnemyManager::Init(area, region, &object());
  Help::Init();
  SetBGM();
  if (CharacterMain* hero = main.get()) hero->Init(this, data->ch_main.get(), area, data->property->region);
  // The area's music waits for the end of the opening.
  Sound::PauseBgm();
}

void Manager::Post() {
  running = true;
  initialization = true;
  GameCenterManager::Post(0);
  if (!data) return;
  EnemyManager* enemy_m = EnemyManager::GetInstance(region);
  if (Map* walk = map.get()) walk->Post(main.get(), enemy_m);
  if (enemy_m) enemy_m->Post(main.get());
  if (CharacterMain* hero = main.get()) hero->Post();
  SetScene();
  CheckTimeIncorrect();
  Adjust();
  DisabledMode();
  Map::SetEnabled(false);
  SetChEnabled(false);
  UI::Post([self = engine::Handle<Manager>(this)] {
    if (Manager* m = self.get()) m->Run();
  });
  Help::SetActive(true);
}

void Manager::Run() {
  FixUI::Refresh();
  SetChEnabled(true);
  Map::SetEnabled(true);
  SetModeAll();
  if (!data) return;
  // The base camp stays silent until its first encounter has happened.
  const bool camp_silent =
      data->property->area == Area::BaseCamp_0 && !data->events->IsOccured(EventsTrigger::BasecampFirstMob);
  if (!camp_silent) Sound::UnPauseBgm();
}

void Manager::SetBGM() {
  switch (data->property->area) {
    case Area::Island:
      Sound::PlayLoopSe(Sound::SeType::Ripples_0);
      Sound::PlayBgm(Sound::BgmType::Field_0, true, true);
      break;
    case Area::UnderGround:
      Sound::StopLoopSe(Sound::Type::Se);
      Sound::PlayBgm(Sound::BgmType::Underground_0, true, true);
      break;
    case Area::BaseCamp_0:
      Sound::StopLoopSe(Sound::Type::Se);
      Sound::PlayBgm(Sound::BgmType::Basecamp_0, true, true);
      break;
    case Area::Dangeon_0:
      Sound::StopLoopSe(Sound::Type::Se);
      Sound::PlayBgm(Sound::BgmType::Dungeon_1, true, true);
      break;
    default: break;
  }
}

void Manager::SetScene() {
  if (data->property->area != Area::BaseCamp_0) return;
  if (auto* dock = Utils::GetComponent<engine::Animator>(&object(), kDock))
    Utils::Play(dock, kDockWave, 1, 0, Utils::NonRebind);
}

void Manager::CheckTimeIncorrect() {
  const Area saved = data->property->area;
  if (saved == Area::Island || saved == Area::UnderGround) return;
  Data::PropsDataBaseCamp0& camp = *data->props_basecamp0;
  if (Data::NowTicks() < camp.start_drink_ads_time) {
    data->property->SetTimeError();
    camp.SetDrinkTime();
    camp.ResetDrinkCount();
  }
  // After five clocks set back the camp's recovery drink is gone for good.
  if (data->property->GetTimeError() >= Data::PropsDataBaseCamp0::Drink_Error_Max && saved == Area::BaseCamp_0) {
    const PKey drink(PropsType::RecoveryDrink, PropsCategory::Reuse, 0);
    const Props* props = PropsManager::GetProps(Region::Field, drink, false);
    if (props && props->GetState() == PropsState::Exist)
      PropsManager::RequestStateTransition(Region::Field, drink, PropsState::NotExist, false);
  }
}

void Manager::CheckAlchemy() {
  if (area == Area::Dangeon_0 || data->property->area != Area::BaseCamp_0) return;
  for (int i = 0; i < Data::AlchemyData::kMachines; ++i) {
    auto* pot = Utils::GetComponent<engine::Object>(&object(), "props_spot/alchemy_machine_" + std::to_string(i));
    auto* badge = Utils::GetComponent<AlchemyTimer>(pot, AlchemyTimer::kObjectName);
    if (!badge) continue;
    badge->BarDispose();
    if (data->alchemy->machine[i].start_time != -1) AlchemyTimer::Show(pot, i);
  }
}

void Manager::Adjust() {
  using Trigger = EventsTrigger;
  const Data::EventData& events = *data->events;
  // The quake that follows the smith's story opens his path only when it ends: a game left during it would find
  // the path shut for good.
  if (area == Area::Island && events.IsOccured(Trigger::AppearSkeleton)) {
    const PKey path(PropsType::Path_1, PropsCategory::Path, 6);
    const Props* props = PropsManager::GetProps(Region::Field, path, false);
    if (props && props->GetState() != PropsState::Exist)
      PropsManager::RequestStateTransition(Region::Field, path, PropsState::Exist, false);
  }
  // A save may hold a chain of story moments half done: each missing link is fired again.
  if (events.IsOccured(Trigger::PicStorySkeleton) && !events.IsOccured(Trigger::AppearSkeleton))
    Events::Fire(Trigger::AppearSkeleton, Area::Island, Region::Field, nullptr, true);
  if (events.IsOccured(Trigger::AppearSkeleton)) {
    if (!events.IsOccured(Trigger::PrepareFenceWood_0))
      Events::Fire(Trigger::PrepareFenceWood_0, Area::Island, Region::Field, nullptr, true);
    if (!events.IsOccured(Trigger::FirstStealItem))
      Events::Fire(Trigger::FirstStealItem, Area::Island, Region::Field, nullptr, true);
  }
  if (area == Area::Island && events.IsOccured(Trigger::PicStoryFairy))
    Events::Fire(Trigger::AppearTransferIslandFairy, area, region, nullptr, false);
  if (area != Area::BaseCamp_0) return;

  // The last part is saved when it is bought, the finished boat only once it has come out: a game left in between
  // would have no boat to escape in.
  const PKey boat(PropsType::Submarine, PropsCategory::Spot, 0);
  const Props* finished = PropsManager::GetProps(Region::Field, boat, true);
  if (data->dangeondata->GetSubmarineLv() >= Data::DangeonData::kSubmarineLevelMax && finished &&
      finished->GetState() != PropsState::Exist)
    PropsManager::RequestStateTransition(Region::Field, boat, PropsState::Exist, false);

  const PKey fog_0(PropsType::Fog_1, PropsCategory::Art, 0);
  const Props* fog = PropsManager::GetProps(Region::Field, fog_0, false);
  if (events.IsOccured(Trigger::BasecampFirstMob) && fog && fog->GetState() == PropsState::Exist) {
    PropsManager::RequestStateTransition(Region::Field, fog_0, PropsState::NotExist, false);
    PropsManager::RequestStateTransition(Region::Field, PKey(PropsType::Fog_1, PropsCategory::Art, 1),
                                         PropsState::NotExist, false);
  }
  const PKey princess(PropsType::Mob, PropsCategory::Ch, 22);
  const Props* mob = PropsManager::GetProps(Region::Field, princess, false);
  if (events.IsOccured(Trigger::BasecampPrincess) && mob && mob->GetState() == PropsState::NotExist)
    PropsManager::RequestStateTransition(region, princess, PropsState::Exist, false);

  using Type = Data::ItemData::Type;
  if (data->item->GetItemCount(Type::AlchemyBook) >= kBooksForSection6 &&
      !data->dangeondata->IsGimmickAchievement(DangeonGimmick::Section6)) {
    data->dangeondata->SetGimmickAchievement(DangeonGimmick::Section6);
    data->Save();
    GameCenterManager::SendAchievement(AchievementType::Clear_Section6, false);
  }
}

void Manager::SetLogin() {
  GameCenterManager::Init();
  GPGS::Init();
}

void Manager::RemoveMain() {
  CharacterMain* hero = main.get();
  if (!hero) return;
  hero->object().Destroy();
  main.reset();
}

void Manager::CheckIncreasingCoin() {
  if (area == Area::Dangeon_0 && data && data->dangeondata->GetCurrentSection() == kFountainSection)
    IncreasingCoins::CheckCreate();
}

void Manager::OnApplicationPause(bool paused) {
  if (paused) {
    onApplicationPause = true;
    return;
  }
  // A return reported without a departure before it changes nothing.
  if (!onApplicationPause || !data) return;
  CheckAlchemy();
  // The dungeon's coin fountain runs on the real clock: catch it up while the player stands at it.
  CheckIncreasingCoin();
  CheckTimeIncorrect();
  data->property->ResetStartTime();
  onApplicationPause = false;
}

}  // namespace game
