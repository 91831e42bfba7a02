// The dungeon's puzzles: what the player has touched in the current room, the rule each puzzle room wins by, the
// start of a solved puzzle's scene, and the repair of the solved flags when the dungeon is loaded.

#include <algorithm>
#include <array>
#include <string_view>

#include "core/data_holder.h"
#include "core/manager.h"
#include "core/utils.h"
#include "dungeon/dangeon.h"
#include "platform/achievement_type.h"
#include "platform/game_center_manager.h"
#include "savedata/dangeon_data.h"
#include "savedata/data.h"
#include "savedata/item_data.h"
#include "savedata/property.h"
#include "ui/ui_menu.h"
#include "ui/ui_mini_map.h"
#include "world/map.h"

namespace game {
namespace {

// The answer of each puzzle, by puzzle: the stones in the order they are broken (room 6: stone id less 25 is the
// mini map's tile), room 12's stones as a set in ascending order, and room 21's ten colours. Room 11's lever
// decides on its own.
const std::array<std::vector<int>, engine::kCount<DangeonGimmick>> kWinNumbers = {{
    {0, 1, 2, 3, 4},
    {31, 44, 28, 46, 34},
    {9, 10, 12, 11},
    {},
    {14, 16, 17, 20, 23},
    {2, 1, 2, 2, 1, 1, 1, 1, 2, 2},
}};

// The room of each puzzle, in the order of the puzzles.
constexpr std::array<int, engine::kCount<DangeonGimmick>> kGimmickSection = {4, 6, 9, 11, 12, 21};

// The rooms whose puzzle is told by the stones and dishes the player touches; room 11's lever reports nothing.
constexpr std::array<int, 5> kHitSections = {4, 6, 9, 12, 21};

constexpr int kSection6 = 6;
// Room 6's stones are numbered from this id; a stone's id less it is its tile on the mini map.
constexpr int kMapTileBase = 25;
// The book whose pick-up in room 17 opens that room's walls.
constexpr int kWallBookId = 3;
constexpr int kWallBookSection = 17;

// All the dungeon's alchemy books; room 6 gives the last of them.
constexpr int kBooksAllFound = 7;

// What a loaded save proves of the puzzles behind it: the room that can only be reached once a puzzle is solved.
constexpr int kBeyondSection4 = 9;
constexpr int kBeyondSection9 = 8;
constexpr int kBeyondSection12 = 11;
constexpr int kBeyondSection21 = 22;

Data* Saved() { return DataHolder::Get(); }

int CurrentSection() {
  const Data* data = Saved();
  return data ? data->dangeondata->GetCurrentSection() : -1;
}

const std::vector<int>& Hits() {
  static const std::vector<int> kNone;
  const Dangeon* d = Dangeon::GetInstance();
  return d ? d->temporary_hit_gimmick : kNone;
}

const std::vector<int>& Answer(DangeonGimmick id) { return kWinNumbers[static_cast<std::size_t>(id)]; }

// Room 6 is told stone by stone: every stone so far must be the right one. While they are, the mini map's pickaxe
// stands on the tile of the next stone to break on black tiles; a wrong one gives the castaway his own symbol back
// on his room's tile, the tiles white again.
bool IsSection6Win() {
  using Icon = UIMiniMap::Icon;
  if (!Dangeon::IsWinNumberIndividual(DangeonGimmick::Section6)) {
    UIMiniMap::SetMainIcon(Icon::Main);
    UIMiniMap::ReSetMainSymbol(CurrentSection());
    UIMiniMap::SetSectionColor(Icon::Main);
    return false;
  }
  const std::size_t broken = Hits().size();
  if (broken < Answer(DangeonGimmick::Section6).size()) {
    UIMiniMap::SetMainIcon(Icon::PickAxe);
    UIMiniMap::SetSectionColor(Icon::PickAxe);
    UIMiniMap::SetMainSymbol(Dangeon::GetNumberForMap(DangeonGimmick::Section6, static_cast<int>(broken)), true);
  }
  return Dangeon::IsWinNumberInOrder(DangeonGimmick::Section6, false);
}

}  // namespace

const std::array<std::vector<int>, 6> Dangeon::WinNumbers = kWinNumbers;

bool Dangeon::CheckGimmic(int props_id) {
  if (IsDangeonGimmicSection()) {
    AddTemporaryList(props_id);
    const int section = CurrentSection();
    if (IsGimmicWin(section)) {
      SetGimmickSuccess(section);
      return true;
    }
  }
  if (Dangeon* d = GetInstance()) d->gimmick_success = false;
  return false;
}

void Dangeon::AddTemporaryList(int id) {
  if (Dangeon* d = GetInstance()) d->temporary_hit_gimmick.push_back(id);
}

bool Dangeon::IsDangeonGimmicSection() {
  const Data* data = Saved();
  if (!data || data->property->area != Area::Dangeon_0) return false;
  const int section = data->dangeondata->GetCurrentSection();
  return std::find(kHitSections.begin(), kHitSections.end(), section) != kHitSections.end();
}

bool Dangeon::IsGimmicWin(int section_id) {
  switch (section_id) {
    case 4: return IsWinNumberInOrder(Gimmick::Section4, false);
    case kSection6: return IsSection6Win();
    case 9: return IsWinNumberInOrder(Gimmick::Section9, false);
    case 12: return IsWinNumberInOrder(Gimmick::Section12, true);
    case 21: return IsWinColor(Gimmick::Section21);
    default: return false;
  }
}

void Dangeon::SetGimmickSuccess(int section_id) {
  Dangeon* d = GetInstance();
  if (!d) return;
  if (!HasSuccessScene(section_id)) {
    // Nothing plays for a room without a scene, so the input is left alone.
    Utils::Warning("No success scene for section " + std::to_string(section_id));
    return;
  }
  d->gimmick_success = true;
  UIMenu::DisabledAll();
  Map::SetEnabled(false);
  if (Manager* m = Manager::Instance()) {
    m->DisabledMode();
    m->SetChEnabled(false);
  }
  d->StartSuccessScene(section_id);
}

bool Dangeon::IsGimmicAchievement(int section_id) {
  const Gimmick g = ChangeGimmickFromSection(section_id);
  const Data* data = Saved();
  if (g == Gimmick::None || !data) return false;
  return data->dangeondata->IsGimmickAchievement(g);
}

Dangeon::Gimmick Dangeon::ChangeGimmickFromSection(int section_id) {
  for (std::size_t g = 0; g < kGimmickSection.size(); ++g)
    if (kGimmickSection[g] == section_id) return static_cast<Gimmick>(g);
  return Gimmick::None;
}

Dangeon::Action Dangeon::GetGimmicAction(ItemType item, int props_id) {
  if (item != ItemType::AlchemyBook || props_id != kWallBookId) return nullptr;
  static const Action kOpenWalls = [] { SetGimmickSuccess(kWallBookSection); };
  return kOpenWalls;
}

int Dangeon::GetNumberForMap(Gimmick gimmick, int id) {
  return Answer(gimmick)[static_cast<std::size_t>(id)] - kMapTileBase;
}

bool Dangeon::IsWinNumberInOrder(Gimmick id, bool sort) {
  Dangeon* d = GetInstance();
  if (!d) return false;
  std::vector<int>& hits = d->temporary_hit_gimmick;
  const std::vector<int>& answer = Answer(id);
  if (hits.size() != answer.size()) return false;
  if (sort) std::sort(hits.begin(), hits.end());
  if (hits != answer) {
    Utils::Log("Failure");
    return false;
  }
  Utils::Log("Success");
  return true;
}

bool Dangeon::IsWinNumberIndividual(Gimmick id) {
  const std::vector<int>& hits = Hits();
  const std::vector<int>& answer = Answer(id);
  // A hit beyond the answer is wrong in itself; it is never read against the answer.
  bool match = hits.size() <= answer.size() && std::equal(hits.begin(), hits.end(), answer.begin());
  Utils::Log(match ? "Success" : "Failure");
  return match;
}

bool Dangeon::IsWinColor(Gimmick id) {
  const Dangeon* d = GetInstance();
  if (!d) return false;
  const std::vector<int>& answer = Answer(id);
  for (std::size_t i = 0; i < answer.size(); ++i) {
    if (d->lab_culture_medeium_color[i] != answer[i]) {
      Utils::Log("Failure");
      return false;
    }
  }
  Utils::Log("Success");
  return true;
}

void Dangeon::RecoveryDangeon() {
  Data* saved = data ? data : Saved();
  if (!saved) return;
  const Data::DangeonData& dungeon = *saved->dangeondata;
  if (dungeon.IsSectionArrival(kBeyondSection4)) {
    saved->dangeondata->SetGimmickAchievement(Gimmick::Section4);
    saved->Save();
    GameCenterManager::SendAchievement(AchievementType::Clear_Section4, false);
  }
  if (saved->item->GetItemCount(ItemType::AlchemyBook) >= kBooksAllFound)
    GameCenterManager::SendAchievement(AchievementType::Clear_Section6, false);
  if (dungeon.IsSectionArrival(kBeyondSection9))
    GameCenterManager::SendAchievement(AchievementType::Clear_Section9, false);
  if (!saved->item->IsFirst(ItemType::FossilizedBone))
    GameCenterManager::SendAchievement(AchievementType::Clear_Section11, false);
  if (dungeon.IsSectionArrival(kBeyondSection12))
    GameCenterManager::SendAchievement(AchievementType::Clear_Section12, false);
  if (dungeon.IsSectionArrival(kBeyondSection21))
    GameCenterManager::SendAchievement(AchievementType::Clear_Section21, false);
}

}  // namespace game
