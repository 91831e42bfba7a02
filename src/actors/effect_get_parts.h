#pragma once

#include <functional>
#include <string_view>

#include "core/my_mono.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace engine {
class Animator;
class Object;
class Registry;
class SpriteRenderer;
struct Sprite;
}  // namespace engine

namespace game {

/// The popup over the hero with the submarine part he has just had built. One is up at a time; a new one
/// replaces it, and every popup's callback runs exactly once.
class EffectGetParts : public MyMono {
 public:
  using Callback = std::function<void()>;
  static constexpr std::string_view kPath = "Prefab/effect_get_parts";
  /// How long the popup stays before it fades.
  static constexpr float kShowSeconds = 1.5f;

  static void Register(engine::Registry& registry);
  /// `pos` is in the local space of `t`; `part` is the picture of the part just built.
  static EffectGetParts* Show(engine::Object* t, engine::Vec2 pos, const engine::Sprite* part, Callback callback);
  static void Transparent();
  static void Dispose();

  void Configure(const engine::Fields& fields) override;
  void Awake() override;

  static inline engine::Handle<EffectGetParts> instance;
  engine::Handle<engine::SpriteRenderer> sr;
  engine::Handle<engine::Animator> anim;
  Callback callback;
};

}  // namespace game
