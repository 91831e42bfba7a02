#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content.h"
#include "engine/fields.h"

namespace engine {
class Object;
}

namespace game {

/// Reads the registries' lists of content names and holds what they name; a missing field keeps the default.
class AssetFields {
 public:
  AssetFields(const engine::Fields& fields, const engine::Object& object);

  std::vector<const engine::Sprite*> Sprites(std::string_view name, std::vector<const engine::Sprite*> fallback) const;
  const engine::Sprite* Sprite(std::string_view name, const engine::Sprite* fallback) const;
  /// Each item names a frame set: the sprites NAME_0, NAME_1, ... in order.
  std::vector<std::vector<const engine::Sprite*>> FrameSets(std::string_view name) const;
  std::vector<const engine::TemplateData*> Templates(std::string_view name,
                                                     std::vector<const engine::TemplateData*> fallback) const;
  const engine::TemplateData* Template(std::string_view name, const engine::TemplateData* fallback) const;

 private:
  const engine::Sprite* FindSprite(const std::string& name) const;
  const engine::TemplateData* FindTemplate(const std::string& name) const;

  const engine::Fields& fields_;
  const engine::Assets& assets_;
};

/// The element at `index`; an index outside the list throws std::out_of_range, as a caller's mistake.
template <class T>
const T& CheckedAt(const std::vector<T>& list, int index, const char* what) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size())
    throw std::out_of_range(std::string(what) + ": index " + std::to_string(index) + " outside 0.." +
                            std::to_string(static_cast<int>(list.size()) - 1));
  return list[static_cast<std::size_t>(index)];
}

}  // namespace game
