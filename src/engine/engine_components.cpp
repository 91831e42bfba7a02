#include "engine/engine_components.h"

#include "engine/animator.h"
#include "engine/fields.h"
#include "engine/touch.h"

namespace engine {

void RegisterEngineComponents() {
  // Every runtime and tool calls this; the constant table is filled by the first call only.
  static bool filled = false;
  if (filled) return;
  filled = true;
  Registry& r = Registry::Get();
  r.Add<Animator>("Animator",
                  {{"clips", FieldKind::Clip, true}, {"default", FieldKind::Text}, {"speed", FieldKind::Float}});
  r.Add<BoxCollider>("BoxCollider",
                     {{"offset", FieldKind::Vec2}, {"size", FieldKind::Vec2}, {"enabled", FieldKind::Bool}});
}

}  // namespace engine
