#pragma once

#include <array>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "actors/character_category.h"
#include "core/my_mono.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "savedata/area.h"
#include "savedata/pkey.h"
#include "savedata/region.h"
#include "story/events_trigger.h"
#include "tables/ordered_map.h"
#include "world/props_category.h"
#include "world/props_state.h"
#include "world/props_type.h"

namespace engine {
struct TileMapData;
}

namespace game {

class ANode;
class AStar;
class Character;
class Dangeon;
class Data;
class EnemyManager;
class Manager;
class Popup;
class Submarine;

/// The walk grid of an area scene, on the manager's object. At scene start it lays the area's nodes from its map,
/// places the fixed blockers with their allow lists and, once the characters exist, the fence rules of the island:
/// gate nodes whose allow list follows whether certain fences stand. It knows the fixed nodes of each area, fires
/// the story triggers of the nodes characters reach, and walks the hero to a tapped spot of ground.
class Map : public MyMono {
 public:
  using Area = ::game::Area;
  using Region = ::game::Region;
  using Category = CharacterCategory;
  using Trigger = EventsTrigger;

  /// A condition on one world object: its key (type, category, id) and the state it must be in.
  struct PropsState {
    PKey tuple;
    ::game::PropsState state = ::game::PropsState::None;
  };

  /// A fence rule of gate nodes: while at least one condition holds the node admits `arrow_ch`, else
  /// `alt_arrow_ch`. An empty list closes a blocked node to all.
  struct CondNodeArrow {
    std::vector<PropsState> props_conds;
    std::vector<Category> arrow_ch;
    std::vector<Category> alt_arrow_ch;
  };

  /// A candidate of the search for the nearest reachable node: the node and its distance to the touch point.
  struct NodeDis {
    int node_id = -1;
    float dis = 0;
  };

  /// A run of nodes: (first, extra) stands for the ids first .. first + extra.
  using NodeRun = std::array<int, 2>;
  using NodeRuns = std::vector<NodeRun>;
  /// Node id to the categories that may still enter once the node is blocked; empty admits nobody.
  using Blockers = OrderedMap<int, std::vector<Category>>;
  /// Node id to the fence rule that sets its allow list.
  using NodeArrowMap = OrderedMap<int, const CondNodeArrow*>;
  using PropsNodes = std::unordered_map<PKey, std::vector<int>, PKeyHash>;
  /// Node id to the story triggers it fires, in order, as plain ints.
  using TriggerTable = std::unordered_map<int, std::vector<int>>;

  // The field grid's columns and rows.
  static constexpr int HorizontalNodes = 32;
  static constexpr int VerticalNodes = 50;
  static constexpr int StartNodeId = 143;
  static constexpr int RecoverNodeId = 143;
  static constexpr int EnemyStartNodeId = 1486;
  static constexpr int StartNodeId_UnderGround = 221;
  static constexpr int RecoverNodeId_UnderGround = 218;
  static constexpr int EnemyStartNodeId_UnderGround = 1579;
  /// In the underground an enemy whose hero target stands below this node id picks another target node.
  static constexpr int PlayerSafeArea = 402;
  /// Where the hero walks in the underground ending.
  static constexpr int Endeing_StartPos = 1467;
  static constexpr int StartNodeId_BaseCamp0 = 303;
  /// The base camp's recovery node is its start node: node 218 lies in the sea there.
  static constexpr int RecoverNodeId_BaseCamp0 = 303;
  /// Where the hero stands in the base camp after leaving the dungeon.
  static constexpr int StartNodeId_BaseCamp0_Return = 1521;
  static constexpr int StartNodeId_dangeon0 = 2099;
  static constexpr int RecoverNodeId_dangeon0 = 2602;
  /// Where the underground gatekeeper stands.
  static constexpr std::array<int, 1> GatekeeperNodesUnderGround{1322};
  /// Rings searched around a tapped cell for the nearest reachable node.
  static constexpr int kSearchRings = 50;

  // ---- Set-up ---------------------------------------------------------------------------------------------------
  /// The map component of the manager's object becomes the current map; lays the grid of the area's main region,
  /// its nodes and blockers. Null, with an error, when the manager's object carries no map.
  static Map* Init(Manager* manager, Area area);
  /// Once the characters exist: applies the fence rules; in the base camp a finished submarine opens the dock; in
  /// the dungeon the controller shows the saved section and restores the rest.
  void Post(Character* hero, EnemyManager* enemy_m);
  static Map* Instance() { return instance.get(); }
  /// On the island: sets up the laboratory window the scene gives the map.
  void PopupInit();
  /// In the base camp: shows the submarine as far as it is built.
  void SubmarineInit();
  /// In the dungeon: sets up its controller, which the scene gives the map.
  void DangeonInit();

  /// The laboratory window's grid for Popup, the map's own grid for any other region; null without a map.
  static AStar* GetAStar(Region region);
  /// Where a new hero starts.
  static int GetStartNode(Area area);
  /// Where the hero reappears after a death.
  static int GetRecoverNode(Area area);
  /// Where enemies enter the area; -1 where none do.
  static int GetEnemyStartNode(Area area);
  /// Name of the area's map, which is also its scene; empty for an area without one.
  static std::string_view MapName(Area area);

