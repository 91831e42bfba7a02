#pragma once

#include <string_view>

namespace game {

/// Object templates are asked for by resource path, "Prefab/NAME"; in content that is the template named NAME
/// (so "Prefab/SpriteAsset" is the template `SpriteAsset`). A path without the folder is already a name.
constexpr std::string_view TemplateName(std::string_view resource_path) {
  constexpr std::string_view kFolder = "Prefab/";
  return resource_path.starts_with(kFolder) ? resource_path.substr(kFolder.size()) : resource_path;
}

}  // namespace game
