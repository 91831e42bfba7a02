#pragma once

#include <cstdint>
#include <initializer_list>

#include "world/props_state.h"

namespace game {

/// A set of world-object states: bit n stands for the state of value n.
using StateMask = uint32_t;

// A state is cut to its low five bits, so None (-1) stands for bit 31, which no set of real states holds.
constexpr uint32_t StateBit(PropsState state) { return static_cast<uint32_t>(state) & 31u; }

/// The listed states are distinct, so their sum is their union.
constexpr StateMask MaskOf(std::initializer_list<PropsState> states) {
  StateMask mask = 0;
  for (PropsState state : states) mask += StateMask{1} << StateBit(state);
  return mask;
}

constexpr bool ChkMask(StateMask mask, PropsState state) { return ((mask >> StateBit(state)) & 1u) != 0; }

}  // namespace game
