#include "core/game_components.h"

#include "content/animation_asset.h"
#include "content/custom_text.h"
#include "content/prefab_asset.h"
#include "content/sprite_asset.h"
#include "engine/fields.h"

namespace game {

void RegisterGameComponents() {
  // The shell and the baker both call this; the registry is filled by the first call only.
  static bool filled = false;
  if (filled) return;
  filled = true;
  engine::Registry& r = engine::Registry::Get();
  CustomText::Register(r);
  SpriteAsset::Register(r);
  PrefabAsset::Register(r);
  AnimationAsset::Register(r);
}

}  // namespace game
