#include "world/props_door.h"

#include <fmt/format.h>

#include "core/utils.h"
#include "engine/animator.h"
#include "engine/fields.h"
#include "world/props_fields.h"
#include "world/props_manager.h"

namespace game {

void PropsDoor::Register(engine::Registry& r) { r.Add<PropsDoor>("PropsDoor", Props::FieldSpecs()); }

void PropsDoor::StateTransition(State activate, bool forced) {
  Props::StateTransition(activate, forced);
  // On the island a gate that changes state is shown closed; the story opens it afterwards.
  if (area == Area::Island) DoorAction(0);
}

void PropsDoor::DoorAction(int open) {
  if (GetState() == State::NotExist) return;
  Play(fmt::format("_{}_door", id), 0, static_cast<float>(open));
}

void PropsDoor::LabDoorAction(float speed) {
  if ((speed == 1 && is_open) || GetState() == State::NotExist) return;
  if (animator) Utils::Play(animator.get(), IsVertical() ? kLabDoorVertical : kLabDoor, speed, 0, Utils::NonRebind);
  // Speed 0 rests on the first frame: the door is shut again and may be seen to open later.
  is_open = speed > 0;
}

void PropsDoor::DestroyColliery() {
  PropsManager::RequestStateTransition(region, PKey(Type::Dangeon_Anonymous, Category::Art, id + kCollieryOffset),
                                       State::NotExist, false);
}

}  // namespace game
