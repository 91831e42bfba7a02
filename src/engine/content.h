#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/fields.h"
#include "engine/math.h"
#include "engine/object.h"

namespace engine {

/// A picture, baked from a palette grid. One pixel is one world unit.
struct Sprite {
  std::string name;
  int width = 0, height = 0;
  Vec2 pivot;                    // in pixels from the lower left corner
  int slice[4] = {0, 0, 0, 0};   // left, right, bottom, top borders of a resizable frame; all 0 for none
  std::vector<uint32_t> pixels;  // straight RGBA8 as 0xAABBGGRR (byte order R, G, B, A), rows from the top
  int index = -1;                // position in the pack
};

/// What a clip track animates on its target (an object found by path from the animator's object).
enum class ClipProperty { Sprite, PositionX, PositionY, ScaleX, ScaleY, Rotation, Alpha, Tint, Active, FlipX, Order };

struct ClipKey {
  float time = 0;                  // seconds
  float value = 0;                 // number, flag (0 or 1)
  const Sprite* sprite = nullptr;  // for Sprite tracks
  Color color;                     // for Tint tracks
};

struct ClipTrack {
  std::string path;  // "" is the animator's own object
  ClipProperty property = ClipProperty::Sprite;
  bool step = true;  // hold each key until the next; otherwise linear
  std::vector<ClipKey> keys;
};

struct ClipEvent {
  float time = 0;
  std::string method;
  EventArg arg;
};

struct Clip {
  std::string name;
  float length = 0;  // seconds
  bool loop = false;
  std::vector<ClipTrack> tracks;
  std::vector<ClipEvent> events;  // by time
};

struct ComponentData {
  std::string type;
  Fields fields;  // context is set while building
};

struct NodeData {
  std::string name;
  Vec3 position;
  Vec2 scale{1, 1};
  float rotation = 0;
  int layer = 0;
  bool active = true;
  std::vector<ComponentData> components;
  std::vector<NodeData> children;
  std::string source;  // file:line of its definition
};

/// An object template: instantiated as one tree, its inner references pointing at the copy.
struct TemplateData {
  std::string name;
  NodeData root;
};

struct SceneData {
  std::string name;
  std::vector<NodeData> roots;
};

/// An audio clip baked to a file beside the pack.
struct SoundData {
  std::string name;
  std::string file;  // relative to the assets folder
  float length = 0;  // seconds
};

/// A map drawn as a character grid: each cell's character, its terrain and walkability.
struct TileMapData {
  std::string name;
  int columns = 0, rows = 0;
  float cell = 6;                  // world units per cell
  Vec2 origin;                     // world position of the lower left corner of cell (0, rows-1)
  std::vector<char> cells;         // row-major from the top row
  std::vector<uint8_t> walkable;   // 1 where a character may stand
  const Sprite* ground = nullptr;  // the painted terrain
};

/// Names of the render layers (index 0..31) and of the sorting layers (in drawing order).
struct LayerTable {
  std::vector<std::string> render_layers;   // index is the layer; "" unused
  std::vector<std::string> sorting_layers;  // drawing order, first is drawn first
};

/// All baked content, loaded once per process from the pack written by the baker.
class Assets {
 public:
  /// Reads the pack at `path` (and remembers its folder for sound files). Fills `error` and answers false
  /// when the file is missing or damaged.
  bool Load(const std::string& path, std::string& error);

  const Sprite* sprite(std::string_view name) const;
  const Clip* clip(std::string_view name) const;
  const TemplateData* templ(std::string_view name) const;
  const SceneData* scene(std::string_view name) const;
  const SoundData* sound(std::string_view name) const;
  const TileMapData* tilemap(std::string_view name) const;
  const LayerTable& layers() const { return layers_; }
  /// A value of the game's settings file (addresses, codes, keys), null when it has none of that name.
  const std::string* Setting(std::string_view name) const;
  const std::map<std::string, std::string, std::less<>>& settings() const { return settings_; }
  /// Render layer index by name, -1 when unknown.
  int LayerIndex(std::string_view name) const;
  /// Sorting layer id by name (its position in drawing order), -1 when unknown.
  int SortingLayerId(std::string_view name) const;
  const std::string& folder() const { return folder_; }

  const std::vector<std::unique_ptr<Sprite>>& sprites() const { return sprites_; }
  const std::vector<std::unique_ptr<Clip>>& clips() const { return clips_; }
  const std::vector<std::unique_ptr<TemplateData>>& templates() const { return templates_; }
  const std::vector<std::unique_ptr<SceneData>>& scenes() const { return scenes_; }
  const std::vector<std::unique_ptr<SoundData>>& sounds() const { return sounds_; }
  const std::vector<std::unique_ptr<TileMapData>>& tilemaps() const { return tilemaps_; }

  // Filled by the pack reader, and by tests that build content in memory.
  Sprite& AddSprite(Sprite s);
  Clip& AddClip(Clip c);
  TemplateData& AddTemplate(TemplateData t);
  SceneData& AddScene(SceneData s);
  SoundData& AddSound(SoundData s);
  TileMapData& AddTileMap(TileMapData t);
  void SetLayers(LayerTable layers) { layers_ = std::move(layers); }
  void SetSettings(std::map<std::string, std::string, std::less<>> settings) { settings_ = std::move(settings); }

 private:
  std::string folder_;
  std::vector<std::unique_ptr<Sprite>> sprites_;
  std::vector<std::unique_ptr<Clip>> clips_;
  std::vector<std::unique_ptr<TemplateData>> templates_;
  std::vector<std::unique_ptr<SceneData>> scenes_;
  std::vector<std::unique_ptr<SoundData>> sounds_;
  std::vector<std::unique_ptr<TileMapData>> tilemaps_;
  std::unordered_map<std::string, const Sprite*> sprite_by_name_;
  std::unordered_map<std::string, const Clip*> clip_by_name_;
  std::unordered_map<std::string, const TemplateData*> template_by_name_;
  std::unordered_map<std::string, const SceneData*> scene_by_name_;
  std::unordered_map<std::string, const SoundData*> sound_by_name_;
  std::unordered_map<std::string, const TileMapData*> tilemap_by_name_;
  LayerTable layers_;
  std::map<std::string, std::string, std::less<>> settings_;
};

}  // namespace engine
