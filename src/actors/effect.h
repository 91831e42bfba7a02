#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "actors/effect_order.h"
#include "actors/effect_type.h"
#include "content/se_type.h"
#include "core/updater.h"
#include "engine/handle.h"

namespace engine {
class Animator;
class Object;
class Registry;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// A short animated effect made from its template: it plays itself at creation and, as its template says, goes
/// when its clip ends (calling back), after a number of seconds, or when its owner disposes of it.
class Effect : public Updater {
 public:
  using Type = EffectType;
  using Order = EffectOrder;
  using Callback = std::function<void()>;

  static void Register(engine::Registry& registry);
  /// Builds the effect template of that kind under `parent` at the local position; null without a template.
  static Effect* Create(Type type, engine::Object* parent, engine::Vec2 pos);
  /// The clip name of a kind and id: "effect_", the snake form of the kind, "_" and the id.
  static std::string ClipName(Type type, int id);

  void Play();
  /// Plays a picture-story panel by its clip name; the kind follows from the name.
  void PlayPic(std::string_view name);
  void Stop();
  bool IsPlaying() const;
  void SetDestroyCb(Callback callback) { destroy_cb = std::move(callback); }
  /// Goes at once, without the callback.
  void Dispose();
  void PlaySound(SeType se_type);
  int SetSortingOrder(int order) override;
  void _Update() override;
  /// The fairy and kraken panels hide the hazy mark shown with them once they have played.
  void HazyDisplay();

  void Configure(const engine::Fields& fields) override;
  void Awake() override;
  void OnAnimationEvent(std::string_view method, const engine::EventArg& arg) override;

  Type type = Type::None;
  int id = 0;
  bool auto_ = false;
  bool auto_destroy = false;
  int timer_destroy = 0;
  Order order = Order::Back;
  /// The state machine plays by the "Speed" parameter; a clip animation plays its clip directly.
  engine::Handle<engine::Animator> animator;
  engine::Handle<engine::Animator> anim;
  std::string anim_name;
  std::vector<engine::Handle<engine::SpriteRenderer>> renderers;
  Callback destroy_cb;
  /// The hazy mark shown with this panel.
  engine::Handle<Effect> hazy;

 private:
  bool legacy_ = false;
};

}  // namespace game
