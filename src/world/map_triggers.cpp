// The story triggers of the nodes: walking past a spot opens fences, raises the enemy level, opens the laboratory
// or ends an area.

#include "world/map.h"

#include "actors/character.h"
#include "dungeon/dangeon.h"
#include "story/events.h"
#include "world/popup.h"

namespace game {

namespace {

using T = EventsTrigger;

// A step onto a node becomes story events through one constant table per area, built on first use
// and unchanged afterwards. EventFire first sends dungeon steps to the dungeon's own handler and
// lets an open laboratory window see the hero's step, then looks the node up in the area's table
// and passes each trigger to Events::Fire. The spans it answers point into those tables and copy
// nothing. AddEntry assigns rather than appends, so an id entered twice keeps just its last list.
void AddEntry(Map::TriggerTable& table, std::initializer_list<int> ids, std::initializer_list<T> triggers) {
  for (int id : ids) table[id] = Map::TriggerList(triggers);
}

}  // namespace

std::vector<int> Map::TriggerList(std::initializer_list<Trigger> triggers) {
  std::vector<int> list;
  list.reserve(triggers.size());
  for (Trigger t : triggers) list.push_back(static_cast<int>(t));
  return list;
}

const Map::TriggerTable& Map::EventTrigger() {
  static const TriggerTable table = [] {
    TriggerTable t;
    AddEntry(t, {680}, {T::OpenFence_0});
    // Order matters within a list: reaching 713 fires OpenFence_0 before DestroyFenceWood_0.
    AddEntry(t, {713}, {T::OpenFence_0, T::DestroyFenceWood_0});
    AddEntry(t, {647, 648, 679, 714, 744, 745, 746}, {T::CloseFence_0});
    AddEntry(t, {683, 715, 716, 717}, {T::PrepareFenceIron_0});
    AddEntry(t, {918, 919}, {T::PrepareFenceIron_1});
    AddEntry(t, {854, 855}, {T::PrepareFenceWood_1});
    AddEntry(t, {971, 972}, {T::EnemyLevel_1});
    AddEntry(t, {1138}, {T::DestroyFenceWood_1});
    AddEntry(t, {1097, 1098, 1159, 1160, 1161}, {T::CloseFence_2});
    AddEntry(t, {1128, 1129, 1130}, {T::OpenFence_2});
    // Node 1486 is also Popup::FieldReturnNode, so the hero is put back on one of these nodes when
    // the window shuts.
    AddEntry(t, {1454, 1455, 1486, 1487}, {T::OpenLabo});
    AddEntry(t, {1422, 1423}, {T::CloseLabo});
    AddEntry(t, {1518, 1519}, {T::CloseLabo, T::EnterLabo, T::EnemyLevel_2});
    return t;
  }();
  return table;
}

const Map::TriggerTable& Map::EventTriggerUnderGround() {
  static const TriggerTable table = [] {
    TriggerTable t;
    AddEntry(t, {1258, 1259}, {T::EnemyLevel_5});
    // Using the constant keeps the trigger on the node the hero walks to in the ending; moving one
    // moves the other.
    AddEntry(t, {Endeing_StartPos}, {T::EndingUnderground});
    return t;
  }();
  return table;
}

const Map::TriggerTable& Map::EventTriggerBasecamp() {
  static const TriggerTable table = [] {
    TriggerTable t;
    AddEntry(t, {1585}, {T::GoDangeon});
    return t;
  }();
  return table;
}

const Map::TriggerTable* Map::GetEventTrigerDictionary(Area area, Region /*region*/) {
  switch (area) {
    case Area::Island: return &EventTrigger();
    case Area::UnderGround: return &EventTriggerUnderGround();
    case Area::BaseCamp_0: return &EventTriggerBasecamp();
    // Null is an ordinary answer here: TriggersAt turns it into an empty list, so EventFire then
    // fires nothing.
    default: return nullptr;
  }
}

std::span<const int> Map::TriggersAt(const TriggerTable* table, int node_id) {
  if (!table) return {};
  const auto found = table->find(node_id);
  if (found == table->end()) return {};
  return found->second;
}

std::span<const int> Map::EventFire(Area area, Region region, int node_id, Character* ch) {
  // The dungeon's nodes belong to its sections, and only the hero's steps there fire anything.
  if (region == Region::Dangeon) {
    // The area's table is skipped altogether, and the caller gets an empty list even if the
    // dungeon's handler did something.
    if (ch && ch->category == Category::Main) Dangeon::EventTriggerDangeon(area, node_id, ch);
    return {};
  }
  // Inside the laboratory window the floor's own stairs and walls come first.
  if (ch && ch->category == Category::Main && region == Region::Popup)
    if (Map* map = Instance())
      if (Popup* window = map->popup.get()) window->EventTrigger(node_id, ch);
  // Window steps reach the area's table too, under their window ids. The 20 x 20 grid has ids 0 to
  // 399 and the island's lowest entry is 647, so the two do not meet; an entry below 400 would
  // also fire inside the window.
  return EventFire(GetEventTrigerDictionary(area, region), area, region, node_id, ch);
}

std::span<const int> Map::EventFire(const TriggerTable* table, Area area, Region region, int node_id, Character* ch) {
  const std::span<const int> triggers = TriggersAt(table, node_id);
  // There is no category check here, so an enemy's step fires the same entries as the hero's, and
  // a null character is handed on as it is.
  for (const int trigger : triggers) Events::Fire(static_cast<EventsTrigger>(trigger), area, region, ch, false);
  return triggers;
}

}  // namespace game
