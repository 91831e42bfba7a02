#pragma once

// The dungeon's scene with what the tests of its enemies, laboratory doors and story moments need on top.

#include <gtest/gtest.h>

#include <vector>

#include "actors/enemy.h"
#include "actors/enemy_manager.h"
#include "dangeon_fixture.h"
#include "world/anode.h"
#include "world/astar.h"
#include "world/map.h"

namespace game::testing {

class DangeonFoesScene : public DangeonScene {
 protected:
  /// The stairs' foot in the entrance.
  static constexpr int kEntranceNode = 2099;

  Dangeon& Controller() { return D(); }
  /// Makes the nodes free ground, whatever stands on them in the room's drawing.
  void Floor(const std::vector<int>& nodes) {
    AStar* grid = Map::GetAStar(Region::Dangeon);
    ASSERT_NE(grid, nullptr);
    for (int id : nodes)
      if (ANode* n = grid->HasNode(id) ? grid->GetNode(id) : grid->AddNode(id, ANode::Type::Ground)) n->ClearRestrict();
  }
  const EnemyManager::Enemies& Enemies() { return EnemyManager::GetEnemies(Region::Dangeon); }
  /// Sends every enemy of the dungeon back to its pool.
  void ClearEnemies() { EnemyManager::DisposeAll(Region::Dangeon); }
  int EnemyCount() { return EnemyManager::GetEnemyCount(Region::Dangeon); }
};

}  // namespace game::testing
