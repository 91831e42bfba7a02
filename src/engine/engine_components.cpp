#include "engine/engine_components.h"

#include "engine/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/fields.h"
#include "engine/render/render_components.h"
#include "engine/text/text_mesh.h"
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
  AudioSource::Register(r);
  RegisterRenderComponents();
  TextMesh::Register(r);
}

}  // namespace engine
