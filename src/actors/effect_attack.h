#pragma once

#include <string_view>

#include "core/dir.h"
#include "core/updater.h"
#include "engine/handle.h"

namespace engine {
class Animator;
class Object;
class Registry;
}  // namespace engine

namespace game {

/// The flash beside the hero on a critical hit. It is drawn by its own clip and never joins the frame loop; the
/// end of its clip disposes of it.
class EffectAttack : public Updater {
 public:
  static void Register(engine::Registry& registry);
  /// A new flash beside `hero`, on the side he faces; an earlier flash is left to its own clip.
  static void Show(engine::Object* hero, Dir facing);
  static void Init(engine::Object* hero, Dir facing);
  void Post(Dir facing);
  void Dispose();
  void _Init();

  void OnAnimationEvent(std::string_view method, const engine::EventArg& arg) override;

  static inline engine::Handle<EffectAttack> instance;
  engine::Handle<engine::Animator> anim;
};

}  // namespace game
