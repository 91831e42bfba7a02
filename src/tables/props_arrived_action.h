#pragma once

#include <array>

#include "actors/character_state.h"
#include "engine/enum.h"
#include "world/props_state.h"

namespace game {

/// What a character does at a world object, by the object's state: `action` on arrival, `post_action` once the
/// player confirms the screen the arrival opened. None is no action; an object that does not exist has none.
class PropsArrivedAction {
 public:
  using Actions = std::array<CharacterState, engine::kCount<PropsState>>;

  constexpr PropsArrivedAction(CharacterState prepare_action, CharacterState exist_action,
                               CharacterState prepare_post_action, CharacterState exist_post_action)
      : action{CharacterState::None, prepare_action, exist_action},
        post_action{CharacterState::None, prepare_post_action, exist_post_action} {}

  Actions action;
  Actions post_action;
};

}  // namespace game
