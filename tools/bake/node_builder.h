#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "diagnostics.h"
#include "engine/content.h"

namespace bake {

/// One field value while a tree is being built. An Object path is written relative to the root of the template or
/// scene whose file holds it; `anchor_up` counts the levels from the field's node up to that root, so the path
/// can be rewritten once the tree is placed inside another.
struct BuildField {
  engine::FieldValue value;
  const engine::FieldSpec* field_spec = nullptr;
  int anchor_up = 0;
  std::string where;
};

struct BuildComponent {
  std::string type;
  std::vector<BuildField> fields;
};

struct BuildNode {
  std::string name;
  engine::Vec3 position;
  engine::Vec2 scale{1, 1};
  float rotation = 0;
  int layer = 0;
  bool active = true;
  std::string source;
  std::vector<BuildComponent> components;
  std::vector<BuildNode> children;
};

/// Builds templates (with `extends`), scenes and the objects of maps from their YAML, checking every component,
/// field and reference against the registry and the content baked before.
class NodeBuilder {
 public:
  NodeBuilder(engine::Assets& out, Diagnostics& diag) : out_(out), diag_(diag) {}

  void BakeTemplates(const std::vector<SourceFile>& files);
  void BakeScenes(const std::vector<SourceFile>& files);

  /// One object of a scene or map: a template instance or a plain object. `extra_keys` are keys the caller reads
  /// itself (a map's `at`); `place`, when given, is its position unless the entry sets one. `depth` is how deep
  /// under the scene's top the object will stand (1 at the top), so that its Object paths still count from the top.
  std::optional<BuildNode> SceneEntry(const SourceFile& file, const YAML::Node& entry,
                                      const std::set<std::string>& extra_keys, std::optional<engine::Vec3> place,
                                      int depth = 1);
  /// Checks the Object paths of the whole scene and adds it to the content.
  void FinishScene(const std::string& name, const std::string& where, const std::vector<BuildNode>& roots);

 private:
  const BuildNode* Resolve(const std::string& name, const std::string& where);
  void ApplyNode(BuildNode& node, const SourceFile& file, const YAML::Node& body, int depth,
                 const std::set<std::string>& allowed);
  void ApplyComponent(BuildNode& node, const SourceFile& file, const YAML::Node& type, const YAML::Node& fields,
                      int depth);
  bool ReadItem(const SourceFile& file, const YAML::Node& node, const engine::FieldSpec& field_spec, std::string& item);
  engine::NodeData Convert(const BuildNode& node, std::vector<std::string>& path,
                           const std::vector<const BuildNode*>& top);

  engine::Assets& out_;
  Diagnostics& diag_;
  struct Source {
    SourceFile file;
    YAML::Node key, body;
  };
  std::map<std::string, Source> template_sources_;
  std::map<std::string, BuildNode> resolved_;
  std::set<std::string> busy_, failed_, scene_names_;
};

}  // namespace bake
