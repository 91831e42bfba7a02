// The fence rules of the area map: gate nodes whose allow list follows whether certain fences stand.

#include <algorithm>
#include <string>

#include "core/utils.h"
#include "savedata/props_data.h"
#include "world/anode.h"
#include "world/astar.h"
#include "world/map.h"

namespace game {

// Gate nodes get their allow lists in two ways that share one index. InitArrowNodes applies the
// area's whole rule table and records here which nodes depend on which world object. When such an
// object changes, the overload that takes a type, category and id looks it up here and
// re-evaluates just the nodes listed. Both paths go through the overload that compares a rule with
// the saved states. The index holds the area initialised last, so until InitArrowNodes has run a
// change finds nothing to update.
Map::PropsNodes Map::props_state_to_node;

namespace {

// Every fence rule asks for a standing fence: an art object with id 0 in state Exist.
Map::PropsState Standing(PropsType fence) { return {PKey(fence, PropsCategory::Art, 0), PropsState::Exist}; }

}  // namespace

// The rule is a function-local static because the node tables store its address, which must stay
// valid for as long as they do.
const Map::CondNodeArrow& Map::CondFence0() {
  static const CondNodeArrow rule{PropsStateList({Standing(PropsType::FenceWood_0), Standing(PropsType::FenceIron_0)}),
                                  {Category::Main},
                                  {Category::Enemy}};
  return rule;
}

const Map::CondNodeArrow& Map::CondFence1() {
  // Nobody passes while a fence stands here; only enemies pass while none does.
  static const CondNodeArrow rule{
      PropsStateList({Standing(PropsType::FenceWood_1), Standing(PropsType::FenceIron_1)}), {}, {Category::Enemy}};
  return rule;
}

const Map::CondNodeArrow& Map::CondFence2() {
  static const CondNodeArrow rule{
      PropsStateList({Standing(PropsType::FenceIron_2)}), {Category::Main}, {Category::Enemy}};
  return rule;
}

const Map::NodeArrowMap& Map::CondNodeArrowMap() {
  static const NodeArrowMap table = [] {
    NodeArrowMap t;
    t.Add(680, &CondFence0());
    for (int id : {1076, 1077, 1107}) t.Add(id, &CondFence1());
    for (int id : {1128, 1129, 1130, 1198, 1199}) t.Add(id, &CondFence2());
    return t;
  }();
  return table;
}

const Map::NodeArrowMap& Map::CondNodeArrowMapUnderground() {
  static const NodeArrowMap table;
  return table;
}

const Map::NodeArrowMap& Map::GetNodeArrowMap(Area area) {
  return area == Area::Island ? CondNodeArrowMap() : CondNodeArrowMapUnderground();
}

void Map::InitArrowNodes(AStar& grid, Area area, Region region) {
  // Entries left from the area set up before would otherwise map objects to node ids of another
  // grid.
  props_state_to_node.clear();
  for (const auto& [id, rule] : GetNodeArrowMap(area)) {
    if (ANode* node = grid.GetNode(id))
      SetArrowNodes(*node, *rule, area, region);
    else
      Utils::Warning("Fence rule on node " + std::to_string(id) + ", which the map does not have.");
    for (const PropsState& cond : rule->props_conds) {
      std::vector<int>& nodes = props_state_to_node[cond.tuple];
      // A node is listed once per object, so a change re-applies its rule once. FenceWood_1, for
      // example, ends up with 1076, 1077 and 1107.
      if (std::find(nodes.begin(), nodes.end(), id) == nodes.end()) nodes.push_back(id);
    }
  }
}

void Map::SetArrowNodes(Area area, Region region, PropsType type, PropsCategory cateogry, int id) {
  // The key carries no region, so an object of another region with the same type, category and id
  // would otherwise match field nodes.
  if (region != Region::Field) return;
  const auto listed = props_state_to_node.find(PKey(type, cateogry, id));
  if (listed == props_state_to_node.end()) return;
  AStar* grid = GetAStar(Region::Field);
  if (!grid) return;
  const NodeArrowMap& rules = GetNodeArrowMap(area);
  for (int node_id : listed->second) {
    // Find yields a pointer to the stored rule pointer, hence the double dereference below; null
    // means the area has no rule for this node.
    const CondNodeArrow* const* rule = rules.Find(node_id);
    ANode* node = grid->GetNode(node_id);
    if (rule && node) SetArrowNodes(*node, **rule, area, Region::Field);
  }
}

void Map::SetArrowNodes(ANode& node, const CondNodeArrow& rule, Area area, Region region) {
  const Data::PropsData* store = Data::PropsData::Get(area, region);
  // Without saved objects the rule counts as unmet, so the gate falls back to its alternative
  // list.
  if (!store) {
    Utils::Warning("No saved world objects for the fence rule of node " + std::to_string(node.id) + ".");
    SetArrowNodes(node, rule.alt_arrow_ch);
    return;
  }
  // The first condition that holds decides. With FenceWood_0 gone but FenceIron_0 standing, node
  // 680 still gets the Main list; with both gone it gets the Enemy list.
  for (const PropsState& cond : rule.props_conds) {
    if (store->GetState(cond.tuple)->state == cond.state) {
      SetArrowNodes(node, rule.arrow_ch);
      return;
    }
  }
  SetArrowNodes(node, rule.alt_arrow_ch);
}

void Map::SetArrowNodes(ANode& node, std::span<const Category> arrow_ch) {
  // Clearing first makes this a replacement; an empty span, as CondFence1 gives while a fence
  // stands, leaves the list empty.
  node.RemoveArrowAll();
  for (Category category : arrow_ch) node.AddArrow(category);
}

}  // namespace game
