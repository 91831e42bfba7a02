/*
 * Declares the island record: how many objects of each kind it has, and the members that keep
 * their cells at hand. The counts drive the registration loops in Init, and a member shares its
 * cell with the record's maps.
 */
#pragma once

#include <array>
#include <vector>

#include "savedata/props_data.h"

namespace game {

/// The world-object states of the island's main map.
class Data::PropsDataFirstIsland : public Data::PropsData {
 public:
  // Ids run from 0 to one below each count and are part of the save keys. A higher count adds
  // objects that start from their defaults; a lower one must still cover the ids that Init
  // overrides, such as 19 here.
  static constexpr int ObstacleTree0Max = 31;
  static constexpr int ObstacleTree1Max = 16;
  static constexpr int ObstacleRock1Max = 4;
  static constexpr int ReuseRock0Max = 2;
  static constexpr int ReuseRock1Max = 5;
  static constexpr int ReuseTree0Max = 17;
  static constexpr int ReuseTree1Max = 3;
  static constexpr int AborigineTentMax = 3;
  static constexpr int MobMax = 6;
  static constexpr int FenceWood0Max = 6;
  static constexpr int FenceWood1Max = 3;
  static constexpr int FenceIron0Max = 6;
  static constexpr int FenceIron1Max = 3;
  static constexpr int FenceIron2Max = 3;
  static constexpr int FenceWood0DoorMax = 2;
  static constexpr int FenceIron0DoorMax = 2;
  static constexpr int FenceIron2DoorMax = 1;
  static constexpr int p0PartsMax = 4;
  static constexpr int p1PartsMax = 9;
  static constexpr int p2PartsMax = 7;
  static constexpr int p3PartsMax = 2;
  static constexpr int p4PartsMax = 4;
  static constexpr int p5PartsMax = 3;
  static constexpr int p6PartsMax = 1;

  /// The parts of one of the island's paths.
  class Path {
   public:
    // Must equal the number of counts listed in PartsMax: a missing one would be 0 and give a path
    // without parts.
    static constexpr int Max = 7;
    // The parts are null pointers until Init registers them.
    explicit Path(int parts_count) : parts(static_cast<std::size_t>(parts_count)) {}
    std::vector<StatePtr> parts;
  };
  static constexpr std::array<int, Path::Max> PartsMax{p0PartsMax, p1PartsMax, p2PartsMax, p3PartsMax,
                                                       p4PartsMax, p5PartsMax, p6PartsMax};

  using PropsData::Init;
  // Declaring this would hide the base class's registration overloads, which is why the using line
  // above is needed.
  void Init() override;
  PropsState GetDefaultExist(PropsType type, PropsCategory category, int id) const override;

  std::vector<StatePtr> tree_0, tree_1, rock_1, rock_reuse_0, rock_reuse_1;
  std::vector<TimerPtr> timer_rock_0, timer_rock_1, timer_tree_0, timer_tree_1;
  StatePtr iron, silver;
  // Timers, despite names close to those of the states above.
  TimerPtr reuse_iron, reuse_silver;
  StatePtr tent, anvil, water_bath, furnace, barrel, labo, labo_door, mine, silver_mine;
  std::vector<StatePtr> aborigine_tent, mob, fence_wood_0, fence_wood_1, fence_iron_0, fence_iron_1, fence_iron_2;
  std::vector<StatePtr> fence_wood_0_door, fence_iron_0_door, fence_iron_2_door;
  std::vector<Path> path;
  StatePtr scoop, treasure, transfer;
};

}  // namespace game
