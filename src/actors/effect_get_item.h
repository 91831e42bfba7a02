#pragma once

#include <functional>
#include <vector>

#include "core/my_mono.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "savedata/item_type.h"

namespace engine {
class Animator;
class Object;
class Registry;
struct Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// The popup over the hero with what he has just won: an item's icon, a coin amount or the level reached. One is
/// up at a time; a new one replaces it, and every popup's callback runs exactly once.
class EffectGetItem : public MyMono {
 public:
  using Callback = std::function<void()>;
  static constexpr std::string_view kPath = "Prefab/effect_get_item";
  /// How long the popup stays before it fades.
  static constexpr float kShowSeconds = 1.5f;

  static void Register(engine::Registry& registry);
  /// `pos` is in the local space of `t`, section correction already taken off in the dungeon.
  static EffectGetItem* Show(engine::Object* t, engine::Vec2 pos, ItemType item, int coin, int level,
                             Callback callback);
  /// The sword picture by the sword's level: finer blades from 41, 56, 71, 86 and 99 on.
  static int SwordIndex(int sword_level);
  static const engine::Sprite* GetSwordIcon();
  /// The coin plate is widened to the number of digits: a fifth of its clip per digit.
  static float CoinPose(int coin);
  static void Transparent();
  static void Dispose();

  void SetCoin(ItemType item, int coin);
  void SetLevel(int level);

  void Configure(const engine::Fields& fields) override;
  void Awake() override;

  static inline engine::Handle<EffectGetItem> instance;
  engine::Handle<engine::SpriteRenderer> sr;
  engine::Handle<engine::Animator> anim;
  std::vector<engine::Handle<engine::SpriteRenderer>> num;
  Callback callback;
};

}  // namespace game
