#pragma once

#include <string>
#include <string_view>

#include "core/my_mono.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace engine {
class Animator;
class Registry;
}  // namespace engine

namespace game {

/// One coin of the dungeon's coin fountain: it falls from the fountain into its coin place, then that place's
/// coin is back.
class ScatteredCoin : public MyMono {
 public:
  static constexpr std::string_view kClipPrefix = "coin_";
  /// Where the fountain's mouth stands in the section.
  static constexpr engine::Vec2 kFountain{112, 160};

  static void Register(engine::Registry& registry);
  /// Drops a coin into place `id`; `correction` is the current section's camera offset.
  static ScatteredCoin* Show(int id, engine::Vec2 correction);
  /// The falling clip of a coin place.
  static std::string ClipName(int id);

  void Init(int id_);
  /// Clip event: the coin hits the ground.
  void PlaySe();
  /// Clip event at the end of the fall.
  void Finished();
  void Dispose();

  void Awake() override;
  void OnAnimationEvent(std::string_view method, const engine::EventArg& arg) override;

  engine::Handle<engine::Animator> anim;
  int id = -1;
};

}  // namespace game
