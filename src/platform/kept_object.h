#pragma once

#include <string_view>

namespace engine {
class Object;
}  // namespace engine

namespace game {

/// Builds the named template at the top of the scene, under the template's name, and keeps it across scene
/// loads. Null, with an error logged, when the content has no such template.
engine::Object* InstantiateKept(std::string_view template_name);

}  // namespace game
