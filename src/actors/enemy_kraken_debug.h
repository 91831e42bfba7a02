#pragma once

#include <array>

#include "actors/enemy_kraken_arm.h"
#include "engine/handle.h"
#include "engine/object.h"

namespace engine {
class Animator;
class Registry;
}  // namespace engine

namespace game {

/// An arm of the preview: the same loop, flinch and fall as a fighting arm, standing where it was put.
class DebugKrakenArm : public EnemyKrakenArm {
 public:
  static void Register(engine::Registry& registry);
};

/// The Kraken shown outside play: its child "enemy_kraken" idles and its arms rise and keep up their loop.
class DebugKraken : public engine::Component {
 public:
  static void Register(engine::Registry& registry);

  void Start() override;

  engine::Handle<engine::Animator> kraken;
  std::array<engine::Handle<DebugKrakenArm>, EnemyKrakenArm::ArmMax> arms;
};

}  // namespace game
