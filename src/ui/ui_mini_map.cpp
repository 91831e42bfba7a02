/*
 * Binds the HUD map's sprites by child name and sets them from the saved dungeon flags and battle
 * rank. Init has to run first: it publishes the shared instance that the static drawing functions
 * work through, then fills the tile, touch and trophy arrays. UpdateDisplay is the full refresh
 * for a room: it rereads the arrival flags, picks the icon and hands it to the icon, symbol and
 * colour steps. The drawing functions test their handles, so an absent map or child makes them do
 * nothing.
 */
#include "ui/ui_mini_map.h"

#include <string>

#include "actors/character_main.h"
#include "actors/enemy_manager.h"
#include "actors/touch_event.h"
#include "content/layer.h"
#include "content/prefab_asset.h"
#include "content/sprite_asset.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "core/utils.h"
#include "engine/fields.h"
#include "engine/object.h"
#include "engine/render/sprite_renderer.h"
#include "platform/game_center_manager.h"
#include "savedata/dangeon_data.h"
#include "savedata/data.h"
#include "savedata/property.h"
#include "ui/ui.h"

namespace game {
namespace {

constexpr std::string_view kSectionPrefix = "section_";
constexpr std::string_view kTouch = "touch";
constexpr std::string_view kAttack = "attck";
constexpr std::string_view kRankPrefix = "rank/image_";

using Dir = Dangeon::NextSection::Dir;

// The arguments come as room, node, id, while NextSection takes the id before the node list:
// Entry(0, 2047, 6) gives {0, 6, {2047}, None}.
Dangeon::NextSection Entry(int section, int node, int id) { return {section, id, {node}, Dir::None}; }

// Prefers the data the bound map holds and falls back to the data holder, so the saved state can
// be read without a map. The result can still be null, which callers test.
Data* Saved() {
  UIMiniMap* map = UIMiniMap::Instance();
  return map && map->data ? map->data : DataHolder::Get();
}

// Guards the indexing of the tile array; valid rooms run from 0 to kSections - 1.
bool InRange(int section) { return section >= 0 && section < UIMiniMap::kSections; }

}  // namespace

// Each room's entry for the debug warp: its node, and the id of a walk out of it.
const std::map<int, Dangeon::NextSection> UIMiniMap::DebugWarp = {
    {0, Entry(0, 2047, 6)},     {1, Entry(1, 5774, 4)},     {2, Entry(2, 2099, 0)},     {3, Entry(3, 3464, 8)},
    {4, Entry(4, 2328, 18)},    {5, Entry(5, 7588, 12)},    {6, Entry(6, 9302, 14)},    {7, Entry(7, 7655, 15)},
    {8, Entry(8, 9871, 16)},    {9, Entry(9, 7876, 10)},    {10, Entry(10, 15650, 37)}, {11, Entry(11, 14338, 23)},
    {12, Entry(12, 15550, 26)}, {13, Entry(13, 13383, 29)}, {14, Entry(14, 17790, 33)}, {15, Entry(15, 19837, 34)},
    {16, Entry(16, 21397, 36)}, {17, Entry(17, 19229, 38)}, {18, Entry(18, 19100, 40)}, {19, Entry(19, 23006, 43)},
    {20, Entry(20, 24201, 44)}, {21, Entry(21, 24900, 47)}, {22, Entry(22, 27621, 48)}, {23, Entry(23, 24646, 49)},
    {24, Entry(24, 26513, 51)},
};

void UIMiniMap::Register(engine::Registry& registry) {
  registry.Add<UIMiniMap>("UIMiniMap", {{"main", engine::FieldKind::Object}});
}

// The symbol's sprite comes from the template's "main" field, unlike the tiles and trophies, which
// _init finds by name.
void UIMiniMap::Configure(const engine::Fields& fields) {
  if (engine::Object* o = fields.GetObject("main")) main = o->GetComponent<engine::SpriteRenderer>();
}

// ---- Set-up ---------------------------------------------------------------------------------------------------

void UIMiniMap::Init(engine::Object* t) {
  UIMiniMap* map = t ? t->GetComponent<UIMiniMap>() : nullptr;
  // Set before _init, because SetSectionArrival and RankActive, which _init calls, reach the map
  // through this handle. A null object or one without the component clears it, which turns the
  // static drawing calls off.
  instance = map;
  if (!map) return;
  map->data = DataHolder::Get();
  map->_init();
  Manager::AddUpdate(map);
}

void UIMiniMap::_init() {
  const bool debug = DataHolder::DebugMode();
  for (int i = 0; i < kSections; ++i) {
    auto* tile =
        Utils::GetComponent<engine::SpriteRenderer>(&object(), std::string(kSectionPrefix) + std::to_string(i));
    // Stored even when the child is missing, so that index i stays room i; the drawing code skips
    // empty slots.
    sections[i] = tile;
    // Stays empty outside debug, since only the debug path below fills it.
    debug_touches[i].reset();
    if (!tile) continue;
    SetSectionArrival(i);
    TouchEvent* touch = Utils::GetComponent<TouchEvent>(&tile->object(), kTouch);
    if (!touch) continue;
    if (!debug) {
      // Outside debug the tiles only show.
      touch->SetEnabled(false);
      continue;
    }
    touch->param.value1 = i;
    // The room number is captured by value, so each tile warps to its own room.
    touch->ClickUp.Add([this, i] { Warp(i); });
    debug_touches[i] = touch;
  }
  // The attack button is hidden outside debug, and its touch is then not even looked up.
  if (engine::Object* attack = object().Find(kAttack)) {
    attack->SetActive(debug);
    if (TouchEvent* touch = debug ? Utils::GetComponent<TouchEvent>(attack, kTouch) : nullptr)
      touch->ClickUp.Add([this] { MonsterDestroy(); });
  }
  const int battle_rank = data ? data->property->battle_rank : 0;
  for (int k = 0; k < kRanks; ++k) {
    rank[k] = Utils::GetComponent<engine::SpriteRenderer>(&object(), std::string(kRankPrefix) + std::to_string(k));
    // Trophies fill from index 0: with a battle rank of 2, trophies 0 and 1 show and trophy 2 is
    // hidden.
    RankActive(k, k < battle_rank);
  }
}

// ---- Shown state ----------------------------------------------------------------------------------------------

void UIMiniMap::SetActive(bool onoff) {
  if (UIMiniMap* map = instance.get()) map->object().SetActive(onoff);
}

void UIMiniMap::UpdateDisplay(int section) {
  if (!instance) return;
  for (int id = 0; id < kSections; ++id) SetSectionArrival(id);
  Icon icon = Icon::Main;
  // Entering the coliseum is what earns the completion achievement, whether or not its puzzle is
  // solved. The pickaxe icon is chosen only while the puzzle is open.
  if (section == Dangeon::BATTLE_SECTION) {
    GameCenterManager::SendAchievement(AchievementType::Complete_Dungeon, false);
    if (Gimmick6Open()) icon = Icon::PickAxe;
  }
  SetMainIcon(icon);
  SetMainSymbol(section, false);
  // Takes the same icon as the symbol, so that the dark tiles and the pickaxe come and go
  // together.
  SetSectionColor(icon);
}

void UIMiniMap::SetMainIcon(Icon icon) {
  UIMiniMap* map = instance.get();
  if (engine::SpriteRenderer* sr = map ? map->main.get() : nullptr)
    sr->set_sprite(SpriteAsset::GetMiniMapIcon(engine::ToInt(icon)));
}

void UIMiniMap::SetSectionColor(Icon icon) {
  UIMiniMap* map = instance.get();
  if (!map) return;
  for (const auto& tile : map->sections) {
    engine::SpriteRenderer* sr = tile.get();
    if (!sr) continue;
    // White is set first for either icon, so a tile darkened earlier recovers once the pickaxe is
    // gone.
    sr->set_color(kWhite);
    if (icon == Icon::PickAxe) sr->set_color(kShade);
  }
}

void UIMiniMap::SetMainSymbol(int current_section, bool gimmic) {
  // The flag can force the pickaxe offset for any room. Without it, only the coliseum with its
  // puzzle open gets that offset.
  const bool on_tile = gimmic || (current_section == Dangeon::BATTLE_SECTION && Gimmick6Open());
  if (UIMiniMap* map = instance.get())
    map->SetSymbol(current_section, on_tile ? engine::Vec2{PICKAXE_OFFSET_X, PICKAXE_OFFSET_Y}
                                            : engine::Vec2{MAIN_OFFSET_X, MAIN_OFFSET_Y});
}

// Uses the upper offset whatever the state of the puzzle, where SetMainSymbol would keep the
// symbol on an unsolved coliseum's tile.
void UIMiniMap::ReSetMainSymbol(int current_section) {
  if (UIMiniMap* map = instance.get()) map->SetSymbol(current_section, {MAIN_OFFSET_X, MAIN_OFFSET_Y});
}

// Works in the tile's local coordinates: a tile at (4, 6) with the main offset puts the symbol at
// (4, 8). A room out of range leaves the symbol where it was.
void UIMiniMap::SetSymbol(int section, engine::Vec2 offset) {
  engine::SpriteRenderer* symbol = main.get();
  engine::SpriteRenderer* tile = InRange(section) ? sections[section].get() : nullptr;
  if (!symbol || !tile) return;
  Utils::SetPosition(&symbol->object(), tile->object().local_position().xy() + offset);
}

void UIMiniMap::SetSectionArrival(int section_id) {
  UIMiniMap* map = instance.get();
  engine::SpriteRenderer* tile = map && InRange(section_id) ? map->sections[section_id].get() : nullptr;
  if (!tile) return;
  const Data* data = Saved();
  // Without saved data the tile is hidden.
  tile->object().SetActive(data && data->dangeondata->IsSectionArrival(section_id));
}

// True until the sixth section's gimmick is recorded as achieved; missing saved data counts as
// open too.
bool UIMiniMap::Gimmick6Open() {
  const Data* data = Saved();
  return !(data && data->dangeondata->IsGimmickAchievement(DangeonGimmick::Section6));
}

// ---- The coliseum's trophies ----------------------------------------------------------------------------------

void UIMiniMap::RankActive(int index, bool onoff) {
  UIMiniMap* map = instance.get();
  // The range is checked before the array is touched, so an index outside 0 to 2 is ignored.
  if (!map || index < 0 || index >= kRanks) return;
  if (engine::SpriteRenderer* sr = map->rank[index].get()) sr->object().SetActive(onoff);
}

void UIMiniMap::SetRankImage(int index) {
  UIMiniMap* map = instance.get();
  engine::SpriteRenderer* image = map && index >= 0 && index < kRanks ? map->rank[index].get() : nullptr;
  if (!image) return;
  // The trophy is switched on before the glow is made, so it shows even if no glow can be created.
  image->object().SetActive(true);
  engine::Object* halo = Utils::Instantiate(PrefabAsset::GetHalo(), &image->object());
  if (!halo) return;
  halo->set_local_scale({1, 1});
  Utils::SetPosition(halo, kHaloPos);
  Utils::SetLayer(halo, Layer::UI);
  // A second trophy won meanwhile has a glow of its own; each goes after its own two seconds.
  const engine::Handle<engine::Object> gone = halo;
  // The glow is held by handle and looked up again when the delay ends, as it may have gone by
  // then.
  map->StartRoutine(Utils::Delay(kHaloLife, [gone] {
    if (engine::Object* o = gone.get()) o->Destroy();
  }));
}

// The tests are cumulative, highest first: rank 2 sends Rank_1 and then Rank_0, and rank 0 sends
// nothing.
void UIMiniMap::CheckRankAchievement() {
  const Data* data = Saved();
  const int r = data ? data->property->battle_rank : 0;
  if (r >= 3) GameCenterManager::SendAchievement(AchievementType::Rank_2, false);
  if (r >= 2) GameCenterManager::SendAchievement(AchievementType::Rank_1, false);
  if (r >= 1) GameCenterManager::SendAchievement(AchievementType::Rank_0, false);
}

// ---- Debug ----------------------------------------------------------------------------------------------------

void UIMiniMap::Warp(int id) {
  // Stored before the warp is requested, because the warp reads the room from here.
  debug_warp_section = id;
  UI::SetWarpSection(Dangeon::kDebugWarp, [] {
    // The hero is looked up when the callback runs, not captured at the tap.
    if (CharacterMain* hero = Manager::Main()) hero->FinishMapWarp();
  });
}

void UIMiniMap::MonsterDestroy() {
  // The region comes from the saved property; without saved data no enemy is touched.
  const Data* saved = Saved();
  if (saved) EnemyManager::DeathAll(saved->property->region);
}

}  // namespace game
