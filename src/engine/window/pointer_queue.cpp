#include "engine/window/pointer_queue.h"

#include "engine/runtime.h"

namespace engine {

void PointerQueue::Deliver(Input& input) {
  input.pressed = false;
  input.released = false;
  bool changed = false;
  while (!pending_.empty()) {
    const Event e = pending_.front();
    if (e.kind == Kind::Down && !input.held) {
      if (changed) break;
      input.pressed = true;
      input.held = true;
      changed = true;
    } else if (e.kind == Kind::Up) {
      if (!input.held) {
        // A release without a press (it went down outside the window): nothing to end.
        pending_.pop_front();
        continue;
      }
      if (changed) break;
      input.released = true;
      input.held = false;
      changed = true;
    }
    input.position = e.position;
    pending_.pop_front();
  }
}

}  // namespace engine
