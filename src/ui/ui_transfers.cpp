// The UI root's moves between areas and between dungeon sections.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "actors/character_main.h"
#include "actors/enemy_manager.h"
#include "content/sound.h"
#include "core/data_holder.h"
#include "core/loading.h"
#include "core/manager.h"
#include "core/utils.h"
#include "dungeon/dangeon.h"
#include "engine/content.h"
#include "engine/runtime.h"
#include "savedata/character_data.h"
#include "savedata/dangeon_data.h"
#include "savedata/data.h"
#include "savedata/enemy_managed.h"
#include "savedata/labo_data.h"
#include "savedata/property.h"
#include "savedata/region.h"
#include "story/help.h"
#include "ui/ui.h"

namespace game {
namespace {

constexpr std::string_view kIslandScene = "map_0";
constexpr std::string_view kUndergroundScene = "underground";
constexpr std::string_view kBaseCampScene = "basecamp_0";
constexpr std::string_view kDangeonScene = "dangeon_0";

constexpr int kIslandNode = 143;
constexpr int kUndergroundNode = 221;
constexpr int kBaseCampNode = 1521;
constexpr int kLaboNode = 209;
constexpr int kDangeonNode = 2099;
// The laboratory's ground floor, and the floor whose stairs lead down to the underground.
constexpr int kLaboGroundFloor = 0;
constexpr int kLaboLastFloor = 21;
constexpr int kLeaveDangeon = 0;

Data* SavedData() {
  UI* ui = UI::Instance();
  Manager* m = ui ? ui->m.get() : nullptr;
  return m && m->data ? m->data : DataHolder::Get();
}

void DisposeEnemies(std::initializer_list<Region> regions) {
  for (Region region : regions) EnemyManager::DisposeAll(region);
}

void DisposeAllEnemies() { DisposeEnemies({Region::Field, Region::Popup, Region::Dangeon}); }

/// The saved state and the UI root for a move to `scene`; null when the move cannot happen. A target area whose
/// scene the game does not hold would leave the save pointing at nowhere, so nothing is written for it.
Data* Prepare(std::string_view scene) {
  engine::Runtime* runtime = engine::Runtime::current();
  Data* data = SavedData();
  if (!runtime || !data || !UI::Instance()) return nullptr;
  if (!runtime->assets().scene(scene)) {
    Utils::Warning("No scene " + std::string(scene) + " to move to; staying here");
    return nullptr;
  }
  return data;
}

void WriteArea(Data& data, Area area, Region region, int node) {
  data.property->SetArea(area);
  data.property->SetRegion(region);
  data.ch_main->SetNode(node);
}

/// Flushes, lets the next scene reload the whole save, and loads `scene` one frame later behind a loading bar.
void Load(Data& data, std::string_view scene) {
  data.Save();
  DataHolder::Clear();
  UI* ui = UI::Instance();
  engine::Runtime* runtime = engine::Runtime::current();
  ui->StartRoutine(Loading::Load(runtime->scene_name(), std::string(scene), &ui->object(), -1));
}

}  // namespace

void UI::SetTransfer(Area area) {
  std::string_view scene;
  switch (area) {
    case Area::Island: scene = kIslandScene; break;
    case Area::UnderGround: scene = kUndergroundScene; break;
    case Area::BaseCamp_0: scene = kBaseCampScene; break;
    default: Utils::Warning("No area move to " + std::string(engine::NameOf(area))); return;
  }
  Data* data = Prepare(scene);
  if (!data) return;
  Help::SetActive(false);
  DisposeAllEnemies();
  switch (area) {
    case Area::Island:
      WriteArea(*data, area, Region::Field, kIslandNode);
      data->labo->SetFloor(kLaboGroundFloor);
      break;
    case Area::BaseCamp_0:
      WriteArea(*data, area, Region::Field, kBaseCampNode);
      data->dangeondata->SetCurrentSection(Data::DangeonData::kStartSection);
      break;
    default: WriteArea(*data, area, Region::Field, kUndergroundNode); break;
  }
  Load(*data, scene);
}

void UI::SetTransferLabo() {
  Data* data = Prepare(kIslandScene);
  if (!data) return;
  Help::SetActive(false);
  DisposeEnemies({Region::Field, Region::Popup});
  data->property->SetArea(Area::Island);
  data->property->SetRegion(Region::Popup);
  data->labo->SetFloor(kLaboLastFloor);
  data->ch_main->SetNode(kLaboNode);
  Load(*data, kIslandScene);
}

void UI::SetTransferDangeon() {
  Data* data = Prepare(kDangeonScene);
  if (!data) return;
  Help::SetActive(false);
  DisposeAllEnemies();
  WriteArea(*data, Area::Dangeon_0, Region::Dangeon, kDangeonNode);
  data->dangeondata->SetCurrentSection(Data::DangeonData::kStartSection);
  // Once the grid of stones in section 6 is solved, the dungeon counts as completed at every entry.
  if (data->dangeondata->IsGimmickAchievement(DangeonGimmick::Section6))
    data->enemy_managed[engine::Index(Area::Dangeon_0)]->SetLevel(Area::Dangeon_0, 1);
  data->dangeondata->SetGoldTreasure(0);
  Load(*data, kDangeonScene);
}

void UI::SetMovedangeon(int section_id, Action action) {
  if (section_id != kLeaveDangeon) {
    Dangeon* dangeon = Dangeon::GetInstance();
    if (!dangeon) return;
    // Walking out of the rank battle ends it.
    if (dangeon->is_battle_mode) {
      dangeon->is_battle_mode = false;
      Sound::PlayBgm(Sound::BgmType::Dungeon_1, true, true);
    }
    dangeon->is_moving = true;
    DisposeAllEnemies();
    dangeon->Move(section_id, std::move(action));
    return;
  }
  Data* data = Prepare(kBaseCampScene);
  if (!data) return;
  Help::SetActive(false);
  if (CharacterMain* hero = Manager::Main()) hero->SetVisibility(false);
  DisposeAllEnemies();
  WriteArea(*data, Area::BaseCamp_0, Region::Field, kBaseCampNode);
  Load(*data, kBaseCampScene);
}

void UI::SetWarpSection(int current_props_id, const Action& action) {
  Help::SetActive(false);
  DisposeAllEnemies();
  Dangeon* dangeon = Dangeon::GetInstance();
  if (!dangeon) return;
  dangeon->is_moving = true;
  dangeon->Warp(current_props_id, action);
}

}  // namespace game
