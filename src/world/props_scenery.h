#pragma once

#include "world/props.h"

namespace engine {
class Registry;
}

namespace game {

/// Static scenery: set up like any world object but never registered, so nothing looks it up or changes it.
class PropsScenery : public Props {
 public:
  static void Register(engine::Registry& r);
};

}  // namespace game
