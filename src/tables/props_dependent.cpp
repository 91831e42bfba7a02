/*
 * Builds a dependency rule from an activation state and the set that PropsData::Hashes makes of
 * the listed keys.
 */
#include "tables/props_dependent.h"

#include "tables/props_data.h"

namespace game {

PropsDependent::PropsDependent(PropsState activate_state, const std::vector<PKey>& tuples)
    : activate(activate_state), targets(PropsData::Hashes(tuples)) {}

}  // namespace game
