/*
 * Passes an enemy place's state changes to the base class, with the forced flag always replaced by
 * false.
 */
#include "world/props_enemy.h"

#include "engine/fields.h"
#include "world/props_fields.h"

namespace game {

void PropsEnemy::Register(engine::Registry& r) { r.Add<PropsEnemy>("PropsEnemy", Props::FieldSpecs()); }

void PropsEnemy::StateTransition(State activate, bool /*forced*/) { Props::StateTransition(activate, false); }

}  // namespace game
