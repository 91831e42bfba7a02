#pragma once

#include <memory>

#include "tables/props_meta.h"
#include "world/props_type.h"

namespace game {

/// The records that every piece of a fence but its first holds: each comes with its fence's first piece.
struct PropsFenceRecords {
  using MetaPtr = std::shared_ptr<const PropsMeta>;

  MetaPtr fence_wood_0, fence_wood_1, fence_iron_0, fence_iron_1, fence_iron_2;

  /// Null for a type that is no fence.
  const MetaPtr& Of(PropsType fence) const;
};

}  // namespace game
