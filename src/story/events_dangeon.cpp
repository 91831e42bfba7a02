// The dungeon's story moments: the way in from the base camp and the walks between its sections, the laboratory
// doors with their card readers and sliding doors, what clearing a section reveals, the mine-car ride, and the
// victory of the coliseum's rank battle.

#include <array>
#include <string>

#include "actors/character_main.h"
#include "actors/enemy_manager.h"
#include "content/sound.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "core/utils.h"
#include "dungeon/dangeon.h"
#include "engine/object.h"
#include "savedata/dangeon_data.h"
#include "savedata/data.h"
#include "savedata/item_data.h"
#include "savedata/pkey.h"
#include "savedata/property.h"
#include "story/events.h"
#include "story/ui_serif.h"
#include "ui/ui.h"
#include "ui/ui_menu.h"
#include "ui/ui_mini_map.h"
#include "world/anode.h"
#include "world/map.h"
#include "world/props.h"
#include "world/props_door.h"
#include "world/props_manager.h"

namespace game {

namespace {

using PT = PropsType;
using PC = PropsCategory;
using PS = PropsState;
using I = ItemType;

constexpr int kBookSection = 8;
constexpr int kHoleSection = 7;
constexpr int kWallSection = 17;
// The wall of that room that falls once its enemies are beaten.
constexpr int kFallingWall = 2;
constexpr int kLastDoorSection = 22;
constexpr int kLastDoor = 5;
// The card reader of door 2 opens its neighbour 3 as well.
constexpr int kPairedDoor = 2;
// Input comes back this long after a laboratory door starts to open.
constexpr float kDoorWait = 1;
// The sliding doors by trigger: the door and how fast it opens.
struct VerticalDoor {
  int door;
  float speed;
};
constexpr std::array<VerticalDoor, 5> kVerticalDoors{{{6, 5}, {7, 1}, {8, 1}, {9, 1}, {10, 1}}};
// The rank battle's victory: the black-out and the fade back, in steps of 0.01 s, the pause before the keeper
// speaks, where his bubble stands, and when the mini map shows the new badge.
constexpr float kWinBlackOut = 200;
constexpr float kWinFadeBack = 50;
constexpr float kWinSpeakDelay = 1;
constexpr float kWinSerifY = 150;
constexpr float kRankBadgeDelay = 1.5f;
// The keeper has a title to give for each of the first three victories.
constexpr int kRankPrizes = 3;

int Section() {
  const Data* data = DataHolder::Get();
  return data ? data->dangeondata->GetCurrentSection() : Data::DangeonData::kStartSection;
}

// The usual guard of the dungeon's section moments: in the dungeon, with no section change under way, in `section`.
bool InSection(Events::Area area, int section) {
  return area == Area::Dangeon_0 && !Dangeon::IsMobing() && Section() == section;
}

void FreezeInput() {
  UIMenu::DisabledAll();
  if (Manager* m = Manager::Instance()) m->SetModeUIEvent(false);
}

// Input comes back once the door has had a moment to open.
void ThawInputLater() {
  Manager* m = Manager::Instance();
  if (!m) return;
  m->StartRoutine(Utils::Delay(kDoorWait, [] {
    UIMenu::EnabledAll();
    if (Manager* now = Manager::Instance()) now->SetModeAll();
  }));
}

// A laboratory door opens: the lock before it goes, then it slides open.
void OpenLabDoorById(int id) {
  auto* door = dynamic_cast<PropsDoor*>(PropsManager::GetProps(Region::Dangeon, PT::Lab_Door, PC::Door, id, false));
  if (!door) return;
  door->DestroyColliery();
  door->LabDoorAction(1);
}

int HeroNode(const CharacterMain* hero) { return hero && hero->node ? hero->node->id : -1; }

void GivePlayBack() {
  UIMenu::EnabledAll();
  Map::SetEnabled(true);
  if (Manager* m = Manager::Instance()) {
    m->SetModeAll();
    m->SetChEnabled(true);
  }
  Sound::PlayBgm(Sound::BgmType::Dungeon_1, true, true);
}

// The keeper's title for this victory: the item, its badge on the mini map a moment later.
void GiveRankPrize(Data& data) {
  const auto prize = static_cast<I>(engine::ToInt(I::Rank_0) + data.property->GetBattleRank());
  if (CharacterMain* hero = Manager::Main()) hero->GetItemAction(prize, -1, -1);
  data.item->AddItem(prize, 1);
}

void EndBattle(bool with_prize) {
  GivePlayBack();
  Data* data = DataHolder::Get();
  if (!data) return;
  if (with_prize) GiveRankPrize(*data);
  data->property->SetBattleRank(false);
  data->Save();
  if (!with_prize) return;
  // The badge of the rank just won comes onto the mini map once the prize has been seen.
  const int won = data->property->battle_rank - 1;
  if (Manager* m = Manager::Instance())
    m->StartRoutine(Utils::Delay(kRankBadgeDelay, [won] {
      UIMiniMap::SetRankImage(won);
      UIMiniMap::CheckRankAchievement();
    }));
}

void BattleWinSpeak() {
  const Data* data = DataHolder::Get();
  UI* ui = UI::Instance();
  if (!data || !ui) {
    EndBattle(false);
    return;
  }
  const bool prize = data->property->battle_rank < kRankPrizes;
  UISerif::Show(&ui->object(), UISerif::Type::SelfDispose,
                prize ? UISerif::TextType::MobBattleWin : UISerif::TextType::MobBattleWinComplete, kWinSerifY, nullptr,
                [prize] { EndBattle(prize); });
}

void BattleWinLight() {
  // Behind the black the keeper is back in his place.
  const Props* keeper = PropsManager::GetProps(Region::Dangeon, PT::Battle_Mob, PC::Ch, 0, true);
  if (keeper && keeper->GetState() == PS::NotExist) Dangeon::ResetProps(PT::Battle_Mob, PC::Ch, 0, PS::Exist);
  UI::ReverseFilmBlackOut(
      [] {
        if (Manager* m = Manager::Instance()) m->StartRoutine(Utils::Delay(kWinSpeakDelay, BattleWinSpeak));
      },
      false, kWinFadeBack);
}

}  // namespace

// ---- Into the dungeon and between its sections --------------------------------------------------------------------

bool Events::GoDangeon(Area /*area*/, Region /*region*/, Object obj, bool force) {
  if (!force && !IsMain(obj)) return true;
  CharacterMain* hero = Manager::Main();
  if (!hero) return true;
  Utils::Log("着火 : " + std::to_string(HeroNode(hero)));
  hero->EventSceneMovement();
  return true;
}

bool Events::MoveDangeon(Area /*area*/, Region /*region*/, Object obj, bool force) {
  if (!force && !IsMain(obj)) return true;
  if (Dangeon::IsMobing()) return true;
  CharacterMain* hero = Manager::Main();
  if (!hero) return true;
  const int node = HeroNode(hero);
  Utils::Log("着火 : " + std::to_string(node));
  const auto spot = Dangeon::TriggersToSpotID.find(node);
  if (spot == Dangeon::TriggersToSpotID.end()) {
    Utils::Warning("No walk leaves from node " + std::to_string(node));
    return true;
  }
  hero->EventMoveDangeon(spot->second);
  return true;
}

// ---- The laboratory doors -----------------------------------------------------------------------------------------

bool Events::OpenLabDoor(Area /*area*/, Region /*region*/, Object /*obj*/, bool /*force*/) {
  CharacterMain* hero = Manager::Main();
  Props* reader = hero ? hero->target_props.get() : nullptr;
  if (!reader) return true;
  const Data* data = DataHolder::Get();
  if (!data || !data->item->HasItem(I::IDCard, 1)) {
    hero->SetFailure(CharacterMain::Reason::NoItem, I::IDCard, -1, true);
    reader->ReleaseArrivedCh(hero);
    return true;
  }
  // The card is shown, not spent.
  FreezeInput();
  OpenLabDoorById(reader->id);
  if (reader->id == kPairedDoor) OpenLabDoorById(kPairedDoor + 1);
  ThawInputLater();
  return true;
}

bool Events::OpenLabDoorLast(Area area, Region region, Object /*obj*/, bool /*force*/) {
  if (!InSection(area, kLastDoorSection) || EnemyManager::GetEnemyCount(region) != 0) return false;
  FreezeInput();
  OpenLabDoorById(kLastDoor);
  ThawInputLater();
  return true;
}

bool Events::OpenLabDoorVertical(Area area, Region region, Object obj, bool force, int index) {
  if (!force && (area != Area::Dangeon_0 || !IsMain(obj))) return false;
  Dangeon* dangeon = Dangeon::GetInstance();
  const VerticalDoor& v = kVerticalDoors[static_cast<std::size_t>(index)];
  if (!dangeon || dangeon->IsLabDoorOpen(v.door)) return false;
  dangeon->SetLabDoorState(v.door, 1);
  if (auto* door = dynamic_cast<PropsDoor*>(PropsManager::GetProps(region, PT::Lab_Door, PC::Door, v.door, false)))
    door->LabDoorAction(v.speed);
  // Never recorded: the dungeon's own flags keep each door from opening twice in a visit.
  return false;
}

bool Events::OpenLabDoorVertical0(Area area, Region region, Object obj, bool force) {
  return OpenLabDoorVertical(area, region, obj, force, 0);
}
bool Events::OpenLabDoorVertical1(Area area, Region region, Object obj, bool force) {
  return OpenLabDoorVertical(area, region, obj, force, 1);
}
bool Events::OpenLabDoorVertical2(Area area, Region region, Object obj, bool force) {
  return OpenLabDoorVertical(area, region, obj, force, 2);
}
bool Events::OpenLabDoorVertical3(Area area, Region region, Object obj, bool force) {
  return OpenLabDoorVertical(area, region, obj, force, 3);
}
bool Events::OpenLabDoorVertical4(Area area, Region region, Object obj, bool force) {
  return OpenLabDoorVertical(area, region, obj, force, 4);
}

// ---- What a cleared section reveals -------------------------------------------------------------------------------

bool Events::AppearanceBook(Area area, Region region, Object /*obj*/, bool /*force*/) {
  if (!InSection(area, kBookSection) || EnemyManager::GetEnemyCount(region) != 0) return false;
  PropsManager::RequestStateTransition(region, PKey(PT::Dangeon_Anonymous, PC::Art, 14), PS::NotExist, true);
  if (Props* book = PropsManager::GetProps(Region::Dangeon, PT::Alchemy_Book, PC::Item, 1, false))
    book->object().SetActive(true);
  return true;
}

bool Events::AppearanceHole(Area area, Region region, Object /*obj*/, bool /*force*/) {
  if (!InSection(area, kHoleSection) || !EnemyManager::IsDeathAll(Region::Dangeon)) return false;
  PropsManager::RequestStateTransition(region, PKey(PT::Transfer_Hole, PC::Spot, 0), PS::Exist, true);
  return true;
}

bool Events::DestroyDangeonWall_2(Area area, Region region, Object /*obj*/, bool /*force*/) {
  if (area != Area::Dangeon_0 || region != Region::Dangeon || Section() != kWallSection) return false;
  if (!EnemyManager::IsDeathAll(Region::Dangeon)) return false;
  // No room of the dungeon builds this wall: the trigger says so and does nothing, rather than fail on it.
  const PKey wall(PT::Dangeon_Wall, PC::Obstacle, kFallingWall);
  if (!PropsManager::GetProps(Region::Dangeon, wall, true)) {
    Utils::Warning("No wall Dangeon_Wall Obstacle " + std::to_string(kFallingWall) + " stands in section " +
                   std::to_string(kWallSection) + " to fall");
    return false;
  }
  PropsManager::RequestStateTransition(Region::Dangeon, wall, PS::NotExist, false);
  return true;
}

bool Events::MonsterRoom_0(Area /*area*/, Region /*region*/, Object /*obj*/, bool /*force*/) { return false; }

// ---- The mine car -------------------------------------------------------------------------------------------------

bool Events::RideMinecar(Area /*area*/, Region /*region*/, Object /*obj*/, bool /*force*/) {
  CharacterMain* hero = Manager::Main();
  const Data* data = DataHolder::Get();
  if (!hero || !data) return false;
  if (data->dangeondata->IsMineCarLeverOn()) {
    UIMenu::DisabledAll();
    if (Manager* m = Manager::Instance()) m->DisabledMode();
    hero->RideMinecar();
    return false;
  }
  hero->SetFailure(CharacterMain::Reason::NoItem, I::MinecarLever, -1, true);
  if (Props* car = hero->target_props.get()) car->ReleaseArrivedCh(hero);
  return false;
}

// ---- The rank battle's victory ------------------------------------------------------------------------------------

bool Events::BattleWin(Area area, Region /*region*/, Object /*obj*/, bool /*force*/) {
  Dangeon* dangeon = Dangeon::GetInstance();
  if (!dangeon || !dangeon->is_battle_mode || !InSection(area, Dangeon::BATTLE_SECTION)) return false;
  if (!EnemyManager::IsDeathAll(Region::Dangeon)) return false;
  Sound::PauseBgm();
  Sound::PlaySe(Sound::SeType::Complete_0);
  dangeon->is_battle_mode = false;
  FreezeInput();
  if (Manager* m = Manager::Instance()) m->SetChEnabled(false);
  UI::SetFilmBlackOut(BattleWinLight, kWinBlackOut);
  return true;
}

}  // namespace game
