#pragma once

#include <vector>

#include "core/my_mono.h"
#include "engine/handle.h"
#include "engine/object.h"

namespace engine {
class Registry;
struct Sprite;
}  // namespace engine

namespace game {

/// The nine frames of the hero's sword stroke, one sequence per sword colour. The arrays are not in the order
/// of the sword attributes: Green is the last, after Black and Shine. One lives per run, built from the template
/// `AnimationAsset`.
class AnimationAsset : public MyMono {
 public:
  using Sprites = std::vector<const engine::Sprite*>;
  static constexpr int kFrames = 9;

  static void Register(engine::Registry& registry);
  static void Init();
  static const engine::Handle<AnimationAsset>& instance() { return instance_; }

  /// Frame `key`, 0 to 8, of the stroke.
  static const engine::Sprite* GetSwordNormal(int key);
  static const engine::Sprite* GetSwordRed(int key);
  static const engine::Sprite* GetSwordBlue(int key);
  static const engine::Sprite* GetSwordBlack(int key);
  static const engine::Sprite* GetSwordShine(int key);
  static const engine::Sprite* GetSwordGreen(int key);

  void Configure(const engine::Fields& fields) override;

  Sprites sword_0 = Sprites(kFrames);
  Sprites sword_1 = Sprites(kFrames);
  Sprites sword_2 = Sprites(kFrames);
  Sprites sword_3 = Sprites(kFrames);
  Sprites sword_4 = Sprites(kFrames);
  Sprites sword_5 = Sprites(kFrames);

 private:
  static AnimationAsset& Get();
  static inline engine::Handle<AnimationAsset> instance_;
};

}  // namespace game
