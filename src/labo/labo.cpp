// The laboratory's floors: building and opening a floor, the stairs, the elevator's floor change, the walls of
// floors 10 and 20, the basement elevators and the cobwebs.

#include "labo/labo.h"

#include <string>

#include "actors/character_main.h"
#include "actors/enemy_manager.h"
#include "actors/selector.h"
#include "content/sound.h"
#include "content/sprite_asset.h"
#include "content/text_data.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "core/utils.h"
#include "engine/animator.h"
#include "engine/fields.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"
#include "platform/game_center_manager.h"
#include "savedata/character_data.h"
#include "savedata/data.h"
#include "savedata/item_data.h"
#include "savedata/labo_data.h"
#include "savedata/property.h"
#include "story/events.h"
#include "ui/ui.h"
#include "world/props_manager.h"
#include "world/props_obstacle.h"
#include "world/props_spot.h"

namespace game {

namespace {

using PT = PropsType;
using PC = PropsCategory;
using PS = PropsState;

// The plate's object, looked up among the window's children in Init; SetFloorLabel later plays the
// clip below on its animator.
constexpr std::string_view kFloorLabel = "floor_label";
constexpr std::string_view kFloorLabelClip = "labo_floor";
// The plate's clip holds one still frame per floor; floor n rests at n x this normalised time.
constexpr float kFloorLabelStep = 0.046f;
constexpr std::string_view kSpiderWeb = "spiderweb";
// Both are paths for Find below the window's object, so a renamed layout root or child makes
// SetStoryObjects skip them silently.
constexpr std::string_view kBoots = "props_B20F/boots_0";
constexpr std::string_view kDr = "props_B20F_labo/mob_6";
// The floors whose basement elevator stands, in the order of the elevator spots.
constexpr std::array<int, Data::LaboData::UnderElevatorMax> kElevatorFloors{5, 10, 15, 20};
// SetWall pairs these with the configured walls by position: the first wall belongs to floor 10,
// the second to floor 20.
constexpr int kWallFloor0 = 10;
constexpr int kWallFloor1 = 20;
// Floors are saved as numbers from 0, the ground floor, up to this one, the laboratory proper; a
// higher number lies deeper.
constexpr int kLastFloor = Labo::FloorMax - 1;
// Each floor with enemies sends this many of its kind; the window's pool holds one more.
constexpr int kFloorEnemies = 4;

// Uses the runtime's own random source, so a current runtime must exist when this is called.
int Draw(int lo, int hi) { return engine::Runtime::current()->random().Range(lo, hi); }

// Turns the object paths of a list field into component handles. A path that finds nothing still
// takes its place as an empty handle, because SetWall and SetElevator tell entries apart by index;
// dropping one would shift the later entries to the wrong floors.
template <class T>
void ReadList(const engine::Fields& fields, std::string_view name, std::vector<engine::Handle<T>>& out) {
  // Configuring again replaces the list instead of adding to it.
  out.clear();
  for (const std::string& path : fields.GetList(name)) {
    engine::Object* o = fields.context ? fields.context->FindObject(path) : nullptr;
    out.emplace_back(o ? o->GetComponent<T>() : nullptr);
  }
}

}  // namespace

Labo::Labo() = default;
Labo::~Labo() = default;

// The flag true marks a field as a list of objects, matching the ReadList calls in Configure.
void Labo::Register(engine::Registry& registry) {
  // The vases, walls and basement elevators are world objects of the window that every layout shares.
  registry.Add<Labo>("Labo", {{"popup_camera", engine::FieldKind::Object},
                              {"vases", engine::FieldKind::Object, true},
                              {"walls", engine::FieldKind::Object, true},
                              {"elevators", engine::FieldKind::Object, true},
                              {"help_cursor_offset", engine::FieldKind::Vec2}});
}

// The order in the content matters: walls go by floors 10 and 20, elevators by floors 5, 10, 15
// and 20.
void Labo::Configure(const engine::Fields& fields) {
  Popup::Configure(fields);
  ReadList(fields, "vases", vases);
  ReadList(fields, "walls", walls);
  ReadList(fields, "elevators", elevators);
  help_cursor_offset = fields.GetVec2("help_cursor_offset");
}

// Null when there is no popup or when the current one is of another kind, so callers must check
// the result.
Labo* Labo::Instance() { return dynamic_cast<Labo*>(Popup::Instance()); }

// Many floors share a few layouts: floor 7 uses the odd one, floor 12 the even one. Floors 0 and
// 20 are even numbers too, so the special floors have to be tested before the parity.
Labo::Floor Labo::GetFloor(int f) {
  if (f == 0) return Floor::_1F;
  if (f == 20) return Floor::_B20F;
  if (f == kLastFloor) return Floor::Labo;
  return f % 2 == 1 ? Floor::_BF_Odd : Floor::_BF_Even;
}

// ---- Set-up ---------------------------------------------------------------------------------------------------------

void Labo::Init(Map* map_, Area area_) {
  Popup::Init(map_, area_);
  if (engine::Object* label = object().FindChild(kFloorLabel)) floor_label = label->GetComponent<engine::Animator>();
  // Made even if the child is missing; the constructor accepts null and Set then does nothing.
  spiderweb = std::make_unique<SpiderWeb>(object().FindChild(kSpiderWeb));
  // The floor build changes these cells before the region's objects are prepared.
  const auto bind = [](Props* p) {
    // A list entry whose path found nothing is skipped. For the others the id, area and region are
    // filled in before SetStateRef is called.
    if (!p) return;
    PropsManager::SetId(p);
    p->area = Area::Island;
    p->region = Region::Popup;
    p->SetStateRef();
  };
  for (const auto& vase : vases) bind(vase.get());
  for (const auto& wall : walls) bind(wall.get());
  // The pool is kept for SetEnemy, which fills it on each opening; _Close disposes of the region's
  // enemies.
  enemy_m = EnemyManager::Init(area_, Region::Popup, &object());
  InitProbabilityList();
  InitEscape();
}

// ---- Opening a floor ------------------------------------------------------------------------------------------------

void Labo::_Open(bool resume) {
  object().SetActive(true);
  // Cleared here so that the next close ends as a plain one unless ChgFloor sets it again.
  floor_chg = false;
  // The saved number is what tells floors of one layout apart. Without a save the window opens as
  // floor 0.
  const int saved_floor = data ? data->labo->floor : 0;
  floor = GetFloor(saved_floor);
  // This index picks the entry in every per-layout table below, so those tables must keep the
  // order of Floor.
  const std::size_t layout = engine::Index(floor);
  SetNode(FloorNodes()[layout]);
  if (CharacterMain* hero = main.get()) {
    // Coming from the field, or without a save, the hero starts at the layout's entrance;
    // otherwise at the node already in the character data, so a floor change or a resume keeps its
    // own arrival point.
    const bool from_field = !data || data->property->region == Region::Field;
    const int node = from_field ? EnterNodeId[layout] : hero->ch_data->node_id;
    hero->ChgRegion(Region::Popup, 0, node);
  }
  if (frame) {
    frame->SetParts(FrameParts::UpperFramePos[layout], FrameParts::LowerFramePos[layout], FrameParts::LabelPos[layout]);
    frame->SetLabelText(TextData::GetLaboLabel(floor));
  }
  // The layouts' objects all live in the window, so the roots of the others are switched off as
  // this one's goes on.
  if (PropsManager* pm = props_m.get())
    for (std::size_t k = 0; k < kLayouts && k < pm->props_obj.size(); ++k)
      if (engine::Object* root = pm->props_obj[k].get()) root->SetActive(k == layout);
  // The plate is only placed here and stays hidden until OnCompleted has SetFloorLabel show it.
  if (engine::Animator* label = floor_label.get()) {
    Utils::SetPosition(&label->object(), FloorLablePos[layout]);
    label->object().SetActive(false);
  }
  if (spiderweb) spiderweb->Set(floor);
  // Walls, vases and elevators are set before Popup::_Open, while the story objects, which request
  // state transitions, wait until after it.
  SetWall(saved_floor);
  SetVases(saved_floor, resume);
  SetElevator(saved_floor);
  SetEnemy(floor);
  SetSound();
  SetProbabilityListItemHide();
  Popup::_Open(resume);
  SetStoryObjects(saved_floor);
  CheckGcAchievement();
}

// The looping ripples belong to the ground floor alone and must be stopped explicitly on the
// others, or they would go on playing after the hero goes down.
void Labo::SetSound() {
  if (floor == Floor::_1F) {
    Sound::PlayBgm(Sound::BgmType::Field_0, true, false);
    Sound::PlayLoopSe(Sound::SeType::Ripples_0);
  } else {
    Sound::PlayBgm(Sound::BgmType::Dungeon_0, true, false);
    Sound::StopLoopSe(Sound::Type::Se);
  }
}

// Without a save the boss counts as not beaten. The boots are only ever switched off here: on
// floor 20 they stay as they are just when the boss is beaten and the hero has none.
void Labo::SetStoryObjects(int saved_floor) {
  const bool hunted = data && data->property->IsHuntFirstBoss();
  if (saved_floor == 20) {
    const bool owned = data && data->item->HasItem(ItemType::Boots, 1);
    if (!hunted || owned)
      if (engine::Object* boots = object().Find(kBoots)) boots->SetActive(false);
  }
  // Before its master is beaten the laboratory proper offers nothing to touch, the way back included.
  if (engine::Object* escape = object().Find("frame/escape")) escape->SetActive(saved_floor != kLastFloor || hunted);
  // With the boss beaten, the figure at kDr goes and both the stair and the arrow appear; before
  // that the arrow is taken away.
  if (saved_floor == kLastFloor) {
    if (hunted) {
      if (engine::Object* dr = object().Find(kDr)) dr->SetActive(false);
      PropsManager::RequestStateTransition(Region::Popup, PKey(PT::Stair, PC::Spot, 6), PS::Exist, false);
    }
    PropsManager::RequestStateTransition(Region::Popup, PKey(PT::Arrow, PC::Spot, 1), hunted ? PS::Exist : PS::NotExist,
                                         false);
  }
}

// The thresholds add up: floor 10 sends the first two achievements, floor 20 all three. They are
// sent again on each opening.
void Labo::CheckGcAchievement() {
  GameCenterManager* gc = GameCenterManager::instance();
  if (!gc) return;
  const int saved_floor = data ? data->labo->floor : 0;
  gc->SendAchivementforAndroid(AchievementType::Arrival_Labo);
  if (saved_floor > 9) gc->SendAchivementforAndroid(AchievementType::Arrival_Labo_10);
  if (saved_floor > 19) gc->SendAchivementforAndroid(AchievementType::Arrival_Labo_20);
}

void Labo::OnCompleted() {
  Popup::OnCompleted();
  SetFloorLabel();
  SetProbabilityList();
}

void Labo::SetFloorLabel() {
  engine::Animator* label = floor_label.get();
  if (!label) return;
  label->object().SetActive(true);
  const int saved_floor = data ? data->labo->floor : 0;
  Utils::Play(label, kFloorLabelClip, 0, static_cast<float>(saved_floor) * kFloorLabelStep, Utils::NonRebind);
}

// ---- Closing --------------------------------------------------------------------------------------------------------

void Labo::_Close() {
  Popup::_Close();
  EnemyManager::DisposeAll(Region::Popup);
  SetProbabilityListItemHide();
  if (engine::Object* title = probaility_title_obj.get()) title->SetActive(false);
}

// Decides what follows once the window is hidden. An elevator ride sets use_elevator and, through
// ChgFloor, floor_chg as well, so the elevator must be tested first; otherwise the window would
// reopen at once, during the black-out. floor_chg then stays set until _Open clears it.
void Labo::OnHideCompleted() {
  if (use_elevator) {
    // The elevator's screen opens the window again once its black-out is over.
    use_elevator = false;
    return;
  }
  if (floor_chg) {
    _Open(false);
    return;
  }
  Popup::OnHideCompleted();
}

// ---- Floor changes --------------------------------------------------------------------------------------------------

void Labo::ChgFloor(int new_floor, int node_id) {
  // Has to come before SetFloor, because RemoveHelp looks at the saved floor to see whether the
  // hero is leaving floor 5.
  RemoveHelp();
  Labo* labo = Instance();
  Data* d = DataHolder::Get();
  if (d) {
    // The floor left takes its vases with it: the save names the new floor from here on, and a game closed before
    // the new floor's vases are set out must not wake to the old floor's standing there, over its stairs or door.
    if (labo) labo->ClearVases();
    d->labo->SetFloor(new_floor);
    d->Save();
  }
  // By now the new floor is already saved, so with no window only the hero's move and the
  // reopening are left out.
  if (!labo) {
    Utils::Warning("The laboratory window is missing.");
    return;
  }
  if (CharacterMain* hero = labo->main.get()) hero->ChgRegion(Region::Popup, 0, node_id);
  // Set before closing because OnHideCompleted reads it to reopen the window on the new floor.
  labo->floor_chg = true;
  labo->_Close();
}

// Up means a lower number, and from floor 0 nothing happens. The hero arrives at the upper floor's
// exit node, where its stairs down are: from floor 6 that is the exit of the odd layout, for floor
// 5.
void Labo::UpStairs() {
  const Data* d = DataHolder::Get();
  if (!d) return;
  const int up = d->labo->floor - 1;
  if (up < 0) return;
  ChgFloor(up, ExitNodeId[engine::Index(GetFloor(up))]);
}

void Labo::DownStairs() {
  const Data* d = DataHolder::Get();
  if (!d) return;
  // Below the laboratory proper lies the underground area, a scene of its own; the floor stays the last.
  if (d->labo->floor >= kLastFloor) {
    UI::SetTransfer(Area::UnderGround);
    return;
  }
  // Going down, the hero arrives at the entrance instead: from floor 5 at the entrance of the even
  // layout, for floor 6.
  const int down = d->labo->floor + 1;
  ChgFloor(down, EnterNodeId[engine::Index(GetFloor(down))]);
}

// The elevator's way to a floor. With no window it returns before the save is touched, unlike
// ChgFloor called directly.
void Labo::FreeStairs(int warp_floor) {
  Labo* labo = Instance();
  if (!labo) {
    Utils::Warning("The laboratory window is missing.");
    return;
  }
  // Must be set before ChgFloor, which starts the close whose end reads it.
  labo->use_elevator = true;
  ChgFloor(warp_floor, ElevatorNodeId[engine::Index(GetFloor(warp_floor))]);
}

// Opens the window directly on the saved floor, without waiting for a close to finish.
void Labo::ForceOpen() {
  Utils::Log("ForceOpen");
  if (Labo* labo = Instance()) labo->_Open(false);
}

// Takes the help cursor off the elevator on floor 5, the first in kElevatorFloors, and only while
// its spot is still in the Prepare state.
void Labo::RemoveHelp() {
  const Data* d = DataHolder::Get();
  if (!d || d->labo->floor != 5) return;
  Props* spot = PropsManager::GetProps(Region::Popup, PT::UndergroundElevator, PC::Spot, 0, true);
  if (spot && spot->GetState() == PS::Prepare) spot->DisposeHelpCursor();
}

// Goes by the saved region and floor alone; whether the boss has been beaten is not looked at.
bool Labo::IsLastBattle() {
  const Data* d = DataHolder::Get();
  return d && d->property->region == Region::Popup && d->labo->floor == kLastFloor;
}

// ---- Node triggers --------------------------------------------------------------------------------------------------

void Labo::EventTrigger(int node_id, Character* ch) {
  // The table goes by layout, so floors 7 and 9 share their triggers. An entry under -1 is fired
  // for whichever node was reached, after that node's own.
  const TriggerTable& table = EventTriggers()[engine::Index(floor)];
  Map::EventFire(&table, area, Region::Popup, node_id, ch);
  if (table.contains(-1)) Map::EventFire(&table, area, Region::Popup, -1, ch);
}

// ---- Walls and elevators --------------------------------------------------------------------------------------------

void Labo::SetWall(int saved_floor) {
  if (!data) return;
  const std::array<int, Data::LaboData::WallMax> wall_floor{kWallFloor0, kWallFloor1};
  // On floor 10 the first wall takes its saved state and the second does not exist; on floor 7
  // neither does.
  for (std::size_t i = 0; i < walls.size() && i < wall_floor.size(); ++i) {
    Props* wall = walls[i].get();
    if (!wall || !wall->state) continue;
    // In memory only: the wall's stored state stays for its own floor.
    wall->state->state = saved_floor == wall_floor[i]
                             ? data->labo->GetSavedState(PT::Wall_0, PC::Obstacle, static_cast<int>(i))
                             : PS::NotExist;
  }
}

void Labo::SetElevator(int saved_floor) {
  // Stays -1 on a floor without an elevator, which matches no index and so turns them all off.
  // Floor 15 gives 2, the third spot.
  int active = -1;
  for (std::size_t i = 0; i < kElevatorFloors.size(); ++i)
    if (kElevatorFloors[i] == saved_floor) active = static_cast<int>(i);
  for (std::size_t i = 0; i < elevators.size(); ++i) {
    PropsSpot* spot = elevators[i].get();
    if (!spot) continue;
    // Each spot gets both its picture and its touch set, off as well as on, because the spots are
    // shared and one may still be on from the floor before.
    const bool on = static_cast<int>(i) == active;
    if (auto* sr = Utils::GetComponent<engine::SpriteRenderer>(&spot->object(), "sr_0"))
      sr->set_sprite(on ? SpriteAsset::GetElevator() : nullptr);
    spot->SetTouchActive(on);
  }
}

void Labo::SetEnemy(Floor layout) {
  // The kind of enemy goes by the saved floor number, while the nodes they may use go by layout.
  // The range check guards the table lookup, and -1 in the table means a floor without enemies.
  const int saved_floor = data ? data->labo->floor : 0;
  if (saved_floor < 0 || saved_floor >= FloorMax) return;
  const int enemy_id = FloorEnemyId[static_cast<std::size_t>(saved_floor)];
  if (enemy_id == -1) return;
  if (EnemyManager* pool = enemy_m.get()) pool->LockedAndLoaded(kFloorEnemies, enemy_id, NodeList(layout));
}

// ---- Cobwebs --------------------------------------------------------------------------------------------------------

Labo::SpiderWeb::SpiderWeb(engine::Object* t) : root(t) {
  // Children are found by name, web_0 up to Max - 1. A missing one leaves an empty handle that Set
  // skips.
  for (int i = 0; i < Max; ++i) {
    engine::Object* child = t ? t->FindChild("web_" + std::to_string(i)) : nullptr;
    web[static_cast<std::size_t>(i)] = child ? child->GetComponent<engine::SpriteRenderer>() : nullptr;
  }
  if (t) t->SetActive(false);
}

void Labo::SpiderWeb::Set(Floor layout) {
  engine::Object* r = root.get();
  if (!r) return;
  // Only the plain odd and even basement floors have cobwebs; elsewhere the root is off, which
  // hides them all without touching each one.
  const bool cellar = layout == Floor::_BF_Odd || layout == Floor::_BF_Even;
  r->SetActive(cellar);
  if (!cellar) return;
  // Each web is drawn for separately on each opening and the result is not saved, so a floor can
  // look different on the next visit.
  for (const auto& w : web)
    if (engine::SpriteRenderer* sr = w.get()) sr->object().SetActive(Draw(0, 2) == 0);
}

}  // namespace game
