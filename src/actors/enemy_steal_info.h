#pragma once

#include <optional>
#include <vector>

#include "actors/enemy_steal_action.h"
#include "engine/handle.h"
#include "savedata/pkey.h"

namespace game {

class Enemy;

/// One island steal target: the renewable object a thief is sent to rob, the fences that guard it and the node
/// beside them where a strong enough thief goes to break them.
struct EnemyStealInfo {
  using Action = EnemyStealAction;

  EnemyStealInfo(PKey target_, std::optional<std::vector<PKey>> affects, int destroy_node)
      : target(target_), affects_invalidation(std::move(affects)), destroy_node_id(destroy_node) {}

  void SetAction(Action a) { action = a; }

  PKey target;
  /// The thief sent to it; the target is not chosen again while it is out.
  engine::Handle<Enemy> enemy;
  std::optional<std::vector<PKey>> affects_invalidation;
  int destroy_node_id = -1;
  Action action = Action::Steal;
};

}  // namespace game
