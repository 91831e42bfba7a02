#pragma once

#include <string_view>

#include "core/my_mono.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/routine.h"

namespace engine {
class Animator;
class Light2D;
class SpriteRenderer;
struct Sprite;
}  // namespace engine

namespace game {

class Manager;

/// The glow of a lamp, on the lamp's "light_" child: a sprite over the lamp that fades up to a bright opacity or
/// down to a dim one in steps of 0.1 every 0.1 s. An engine light on the same object shines while the sprite shows,
/// as strong as the sprite is opaque, so that a lit lamp also lights the ground around it.
class LightObject : public MyMono {
 public:
  static constexpr std::string_view kMoveClip = "props_lamp_0_move";
  static constexpr float kStepSeconds = 0.1f;
  static constexpr float kStepAlpha = 0.1f;

  /// Takes the glow of its own object and starts the lamp's idle clip, when it has one.
  void Init(Manager* manager);
  void SetData(const engine::Sprite* sprite, engine::Vec2 size, engine::Color color, float down, float up);
  /// Switches the glow on and fades it up to `lightup_alpha`, in place of any running fade.
  void LightUp();
  /// Fades the glow down to `lightdown_alpha`, in place of any running fade, and switches it off there.
  void LightDown();
  void LightDownImmediate();
  /// Stops the running fade where it is.
  void Shutdown();
  /// Shows or hides the glow by its scale; the renderer and the fade are left alone.
  void SetEnabled(bool onoff);
  engine::SpriteRenderer* Renderer() const { return renderer.get(); }
  engine::SpriteRenderer* SpriteRenderer() const { return renderer.get(); }

  void Configure(const engine::Fields& fields) override;
  void Awake() override;
  void LateUpdate() override;
  /// The clip events of the lamp's own object: LightUp, LightDown, LightDownImmediate, Shutdown, SetEnabled 0/1.
  void OnAnimationEvent(std::string_view method, const engine::EventArg& arg) override;

  engine::Handle<Manager> m;
  engine::Handle<engine::SpriteRenderer> renderer;
  float lightdown_alpha = 0;
  float lightup_alpha = 1;
  bool disabled = false;
  engine::Handle<engine::Animator> anim;
  engine::RoutineHandle lighting_routine;

 private:
  engine::Routine FadeUp();
  engine::Routine FadeDown();
  /// The engine light follows the glow sprite, whoever changed it.
  void Shine();

  engine::Handle<engine::Light2D> light_;
  float light_intensity_ = 1;
};

}  // namespace game
