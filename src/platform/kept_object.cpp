/*
 * Looks a template up in the current runtime's content, builds it without a parent, names it and
 * marks it to outlive scene loads; a runtime must already be current when this runs.
 */
#include "platform/kept_object.h"

#include <fmt/format.h>

#include "core/utils.h"
#include "engine/content.h"
#include "engine/runtime.h"

namespace game {

engine::Object* InstantiateKept(std::string_view template_name) {
  engine::Runtime& runtime = *engine::Runtime::current();
  const engine::TemplateData* data = runtime.assets().templ(template_name);
  if (!data) {
    Utils::Error(fmt::format("template '{}' is missing", template_name));
    return nullptr;
  }
  engine::Object* object = runtime.Instantiate(*data, nullptr);
  object->set_name(data->name);
  object->DontDestroyOnLoad();
  return object;
}

}  // namespace game
