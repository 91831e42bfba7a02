#pragma once

#include <span>
#include <vector>

#include "actors/character_category.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "savedata/region.h"
#include "world/anode_status.h"
#include "world/anode_type.h"
#include "world/vec2_int.h"

namespace game {

class Character;

/// One cell of a region's walk grid on which characters may stand. The static functions give the geometry of the
/// three regions' grids and need no node table: cell ids, corners, and the eight neighbours of a cell.
class ANode {
 public:
  using Type = ANodeType;
  using Status = ANodeStatus;
  using Category = CharacterCategory;

  /// Width and height of a cell in the manager's local units.
  static constexpr int Size = 6;

  // ---- Geometry -------------------------------------------------------------------------------------------------
  /// (columns, rows).
  static Vec2Int GetNodes(Region region);
  static int GetNodesAll(Region region);
  /// Corner of cell 0.
  static Vec2Int GetBaseCoord(Region region);
  /// Lower left corner of the cell; row 0 is the bottom row.
  static engine::Vec2 GetCoord(Region region, int id);
  /// (column, row), both cut toward zero, so id -1 gives (-1, 0).
  static Vec2Int GetPrefixId(Region region, int id);
  static engine::Vec2 GetPos(const ANode& node) { return node.pos; }
  /// Cell that holds the position, or -1 outside the grid.
  static int GetId(Region region, engine::Vec2 position);

  // The neighbours are -1 off the grid; an id that is not a cell of the grid has none.
  static int GetLeft(Region region, int id);
  static int GetRight(Region region, int id);
  static int GetUpper(Region region, int id);
  static int GetLower(Region region, int id);
  static int GetLeftUpper(Region region, int id) { return GetUpper(region, GetLeft(region, id)); }
  static int GetRightUpper(Region region, int id) { return GetUpper(region, GetRight(region, id)); }
  static int GetLeftLower(Region region, int id) { return GetLower(region, GetLeft(region, id)); }
  static int GetRightLower(Region region, int id) { return GetLower(region, GetRight(region, id)); }
  static bool HasLeft(Region region, int id) { return GetLeft(region, id) != -1; }
  static bool HasRight(Region region, int id) { return GetRight(region, id) != -1; }
  static bool HasUpper(Region region, int id) { return GetUpper(region, id) != -1; }
  static bool HasLower(Region region, int id) { return GetLower(region, id) != -1; }
  static bool HasLeftUpper(Region region, int id) { return HasLeft(region, id) && HasUpper(region, id); }
  static bool HasRightUpper(Region region, int id) { return HasRight(region, id) && HasUpper(region, id); }
  static bool HasLeftLower(Region region, int id) { return HasLeft(region, id) && HasLower(region, id); }
  static bool HasRightLower(Region region, int id) { return HasRight(region, id) && HasLower(region, id); }

  // ---- The node -------------------------------------------------------------------------------------------------
  explicit ANode(int cell_id) : id(cell_id) {}

  void Init(Region region, Type type);
  void SetOffset(int offset) { offset_y = offset; }
  int GetOffset() const { return offset_y; }

  void SetRestrict() { ++restrict; }
  void UnsetRestrict() {
    if (restrict > 0) --restrict;
  }
  void ClearRestrict() { restrict = 0; }
  void AddArrow(Category category) { arrow_list.push_back(category); }
  /// Takes away one entry of the category.
  void RemoveArrow(Category category);
  void RemoveArrowAll() { arrow_list.clear(); }
  /// A node without blockers is open to all; a blocked one only to the categories of its allow list. Category None
  /// stands for a test without a character, which a blocked node always refuses.
  bool IsRestrict(Category category) const;

  void SetOccupied(const engine::Handle<Character>& character) { occupied_ch = character; }
  void UnsetOccupied(const Character* character) {
    if (occupied_ch.Is(character)) occupied_ch.reset();
  }
  /// Only whether the node is free: the occupant itself is refused too.
  bool CanOccupied(const Character* /*character*/) const { return !occupied_ch; }

  /// The node's own id or one of its eight neighbours.
  bool IsAround(int other_id) const;
  /// A neighbouring cell drawn at random that is on the grid and not excluded, or -1. Whether a node is there, or
  /// whether it is free, is the caller's test.
  int GetAround(std::span<const int> excludes = {}) const;
  /// The neighbour in the direction from `from` to `to` (a struck enemy is pushed away from the hero). Six sectors
  /// of 60 degrees: there is no push straight up or down.
  int GetPushedNode(Region region, engine::Vec2 from, engine::Vec2 to) const;

  // ---- Search state, owned by the grid's route search ------------------------------------------------------------
  void Clear() { status = Status::None; }
  bool IsNone() const { return status == Status::None; }
  void Open(ANode* from, int step_cost) {
    parent = from;
    cost = step_cost;
    status = Status::Open;
  }
  void Close() { status = Status::Closed; }
  int GetScore() const { return cost + heuristic_cost; }
  /// Manhattan distance of the corners in local units: a cell counts 6 here but 1 in the cost, which pulls the
  /// search hard toward the target.
  void CalcHeuristic(const ANode& target);
  /// Appends this node and then its parents up to the one that has none.
  void GetPath(std::vector<ANode*>& list);

  Type type = Type::Ground;
  Region region = Region::None;
  engine::Vec2 coord;
  int offset_y = 0;
  /// Blockers placed on the node; each adds one and takes it away again.
  int restrict = 0;
  /// The character standing here; characters set and clear it themselves.
  engine::Handle<Character> occupied_ch;
  int id;
  Status status = Status::None;
  /// Where characters stand: the middle of the cell's bottom edge.
  engine::Vec2 pos;
  Vec2Int prefix_id;
  int cost = 0;
  int heuristic_cost = 0;
  ANode* parent = nullptr;
  /// Who may still enter while the node is blocked; a category may appear more than once.
  std::vector<Category> arrow_list;
};

}  // namespace game