  // ---- Node tables ----------------------------------------------------------------------------------------------
  /// The runs of walkable cells of a map, bottom row first and left to right. The map must have the size of the
  /// region's grid; otherwise an error is logged and there are none.
  static NodeRuns NodeRunsOf(const engine::TileMapData& map, Region region);
  /// Adds a ground node for every id of the runs.
  static void SetNode(AStar& grid, const NodeRuns& runs);
  /// Blocks each node once and appends its allow list.
  static void SetNodeRestrict(AStar& grid, const Blockers& blockers);
  /// Appends the category to the allow list of every node of the runs.
  static void SetNodeArrow(AStar& grid, const NodeRuns& runs, Category category);

  static const Blockers& InvalidNodes();
  static const Blockers& InvalidNodesUnderGround();
  /// The blockers of the area; empty for an area without any.
  static const Blockers& GetInvalidNodes(Area area);

  // ---- Fence rules ----------------------------------------------------------------------------------------------
  static std::vector<PropsState> PropsStateList(std::initializer_list<PropsState> conds) { return conds; }
  static const CondNodeArrow& CondFence0();
  static const CondNodeArrow& CondFence1();
  static const CondNodeArrow& CondFence2();
  static const NodeArrowMap& CondNodeArrowMap();
  static const NodeArrowMap& CondNodeArrowMapUnderground();
  /// `CondNodeArrowMap` on the island, `CondNodeArrowMapUnderground` anywhere else.
  static const NodeArrowMap& GetNodeArrowMap(Area area);
  /// The rule nodes of each world object that a fence rule names; filled by `InitArrowNodes`.
  static const PropsNodes& PropsStateToNode() { return props_state_to_node; }

  /// Applies every fence rule of the area to the grid and fills the reverse index.
  static void InitArrowNodes(AStar& grid, Area area, Region region);
  /// Re-applies the rules that name that world object, after its state changed; field region only.
  static void SetArrowNodes(Area area, Region region, PropsType type, PropsCategory cateogry, int id);
  /// Sets the node's allow list by the saved states of (area, region).
  static void SetArrowNodes(ANode& node, const CondNodeArrow& rule, Area area, Region region);
  /// Replaces the node's allow list; its blockers stay as they are.
  static void SetArrowNodes(ANode& node, std::span<const Category> arrow_ch);

  // ---- Node triggers --------------------------------------------------------------------------------------------
  static const TriggerTable& EventTrigger();
  static const TriggerTable& EventTriggerUnderGround();
  static const TriggerTable& EventTriggerBasecamp();
  /// The trigger table of the area; null for an area without one. The region is not consulted.
  static const TriggerTable* GetEventTrigerDictionary(Area area, Region region);
  static std::vector<int> TriggerList(std::initializer_list<Trigger> triggers);
  /// The triggers of the node in the table, in order; empty without a table or an entry.
  static std::span<const int> TriggersAt(const TriggerTable* table, int node_id);
  /// Fires the story triggers of the node a character has reached; answers the triggers of the area's table it
  /// passed on, in order.
  static std::span<const int> EventFire(Area area, Region region, int node_id, Character* ch);
  /// Fires the node's entry of the given table, when both exist; answers the triggers passed on.
  static std::span<const int> EventFire(const TriggerTable* table, Area area, Region region, int node_id,
                                        Character* ch);

  // ---- Touch-to-move --------------------------------------------------------------------------------------------
  /// Switches ground taps on or off.
  static void SetEnabled(bool onoff);
  /// The pointer in the manager's local coordinates.
  engine::Vec2 GetTouchPos() const;
  /// A ground tap: true when it was ignored or the hero's walk to the tapped node started, false when it fell back
  /// to the nearest reachable node.
  bool MoveCharacter(engine::Vec2 pos);
  bool TouchUp(engine::Vec2 pos) { return MoveCharacter(pos); }
  /// A released pointer while ground taps are on moves the hero.
  void MapUpdate();

  /// Walks the character to the reachable node nearest the touch point around the tapped cell; false always.
  static bool SetNearestNode(AStar& astar, int target_node_id, engine::Vec2 pos, Character* ch);
  /// Whether the node lies inside the dungeon room on show; every node outside the dungeon does. A node beyond the
  /// room's walls belongs to another room, and the walk there would lead out through one of its passages.
  static bool InShownSection(const AStar& astar, int node_id);
  /// Every free node the category may enter within the search rings around the tapped cell, nearest the touch
  /// point first; nodes at the same distance keep the order in which the rings met them.
  static std::vector<NodeDis> GetCandidates(const AStar& astar, int target_node_id, engine::Vec2 pos,
                                            Category category);
  /// Walks one side of a ring from `pos`, `step` cells along `normalized`, adding the cells that count; answers
  /// where the side ends.
  static engine::Vec2 AddCandicateNodeId(const AStar& astar, int step, engine::Vec2 tareget_pos, engine::Vec2 pos,
                                         engine::Vec2 normalized, Category category, std::vector<NodeDis>& list);

  static engine::Handle<Map> instance;

  engine::Handle<Manager> m;
  Area area = Area::None;
  /// Ground taps move the hero.
  bool running = false;
  Data* data = nullptr;
  std::unique_ptr<AStar> astar;
  engine::Handle<Character> main;
  engine::Handle<Popup> popup;
  engine::Handle<Dangeon> dangeon;
  engine::Handle<Submarine> submarine;

  void Configure(const engine::Fields& fields) override;

  Map();
  ~Map() override;

 private:
  /// Lays the nodes of the area's map.
  void SetNodes();
  /// Places the area's fixed blockers.
  void SetNodeRestrict();

  static PropsNodes props_state_to_node;
};

}  // namespace game
