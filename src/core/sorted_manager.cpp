/*
 * Files drawables by region and ground, or by section in the dungeon, and renumbers them from back
 * to front in a throttled pass. Filing calls reach the sorter through `instance`, so they do
 * nothing until Init has set it. The pass picks its lists by the saved region; in the dungeon the
 * active list, when its first entry is still alive, stands in for the current section's list.
 * `order` runs on through the lists of one pass, so a later list draws in front of an earlier one.
 */
#include "core/sorted_manager.h"

#include <algorithm>
#include <string>

#include "core/data_holder.h"
#include "core/manager.h"
#include "core/sorted.h"
#include "core/utils.h"
#include "engine/runtime.h"
#include "savedata/dangeon_data.h"
#include "savedata/data.h"
#include "savedata/property.h"
#include "world/popup.h"

namespace game {

engine::Handle<SortedManager> SortedManager::instance;

namespace {

// Rows of five dungeon sections each lie one height step further up.
constexpr int kSectionsPerRow = 5;
constexpr std::string_view kHeroName = "main";
constexpr std::string_view kEnemyMark = "enemy";

}  // namespace

SortedManager* SortedManager::Init(Manager* m) {
  SortedManager* sorter = m->object().GetComponent<SortedManager>();
  instance = sorter;
  return sorter;
}

SortedManager::List* SortedManager::Find(Region region, int ground, bool create) {
  SortedManager* self = instance.get();
  if (!self) return nullptr;
  const int region_index = engine::ToInt(region);
  const bool dungeon = region == Region::Dangeon;
  // Both tables are 25 wide, but outside the dungeon only grounds 0 to 9 count: 12 is a valid
  // dungeon section, yet is refused with a warning for the field.
  const int grounds = dungeon ? dungeon_sort_max : sort_max;
  if (region_index < 0 || region_index >= kRegions || ground < 0 || ground >= grounds) {
    Utils::Warning("Sort list out of range : " + std::to_string(region_index) + " " + std::to_string(ground));
    return nullptr;
  }
  Table& table = dungeon ? self->dungeon_sort_list : self->sort_list;
  auto& slot = table[static_cast<std::size_t>(region_index)][static_cast<std::size_t>(ground)];
  // An unfilled slot is not the same as an empty list: SortGrounds stops at the first but passes
  // through the second.
  if (!slot && create) slot.emplace();
  return slot ? &*slot : nullptr;
}

// Duplicates are not checked, and Remove erases one entry at a time, so each Add needs its own
// Remove.
void SortedManager::Add(Region region, int ground, Sorted* obj) {
  if (List* list = Find(region, ground, true)) list->emplace_back(obj);
}

void SortedManager::Remove(Region region, int ground, Sorted* obj) {
  List* list = Find(region, ground, true);
  if (!list) return;
  const auto it = std::find_if(list->begin(), list->end(), [obj](const auto& h) { return h.Is(obj); });
  if (it != list->end()) list->erase(it);
}

void SortedManager::CreateDangeonSortList(int next_section) {
  SortedManager* self = instance.get();
  if (!self) return;
  // A section that never filed a drawable counts as empty.
  if (const List* list = Find(Region::Dangeon, next_section, false))
    self->dungeon_active_list.insert(self->dungeon_active_list.end(), list->begin(), list->end());
}

void SortedManager::ResetDangeonSortList(int /*next_section*/) {
  if (SortedManager* self = instance.get()) self->dungeon_active_list.clear();
}

void SortedManager::AddActiveList(Sorted* obj) {
  if (SortedManager* self = instance.get()) self->dungeon_active_list.emplace_back(obj);
}

void SortedManager::RemoveActiveList(Sorted* obj) {
  SortedManager* self = instance.get();
  if (!self) return;
  auto& list = self->dungeon_active_list;
  const auto it = std::find_if(list.begin(), list.end(), [obj](const auto& h) { return h.Is(obj); });
  if (it != list.end()) list.erase(it);
}

float SortedManager::SetDangeonCharacterOffset(const Sorted& sort, float posy) {
  const std::string& name = sort.object().name();
  if (name != kHeroName && name.find(kEnemyMark) == std::string::npos) return posy;
  const Data* data = DataHolder::Get();
  if (!data || !data->dangeondata) return posy;
  const int row = data->dangeondata->section_number / kSectionsPerRow;
  if (row < 1 || row > 4) return posy;
  // Section 12 lies in row 2, so a height of 50 becomes 50 - 400 = -350; row 0 keeps its height.
  return posy - static_cast<float>(row * dangeon_character_offset);
}

void SortedManager::CountSortedObj() { Utils::Log("sorted.Count=0"); }

void SortedManager::Sort(List& list) {
  // A drawable destroyed without being taken out has nothing left to order.
  std::erase_if(list, [](const engine::Handle<Sorted>& h) { return !h; });
  // The comparison dereferences both handles, so the dead ones must be gone by now.
  std::sort(list.begin(), list.end(), [](const engine::Handle<Sorted>& a, const engine::Handle<Sorted>& b) {
    return Sorted::yComper::Compare(*a, *b) < 0;
  });
  // Zero marks the start of a pass. If each drawable takes one number, a first list of three gets
  // 100 to 102 and the next list starts at 103.
  if (order == 0) order = base_oil;
  for (const auto& obj : list) order = obj->SetSortingOrder(order);
}

void SortedManager::SortGrounds(Region region) {
  for (int ground = 0; ground < sort_max; ++ground) {
    List* list = Find(region, ground, false);
    // Grounds must be filled from 0 without a gap, since the first one never filed ends the walk.
    if (!list) break;
    Sort(*list);
  }
}

void SortedManager::Sort(bool force) {
  elapsed_time += runtime().delta_time();
  if (!(elapsed_time >= SortingLimit || force)) return;
  // A forced pass restarts the interval too. At 0.04 seconds a frame, the third frame reaches 0.12
  // and sorts.
  elapsed_time = 0;
  order = 0;
  // The saved state is read at each pass: a scene change reloads its records.
  const Data* data = DataHolder::Get();
  if (!data || !data->property) return;
  switch (data->property->region) {
    case Region::Field: SortGrounds(Region::Field); break;
    case Region::Dangeon:
      if (!dungeon_active_list.empty() && dungeon_active_list.front()) {
        // Sections joined here are ordered as one list, so their drawables interleave by height.
        Sort(dungeon_active_list);
      } else if (data->dangeondata) {
        if (List* list = Find(Region::Dangeon, data->dangeondata->section_number, false)) Sort(*list);
      }
      break;
    default: break;
  }
  // The laboratory window draws over the field only while it is up.
  if (Popup::IsOpen()) SortGrounds(Region::Popup);
}

}  // namespace game
