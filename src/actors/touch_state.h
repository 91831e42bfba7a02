#pragma once

namespace game {

// Where a touch router's single press stands.
enum class TouchState {
  NEWTRAL = 0,  // no press
  DOWN = 1,     // pressed on a touchable object
  MOVE = 2,     // the press is moving over objects
  JUDGE = 3,    // pressed on an object that takes drags, not judged yet
  DRAG = 4,
};

}  // namespace game
