/*
 * Scales the manager's game time for tweens and stops a component's routines on destruction.
 */
#include "core/my_mono.h"

#include "core/manager.h"

namespace game {

namespace {
constexpr float kTweenStepsPerSecond = 100;
}  // namespace

float MyMono::DeltaTime() { return Manager::DeltaTime() * kTweenStepsPerSecond; }

void MyMono::OnDestroy() { StopAllRoutines(); }

}  // namespace game
