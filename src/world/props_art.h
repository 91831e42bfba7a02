#pragma once

#include <functional>

#include "engine/handle.h"
#include "engine/routine.h"
#include "world/props.h"

namespace engine {
class Animator;
class Registry;
}  // namespace engine

namespace game {

/// Fences, lamps, walls, fog and decorations. Most have an idle loop "_" and the id, started at a random point so
/// that like objects do not move in step; the dungeon's breakable walls have none.
class PropsArt : public Props {
 public:
  /// Hundredths of the fade-out of a picture story.
  static constexpr float kFadeResolution = 180;
  static constexpr std::string_view kWallNormal = "wall_normal";
  static constexpr std::string_view kWallBreak = "wall_break";

  static void Register(engine::Registry& r);

  void Init(Area area, Region region, PropsManager* props_m) override;
  void StateTransition(State activate, bool forced) override;
  /// Fades the object's own picture out, then runs `action`.
  void SetStateTransition(std::function<void()> action);
  /// A breakable dungeon wall, standing (on) or breaking (off).
  void SetDangeonWall(bool onoff);

  engine::Handle<engine::Animator> anim;

 private:
  engine::RoutineHandle fade_;
};

}  // namespace game
