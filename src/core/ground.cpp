/*
 * Creates the persistent ground object once and fills the table of base orders with it.
 */
#include "core/ground.h"

#include "core/manager.h"
#include "core/utils.h"

namespace game {

engine::Handle<Ground> Ground::instance;
std::array<int, Ground::Max> Ground::SortingOrders{};
engine::Handle<Manager> Ground::m;

void Ground::Init(Manager* manager) {
  // Set before the early return, so each call replaces the manager even when the object already
  // exists.
  m = manager;
  if (instance) return;
  engine::Object* made = Utils::Load("Prefab/Ground", nullptr);
  if (!made) return;
  instance = made->GetComponent<Ground>();
  made->DontDestroyOnLoad();
  for (int i = 0; i < Max; ++i) SortingOrders[static_cast<std::size_t>(i)] = GetBaseGroundOrder(i);
}

}  // namespace game
