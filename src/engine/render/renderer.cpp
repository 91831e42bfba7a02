/*
 * Keeps the sorting and lighting state that renderers share. The setters report a visual change to
 * the runtime only when a value differs, while Configure reads the same three settings from
 * content under the names that WithRendererFields declares, so both must change together.
 */
#include "engine/render/renderer.h"

#include "engine/content.h"
#include "engine/fields.h"
#include "engine/runtime.h"

namespace engine {

void Renderer::set_sorting_layer(int id) {
  if (id == sorting_layer_) return;
  sorting_layer_ = id;
  runtime().MarkVisualChange();
}

void Renderer::set_order(int order) {
  if (order == order_) return;
  order_ = order;
  runtime().MarkVisualChange();
}

void Renderer::set_unlit(bool unlit) {
  if (unlit == unlit_) return;
  unlit_ = unlit;
  runtime().MarkVisualChange();
}

std::vector<FieldSpec> Renderer::WithRendererFields(std::vector<FieldSpec> fields) {
  fields.push_back({"sorting_layer", FieldKind::Text});
  fields.push_back({"order", FieldKind::Int});
  fields.push_back({"unlit", FieldKind::Bool});
  return fields;
}

void Renderer::Configure(const Fields& fields) {
  // A missing or empty sorting_layer skips the lookup and keeps the present layer; the items check
  // also guards front().
  if (const FieldValue* layer = fields.Find("sorting_layer"); layer && !layer->items.empty()) {
    // The baker has checked the name; an unknown one stays on the first layer.
    const int id = runtime().assets().SortingLayerId(layer->items.front());
    sorting_layer_ = id < 0 ? 0 : id;
  }
  // The current value is passed as the fallback.
  order_ = fields.GetInt("order", order_);
  unlit_ = fields.GetBool("unlit", unlit_);
}

}  // namespace engine
