#pragma once

#include "engine/handle.h"
#include "engine/object.h"

namespace engine {
class Registry;
}

namespace game {

/// The submarine shown outside play at a build level of its own: the parts of that level on the hull, or at the
/// last level the finished boat in their place. Its object also carries the `Submarine`; its child "finished"
/// is the finished boat.
class DebugSubmarine : public engine::Component {
 public:
  static void Register(engine::Registry& registry);

  void Configure(const engine::Fields& fields) override;
  void Start() override;

  int level = 0;
};

}  // namespace game
