#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/routine.h"

namespace engine {

class Object;
class Runtime;
struct Fields;

/// The optional argument of an animation event.
struct EventArg {
  enum class Kind { None, Int, Float, Text } kind = Kind::None;
  int i = 0;
  float f = 0;
  std::string text;
};

/// A part of a scene object. Objects own their components; everything else holds them by Handle.
class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  Object& object() const { return *object_; }
  Runtime& runtime() const;
  const std::shared_ptr<Liveness>& liveness() const { return life_; }

  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  /// Enabled and on an object that is active in the tree.
  bool IsActiveAndEnabled() const;
  /// Removes the component; idempotent. Handles read null at once, memory goes at the end of the frame.
  void Destroy();

  /// Values from a template or scene. Called before Awake, once, while the tree is being built;
  /// references to other objects of the same template are already resolvable.
  virtual void Configure(const Fields& /*fields*/) {}

  // Engine calls; all optional.
  virtual void Awake() {}  // inside instantiation, once the whole template or scene is built
  virtual void Start() {}  // before the object's first frame, unless it was never active
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  /// A clip event on this object's animator, by method name.
  virtual void OnAnimationEvent(std::string_view /*method*/, const EventArg& /*arg*/) {}
  /// A host answer or a message sent to this object's name.
  virtual void OnMessage(std::string_view /*method*/, std::string_view /*arg*/) {}

  /// Starts a routine owned by this component: its first step runs inside this call.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);
  void StopAllRoutines();

 protected:
  /// Joins or leaves the engine's per-frame calls (Update and LateUpdate). Off by default.
  void SetFrameCalls(bool on);

 private:
  friend class Object;
  friend class Runtime;
  Object* object_ = nullptr;
  std::shared_ptr<Liveness> life_ = std::make_shared<Liveness>();
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool frame_calls_ = false;
  bool enable_sent_ = false;  // OnEnable delivered and OnDisable not yet
};

/// A named scene object in a tree, with a local transform (y up; a negative x scale flips),
/// a render layer, an ordered unique id and an active flag.
class Object {
 public:
  /// Creates an object at the top of the current scene (parent null) or under `parent`.
  static Object* Create(std::string name, Object* parent = nullptr);

  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object();

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  /// Increases with every object made; the draw order breaks ties by it.
  uint64_t id() const { return id_; }
  const std::shared_ptr<Liveness>& liveness() const { return life_; }
  Runtime& runtime() const { return *runtime_; }

  // Tree. Lookups and walks include inactive children and skip destroyed ones.
  Object* parent() const;
  void SetParent(Object* parent, bool keep_world_position = false);
  int child_count() const;
  Object* child(int index) const;
  int sibling_index() const;
  void SetSiblingIndex(int index);
  /// The first direct child of that name.
  Object* FindChild(std::string_view name) const;
  /// A "/"-separated path of child names, each among the direct children of the one before; null when a
  /// segment is missing. An empty path is this object.
  Object* Find(std::string_view path) const;
  /// Depth-first, this object first, inactive ones included.
  template <class F>
  void Walk(F&& visit);
  /// Names from the top of the scene down to this object, joined with "/".
  std::string Path() const;

  // Transform.
  Vec3 local_position() const { return local_position_; }
  void set_local_position(Vec3 p);
  Vec2 local_scale() const { return local_scale_; }
  void set_local_scale(Vec2 s);
  float local_rotation() const { return local_rotation_; }  // degrees, counter-clockwise
  void set_local_rotation(float degrees);
  Affine LocalMatrix() const;
  Affine WorldMatrix() const;
  Vec3 position() const;  // world; z is the sum of the local z values
  void set_position(Vec3 world);
  Vec2 lossy_scale() const;

  // Activity.
  int layer() const { return layer_; }
  void set_layer(int layer);
  bool active_self() const { return active_; }
  bool active_in_hierarchy() const;
  void SetActive(bool active);

  /// Destroys this object, its children and components; idempotent. Handles read null at once;
  /// memory is freed at the end of the frame.
  void Destroy();
  bool destroyed() const { return !life_->alive; }
  /// Keeps the object (it must be at the top of its scene) across scene loads.
  void DontDestroyOnLoad();

  // Components.
  template <class T, class... A>
  T* AddComponent(A&&... args) {
    auto owned = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
  }
  /// By registered type name (see Registry); null for an unknown name.
  Component* AddComponent(std::string_view type_name);
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (c->life_->alive)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (auto& c : components_)
      if (c->life_->alive)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  template <class T>
  T* GetComponentInChildren(bool include_inactive = false);
  int component_count() const { return static_cast<int>(components_.size()); }
  Component* component(int index) const { return components_[index].get(); }

  /// Sends a message to every component of this object (OnMessage).
  void SendMessage(std::string_view method, std::string_view arg = {});

 private:
  friend class Runtime;
  friend class Component;
  Object(std::string name, Runtime& runtime);
  void Attach(std::unique_ptr<Component> component);
  void PropagateActive(bool was_active);
  void MarkDestroyed();

  std::string name_;
  uint64_t id_ = 0;
  Runtime* runtime_ = nullptr;
  std::shared_ptr<Liveness> life_ = std::make_shared<Liveness>();
  Object* parent_ = nullptr;  // the hidden scene root for objects at the top
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 local_position_;
  Vec2 local_scale_{1, 1};
  float local_rotation_ = 0;
  int layer_ = 0;
  bool active_ = true;
  bool is_scene_root_ = false;
};

template <class F>
void Object::Walk(F&& visit) {
  if (destroyed()) return;
  visit(*this);
  for (int i = 0; i < static_cast<int>(children_.size()); ++i)
    if (!children_[i]->destroyed()) children_[i]->Walk(visit);
}

template <class T>
T* Object::GetComponentInChildren(bool include_inactive) {
  T* found = nullptr;
  Walk([&](Object& o) {
    if (found || (!include_inactive && !o.active_in_hierarchy())) return;
    found = o.GetComponent<T>();
  });
  return found;
}

}  // namespace engine
