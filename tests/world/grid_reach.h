#pragma once

#include <set>
#include <vector>

#include "actors/character_category.h"
#include "world/anode.h"
#include "world/astar.h"

namespace game::testing {

/// Every field node the category can walk to from `from`, stepping to the eight neighbours as the walk does.
inline std::set<int> ReachOnField(const AStar& grid, int from, CharacterCategory who) {
  std::set<int> seen{from};
  std::vector<int> todo{from};
  while (!todo.empty()) {
    const int id = todo.back();
    todo.pop_back();
    for (int next : {ANode::GetLeft(Region::Field, id), ANode::GetRight(Region::Field, id),
                     ANode::GetUpper(Region::Field, id), ANode::GetLower(Region::Field, id),
                     ANode::GetLeftUpper(Region::Field, id), ANode::GetRightUpper(Region::Field, id),
                     ANode::GetLeftLower(Region::Field, id), ANode::GetRightLower(Region::Field, id)}) {
      const ANode* node = grid.GetNode(next);
      if (node && !node->IsRestrict(who) && seen.insert(next).second) todo.push_back(next);
    }
  }
  return seen;
}

}  // namespace game::testing
