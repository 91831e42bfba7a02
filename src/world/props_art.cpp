/*
 * Keeps the idle loop of decorations running through set-up and state changes, and plays the
 * one-off fade and wall clips. Dungeon walls are left out of the idle loop and are animated only
 * through SetDangeonWall.
 */
#include "world/props_art.h"

#include <utility>

#include "core/utils.h"
#include "engine/animator.h"
#include "engine/fields.h"
#include "engine/object.h"
#include "engine/render/sprite_renderer.h"
#include "world/props_fields.h"

namespace game {

void PropsArt::Register(engine::Registry& r) { r.Add<PropsArt>("PropsArt", Props::FieldSpecs()); }

void PropsArt::Init(Area area_, Region region_, PropsManager* props_m_) {
  Props::Init(area_, region_, props_m_);
  // SetDangeonWall plays through this handle and does nothing while it is empty.
  anim = animator;
  if (type != Type::Dangeon_Wall) StableAction(GetState());
}

void PropsArt::StateTransition(State activate, bool forced) {
  Props::StateTransition(activate, forced);
  // Only entering Exist restarts the loop; for other states nothing is played here.
  if (activate == State::Exist && type != Type::Dangeon_Wall) StableAction(activate);
}

void PropsArt::SetStateTransition(std::function<void()> action) {
  engine::Handle<engine::SpriteRenderer> sr = object().GetComponent<engine::SpriteRenderer>();
  fade_ = Utils::RunCoroutine(*this, Utils::Fade(sr, 1, 0, std::move(action), kFadeResolution), fade_);
}

void PropsArt::SetDangeonWall(bool onoff) {
  if (!anim) return;
  Utils::Play(anim.get(), onoff ? kWallNormal : kWallBreak, 1, 0, Utils::NonRebind);
}

}  // namespace game
