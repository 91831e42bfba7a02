#pragma once

#include "tables/state_mask.h"
#include "world/props_state.h"

namespace game {

/// The rule of one world-object category: the saved states in which its objects are set up, block their nodes and
/// take a touch.
class PropsCategoryCond {
 public:
  constexpr PropsCategoryCond(StateMask gen, StateMask invalid_nodes, StateMask touch)
      : cond_gen(gen), cond_invalid_nodes(invalid_nodes), cond_touch(touch) {}

  constexpr bool ChkGen(PropsState state) const { return ChkMask(cond_gen, state); }
  constexpr bool ChkInvalidNode(PropsState state) const { return ChkMask(cond_invalid_nodes, state); }
  constexpr bool ChkTouch(PropsState state) const { return ChkMask(cond_touch, state); }

  StateMask cond_gen;  // outside it the registry sets the object aside for disposal
  StateMask cond_invalid_nodes;
  StateMask cond_touch;
};

}  // namespace game
