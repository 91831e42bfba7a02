#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "actors/character_category.h"
#include "core/dir.h"
#include "engine/enum.h"
#include "tables/props_dependent.h"
#include "world/props_state.h"

namespace game {

/// The layout record of one world object in one area and region. An empty list and an absent rule both mean that
/// the object has none of that kind.
class PropsMeta {
 public:
  using NodeList = std::vector<int32_t>;  // node ids of the region's walk grid
  using EventNodes = std::array<NodeList, engine::kCount<PropsState>>;

  PropsMeta(NodeList invalid, EventNodes events, Dir dir, std::optional<PropsDependent> exist_rule,
            std::optional<PropsDependent> not_exist_rule, std::vector<CharacterCategory> allowed);

  NodeList invalid_nodes;  // blocked while the category's `cond_invalid_nodes` holds the object's state
  EventNodes event_nodes;  // by state: where a worker stands, in order of preference
  Dir event_dir;           // None: the worker turns toward the object
  std::optional<PropsDependent> exist_dependent;
  std::optional<PropsDependent> not_exist_dependent;
  std::vector<CharacterCategory> arrow_ch;  // who may still walk over the blocked nodes
};

}  // namespace game
