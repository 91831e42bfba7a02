// The area map's set-up: the grid of the area's main region, its nodes from the area's map, the fixed blockers and
// the fixed nodes of each area.

#include "world/map.h"

#include <string>

#include "actors/character.h"
#include "core/manager.h"
#include "core/utils.h"
#include "dungeon/dangeon.h"
#include "engine/content.h"
#include "engine/fields.h"
#include "engine/runtime.h"
#include "savedata/data.h"
#include "savedata/property.h"
#include "story/submarine.h"
#include "world/anode.h"
#include "world/astar.h"
#include "world/popup.h"

namespace game {

engine::Handle<Map> Map::instance;

Map::Map() = default;
// Defined here, where `AStar` is a complete type, because destroying the owned grid needs its full
// definition.
Map::~Map() = default;

// Binds the map on the manager's object and builds its grid. The order matters: the area picks the
// grid and its map, the nodes must exist before blockers can be put on them, and the window,
// submarine and dungeon come last, when the grid is ready. Each of those three checks the area
// itself, so at most one is set up. Answers null when there is no manager or no map on its object.
Map* Map::Init(Manager* manager, Area area) {
  Map* map = manager ? manager->object().GetComponent<Map>() : nullptr;
  if (!map) {
    Utils::Error("The manager's object has no map.");
    return nullptr;
  }
  instance = map;
  map->m = manager;
  map->data = manager->data;
  map->area = area;
  // The dungeon's scene is all one region with a grid of its own, whatever the save says of the region.
  const bool in_dangeon = area == Area::Dangeon_0;
  map->astar = AStar::Init(in_dangeon ? Region::Dangeon : Region::Field);
  map->SetNodes();
  map->SetNodeRestrict();
  map->running = true;
  map->PopupInit();
  map->SubmarineInit();
  map->DangeonInit();
  return map;
}

void Map::PopupInit() {
  if (area != Area::Island) return;
  if (Popup* window = popup.get()) window->Init(this, area);
}

void Map::DangeonInit() {
  if (area != Area::Dangeon_0) return;
  if (Dangeon* d = dangeon.get()) d->Init();
}

void Map::SubmarineInit() {
  if (area != Area::BaseCamp_0) return;
  if (Submarine* sub = submarine.get()) sub->Init();
}

// A field that names no object leaves its handle empty, and the set-up for that part is then
// skipped.
void Map::Configure(const engine::Fields& fields) {
  if (engine::Object* o = fields.GetObject("popup")) popup = o->GetComponent<Popup>();
  if (engine::Object* o = fields.GetObject("submarine")) submarine = o->GetComponent<Submarine>();
  if (engine::Object* o = fields.GetObject("dangeon")) dangeon = o->GetComponent<Dangeon>();
}

// The second stage, once the hero exists. It needs the grid that `Init` built, since the arrow
// nodes are laid on it.
void Map::Post(Character* hero, EnemyManager* enemy_m) {
  main = hero;
  const bool in_dangeon = area == Area::Dangeon_0;
  InitArrowNodes(*astar, area, in_dangeon ? Region::Dangeon : Region::Field);
  if (area == Area::Dangeon_0) {
    if (Dangeon* d = dangeon.get()) d->Post(hero, enemy_m);
    return;
  }
  if (area != Area::BaseCamp_0) return;
  if (Submarine* sub = submarine.get(); sub && sub->IsComplete()) sub->OpenDock();
}

AStar* Map::GetAStar(Region region) {
  Map* map = Instance();
  if (!map) return nullptr;
  // Only the popup window has a grid apart. Any other region answers the map's one main grid,
  // which in the dungeon is the dungeon's.
  if (region == Region::Popup) {
    const Popup* window = map->popup.get();
    return window ? window->astar.get() : nullptr;
  }
  return map->astar.get();
}

int Map::GetStartNode(Area area) {
  switch (area) {
    case Area::Island: return StartNodeId;
    case Area::UnderGround: return StartNodeId_UnderGround;
    case Area::BaseCamp_0: return StartNodeId_BaseCamp0;
    // Every area without a case of its own, BaseCamp_1 among them, falls back to the dungeon's
    // node; `GetRecoverNode` does the same.
    default: return StartNodeId_dangeon0;
  }
}

int Map::GetRecoverNode(Area area) {
  switch (area) {
    case Area::Island: return RecoverNodeId;
    case Area::UnderGround: return RecoverNodeId_UnderGround;
    case Area::BaseCamp_0: return RecoverNodeId_BaseCamp0;
    default: return RecoverNodeId_dangeon0;
  }
}

int Map::GetEnemyStartNode(Area area) {
  switch (area) {
    case Area::Island: return EnemyStartNodeId;
    case Area::UnderGround: return EnemyStartNodeId_UnderGround;
    // No node has the id -1, so it stands for an area without a start for enemies.
    default: return -1;
  }
}

std::string_view Map::MapName(Area area) {
  switch (area) {
    case Area::Island: return "map_0";
    case Area::UnderGround: return "underground";
    case Area::BaseCamp_0: return "basecamp_0";
    case Area::Dangeon_0: return "dangeon_0";
    default: return {};
  }
}

// Turns the walkable cells into runs of neighbouring ids within one row. A run is its first id and
// the number of ids that follow it, so cells 5, 6 and 7 become {5, 2}.
Map::NodeRuns Map::NodeRunsOf(const engine::TileMapData& map, Region region) {
  const Vec2Int size = ANode::GetNodes(region);
  // The loops below index by the grid's size, so a map of another size would be read out of bounds
  // or shifted. It gives no runs at all instead, and the grid stays empty.
  if (map.columns != size.x || map.rows != size.y ||
      map.walkable.size() != static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y)) {
    Utils::Error("Map " + map.name + " is " + std::to_string(map.columns) + " x " + std::to_string(map.rows) +
                 ", its grid " + std::to_string(size.x) + " x " + std::to_string(size.y) + ".");
    return {};
  }
  NodeRuns runs;
  // The map's rows run from the top, the grid's from the bottom.
  for (int row = 0; row < size.y; ++row) {
    // With a grid 4 wide and 3 high, row 0 reads the map from index 8, its last line, and row 2
    // reads from index 0.
    const std::size_t line = static_cast<std::size_t>(size.y - 1 - row) * static_cast<std::size_t>(size.x);
    int first = -1;
    // Goes one column past the edge. That extra column counts as not walkable and is never read
    // from the map, and it closes a run that reaches the right border, so no run continues into
    // the next row.
    for (int column = 0; column <= size.x; ++column) {
      const bool walkable = column < size.x && map.walkable[line + static_cast<std::size_t>(column)] != 0;
      const int id = column + row * size.x;
      if (walkable && first < 0) first = id;
      if (!walkable && first >= 0) {
        runs.push_back({first, id - 1 - first});
        first = -1;
      }
    }
  }
  return runs;
}

