#pragma once

// The dungeon's scene over the real content, loaded on a save set to a section, for the tests of its enemies,
// laboratory doors, culture media and story moments.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "../content/game_runtime.h"
#include "actors/character_main.h"
#include "actors/enemy.h"
#include "actors/enemy_manager.h"
#include "core/data_holder.h"
#include "core/game_components.h"
#include "core/manager.h"
#include "dungeon/dangeon.h"
#include "savedata/character_data.h"
#include "savedata/dangeon_data.h"
#include "savedata/data.h"
#include "savedata/property.h"
#include "world/anode.h"
#include "world/astar.h"
#include "world/map.h"
#include "world/props.h"
#include "world/props_manager.h"

namespace game::testing {

class DangeonFoesScene : public ::testing::Test {
 protected:
  static constexpr float kOpeningTime = 8.0f;
  static constexpr int kEntranceNode = 2099;

  /// Loads the dungeon with the hero saved on `node` of `section`.
  void Start(int section = Data::DangeonData::kStartSection, int node = kEntranceNode) {
    RegisterGameComponents();
    if (!game_) game_.emplace(nullptr);
    Data& d = Saved();
    d.property->SetArea(Area::Dangeon_0);
    d.property->SetRegion(Region::Dangeon);
    d.dangeondata->SetCurrentSection(section);
    d.ch_main->SetNode(node);
    d.Save();
    game_->runtime().LoadScene("dangeon_0");
    game_->Run(kOpeningTime);
  }
  /// Loads the scene again on the same save, as a restart does.
  void Restart() {
    Saved().Save();
    DataHolder::Clear();
    game_->runtime().LoadScene("dangeon_0");
    game_->Run(kOpeningTime);
  }
  Data& Saved() { return game_->Saved(); }
  Dangeon& Controller() { return *Dangeon::GetInstance(); }
  CharacterMain& Hero() { return *Manager::Main(); }
  void Run(float seconds) { game_->Run(seconds); }
  /// Makes the nodes walkable ground, whatever the rooms' drawing, so that what stands on them does not hang on it.
  void Floor(const std::vector<int>& nodes) {
    AStar* grid = Map::GetAStar(Region::Dangeon);
    ASSERT_NE(grid, nullptr);
    for (int id : nodes)
      if (ANode* n = grid->HasNode(id) ? grid->GetNode(id) : grid->AddNode(id, ANode::Type::Ground)) n->ClearRestrict();
  }
  const EnemyManager::Enemies& Enemies() { return EnemyManager::GetEnemies(Region::Dangeon); }
  /// Sends every enemy of the dungeon back to its pool.
  void ClearEnemies() { EnemyManager::DisposeAll(Region::Dangeon); }
  Props* Find(PropsType type, PropsCategory category, int id) {
    return PropsManager::GetProps(Region::Dangeon, type, category, id, true);
  }

  std::optional<GameRuntime> game_;
};

}  // namespace game::testing
