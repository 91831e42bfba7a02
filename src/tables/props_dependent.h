#pragma once

#include <vector>

#include "savedata/pkey.h"
#include "tables/ordered_set.h"
#include "world/props_state.h"

namespace game {

using PropsKeySet = OrderedSet<PKey, PKeyHash>;

/// A rule that moves its owner to `activate` once every target is in the watched state: Exist for the owner's
/// exist rule, NotExist for its not-exist rule.
class PropsDependent {
 public:
  /// A key listed twice is held once.
  PropsDependent(PropsState activate_state, const std::vector<PKey>& tuples);

  PropsState activate;
  PropsKeySet targets;
};

}  // namespace game
