/*
 * Turns YAML into a working tree of BuildNodes and then into the engine's NodeData. Resolve copies
 * a base template and ApplyNode lays a YAML body over the copy, calling ApplyComponent and
 * ReadItem for the fields; Convert runs last, because Object paths can be checked only when the
 * whole tree stands. BakeTemplates must run before BakeScenes or SceneEntry, which look up the
 * templates it gathered, and the sprites, clips, sounds and render layers must be in `out_` before
 * that. A mistake is reported and the work goes on with the rest.
 */
#include "node_builder.h"

#include <algorithm>

#include "engine/fields.h"

namespace bake {
namespace {

// Each place has its own way to name a base: `extends` in a template, `template` in a child or
// scene object. ApplyNode lets these keys and `name` pass without acting on them, since they are
// read before it is called for that body.
const std::set<std::string> kTemplateKeys = {"extends", "position",   "scale",    "rotation", "layer",
                                             "active",  "components", "children", "set"};
const std::set<std::string> kChildKeys = {"template", "position",   "scale",    "rotation", "layer",
                                          "active",   "components", "children", "set"};
const std::set<std::string> kSceneKeys = {"name",  "template", "position",   "scale",    "rotation",
                                          "layer", "active",   "components", "children", "set"};

// An empty path gives no parts, which means the node itself. The `<=` keeps a trailing empty name:
// "a/" gives "a" and "", so a stray slash looks for a child with an empty name instead of being
// ignored.
std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> parts;
  for (size_t start = 0; start <= path.size() && !path.empty();) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    parts.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

std::string Join(const std::vector<std::string>& parts, size_t count) {
  std::string path;
  for (size_t i = 0; i < count; ++i) path += (i ? "/" : "") + parts[i];
  return path;
}

BuildNode* FindChild(BuildNode& node, const std::string& name) {
  for (auto& child : node.children)
    if (child.name == name) return &child;
  return nullptr;
}

const char* KindName(engine::FieldKind kind) {
  using engine::FieldKind;
  switch (kind) {
    case FieldKind::Bool: return "true or false";
    case FieldKind::Int: return "a whole number";
    case FieldKind::Float: return "a number";
    case FieldKind::Text: return "text";
    case FieldKind::Vec2: return "two numbers [x, y]";
    case FieldKind::Color: return "a colour (palette letter or #rrggbb)";
    case FieldKind::Sprite: return "a sprite";
    case FieldKind::Clip: return "a clip";
    case FieldKind::Template: return "a template";
    case FieldKind::Sound: return "a sound";
    case FieldKind::Object: return "an object path";
    case FieldKind::Choice: return "one of its choices";
  }
  return "a value";
}

// Finds a path of names below `top`, each name unique among its siblings so that the runtime finds the same one.
enum class Lookup { Found, Missing, Ambiguous };
// Walks down one level for each name and counts every match, so a name held by two siblings is
// Ambiguous even if only one of them has the rest of the path. An empty path is Found.
Lookup FindPath(const std::vector<const BuildNode*>& top, const std::vector<std::string>& parts) {
  std::vector<const BuildNode*> level = top;
  for (const auto& part : parts) {
    const BuildNode* found = nullptr;
    int count = 0;
    for (const BuildNode* n : level)
      if (n->name == part) found = found ? found : n, ++count;
    if (count == 0) return Lookup::Missing;
    if (count > 1) return Lookup::Ambiguous;
    level.clear();
    for (const auto& child : found->children) level.push_back(&child);
  }
  return Lookup::Found;
}

}  // namespace

// Gathers the sources of all files before resolving any, so a template may extend or hold one that
// stands later or in another file. On a duplicate name the first definition stays.
void NodeBuilder::BakeTemplates(const std::vector<SourceFile>& files) {
  for (const auto& file : files) {
    const YAML::Node root = LoadYaml(file, diag_);
    if (!root) continue;
    if (!root.IsMap()) {
      diag_.Error(Where(file, root), "a template file is a map of template names");
      continue;
    }
    for (const auto& entry : root) {
      const std::string name = entry.first.Scalar();
      if (!entry.second.IsMap() && !entry.second.IsNull()) {
        diag_.Error(Where(file, entry.first), "template '" + name + "' is a map");
        continue;
      }
      const auto [it, fresh] = template_sources_.emplace(name, Source{file, entry.first, entry.second});
      if (!fresh)
        diag_.Error(Where(file, entry.first),
                    "template '" + name + "' is already defined at " + Where(it->second.file, it->second.key));
    }
  }
  for (const auto& [name, source] : template_sources_) {
    const BuildNode* node = Resolve(name, Where(source.file, source.key));
    if (!node) continue;
    engine::TemplateData data;
    data.name = name;
    std::vector<std::string> path;
    std::vector<const BuildNode*> top;
    for (const auto& child : node->children) top.push_back(&child);
    data.root = Convert(*node, path, top);
    out_.AddTemplate(std::move(data));
  }
}

// Builds a template on first use and keeps it in `resolved_` for later calls. Null means that an
// error was reported, here or in an earlier call, so callers need not report it again.
const BuildNode* NodeBuilder::Resolve(const std::string& name, const std::string& where) {
  if (const auto done = resolved_.find(name); done != resolved_.end()) return &done->second;
  const auto source = template_sources_.find(name);
  if (source == template_sources_.end()) {
    diag_.Error(where, "unknown template '" + name + "'");
    return nullptr;
  }
  if (failed_.count(name)) return nullptr;
  // A name still in `busy_` has come round again through `extends` or a child's `template`. With A
  // extending B and B extending A, Resolve(A) calls Resolve(B), which calls Resolve(A): that inner
  // call reports the error and marks A failed, which ends the recursion.
  if (busy_.count(name)) {
    diag_.Error(where, "template '" + name + "' extends or holds itself");
    failed_.insert(name);
    return nullptr;
  }
  busy_.insert(name);
  const SourceFile& file = source->second.file;
  const YAML::Node& body = source->second.body;
  BuildNode node;
  if (body.IsMap() && body["extends"]) {
    // The base is copied whole, so the body below overrides only what it names. Without a base to
    // copy, the body is still applied, to an empty node, and its own mistakes show in the same
    // run.
    const BuildNode* base = Resolve(body["extends"].Scalar(), Where(file, body["extends"]));
    if (base) node = *base;
  }
  // Set after the copy, which brought the base's name and source. Marks count lines from 0, hence
  // the + 1.
  node.name = name;
  node.source = file.kept + ":" + std::to_string(source->second.key.Mark().line + 1);
  if (body.IsMap()) ApplyNode(node, file, body, 0, kTemplateKeys);
  busy_.erase(name);
  // An inner call may have failed this very name while its base or body was worked on.
  if (failed_.count(name)) return nullptr;
  // Pointers into a std::map stay valid when more templates are added, so callers may hold this
  // one across further Resolve calls.
  return &resolved_.emplace(name, std::move(node)).first->second;
}

// Lays `body` over what the node already holds; an absent key leaves the inherited value as it
// was. Keys apply in the order the map gives them, so `set` reaches inherited children, but those
// from `children` only if that key came first. `depth` counts the levels from the node up to the
// root that this file's Object paths are written from.
void NodeBuilder::ApplyNode(BuildNode& node, const SourceFile& file, const YAML::Node& body, int depth,
                            const std::set<std::string>& allowed) {
  for (const auto& entry : body) {
    const std::string key = entry.first.Scalar();
    const YAML::Node& value = entry.second;
    if (!allowed.count(key)) {
      std::string list;
      for (const auto& a : allowed) list += (list.empty() ? "" : ", ") + a;
      diag_.Error(Where(file, entry.first), "'" + key + "' is not one of " + list);
      continue;
    }
    if (key == "position") {
      // With two numbers z becomes 0; it does not keep the inherited z. The node changes only when
      // all the numbers parse.
      float v[3] = {0, 0, 0};
      bool good = value.IsSequence() && (value.size() == 2 || value.size() == 3);
      for (size_t i = 0; good && i < value.size(); ++i) good = ParseFloat(value[i].Scalar(), v[i]);
      if (!good)
        diag_.Error(Where(file, value), "a position is [x, y] or [x, y, z] in world units");
      else
        node.position = {v[0], v[1], v[2]};
    } else if (key == "scale") {
      float x = 0, y = 0;
      if (value.IsScalar() && ParseFloat(value.Scalar(), x))
        node.scale = {x, x};
      else if (value.IsSequence() && value.size() == 2 && ParseFloat(value[0].Scalar(), x) &&
               ParseFloat(value[1].Scalar(), y))
        node.scale = {x, y};
      else
        diag_.Error(Where(file, value), "a scale is a number or [x, y]");
    } else if (key == "rotation") {
      if (!ParseFloat(value.Scalar(), node.rotation)) diag_.Error(Where(file, value), "a rotation is in degrees");
    } else if (key == "active") {
      if (!ParseBool(value.Scalar(), node.active)) diag_.Error(Where(file, value), "active is true or false");
    } else if (key == "layer") {
      // The node stores the layer's index, not its name: with layers [ground, actors], `actors`
      // gives 1.
      const auto& layers = out_.layers().render_layers;
      const auto it = std::find(layers.begin(), layers.end(), value.Scalar());
      if (value.Scalar().empty() || it == layers.end())
        diag_.Error(Where(file, value), "unknown render layer '" + value.Scalar() + "'");
      else
        node.layer = static_cast<int>(it - layers.begin());
    } else if (key == "components") {
      if (!value.IsMap()) {
        diag_.Error(Where(file, value), "components is a map {Type: {field: value}}");
        continue;
      }
      for (const auto& c : value) ApplyComponent(node, file, c.first, c.second, depth);
    } else if (key == "children") {
      if (!value.IsMap()) {
        diag_.Error(Where(file, value), "children is a map {Name: {...}}");
        continue;
      }
      for (const auto& c : value) {
        const std::string name = c.first.Scalar();
        const YAML::Node& child_body = c.second;
        if (!child_body.IsMap() && !child_body.IsNull()) {
          diag_.Error(Where(file, c.first), "child '" + name + "' is a map");
          continue;
        }
        // An existing child, such as one copied from the base, is changed in place; otherwise a
        // new one starts empty or as a copy of its template.
        BuildNode* child = FindChild(node, name);
        if (!child) {
          BuildNode fresh;
          if (child_body.IsMap() && child_body["template"]) {
            const BuildNode* t = Resolve(child_body["template"].Scalar(), Where(file, child_body["template"]));
            if (t) fresh = *t;
          }
          fresh.name = name;
          fresh.source = file.kept + ":" + std::to_string(c.first.Mark().line + 1);
          node.children.push_back(std::move(fresh));
          // Taken after the push, since growing the vector may move the children.
          child = &node.children.back();
        } else if (child_body.IsMap() && child_body["template"]) {
          diag_.Error(Where(file, child_body["template"]), "child '" + name + "' exists already: no template here");
        }
        // One level further from the root, so a path written in this child still counts from the
        // same root.
        if (child_body.IsMap()) ApplyNode(*child, file, child_body, depth + 1, kChildKeys);
      }
    } else if (key == "set") {
      if (!value.IsMap()) {
        diag_.Error(Where(file, value), "set is a map {\"Child/Path.Component\": {field: value}}");
        continue;
      }
      for (const auto& s : value) {
        const std::string target = s.first.Scalar();
        // The last dot parts path and component: "Arm/Hand.Hinge" gives the path "Arm/Hand", and
        // ApplyComponent cuts "Hinge" from the same key. Without a dot the path is empty and the
        // component is the node's own.
        const size_t dot = target.rfind('.');
        const std::string path = dot == std::string::npos ? "" : target.substr(0, dot);
        BuildNode* at = &node;
        int at_depth = depth;
        // Goes down one child for each name; after a miss `at` stays null. In a template's own
        // body (depth 0) "Arm/Hand" ends at depth 2, the distance back to the root that Object
        // paths count from.
        for (const auto& part : SplitPath(path)) {
          at = at ? FindChild(*at, part) : nullptr;
          ++at_depth;
        }
        if (!at) {
          diag_.Error(Where(file, s.first), "no child '" + path + "' to set");
          continue;
        }
        ApplyComponent(*at, file, s.first, s.second, at_depth);
      }
    }
  }
}

// Merges into the node's component of this type, or adds one, so a type is not repeated on a node.
// Fields that are not named keep their inherited values, and a type with null fields is enough to
// add the component.
void NodeBuilder::ApplyComponent(BuildNode& node, const SourceFile& file, const YAML::Node& type_node,
                                 const YAML::Node& fields, int depth) {
  std::string type = type_node.Scalar();
  if (const size_t dot = type.rfind('.'); dot != std::string::npos) type = type.substr(dot + 1);
  const engine::ComponentType* field_spec = engine::Registry::Get().Find(type);
  if (!field_spec) return diag_.Error(Where(file, type_node), "unknown component '" + type + "'");
  auto comp = std::find_if(node.components.begin(), node.components.end(),
                           [&](const BuildComponent& c) { return c.type == type; });
  if (comp == node.components.end()) {
    node.components.push_back({type, {}});
    comp = node.components.end() - 1;
  }
  if (fields.IsNull()) return;
  if (!fields.IsMap()) return diag_.Error(Where(file, fields), "the fields of " + type + " are a map {field: value}");
  for (const auto& f : fields) {
    const std::string name = f.first.Scalar();
    const auto field = std::find_if(field_spec->fields.begin(), field_spec->fields.end(),
                                    [&](const engine::FieldSpec& s) { return s.name == name; });
    if (field == field_spec->fields.end()) {
      diag_.Error(Where(file, f.first), "component " + type + " has no field '" + name + "'");
      continue;
    }
    BuildField built;
    built.field_spec = &*field;
    // Stored with the field, not the node: after a template is copied into a scene, its inherited
    // fields still count from the template's root, while fields written in the scene count from
    // the scene's.
    built.anchor_up = depth;
    built.where = Where(file, f.second);
    built.value.name = name;
    built.value.source = file.kept + ":" + std::to_string(f.second.Mark().line + 1);
    bool good = true;
    // For a list, a null value gives no items and so empties an inherited list; for a single
    // value, ReadItem refuses null.
    if (field->list) {
      if (f.second.IsSequence()) {
        for (const auto& item : f.second) {
          std::string text;
          // ReadItem stands before `&& good` so that every item is read and each bad one is
          // reported.
          good = ReadItem(file, item, *field, text) && good;
          built.value.items.push_back(std::move(text));
        }
      } else if (!f.second.IsNull()) {
        diag_.Error(built.where, "field '" + name + "' of " + type + " is a list of " + KindName(field->kind));
        good = false;
      }
    } else {
      std::string text;
      good = ReadItem(file, f.second, *field, text);
      built.value.items.push_back(std::move(text));
    }
    // The inherited value stays when the new one is bad.
    if (!good) continue;
    auto old = std::find_if(comp->fields.begin(), comp->fields.end(),
                            [&](const BuildField& b) { return b.value.name == name; });
    if (old != comp->fields.end())
      *old = std::move(built);
    else
      comp->fields.push_back(std::move(built));
  }
}

// Checks that the text fits the field's kind but hands on the text itself; the parsed numbers and
// colours are dropped. On false an error has been reported, and `item` may still hold the bad
// text.
bool NodeBuilder::ReadItem(const SourceFile& file, const YAML::Node& node, const engine::FieldSpec& field_spec,
                           std::string& item) {
  using engine::FieldKind;
  const std::string where = Where(file, node);
  const std::string wanted = std::string("field '") + field_spec.name + "' is " + KindName(field_spec.kind);
  if (field_spec.kind == FieldKind::Vec2 && node.IsSequence()) {
    float x = 0, y = 0;
    if (node.size() != 2 || !ParseFloat(node[0].Scalar(), x) || !ParseFloat(node[1].Scalar(), y)) {
      diag_.Error(where, wanted);
      return false;
    }
    item = node[0].Scalar() + " " + node[1].Scalar();
    return true;
  }
  if (!node.IsScalar()) {
    diag_.Error(where, wanted);
    return false;
  }
  item = node.Scalar();
  bool flag = false;
  int whole = 0;
  float number = 0;
  engine::Color color;
  switch (field_spec.kind) {
    case FieldKind::Bool:
      if (ParseBool(item, flag)) return true;
      break;
    case FieldKind::Int:
      if (ParseInt(item, whole)) return true;
      break;
    case FieldKind::Float:
      if (ParseFloat(item, number)) return true;
      break;
    case FieldKind::Text:
    case FieldKind::Object:  // checked once the whole tree is known
      return true;
    case FieldKind::Vec2: {
      const size_t space = item.find(' ');
      float y = 0;
      if (space != std::string::npos && ParseFloat(item.substr(0, space), number) &&
          ParseFloat(item.substr(space + 1), y))
        return true;
      break;
    }
    case FieldKind::Color:
      if (engine::ParseColor(item, color)) return true;
      break;
    case FieldKind::Sprite:
      if (out_.sprite(item)) return true;
      diag_.Error(where, "unknown sprite '" + item + "'");
      return false;
    case FieldKind::Clip:
      if (out_.clip(item)) return true;
      diag_.Error(where, "unknown clip '" + item + "'");
      return false;
    case FieldKind::Sound:
      if (out_.sound(item)) return true;
      diag_.Error(where, "unknown sound '" + item + "'");
      return false;
    case FieldKind::Template:
      // Only the name must exist; it is not resolved. A template may therefore name itself in a
      // field, which `extends` or a child could not do.
      if (template_sources_.count(item)) return true;
      diag_.Error(where, "unknown template '" + item + "'");
      return false;
    case FieldKind::Choice:
      if (std::find(field_spec.choices.begin(), field_spec.choices.end(), item) != field_spec.choices.end())
        return true;
      {
        std::string list;
        for (const auto& c : field_spec.choices) list += (list.empty() ? "" : ", ") + c;
        diag_.Error(where, "field '" + field_spec.name + "' is one of " + list + ", not '" + item + "'");
      }
      return false;
  }
  diag_.Error(where, wanted + ", not '" + item + "'");
  return false;
}

// Copies the node and its children into engine data. `path` holds the names from the level of
// `top` down to this node: none for a template's root, one for a scene's root. Each call leaves it
// as it found it.
engine::NodeData NodeBuilder::Convert(const BuildNode& node, std::vector<std::string>& path,
                                      const std::vector<const BuildNode*>& top) {
  engine::NodeData data;
  data.name = node.name;
  data.position = node.position;
  data.scale = node.scale;
  data.rotation = node.rotation;
  data.layer = node.layer;
  data.active = node.active;
  data.source = node.source;
  for (const auto& comp : node.components) {
    engine::ComponentData out;
    out.type = comp.type;
    for (const auto& field : comp.fields) {
      engine::FieldValue value = field.value;
      if (field.field_spec->kind == engine::FieldKind::Object) {
        const size_t depth = path.size();
        // Cuts the path back to the root the value was written from. A template field one level
        // down has `anchor_up` 1; in a scene at Gate/Handle the depth is 2, so the anchor is 1,
        // the prefix "Gate" and "Lamp" becomes "Gate/Lamp". In the baked template itself the depth
        // is 1, the anchor 0 and "Lamp" stays. The guard keeps the unsigned subtraction from
        // wrapping.
        const size_t anchor = depth >= static_cast<size_t>(field.anchor_up) ? depth - field.anchor_up : 0;
        const std::string prefix = Join(path, anchor);
        for (std::string& item : value.items) {
          const std::string written = item;
          // An empty item under a prefix means that root itself, so it becomes the prefix without
          // a trailing slash.
          item = prefix.empty() ? item : item.empty() ? prefix : prefix + "/" + item;
          const Lookup found = FindPath(top, SplitPath(item));
          if (found == Lookup::Missing)
            diag_.Error(field.where, "no object '" + written + "' under the root it is written from");
          else if (found == Lookup::Ambiguous)
            diag_.Error(field.where, "object path '" + written + "' is ambiguous: two siblings share a name");
        }
      }
      out.fields.values.push_back(std::move(value));
    }
    data.components.push_back(std::move(out));
  }
  for (const auto& child : node.children) {
    path.push_back(child.name);
    data.children.push_back(Convert(child, path, top));
    path.pop_back();
  }
  return data;
}

// Returns nothing, after an error, when the entry is no map, its template does not resolve or it
// ends up without a name. Mistakes in the other keys are reported but still give a node.
std::optional<BuildNode> NodeBuilder::SceneEntry(const SourceFile& file, const YAML::Node& entry,
                                                 const std::set<std::string>& extra_keys,
                                                 std::optional<engine::Vec3> place, int depth) {
  if (!entry.IsMap()) {
    diag_.Error(Where(file, entry), "a scene object is a map with a name or a template");
    return std::nullopt;
  }
  BuildNode node;
  if (const YAML::Node t = entry["template"]) {
    const BuildNode* base = Resolve(t.Scalar(), Where(file, t));
    if (!base) return std::nullopt;
    node = *base;
  }
  if (entry["name"]) node.name = entry["name"].Scalar();
  if (node.name.empty()) {
    diag_.Error(Where(file, entry), "a scene object needs a name or a template");
    return std::nullopt;
  }
  node.source = file.kept + ":" + std::to_string(entry.Mark().line + 1);
  // Overrides the template's position, and comes before ApplyNode so that a `position` in the
  // entry wins over both.
  if (place) node.position = *place;
  std::set<std::string> allowed = kSceneKeys;
  allowed.insert(extra_keys.begin(), extra_keys.end());
  ApplyNode(node, file, entry, depth, allowed);
  return node;
}

void NodeBuilder::FinishScene(const std::string& name, const std::string& where, const std::vector<BuildNode>& roots) {
  if (!scene_names_.insert(name).second) return diag_.Error(where, "scene '" + name + "' is defined twice");
  std::vector<const BuildNode*> top;
  for (const auto& r : roots) top.push_back(&r);
  engine::SceneData scene;
  scene.name = name;
  for (const auto& r : roots) {
    // Starts with the root's own name, since scene paths name the root object first; this matches
    // the depth of 1 that SceneEntry takes by default.
    std::vector<std::string> path{r.name};
    scene.roots.push_back(Convert(r, path, top));
  }
  out_.AddScene(std::move(scene));
}

// An object that fails is left out while the others still make the scene; an empty list makes an
// empty scene.
void NodeBuilder::BakeScenes(const std::vector<SourceFile>& files) {
  for (const auto& file : files) {
    const YAML::Node root = LoadYaml(file, diag_);
    if (!root) continue;
    if (!root.IsMap()) {
      diag_.Error(Where(file, root), "a scene file is a map of scene names to lists of objects");
      continue;
    }
    for (const auto& entry : root) {
      if (!entry.second.IsSequence()) {
        diag_.Error(Where(file, entry.first), "scene '" + entry.first.Scalar() + "' is a list of objects");
        continue;
      }
      std::vector<BuildNode> roots;
      for (const auto& object : entry.second)
        if (auto node = SceneEntry(file, object, {}, std::nullopt)) roots.push_back(std::move(*node));
      FinishScene(entry.first.Scalar(), Where(file, entry.first), roots);
    }
  }
}

}  // namespace bake