void Map::SetNode(AStar& grid, const NodeRuns& runs) {
  // Both ends are included: {5, 2} lays nodes 5, 6 and 7. A node that cannot be added is reported
  // and the rest are still laid.
  for (const NodeRun& run : runs)
    for (int id = run[0]; id <= run[0] + run[1]; ++id)
      if (!grid.AddNode(id, ANode::Type::Ground)) Utils::Warning("Node " + std::to_string(id) + " is laid twice.");
}

void Map::SetNodeRestrict(AStar& grid, const Blockers& blockers) {
  for (const auto& [id, arrows] : blockers) {
    ANode* node = grid.GetNode(id);
    if (!node) {
      Utils::Warning("Blocker on node " + std::to_string(id) + ", which the map does not have.");
      continue;
    }
    // The restriction goes on whatever the list holds; an empty list adds no arrow.
    node->SetRestrict();
    for (Category category : arrows) node->AddArrow(category);
  }
}

// Adds arrows without restricting the nodes. Ids without a node are passed over silently, so a run
// may span gaps in the map.
void Map::SetNodeArrow(AStar& grid, const NodeRuns& runs, Category category) {
  for (const NodeRun& run : runs)
    for (int id = run[0]; id <= run[0] + run[1]; ++id)
      if (ANode* node = grid.GetNode(id)) node->AddArrow(category);
}

const Map::Blockers& Map::InvalidNodes() {
  // Built on the first call and kept for the whole run, so the reference handed out stays valid.
  static const Blockers table = [] {
    Blockers b;
    for (int id : {421, 422, 423, 630, 631, 632, 683, 715, 747}) b.Add(id, {Category::Main});
    b.Add(1138, {Category::Enemy});
    // Closed to all until the fence rule of the second fence sets their list.
    for (int id : {1076, 1077, 1107}) b.Add(id, {});
    return b;
  }();
  return table;
}

const Map::Blockers& Map::InvalidNodesUnderGround() {
  static const Blockers table = [] {
    Blockers b;
    for (int id : {495, 496}) b.Add(id, {Category::Main});
    for (int id : {545, 725, 833, 981, 1121, 1269, 1572, 1590}) b.Add(id, {Category::Boss});
    b.Add(1579, {Category::Enemy});
    return b;
  }();
  return table;
}

const Map::Blockers& Map::GetInvalidNodes(Area area) {
  static const Blockers none;
  switch (area) {
    case Area::Island: return InvalidNodes();
    case Area::UnderGround: return InvalidNodesUnderGround();
    default: return none;
  }
}

void Map::SetNodes() {
  const std::string_view name = MapName(area);
  // An area without a map name keeps a grid of empty slots, and this is not reported as an error.
  // A name whose map is not found is.
  if (name.empty()) return;
  const engine::TileMapData* map = runtime().assets().tilemap(name);
  if (!map) {
    Utils::Error("No walk map " + std::string(name) + " for the area.");
    return;
  }
  SetNode(*astar, NodeRunsOf(*map, astar->region));
}

void Map::SetNodeRestrict() { SetNodeRestrict(*astar, GetInvalidNodes(area)); }

// Changes only the `running` flag; the grid and its nodes stay as they are. Without a map it does
// nothing.
void Map::SetEnabled(bool onoff) {
  if (Map* map = Instance()) map->running = onoff;
}

}  // namespace game
