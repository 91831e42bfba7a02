#pragma once

#include <string_view>

#include "world/props.h"

namespace engine {
class Registry;
}

namespace game {

/// Paths and bridges, built once: a path blocks its nodes while it is not there yet (water where a bridge will
/// stand), is tapped while it is being prepared, and is finished by the work on it.
class PropsPath : public Props {
 public:
  /// The water shadows under the underground bridges, children of the manager's object, numbered by bridge id.
  static constexpr std::string_view kBridgeShadow = "bg/bridege_water_0_";
  static constexpr int kBridges = 10;

  static void Register(engine::Registry& r);

  void Init(Area area, Region region, PropsManager* props_m) override;
  void FinishedAction(CharacterState action, Character* ch) override;
  /// Shows or hides the water shadow of the bridge with that id.
  void SetBridgeShadow(int bridge_id, bool on_off);

 private:
  /// Every bridge's water shadow by the underground's saved states.
  void SetBridgeShadowInit();
};

}  // namespace game
