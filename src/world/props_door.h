#pragma once

#include "world/props.h"

namespace engine {
class Registry;
}

namespace game {

/// The gates in the island's fences and the laboratory entrance, and the laboratory's doors in the dungeon. A door
/// is never tapped: the story opens and closes it.
class PropsDoor : public Props {
 public:
  /// Doors with a higher id stand across the way and open sideways.
  static constexpr int kLastHorizontal = 5;
  /// The rubble in front of a laboratory door has this much higher an id.
  static constexpr int kCollieryOffset = 6;
  static constexpr std::string_view kLabDoor = "lab_door";
  static constexpr std::string_view kLabDoorVertical = "lab_door_vertical";

  static void Register(engine::Registry& r);

  void StateTransition(State activate, bool forced) override;
  /// Holds a field gate closed (0) or open (1).
  void DoorAction(int open);
  /// Opens a laboratory door at `speed`; 0 holds it closed. The first call marks it open.
  void LabDoorAction(float speed);
  bool IsVertical() const { return id > kLastHorizontal; }
  /// The rubble in front of the laboratory door goes.
  void DestroyColliery();

  bool is_open = false;
};

}  // namespace game
