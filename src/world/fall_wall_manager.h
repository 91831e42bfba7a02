#pragma once

#include <array>

#include "core/my_mono.h"
#include "engine/handle.h"

namespace engine {
class Registry;
}

namespace game {

class EffectObject;
class Manager;
class PropsObstacle;

/// The cave-in of the underground, on the manager's object of its scene. It holds the three falling rocks, which
/// come down onto the paths while the Kraken's countdown runs and are cleared by the ending, puffs the dust of the
/// collapse, and keeps the falling debris that the Kraken's rise sets going. The statics act on the one the
/// underground set up and do nothing in a scene that has none.
class FallWallManager : public MyMono {
 public:
  static constexpr int fall_rock_max = 4;
  static constexpr int kRocks = 3;
  /// Where a smoke cloud may puff, in the manager's local units: whole x and y within these, both ends included.
  static constexpr int kSmokeLeft = 30, kSmokeRight = 159;
  static constexpr int kSmokeBottom = 50, kSmokeTop = 349;
  /// A cloud's scale is its size plus up to this much.
  static constexpr float kSmokeGrowth = 2;

  static void Register(engine::Registry& registry);

  /// In the underground only: binds the component on the manager's object and sends every rock up (NotExist,
  /// hidden), whatever the last visit left.
  static void Init(Manager* m);
  /// Drops every rock that is up; those already down stay as they are.
  static void SetFallRock();
  /// Clears all three rocks away.
  static void RemoveAllRock();
  /// One smoke cloud of `size` to `size` + 2 at a random place under the manager's object.
  static void SetSmoke(float size);
  static bool IsGeneration() { return true; }

  void Configure(const engine::Fields& fields) override;

  static inline engine::Handle<FallWallManager> instnce;
  engine::Handle<Manager> m;
  std::array<engine::Handle<PropsObstacle>, kRocks> fall_rock;
  engine::Handle<EffectObject> fall_effect;
};

}  // namespace game
