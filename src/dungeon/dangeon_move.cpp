// The hero's ways from one dungeon section into another: the walks to a neighbour, while the camera slides after
// him, and the warps of the transfer spots, the mine car and the holes, which switch the view at once.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "actors/character.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "core/sorted_manager.h"
#include "core/utils.h"
#include "dungeon/dangeon.h"
#include "engine/object.h"
#include "engine/render/camera.h"
#include "savedata/character_data.h"
#include "savedata/dangeon_data.h"
#include "savedata/data.h"
#include "ui/ui_mini_map.h"
#include "world/anode.h"
#include "world/map.h"
#include "world/props.h"

namespace game {

namespace {

using SDir = Dangeon::NextSection::Dir;
using Next = Dangeon::NextSection;

}  // namespace

// Each walk leads into the neighbour in its direction; `id` is the walk back. Sections 10 and 11 are joined twice.
const std::map<int, Dangeon::NextSection> Dangeon::SectionMoveMap0 = {
    {1, Next(1, 4, {5775}, SDir::Left)},      {2, Next(7, 15, {7655}, SDir::Up)},
    {3, Next(3, 8, {3464}, SDir::Right)},     {4, Next(2, 1, {5781}, SDir::Right)},
    {5, Next(0, 6, {2046}, SDir::Left)},      {6, Next(1, 5, {2052}, SDir::Right)},
    {7, Next(5, 12, {7588}, SDir::Up)},       {8, Next(2, 3, {3455}, SDir::Left)},
    {9, Next(4, 10, {1984}, SDir::Right)},    {10, Next(3, 9, {1977}, SDir::Left)},
    {11, Next(9, 18, {7541}, SDir::Up)},      {12, Next(0, 7, {6748}, SDir::Down)},
    {13, Next(10, 21, {13109}, SDir::Up)},    {14, Next(7, 25, {8973}, SDir::Right)},
    {15, Next(2, 2, {6143}, SDir::Down)},     {16, Next(9, 20, {9879}, SDir::Right)},
    {17, Next(13, 29, {13215}, SDir::Up)},    {18, Next(4, 11, {6029}, SDir::Down)},
    {19, Next(14, 32, {13253}, SDir::Up)},    {20, Next(8, 16, {9872}, SDir::Left)},
    {21, Next(5, 13, {11597}, SDir::Down)},   {22, Next(15, 34, {18829}, SDir::Up)},
    {23, Next(12, 27, {14351}, SDir::Right)}, {24, Next(10, 37, {15650}, SDir::Left)},
    {25, Next(6, 14, {8967}, SDir::Left)},    {26, Next(13, 31, {15561}, SDir::Right)},
    {27, Next(11, 23, {14340}, SDir::Left)},  {28, Next(17, 38, {19060}, SDir::Up)},
    {29, Next(8, 17, {11703}, SDir::Down)},   {30, Next(18, 40, {18932}, SDir::Up)},
    {31, Next(12, 26, {15551}, SDir::Left)},  {32, Next(9, 19, {11573}, SDir::Down)},
    {33, Next(19, 42, {18966}, SDir::Up)},    {34, Next(10, 22, {17317}, SDir::Down)},
    {35, Next(20, 44, {24369}, SDir::Up)},    {36, Next(17, 39, {21407}, SDir::Right)},
    {37, Next(11, 24, {15661}, SDir::Right)}, {38, Next(12, 28, {17548}, SDir::Down)},
    {39, Next(16, 36, {21397}, SDir::Left)},  {40, Next(13, 30, {17252}, SDir::Down)},
    {41, Next(23, 49, {24478}, SDir::Up)},    {42, Next(14, 33, {17958}, SDir::Down)},
    {43, Next(24, 52, {24858}, SDir::Up)},    {44, Next(15, 35, {23025}, SDir::Down)},
    {45, Next(21, 47, {24900}, SDir::Right)}, {46, Next(22, 48, {27621}, SDir::Right)},
    {47, Next(20, 45, {24894}, SDir::Left)},  {48, Next(21, 46, {27615}, SDir::Left)},
    {49, Next(18, 41, {22966}, SDir::Down)},  {50, Next(24, 51, {26511}, SDir::Right)},
    {51, Next(23, 50, {26506}, SDir::Left)},  {52, Next(19, 43, {23850}, SDir::Down)},
    {53, Next(11, 54, {13983}, SDir::Right)}, {54, Next(10, 53, {13970}, SDir::Left)},
};

// The transfer spots warp with their own id, the mine car with 5 from the side and 12 from the front, the holes with
// their id past the holes' offset.
const std::map<int, Dangeon::NextSection> Dangeon::SectionWarp = {
    {0, Next(22, 48, {26294}, SDir::None)}, {1, Next(16, 36, {22216}, SDir::None)},
    {2, Next(14, 33, {17788}, SDir::None)}, {5, Next(5, 13, {10759}, SDir::None)},
    {12, Next(1, 4, {2076}, SDir::None)},   {30, Next(18, 40, {19762}, SDir::None)},
    {31, Next(7, 15, {10001}, SDir::None)},
};

// The first number is the section arrived in and the second the walk that leads back out of it.
// Walk 1 goes to section 1 with 4 as its way back, and walk 4 goes to section 2 with 1 as its way
// back.
Dangeon::NextSection::NextSection(int next_section, int next_id, std::vector<int> next_nodes, Dir next_dir)
    : dir(next_dir), section(next_section), id(next_id), nodes(std::move(next_nodes)) {}

// Shifts one coordinate by a section's width and leaves the other alone; y grows upwards. A
// direction of None gives the same point back.
engine::Vec2 Dangeon::NextSection::GetMovePos(Dir dir, float _x, float _y) {
  switch (dir) {
    case SDir::Right: return {_x + MOVE_POS, _y};
    case SDir::Left: return {_x - MOVE_POS, _y};
    case SDir::Up: return {_x, _y + MOVE_POS};
    case SDir::Down: return {_x, _y - MOVE_POS};
    default: return {_x, _y};
  }
}

// The pointer leads into a constant static map, so it stays valid while the camera slides and may
// be kept in `pending`. An unknown id gives null, which callers must check.
const Dangeon::NextSection* Dangeon::GetNextMoveSection(int id) const {
  const auto found = SectionMoveMap0.find(id);
  return found == SectionMoveMap0.end() ? nullptr : &found->second;
}

const Dangeon::NextSection* Dangeon::GetNextWarpSection(int id) {
  const auto found = SectionWarp.find(id);
  return found == SectionWarp.end() ? nullptr : &found->second;
}

// The map is ordered by walk id, so the entry with the lowest id wins: section 10 is reached by
// walks 13, 24, 34 and 54, and the answer is walk 13's node, 13109. A section that no walk leads
// into gives -1.
int Dangeon::EntryNodeOf(int section) {
  for (const auto& [id, entry] : SectionMoveMap0)
    if (entry.section == section && !entry.nodes.empty()) return entry.nodes.front();
  return -1;
}

// The two directions are not symmetrical: showing the hero works for every section, while hiding
// him needs a vertical walk into one of the listed sections. `ns.section` is the section he is
// going to, not the one he leaves.
void Dangeon::SetMainActive(const NextSection& ns, bool active) {
  Character* hero = main.get();
  if (!hero) return;
  if (active) {
    hero->SetVisibility(true);
    return;
  }
  const bool vertical = ns.dir == SDir::Up || ns.dir == SDir::Down;
  if (vertical && std::find(MainHideSection.begin(), MainHideSection.end(), ns.section) != MainHideSection.end())
    hero->SetVisibility(false);
}

// ---- Walks ----------------------------------------------------------------------------------------------------------

void Dangeon::Move(int id, Action action) {
  const NextSection* entry = GetNextMoveSection(id);
  Character* hero = main.get();
  // The action runs even when the walk cannot start, and the moving flag is dropped first, so
  // whoever waits for the end of the walk still gets it.
  if (!entry || !hero || !data) {
    Utils::Warning("No walk " + std::to_string(id) + " between the dungeon's sections");
    is_moving = false;
    if (action) action();
    return;
  }
  // EndMove finishes the walk from this record alone, after the slide. The node starts at -1,
  // meaning none chosen yet, and `action` has been moved from, so it must not be used below. The
  // saved section is left as it is until EndMove.
  pending = {data->dangeondata->GetCurrentSection(), entry->section, -1, entry, std::move(action)};
  gimmick_success = false;
  if (Props* spot = hero->target_props.get()) spot->FinishedAction(hero->state, hero);
  // Of the entry nodes, the one whose id is nearest the hero's saved node; the first of equals.
  const int from = data->ch_main->node_id;
  // Nearness is the difference between node ids, not a distance on the map. The -1 test accepts
  // the first node unconditionally; with a single node, as in walk 1, the result is 5775 wherever
  // he stands.
  for (const int node : entry->nodes)
    if (pending.node < 0 || std::abs(node - from) < std::abs(pending.node - from)) pending.node = node;
  SetMainActive(*entry, false);
  // The next section comes into view beside the one he leaves.
  SetBgObject(pending.next);
  // Both sections stay active during the slide; EndMove switches off the one he left.
  if (engine::Object* next = SectionObject(pending.next)) next->SetActive(true);
  SortedManager::CreateDangeonSortList(pending.next);
  SetPropsReuseAnimation(pending.next);
  if (ANode* node = hero->node) node->UnsetOccupied(hero);
  if (Manager* m = Manager::Instance()) m->SetChEnabled(true);
  hero->RequestMove(pending.node, false);
  const Manager* m = Manager::Instance();
  engine::Camera* camera = m ? m->world_camera.get() : nullptr;
  // With no camera there is nothing to slide, but the section change must still be completed and
  // saved.
  if (!camera) {
    EndMove();
    return;
  }
  // The target is relative to where the camera is now, so any offset it has at the start is
  // carried into the next section.
  const engine::Vec3 at = camera->object().local_position();
  const engine::Vec2 from_pos{at.x, at.y};
  StartRoutine(SlideCamera(from_pos, NextSection::GetMovePos(entry->dir, at.x, at.y)));
}

// The points are taken by value because the routine outlives the call that started it. If the
// camera is gone by the time it runs, the slide is skipped and the walk still ends.
engine::Routine Dangeon::SlideCamera(engine::Vec2 from, engine::Vec2 to) {
  const Manager* m = Manager::Instance();
  engine::Camera* camera = m ? m->world_camera.get() : nullptr;
  if (camera) co_await Utils::Move(&camera->object(), from, to, nullptr, kSlideResolution, kSlideEnd);
  EndMove();
}

// The record is emptied before anything else happens, because the action at the end may start
// another walk that fills it again. `data` is used unchecked here: Move has already tested it.
void Dangeon::EndMove() {
  Pending done = std::move(pending);
  pending = {};
  Character* hero = main.get();
  data->dangeondata->SetCurrentSection(done.next);
  // He stands on the entry wherever his walk has got to; the section and his node are kept together.
  if (hero) hero->ForcedNode(done.node);
  if (engine::Object* left = SectionObject(done.left)) left->SetActive(false);
  // Arrival is recorded for walks only; Warp has no such step.
  data->dangeondata->SetSectionArrival(done.next);
  data->Save();
  UIMiniMap::UpdateDisplay(done.next);
  RemoveBgObject();
  SetEnemys(done.next);
  SetActiveGatekeeper(done.next);
  SetMoveSection(done.next);
  ChangeSortSection(done.next);
  if (hero) hero->SetVisibility(true);
  SetBgTouchInvalid(done.next);
  SetCommonLights(done.next);
  // Cleared before the action runs, so the action finds the hero no longer moving.
  is_moving = false;
  if (done.action) done.action();
}

// ---- Warps ----------------------------------------------------------------------------------------------------------

void Dangeon::Warp(int current_props_id, const Action& action) {
  const NextSection* entry = GetNextWarpSection(current_props_id);
  if (current_props_id == kDebugWarp) {
    // The mini map's pick; a pick of the section he is in changes nothing.
    const auto picked = UIMiniMap::DebugWarp.find(UIMiniMap::debug_warp_section);
    // A pick the mini map does not know leaves the entry null and ends in the warning below.
    entry = picked == UIMiniMap::DebugWarp.end() ? nullptr : &picked->second;
    if (entry && data && entry->section == data->dangeondata->GetCurrentSection()) {
      is_moving = false;
      if (action) action();
      return;
    }
  }
  Character* hero = main.get();
  // The empty check protects `front()`, which needs at least one node. Unlike a walk, a warp takes
  // the first node without comparing: id 5 lands in section 5 on node 10759.
  if (!entry || entry->nodes.empty() || !data) {
    Utils::Warning("No warp " + std::to_string(current_props_id) + " in the dungeon");
    is_moving = false;
    if (action) action();
    return;
  }
  const int left = data->dangeondata->GetCurrentSection();
  const int next = entry->section;
  const int node = entry->nodes.front();
  // The old section goes off before the new one comes on. If both were the same section, the
  // reverse order would leave it hidden.
  if (engine::Object* o = SectionObject(left)) o->SetActive(false);
  SetCommonLights(next);
  // The camera jumps here, so the whole warp finishes within this call and needs no `pending`
  // record.
  SetCameraWarpPos(next);
  if (engine::Object* o = SectionObject(next)) o->SetActive(true);
  SetPropsReuseAnimation(next);
  if (hero && hero->node) hero->node->UnsetOccupied(hero);
  data->dangeondata->SetCurrentSection(next);
  UIMiniMap::UpdateDisplay(next);
  RemoveBgObject();
  SetEnemys(next);
  SetActiveGatekeeper(next);
  SetMoveSection(next);
  // The section and his node are kept together.
  if (hero) hero->ForcedNode(node);
  // Written once section and node agree, since a save between the two could place him outside his
  // section on the next load. Here the room has already been set up by SetMoveSection, whereas
  // EndMove saves before that step.
  data->Save();
  ChangeSortSection(next);
  if (hero) hero->SetVisibility(true);
  SetBgTouchInvalid(next);
  is_moving = false;
  if (action) action();
}

}  // namespace game
