// The dungeon's controller: its scene references, the shown section with its camera, light, backdrop and
// background touch areas, the gatekeeper of the entrance, the hero's node triggers and the set-up after loading.

#include "dungeon/dangeon.h"

#include <span>
#include <string>

#include "actors/character.h"
#include "actors/enemy.h"
#include "actors/enemy_manager.h"
#include "actors/increasing_coins.h"
#include "actors/touch_event.h"
#include "core/bg_object.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "core/sorted_manager.h"
#include "core/utils.h"
#include "engine/fields.h"
#include "engine/object.h"
#include "engine/render/camera.h"
#include "savedata/dangeon_data.h"
#include "savedata/data.h"
#include "story/events_trigger.h"
#include "ui/fix_ui.h"
#include "ui/ui_mini_map.h"
#include "world/map.h"
#include "world/props.h"

namespace game {

namespace {

using T = EventsTrigger;

// Init finds the scene's children by these names: section 3 is the child "section_3", and its
// touch area is "touch_3" below "touches".
constexpr std::string_view kSectionPrefix = "section_";
constexpr std::string_view kTouches = "touches";
constexpr std::string_view kTouchPrefix = "touch_";
constexpr std::string_view kBg = "bg";

/// One node trigger of a section's table.
Dangeon::TriggerTable::value_type At(int node, T trigger) { return {node, {engine::ToInt(trigger)}}; }

/// The move-spot nodes of a section, each firing the walk into the next section.
Dangeon::TriggerTable Moves(std::initializer_list<int> nodes,
                            std::initializer_list<Dangeon::TriggerTable::value_type> others = {}) {
  // The nodes share the MoveDangeon trigger; others adds the entries that fire something else.
  Dangeon::TriggerTable table;
  for (const int node : nodes) table.insert(At(node, T::MoveDangeon));
  for (const auto& entry : others) table.insert(entry);
  return table;
}

/// Key of a section's triggers that fire on every step of the hero there.
constexpr int kEveryStep = -1;

}  // namespace

engine::Handle<Dangeon> Dangeon::instance;
std::vector<int> Dangeon::enemy_node_list;

// Indexed by section, so the order of the rows is part of the data: node 5778 fires a move only
// while section 2 is the current one. An entry under kEveryStep belongs to no node and is looked
// up on each step.
const std::array<Dangeon::TriggerTable, Dangeon::NORMAL_STAGE_SECTION_MAX> Dangeon::EventTriggers0 = {
    Moves({2048, 7084}),
    Moves({2049, 5777}),
    Moves({5778, 6647, 3459}),
    Moves({3460, 1981}),
    Moves({1982, 6701}),
    Moves({7252, 12437}),
    Moves({8969}, {At(kEveryStep, T::BattleWin)}),
    Moves({7319}, {At(kEveryStep, T::AppearanceHole)}),
    Moves({9876, 12375}, {At(kEveryStep, T::AppearanceBook)}),
    Moves({7205, 12581, 9877}),
    Moves({12773, 17821, 15657, 13972}),
    Moves({14343, 15658, 13981}),
    Moves({15554, 14349, 18388}),
    Moves({12879, 17924, 15555}),
    Moves({12917, 18294}),
    Moves({18157, 23697}, {At(22363, T::OpenLabDoorVertical0)}),
    Moves({21400}),
    Moves({18556, 21404}),
    Moves({18428, 23638}),
    Moves({18462, 24018}),
    Moves({23865, 24896}, {At(27568, T::OpenLabDoorVertical1), At(24895, T::OpenLabDoorVertical2)}),
    Moves({27618, 24897}, {At(27602, T::OpenLabDoorVertical3), At(27616, T::OpenLabDoorVertical4)}),
    Moves({27619}, {At(kEveryStep, T::OpenLabDoorLast)}),
    Moves({23974, 26508}),
    Moves({26509, 24186}),
};

// Every node passed to Moves above has its spot id here, while nodes that only open doors, such as
// 22363, have none. Keep the two tables in step when a move node changes. The ids do not follow
// the node order: 15657 has 37.
const std::map<int, int> Dangeon::TriggersToSpotID = {
    {2048, 6},   {7084, 7},   {2049, 5},   {5777, 4},   {5778, 1},   {6647, 2},   {3459, 3},   {3460, 8},   {1981, 9},
    {1982, 10},  {6701, 11},  {7252, 12},  {12437, 13}, {8969, 14},  {7319, 15},  {9876, 16},  {12375, 17}, {7205, 18},
    {12581, 19}, {9877, 20},  {12773, 21}, {17821, 22}, {15657, 37}, {13972, 53}, {14343, 23}, {15658, 24}, {13981, 54},
    {15554, 26}, {14349, 27}, {18388, 28}, {12879, 29}, {17924, 30}, {15555, 31}, {12917, 32}, {18294, 33}, {18157, 34},
    {23697, 35}, {21400, 36}, {18556, 38}, {21404, 39}, {18428, 40}, {23638, 41}, {18462, 42}, {24018, 43}, {23865, 44},
    {24896, 45}, {27618, 46}, {24897, 47}, {27619, 48}, {23974, 49}, {26508, 50}, {26509, 51}, {24186, 52},
};

void Dangeon::Register(engine::Registry& registry) {
  // The coin fountain of section 22, the shared light, and the river and stone bridge of the puzzles.
  registry.Add<Dangeon>("Dangeon", {{"increasing_coins", engine::FieldKind::Object},
                                    {"common_light", engine::FieldKind::Object},
                                    {"river_bg", engine::FieldKind::Object},
                                    {"stone_bridge_bg", engine::FieldKind::Object}});
}

// Reads the fields by the names declared in Register, so both places must change together. A field
// without an object leaves its member as it was.
void Dangeon::Configure(const engine::Fields& fields) {
  if (engine::Object* o = fields.GetObject("increasing_coins")) increasing_coins = o->GetComponent<IncreasingCoins>();
  if (engine::Object* o = fields.GetObject("common_light")) common_light = o;
  if (engine::Object* o = fields.GetObject("river_bg")) river_bg = o;
  if (engine::Object* o = fields.GetObject("stone_bridge_bg")) stone_bridge_bg = o;
}

Dangeon::Dangeon() = default;
Dangeon::~Dangeon() = default;

// ---- Set-up -------------------------------------------------------------------------------------------------------

void Dangeon::Init() {
  // Post relies on what is gathered here, namely the save data, the section list and the touch
  // areas, so Init has to run first.
  instance = this;
  data = DataHolder::Get();
  if (IncreasingCoins* coins = increasing_coins.get()) coins->Init();
  // Acts on the sections gathered before this call; with an empty list it does nothing. Post hides
  // the newly gathered ones.
  SectionAllActive(false);
  sectionlist.clear();
  // A section that is not found is left out rather than stored empty. SectionObject uses the list
  // index as the section number, so the children must be numbered from 0 without a gap.
  for (int i = 0; i < NORMAL_STAGE_SECTION_MAX; ++i)
    if (engine::Object* section = object().FindChild(std::string(kSectionPrefix) + std::to_string(i)))
      sectionlist.emplace_back(section);
  engine::Object* touches = object().FindChild(kTouches);
  for (int i = 0; i < NORMAL_STAGE_SECTION_MAX; ++i) {
    engine::Object* area = touches ? touches->FindChild(std::string(kTouchPrefix) + std::to_string(i)) : nullptr;
    TouchEvent* touch = area ? area->GetComponent<TouchEvent>() : nullptr;
    if (!touch) continue;
    // The area carries its own section number, which the click handler reads back to set
    // touch_map_bg.
    touch->param.value1 = i;
    // The handler holds handles instead of raw pointers, so a click after either object is gone
    // does nothing.
    engine::Handle<Dangeon> self(this);
    engine::Handle<TouchEvent> source(touch);
    touch->ClickDown.Add([self, source] {
      if (Dangeon* d = self.get())
        if (TouchEvent* t = source.get()) d->touch_map_bg = t->param.value1;
    });
    touch->SetEnabled(true);
    // Sections without a touch area keep an empty handle, which SetBgTouchInvalid skips.
    bg_touches[static_cast<std::size_t>(i)] = touch;
  }
}

// Brings the dungeon into the state of the saved section, or of kStartSection when there is no
// data. All sections are hidden first and the current one is shown after its camera, enemies,
// backdrop and sort list are set.
void Dangeon::Post(Character* _main, EnemyManager* e_m) {
  main = _main;
  enemy_m = e_m;
  const int s = data ? data->dangeondata->GetCurrentSection() : kStartSection;
  SectionAllActive(false);
  CheckMainInSection(s);
  SetCameraWarpPos(s);
  SetCommonLights(s);
  SetRingTreasure();
  SetDirtyRing();
  SetGoldTreasure();
  SetTresureSprite();
  SetEnemys(s);
  SetBgObject(s);
  SetBgTouchInvalid(s);
  // The hero joined his ground's sort list when he was set up; he stands in it once.
  if (Character* hero = main.get()) {
    SortedManager::Remove(Region::Dangeon, s, hero);
    SortedManager::Add(Region::Dangeon, s, hero);
  }
  // The list is reset once the backdrop and the hero are in place, the same order as in
  // ChangeSortSection.
  SortedManager::ResetDangeonSortList(s);
  if (engine::Object* section = SectionObject(s)) section->SetActive(true);
  RecoveryDangeon();
  // Runs for every section, not just the shown one.
  for (int i = 0; i < NORMAL_STAGE_SECTION_MAX; ++i) PostSectionInit(i);
  // Doors and culture media start closed and off on each set-up, whatever these members held
  // before.
  for (int i = 0; i < LAB_DOOR_MAX; ++i) {
    lab_door_open[static_cast<std::size_t>(i)] = 0;
    CloseLabDoor(i);
  }
  for (int i = 0; i < LAB_CULTURE_MEDEIUM_MAX; ++i) {
    lab_culture_medeium_color[static_cast<std::size_t>(i)] = engine::ToInt(CultureMedium::OFF);
    ReSetCultureColor(i);
  }
  SetPropsReuseAnimation(s);
  UIMiniMap::UpdateDisplay(s);
  UIMiniMap::SetActive(true);
  // Cleared last, so if a move was under way, IsMobing keeps reporting it until the set-up is
  // through.
  is_moving = false;
}

bool Dangeon::IsMobing() {
  // Without a dungeon the handle is empty and nothing counts as moving.
  const Dangeon* d = instance.get();
  return d && d->is_moving;
}

// An id outside the sections gives a default offset instead of reading past the table.
engine::Vec2 Dangeon::GetCameraPosCorrection(int id) {
  if (id < 0 || id >= NORMAL_STAGE_SECTION_MAX) return {};
  return CameraPosCorrection[static_cast<std::size_t>(id)];
}

engine::Vec2 Dangeon::CurrentCameraPosCorrection() {
  const Data* saved = DataHolder::Get();
  // The offset applies only while a dungeon exists, even if the save data names a section.
  if (!instance || !saved) return {};
  return GetCameraPosCorrection(saved->dangeondata->GetCurrentSection());
}

// Tests a square of side MOVE_POS whose lower corner comes from the table. The comparisons are
// strict, so a position exactly on an edge is outside.
bool Dangeon::IsInRange(int section_id, engine::Vec2 main_pos) {
  if (section_id < 0 || section_id >= NORMAL_STAGE_SECTION_MAX) return false;
  const engine::Vec2 corner = SectionPosCorrection[static_cast<std::size_t>(section_id)];
  return main_pos.x > corner.x && main_pos.x < corner.x + MOVE_POS && main_pos.y > corner.y &&
         main_pos.y < corner.y + MOVE_POS;
}

// ---- Node triggers ------------------------------------------------------------------------------------------------

std::vector<int> Dangeon::EventTriggerDangeon(Area area, int node_id, Character* ch) {
  // Only this area has a trigger table, so steps in other areas fire nothing.
  if (area != Area::Dangeon_0) return {};
  const Data* saved = DataHolder::Get();
  const int s = saved ? saved->dangeondata->GetCurrentSection() : kStartSection;
  if (s < 0 || s >= NORMAL_STAGE_SECTION_MAX) return {};
  const TriggerTable& table = EventTriggers0[static_cast<std::size_t>(s)];
  const std::span<const int> own = Map::EventFire(&table, area, Region::Dangeon, node_id, ch);
  // A span does not own its ids, so they are copied before the second EventFire call, and both
  // results can be joined in one list.
  std::vector<int> fired(own.begin(), own.end());
  // The section's step triggers come after those of the node. In section 6, a step on 8969 looks
  // up MoveDangeon first and BattleWin second; on another node just BattleWin is left.
  if (table.contains(kEveryStep)) {
    const std::span<const int> every = Map::EventFire(&table, area, Region::Dangeon, kEveryStep, ch);
    fired.insert(fired.end(), every.begin(), every.end());
  }
  return fired;
}

// ---- Section steps ------------------------------------------------------------------------------------------------

engine::Object* Dangeon::SectionObject(int section) const {
  // Returns null for a number outside the list and for a section whose object is gone, so callers
  // must test the result.
  if (section < 0 || section >= static_cast<int>(sectionlist.size())) return nullptr;
  return sectionlist[static_cast<std::size_t>(section)].get();
}

void Dangeon::SectionAllActive(bool onoff) {
  for (const auto& section : sectionlist)
    if (engine::Object* o = section.get()) o->SetActive(onoff);
}

void Dangeon::SetCameraWarpPos(int next_section) {
  // The camera goes to its default position plus the section's offset, and stays put if there is
  // no camera or the section is out of range.
  const Manager* m = Manager::Instance();
  engine::Camera* camera = m ? m->world_camera.get() : nullptr;
  if (camera && next_section >= 0 && next_section < NORMAL_STAGE_SECTION_MAX)
    Utils::SetPosition(&camera->object(), engine::Vec2{DEFAULT_CAMERA_X, DEFAULT_CAMERA_Y} +
                                              CameraPosCorrection[static_cast<std::size_t>(next_section)]);
  // Comes after the move, so the refresh sees the new camera position; it also runs when the
  // camera was not moved.
  FixUI::Refresh();
}

void Dangeon::SetCommonLights(int section) {
  // The light takes the bare section offset, without the default camera position that
  // SetCameraWarpPos adds.
  if (engine::Object* light = common_light.get()) Utils::SetPosition(light, GetCameraPosCorrection(section));
}

// Appends the section's backdrop objects without clearing the list, then runs Init on all of it.
// Objects of an earlier section are therefore initialised again unless RemoveBgObject was called
// in between.
void Dangeon::SetBgObject(int section) {
  engine::Object* section_obj = SectionObject(section);
  if (engine::Object* bg = section_obj ? section_obj->FindChild(kBg) : nullptr) {
    std::vector<BgObject*> found;
    Utils::SetList(bg, found);
    for (BgObject* b : found) bgobject_list.emplace_back(b);
  }
  for (const auto& b : bgobject_list)
    if (BgObject* drawable = b.get()) drawable->Init();
}

void Dangeon::RemoveBgObject() {
  // Hiding has to come before the clear, which drops the handles to these objects.
  for (const auto& b : bgobject_list)
    if (BgObject* drawable = b.get()) drawable->hide();
  bgobject_list.clear();
}

// Turns off the touch area of section id and turns on the others, undoing the previous choice in
// the same pass. An id that matches no area leaves them all on.
void Dangeon::SetBgTouchInvalid(int id) {
  for (std::size_t i = 0; i < bg_touches.size(); ++i)
    if (TouchEvent* touch = bg_touches[i].get()) touch->SetEnabled(static_cast<int>(i) != id);
}

// The gatekeeper is shown in kStartSection and hidden in every other section.
void Dangeon::SetActiveGatekeeper(int section) {
  if (Enemy* gatekeeper = EnemyManager::GetActiveGatekeeper(Region::Dangeon))
    gatekeeper->object().SetActive(section == kStartSection);
}

void Dangeon::SetPropsReuseAnimation(int section_id) {
  engine::Object* section = SectionObject(section_id);
  if (!section) return;
  std::vector<Props*> props;
  Utils::SetList(section, props);
  // Props qualify by the Reuse category or by one of the two types; the rest of the section's
  // props are left as they are.
  for (Props* p : props)
    if (p->category == PropsCategory::Reuse || p->type == PropsType::Dangeon_Transfer_Mob ||
        p->type == PropsType::Dangeon_Hint_Mob)
      p->SetAnimation();
}

// Moves the hero from the sort list of his old section to that of the new one. With no hero, the
// backdrop and the list reset are still carried out.
void Dangeon::ChangeSortSection(int section) {
  Character* hero = main.get();
  // Must run while ground still holds the old section: going from 3 to 4, he is taken out of list
  // 3 before ground becomes 4. Otherwise his old entry would stay behind.
  if (hero) SortedManager::Remove(Region::Dangeon, hero->ground, hero);
  SetBgObject(section);
  if (hero) {
    hero->ground = section;
    SortedManager::Add(Region::Dangeon, section, hero);
  }
  SortedManager::ResetDangeonSortList(section);
}

}  // namespace game
