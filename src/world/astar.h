#pragma once

#include <memory>
#include <vector>

#include "actors/character_category.h"
#include "savedata/region.h"
#include "world/anode.h"

namespace game {

/// The node table of one region's walk grid, indexed by cell id, and the route search over it: best first, every
/// step to one of the eight neighbours costing 1, drawn toward the target by a Manhattan estimate in local units,
/// with a fixed neighbour order and tie-break and a budget of 200 expansions. The routes are short but not always
/// the shortest, and a route may step diagonally between two blocked cells: barriers hold by their shape.
class AStar {
 public:
  using Routes = std::vector<ANode*>;
  using Category = CharacterCategory;

  /// What the search reads of the walking character: the node he stands on and who he is.
  struct Walker {
    int node_id = -1;
    Category category = Category::None;
  };

  /// Expansions after which a search gives up; it bounds the work on the large dungeon grid.
  static constexpr int kExpansionLimit = 200;
  /// How far a walker standing on a blocked node may walk over blocked nodes to get out.
  static constexpr int kWalkOutSteps = 3;

  /// A grid of empty slots, one for each cell of the region.
  static std::unique_ptr<AStar> Init(Region region);
  explicit AStar(Region grid_region);

  /// Makes and sets up the node of an empty slot; none when the slot is taken or the id is off the table.
  ANode* AddNode(int id, ANode::Type type);
  ANode* GetNode(int id) const;
  bool HasNode(int id) const { return GetNode(id) != nullptr; }
  /// The node, its estimate set toward `target`.
  ANode* getNode(int id, const ANode& target) const;
  /// There is a node and the walker may enter it.
  bool IsValidNode(int id, Category category) const;

  /// Searches a route from the walker's node to `id`. On success `p` holds the nodes after the start up to the
  /// target in walking order (only the start itself when it is the target) and the answer is true; on failure `p`
  /// is left as it was. With `chk_occupied` nodes on which somebody stands are closed, the target excepted.
  bool Set(Routes& p, int id, Walker ch, bool chk_occupied);
  static void CopyRoute(const Routes& source, Routes& destination);

  /// Opens one node of the running search; none when it may not be opened.
  ANode* OpenNode(int id, Walker ch, const ANode& target, int cost, ANode* parent, bool chk_occupied);
  void OpenAround(Walker ch, ANode& parent, const ANode& target, bool chk_occupied);
  /// Lowest score, then lowest cost, then the earliest opened.
  ANode* SearchMinScoreNodeFromOpenList() const;
  void AddOpenList(ANode* node) { open_list.push_back(node); }
  void RemoveOpenList(ANode* node);

  /// A blocker more on the node; false when the slot is empty.
  bool AddInvalidNode(int id);
  void addInvalidNode(int id);
  /// A blocker less on the node; false when the slot is empty.
  bool RemoveInvalidNode(int id);
  void removeInvalidNode(int id);

  Region region;
  std::vector<std::unique_ptr<ANode>> nodes;
  /// In the order of opening: the tie-break depends on it.
  std::vector<ANode*> open_list;
  /// Every node the running search opened, so that only those are reset.
  std::vector<ANode*> chk_nodes;
  std::vector<ANode*> routes;
};

}  // namespace game
