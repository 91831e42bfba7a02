/*
 * Spaces the grounds `Offset` apart in sorting order, leaving room between neighbours.
 */
#pragma once

#include <array>

#include "core/my_mono.h"
#include "engine/handle.h"

namespace game {

class Manager;

/// Base sorting orders per ground, kept across scenes.
class Ground : public MyMono {
 public:
  static constexpr int Max = 10;
  static constexpr int Ground_0 = 100;
  static constexpr int Offset = 2000;

  static void Init(Manager* m);
  // Ground 3 starts at 3 * 2000 + 100 = 6100 and ground 4 at 8100.
  static int GetBaseGroundOrder(int ground) { return ground * Offset + Ground_0; }

  static engine::Handle<Ground> instance;
  static std::array<int, Max> SortingOrders;
  static engine::Handle<Manager> m;
};

}  // namespace game
