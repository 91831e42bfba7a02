#include "ui/ui_timer.h"

#include "engine/object.h"

namespace game {

UITimer::State UITimer::GetState() {
  const UITimer* timer = instance.get();
  return timer ? timer->state : State::None;
}

void UITimer::SetState(State state) {
  if (UITimer* timer = instance.get()) timer->state = state;
}

void UITimer::SetActive(bool onoff) {
  if (UITimer* timer = instance.get()) timer->object().SetActive(onoff);
}

void UITimer::StopTimer() {
  if (UITimer* timer = instance.get()) timer->start_timer = kStopped;
}

}  // namespace game
