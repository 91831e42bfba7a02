#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace engine {

class Component;
class Object;
struct Sprite;
struct Clip;
struct TemplateData;
struct SoundData;

/// What a component field holds. The baker checks every value in the content against these.
enum class FieldKind {
  Bool,
  Int,
  Float,
  Text,
  Vec2,      // "x y"
  Color,     // a palette letter, "#rrggbb" or "#rrggbbaa"
  Sprite,    // a sprite name
  Clip,      // a clip name
  Template,  // a template name
  Sound,     // a sound name
  Object,    // a path of child names from the root of the template or scene being built
  Choice,    // one of FieldSpec::choices
};

struct FieldSpec {
  std::string name;
  FieldKind kind = FieldKind::Text;
  bool list = false;  // a list of values of that kind
  std::vector<std::string> choices;
};

/// One field value as written in the content: its text (lists already split) and where it came from.
struct FieldValue {
  std::string name;
  std::vector<std::string> items;  // one item unless the field is a list
  std::string source;              // "assets/templates/ui.yaml:42", for messages
};

/// Resolves the names in field values while a template or scene is being built.
class FieldContext {
 public:
  virtual ~FieldContext() = default;
  virtual const Sprite* FindSprite(std::string_view name) const = 0;
  virtual const Clip* FindClip(std::string_view name) const = 0;
  virtual const TemplateData* FindTemplate(std::string_view name) const = 0;
  virtual const SoundData* FindSound(std::string_view name) const = 0;
  virtual Object* FindObject(std::string_view path) const = 0;
};

/// The values a template or scene sets on one component; getters return the default when a field is absent.
struct Fields {
  std::vector<FieldValue> values;
  const FieldContext* context = nullptr;

  const FieldValue* Find(std::string_view name) const;
  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  bool GetBool(std::string_view name, bool fallback = false) const;
  int GetInt(std::string_view name, int fallback = 0) const;
  float GetFloat(std::string_view name, float fallback = 0) const;
  std::string GetText(std::string_view name, std::string fallback = {}) const;
  Vec2 GetVec2(std::string_view name, Vec2 fallback = {}) const;
  Color GetColor(std::string_view name, Color fallback = Color::White()) const;
  const Sprite* GetSprite(std::string_view name) const;
  const Clip* GetClip(std::string_view name) const;
  const TemplateData* GetTemplate(std::string_view name) const;
  const SoundData* GetSound(std::string_view name) const;
  Object* GetObject(std::string_view name) const;
  /// The raw items of a list field (empty when absent).
  const std::vector<std::string>& GetList(std::string_view name) const;
};

/// The component types that content may name, with their fields and the clip events they handle.
/// Filled once by the engine and the game (see RegisterEngineComponents); read by the runtime to build
/// templates and by the baker to check the content.
struct ComponentType {
  std::string name;
  std::function<std::unique_ptr<Component>()> make;
  std::vector<FieldSpec> fields;
  std::vector<std::string> events;  // clip event methods this component answers
};

class Registry {
 public:
  static Registry& Get();
  void Add(ComponentType type);
  const ComponentType* Find(std::string_view name) const;
  const std::vector<ComponentType>& types() const { return types_; }
  bool KnowsEvent(std::string_view method) const;

  template <class T>
  void Add(std::string name, std::vector<FieldSpec> fields, std::vector<std::string> events = {}) {
    Add(ComponentType{std::move(name), [] { return std::unique_ptr<Component>(std::make_unique<T>()); },
                      std::move(fields), std::move(events)});
  }

 private:
  std::vector<ComponentType> types_;
};

/// Parses a colour as written in content; the palette letters are those of the art style sheet.
bool ParseColor(std::string_view text, Color& out);

}  // namespace engine
