/*
 * Registers scenery under its class name with the field list of Props.
 */
#include "world/props_scenery.h"

#include "engine/fields.h"
#include "world/props_fields.h"

namespace game {

void PropsScenery::Register(engine::Registry& r) { r.Add<PropsScenery>("PropsScenery", Props::FieldSpecs()); }

}  // namespace game
