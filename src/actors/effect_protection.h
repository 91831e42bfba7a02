#pragma once

#include <functional>
#include <string_view>

#include "core/my_mono.h"
#include "engine/handle.h"
#include "savedata/item_type.h"

namespace engine {
class Object;
class Registry;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// A short popup with a protection item's icon that fades at once; one is up at a time.
class EffectProtection : public MyMono {
 public:
  using Callback = std::function<void()>;
  static constexpr std::string_view kPath = "Prefab/effect_protection";
  static constexpr float kShowSeconds = 0.2f;

  static void Register(engine::Registry& registry);
  static EffectProtection* Show(engine::Object* t, ItemType item, Callback callback);
  static void Transparent();
  static void Dispose();

  void Configure(const engine::Fields& fields) override;

  static inline engine::Handle<EffectProtection> instance;
  engine::Handle<engine::SpriteRenderer> sr;
  Callback callback;
};

}  // namespace game
