#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "content/resource_path.h"
#include "engine/content.h"
#include "engine/handle.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/runtime.h"

namespace game {

/// Creates a registry once per run: the template of `resource_path` built at the top of the scene, named as the
/// template, kept across scene loads. While the registry's object lives, later calls change nothing.
template <class T>
void LoadRegistry(engine::Handle<T>& instance, std::string_view resource_path) {
  if (instance) return;
  engine::Runtime* runtime = engine::Runtime::current();
  if (!runtime) throw std::logic_error("a registry was asked for with no game running");
  const std::string name(TemplateName(resource_path));
  const engine::TemplateData* data = runtime->assets().templ(name);
  if (!data) throw std::runtime_error("the content has no template '" + name + "'");
  engine::Object* object = runtime->Instantiate(*data, nullptr);
  object->set_name(data->name);
  instance = object->GetComponent<T>();
  if (!instance) throw std::runtime_error("the template '" + name + "' has no registry of its kind");
  object->DontDestroyOnLoad();
}

/// The live registry; asking before it exists is a mistake in the start-up order.
template <class T>
T& LiveRegistry(const engine::Handle<T>& instance, const char* what) {
  if (!instance) throw std::logic_error(std::string(what) + " was read before its Init");
  return *instance;
}

}  // namespace game
