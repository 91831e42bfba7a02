/*
 * Holds game content by name. Each Add method moves its value into a heap object owned by a list
 * and records a raw pointer to it in a name map, which the getters search. Objects stay put when a
 * list grows, so those pointers and the returned references hold as long as the list keeps the
 * object. Unknown names give null, or -1 from the layer lookups.
 */
#include "engine/content.h"
#include "engine/log.h"

namespace engine {
namespace {

template <class T, class Map>
T& AddNamed(std::vector<std::unique_ptr<T>>& list, Map& by_name, T value, std::string_view kind) {
  auto owned = std::make_unique<T>(std::move(value));
  T& ref = *owned;
  auto [it, inserted] = by_name.try_emplace(ref.name, &ref);
  // On a duplicate name the map moves to the newcomer, while the earlier object stays in the list,
  // so pointers already handed out to it still work.
  if (!inserted) {
    Logf(LogLevel::Warning, "{} '{}' is defined twice; the later one is used", kind, ref.name);
    it->second = &ref;
  }
  list.push_back(std::move(owned));
  return ref;
}

template <class Map>
auto Lookup(const Map& by_name, std::string_view name) {
  auto it = by_name.find(std::string(name));
  return it == by_name.end() ? nullptr : it->second;
}

}  // namespace

Sprite& Assets::AddSprite(Sprite s) {
  // A negative index is replaced by the list position: the eighth sprite added gets 7. Replaced
  // duplicates stay in the list, so they count too.
  if (s.index < 0) s.index = static_cast<int>(sprites_.size());
  return AddNamed(sprites_, sprite_by_name_, std::move(s), "sprite");
}
Clip& Assets::AddClip(Clip c) { return AddNamed(clips_, clip_by_name_, std::move(c), "clip"); }
TemplateData& Assets::AddTemplate(TemplateData t) {
  return AddNamed(templates_, template_by_name_, std::move(t), "template");
}
SceneData& Assets::AddScene(SceneData s) { return AddNamed(scenes_, scene_by_name_, std::move(s), "scene"); }
SoundData& Assets::AddSound(SoundData s) { return AddNamed(sounds_, sound_by_name_, std::move(s), "sound"); }
TileMapData& Assets::AddTileMap(TileMapData t) {
  return AddNamed(tilemaps_, tilemap_by_name_, std::move(t), "tile map");
}

const Sprite* Assets::sprite(std::string_view name) const { return Lookup(sprite_by_name_, name); }
const Clip* Assets::clip(std::string_view name) const { return Lookup(clip_by_name_, name); }
const TemplateData* Assets::templ(std::string_view name) const { return Lookup(template_by_name_, name); }
const SceneData* Assets::scene(std::string_view name) const { return Lookup(scene_by_name_, name); }
const SoundData* Assets::sound(std::string_view name) const { return Lookup(sound_by_name_, name); }
const TileMapData* Assets::tilemap(std::string_view name) const { return Lookup(tilemap_by_name_, name); }

int Assets::LayerIndex(std::string_view name) const {
  if (name.empty()) return -1;
  for (size_t i = 0; i < layers_.render_layers.size(); ++i)
    if (layers_.render_layers[i] == name) return static_cast<int>(i);
  return -1;
}

int Assets::SortingLayerId(std::string_view name) const {
  // Unlike in LayerIndex, an empty name is compared like any other here.
  for (size_t i = 0; i < layers_.sorting_layers.size(); ++i)
    if (layers_.sorting_layers[i] == name) return static_cast<int>(i);
  return -1;
}

const std::string* Assets::Setting(std::string_view name) const {
  auto it = settings_.find(name);
  return it == settings_.end() ? nullptr : &it->second;
}

}  // namespace engine
