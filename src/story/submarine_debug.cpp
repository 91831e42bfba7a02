// The submarine's preview: the hull as it stands at a chosen build level, for looking at outside play.

#include "story/submarine_debug.h"

#include <algorithm>

#include "engine/fields.h"
#include "story/submarine.h"

namespace game {

void DebugSubmarine::Register(engine::Registry& registry) {
  registry.Add<DebugSubmarine>("DebugSubmarine", {{"level", engine::FieldKind::Int}});
}

void DebugSubmarine::Configure(const engine::Fields& fields) {
  level = std::clamp(fields.GetInt("level"), 0, Submarine::PARTS_MAX);
}

void DebugSubmarine::Start() {
  if (Submarine* sub = object().GetComponent<Submarine>()) sub->ShowParts(level);
  if (engine::Object* finished = object().FindChild("finished")) finished->SetActive(level >= Submarine::PARTS_MAX);
}

}  // namespace game
