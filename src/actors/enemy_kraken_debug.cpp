// The Kraken's preview: its body idling and its arms in their own loop, for looking at outside play.

#include "actors/enemy_kraken_debug.h"

#include <string>

#include "actors/enemy_kraken.h"
#include "core/utils.h"
#include "engine/animator.h"
#include "engine/fields.h"

namespace game {

// Shows the Kraken without a fight: Start plays the body's idle clip, then looks up the arms by
// prefix and number and starts their ascend clip. From there the Update they inherit runs the
// loop, beginning in the default Ascend state.
void DebugKrakenArm::Register(engine::Registry& registry) {
  registry.Add<DebugKrakenArm>("DebugKrakenArm", {}, {"Hurt", "FinishedHurt", "Death"});
}

void DebugKraken::Register(engine::Registry& registry) { registry.Add<DebugKraken>("DebugKraken", {}); }

void DebugKraken::Start() {
  engine::Object* body = object().FindChild("enemy_kraken");
  if (!body) return;
  kraken = body->GetComponent<engine::Animator>();
  Utils::Play(kraken.get(), "ch_kraken_idle", 1, true);
  for (int i = 0; i < EnemyKrakenArm::ArmMax; ++i) {
    engine::Object* child = body->FindChild(std::string(EnemyKraken::kArmPrefix) + std::to_string(i));
    DebugKrakenArm* arm = child ? child->GetComponent<DebugKrakenArm>() : nullptr;
    // A missing arm is stored as null, so slot i still stands for arm i.
    arms[static_cast<std::size_t>(i)] = arm;
    if (arm) Utils::Play(arm->animator.get(), EnemyKrakenArm::kAscend, 1, true);
  }
}

}  // namespace game
