#pragma once

#include "world/props.h"

namespace engine {
class Registry;
}

namespace game {

/// The place of an enemy in a layout: it blocks its nodes while it exists and is never tapped.
class PropsEnemy : public Props {
 public:
  static void Register(engine::Registry& r);

  /// Never makes smoke at the object itself.
  void StateTransition(State activate, bool forced) override;
};

}  // namespace game
