#include "engine/engine_components.h"

#include "engine/audio/audio_source.h"
#include "engine/fields.h"
#include "engine/render/render_components.h"
#include "engine/text/text_mesh.h"
#include "engine/touch.h"

namespace engine {

void RegisterEngineComponents() {
  Registry& r = Registry::Get();
  // Every runtime calls this; the table is filled by the first call only.
  if (r.Find("BoxCollider")) return;
  r.Add<BoxCollider>("BoxCollider",
                     {{"offset", FieldKind::Vec2}, {"size", FieldKind::Vec2}, {"enabled", FieldKind::Bool}});
  AudioSource::Register(r);
  RegisterRenderComponents();
  TextMesh::Register(r);
}

}  // namespace engine
