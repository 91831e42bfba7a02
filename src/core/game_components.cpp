#include "core/game_components.h"

#include "content/animation_asset.h"
#include "content/custom_text.h"
#include "content/prefab_asset.h"
#include "content/sound.h"
#include "content/sound_unit.h"
#include "content/sprite_asset.h"
#include "engine/fields.h"
#include "platform/ad_manager.h"
#include "platform/game_center_manager.h"
#include "platform/web_mediator.h"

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
  Sound::Register(r);
  SoundUnit::Register(r);
  WebMediator::Register(r);
  AdManager::Register(r);
  GameCenterManager::Register(r);
  GPGS::Register(r);
}

}  // namespace game
