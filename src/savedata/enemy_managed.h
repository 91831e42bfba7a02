#pragma once

#include <vector>

#include "savedata/data.h"
#include "savedata/enemy_data.h"

namespace game {

/// An area's enemy level, which is stored, and its enemy slots, which are not.
class Data::EnemyManaged {
 public:
  /// The highest level the story gives an area.
  static constexpr int kLevelMax = 5;

  void Init(Area area);
  /// Island, UnderGround and Dangeon_0 store their level; the others keep it in memory.
  void SetLevel(Area area, int value);
  /// The main slots for Field and Dangeon, the laboratory window's for every other region.
  std::vector<EnemyData>& GetEnemies(Area area, Region region);

  int level = 0;
  std::vector<EnemyData> enemies;
  std::vector<EnemyData> popup_enemies;
  EnemyData boss;
};

}  // namespace game
