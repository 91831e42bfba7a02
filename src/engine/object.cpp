/*
 * Keeps the scene tree and its components. Ownership runs down from hidden roots through unique
 * pointers, while the parent pointers lead back up and serve to compute transforms, paths and
 * activity on demand. Moving or toggling an object ends in PropagateActive, which wakes or sleeps
 * components through the runtime. Destruction has two phases: liveness flags drop and callbacks
 * run at once, while the memory is left to the runtime's destroy queue. Destroyed entries can
 * therefore still sit in the child and component lists, and code that walks those has to skip
 * them.
 */
#include "engine/object.h"

#include <algorithm>

#include "engine/fields.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/scheduler.h"

namespace engine {
namespace {

bool IsDescendantOrSelf(const Object* candidate, const Object* of) {
  for (const Object* o = candidate; o; o = o->parent())
    if (o == of) return true;
  return false;
}

// Objects of the subtree in depth-first order, this one first, destroyed ones skipped. Callbacks run over
// this list, not the live tree, since they may change the tree.
std::vector<Object*> Subtree(Object& root) {
  std::vector<Object*> out;
  root.Walk([&](Object& o) { out.push_back(&o); });
  return out;
}

// Copied, because a callback that adds a component can reallocate the object's own list in the
// middle of a loop.
std::vector<Component*> LiveComponents(const Object& o) {
  std::vector<Component*> out;
  for (int i = 0; i < o.component_count(); ++i)
    if (o.component(i)->liveness()->alive) out.push_back(o.component(i));
  return out;
}

}  // namespace

// ---- Component -------------------------------------------------------------------------------------

Component::~Component() = default;

Runtime& Component::runtime() const { return object_->runtime(); }

void Component::set_enabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // A component that is not attached yet has no runtime to tell, so only the flag is kept for
  // later.
  if (!life_->alive || !object_) return;
  runtime().MarkVisualChange();
  if (!object_->active_in_hierarchy()) return;
  // Not yet woken means it is being built or was never active: its Awake comes later and brings the rest.
  if (enabled) {
    if (awoken_) runtime().WakeComponent(*this);
  } else {
    runtime().SleepComponent(*this, false);  // disabling keeps its routines; only deactivation ends them
  }
}

bool Component::IsActiveAndEnabled() const {
  return life_->alive && enabled_ && object_ && object_->active_in_hierarchy();
}

void Component::Destroy() {
  if (!life_->alive) return;
  // Cleared before any callback, so a Destroy call made from OnDestroy returns at the test above.
  life_->alive = false;
  Runtime& rt = runtime();
  rt.SleepComponent(*this, true);
  // A component that never woke gets no OnDestroy, so what Awake did not set up is not torn down.
  if (awoken_) OnDestroy();
  rt.QueueDestroy(this);
  rt.MarkVisualChange();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!life_->alive || !object_ || !object_->active_in_hierarchy()) {
    Logf(LogLevel::Warning, "routine not started: '{}' is inactive or destroyed", object_ ? object_->Path() : "");
    return {};
  }
  return runtime().scheduler().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
  // The handle does not keep the routine's state alive: if that is already gone, the lock gives
  // null and only the handle is reset.
  if (auto state = handle.state().lock()) runtime().scheduler().Stop(*state);
  handle.reset();
}

void Component::StopAllRoutines() { runtime().scheduler().StopAll(this); }

void Component::SetFrameCalls(bool on) {
  if (frame_calls_ == on) return;
  frame_calls_ = on;
  // Before it is attached (from a constructor) the flag is enough: attaching joins it.
  if (object_) runtime().RegisterFrameCalls(this, on);
}

// ---- Object: making and the tree -------------------------------------------------------------------

Object::Object(std::string name, Runtime& runtime)
    : name_(std::move(name)), id_(runtime.NextObjectId()), runtime_(&runtime) {}

Object::~Object() = default;

Object* Object::Create(std::string name, Object* parent) {
  // A given parent decides the runtime, so parent and child share one; the current runtime matters
  // only for objects made at the top.
  Runtime* rt = parent ? &parent->runtime() : Runtime::current();
  if (!rt) {
    Logf(LogLevel::Error, "object '{}' made with no runtime", name);
    return nullptr;
  }
  Object* home = parent ? parent : rt->scene_root();
  // The constructor is private so that every object is owned by the tree from its first moment.
  std::unique_ptr<Object> owned(new Object(std::move(name), *rt));
  Object* raw = owned.get();
  raw->parent_ = home;
  home->children_.push_back(std::move(owned));
  // Under a destroyed parent the new object is born dead. The caller still gets a non-null
  // pointer, and the memory goes with the parent that owns it.
  if (home->destroyed()) raw->MarkDestroyed();
  rt->MarkVisualChange();
  return raw;
}

Object* Object::parent() const { return parent_ && !parent_->is_scene_root_ ? parent_ : nullptr; }

void Object::SetParent(Object* parent, bool keep_world_position) {
  if (destroyed() || is_scene_root_) return;
  // A move under itself or a descendant would cut the subtree off from the root and close a loop
  // that the climbs through parent_ could never leave.
  if (parent && (parent->destroyed() || IsDescendantOrSelf(parent, this))) {
    Logf(LogLevel::Error, "'{}' cannot move under '{}'", Path(), parent->Path());
    return;
  }
  // Null moves it to the top of the tree it is in, so a kept object stays kept.
  Object* target = parent;
  if (!target) {
    target = parent_;
    while (target && !target->is_scene_root_) target = target->parent_;
  }
  // Already there, so its place among the siblings is kept; a real move puts it last.
  if (target == parent_) return;

  // The world values and the activity must be read before the relink, since they are computed by
  // climbing the old parents.
  const Affine world = WorldMatrix();
  const Vec3 world_position = position();
  const float world_rotation = [this] {
    float r = 0;
    for (const Object* o = this; o && !o->is_scene_root_; o = o->parent_) r += o->local_rotation_;
    return r;
  }();
  const Vec2 world_scale = lossy_scale();
  const bool was_active = active_in_hierarchy();

  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
  // Taking ownership out first keeps the object alive: the erase then drops only an empty slot.
  std::unique_ptr<Object> owned = std::move(*it);
  siblings.erase(it);
  target->children_.push_back(std::move(owned));
  parent_ = target;

  if (keep_world_position) {
    const Object* p = parent_->is_scene_root_ ? nullptr : parent_;
    if (!p) {
      local_position_ = world_position;
      local_rotation_ = world_rotation;
      local_scale_ = world_scale;
    } else {
      // Maps the object's world origin into the parent's space. With a parent at x 10 scaled by 2
      // and the object at world x 14, local x becomes (14 - 10) / 2 = 2.
      const Vec2 xy = p->WorldMatrix().Inverse().Apply(world.Apply({0, 0}));
      local_position_ = {xy, world_position.z - p->position().z};
      float parent_rotation = 0;
      for (const Object* o = p; o && !o->is_scene_root_; o = o->parent_) parent_rotation += o->local_rotation_;
      local_rotation_ = world_rotation - parent_rotation;
      const Vec2 ps = p->lossy_scale();
      // World scale 3 under a parent scale of 2 gives 1.5. A parent scale of 0 cannot be divided
      // out, so that axis gets 0.
      local_scale_ = {ps.x != 0 ? world_scale.x / ps.x : 0, ps.y != 0 ? world_scale.y / ps.y : 0};
    }
  }
  runtime_->MarkVisualChange();
  // Compares with the state before the move: going under an inactive parent sleeps the subtree,
  // and coming out from under one wakes it.
  PropagateActive(was_active);
}

int Object::child_count() const {
  return static_cast<int>(
      std::count_if(children_.begin(), children_.end(), [](const auto& c) { return !c->destroyed(); }));
}

Object* Object::child(int index) const {
  for (const auto& c : children_) {
    if (c->destroyed()) continue;
    // Counts down over live children only. A negative index never meets 0, so it gives null just
    // as one past the end does.
    if (index-- == 0) return c.get();
  }
  return nullptr;
}

int Object::sibling_index() const {
  if (!parent_) return 0;
  int index = 0;
  for (const auto& c : parent_->children_) {
    if (c.get() == this) return index;
    // Destroyed siblings take no number: with A live, B destroyed and C live, C has index 1.
    if (!c->destroyed()) ++index;
  }
  return index;
}

void Object::SetSiblingIndex(int index) {
  if (!parent_ || destroyed()) return;
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
  std::unique_ptr<Object> owned = std::move(*it);
  siblings.erase(it);
  // Counted among the live siblings; the place is just before the one now at that index.
  auto at = siblings.begin();
  // The object is already out of the list, so the index is its final place: moving A to 1 in A, B,
  // C leaves B, C and inserts before C, giving B, A, C. An index that is negative or too large
  // matches nothing and puts it last.
  int live = 0;
  for (; at != siblings.end(); ++at) {
    if ((*at)->destroyed()) continue;
    if (live == index) break;
    ++live;
  }
  siblings.insert(at, std::move(owned));
  runtime_->MarkVisualChange();
}

Object* Object::FindChild(std::string_view name) const {
  for (const auto& c : children_)
    if (!c->destroyed() && c->name_ == name) return c.get();
  return nullptr;
}

Object* Object::Find(std::string_view path) const {
  const Object* at = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view segment = path.substr(0, slash);
    // Takes the first child of that name and never backtracks: if two children are called "a" and
    // only the second has a "b", "a/b" gives null.
    at = at->FindChild(segment);
    if (!at) return nullptr;
    // A trailing slash leaves an empty rest and ends the loop, so "a/" finds the same object as
    // "a".
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Object*>(at);
}

std::string Object::Path() const {
  std::vector<const Object*> chain;
  for (const Object* o = this; o && !o->is_scene_root_; o = o->parent_) chain.push_back(o);
  std::string out;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!out.empty()) out += '/';
    out += (*it)->name_;
  }
  return out;
}

// ---- Transform ---------------------------------------------------------------------------------------

void Object::set_local_position(Vec3 p) {
  if (p == local_position_) return;
  local_position_ = p;
  runtime_->MarkVisualChange();
}

void Object::set_local_scale(Vec2 s) {
  if (s == local_scale_) return;
  local_scale_ = s;
  runtime_->MarkVisualChange();
}

void Object::set_local_rotation(float degrees) {
  if (degrees == local_rotation_) return;
  local_rotation_ = degrees;
  runtime_->MarkVisualChange();
}

Affine Object::LocalMatrix() const { return Affine::Node(local_position_.xy(), local_rotation_, local_scale_); }

Affine Object::WorldMatrix() const {
  const Object* p = parent();
  // Recomputed up to the top on each call with nothing cached, so a change to a parent needs no
  // invalidation, but the cost grows with depth.
  return p ? p->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec3 Object::position() const {
  float z = 0;
  for (const Object* o = this; o && !o->is_scene_root_; o = o->parent_) z += o->local_position_.z;
  return {WorldMatrix().Apply({0, 0}), z};
}

void Object::set_position(Vec3 world) {
  const Object* p = parent();
  if (!p) {
    set_local_position(world);
    return;
  }
  // Under a parent with a scale of 0 the inverse is the zero transform, so local x and y become 0.
  set_local_position({p->WorldMatrix().Inverse().Apply(world.xy()), world.z - p->position().z});
}

Vec2 Object::lossy_scale() const {
  // Multiplies each axis separately and ignores rotation: a child turned by 90 degrees under a
  // parent scaled (2, 1) still reads (2, 1), although its own x axis runs along the parent's y.
  Vec2 s{1, 1};
  for (const Object* o = this; o && !o->is_scene_root_; o = o->parent_)
    s = {s.x * o->local_scale_.x, s.y * o->local_scale_.y};
  return s;
}

// ---- Activity and lifetime ---------------------------------------------------------------------------

void Object::set_layer(int layer) {
  if (layer == layer_) return;
  layer_ = layer;
  runtime_->MarkVisualChange();
}

bool Object::active_in_hierarchy() const {
  for (const Object* o = this; o && !o->is_scene_root_; o = o->parent_)
    if (!o->active_ || o->destroyed()) return false;
  return true;
}

void Object::SetActive(bool active) {
  if (active == active_ || destroyed()) return;
  // Under an inactive parent this is false before and after, so the flag is stored and no
  // component is woken or put to sleep.
  const bool was_active = active_in_hierarchy();
  active_ = active;
  runtime_->MarkVisualChange();
  PropagateActive(was_active);
}

void Object::PropagateActive(bool was_active) {
  const bool now_active = active_in_hierarchy();
  if (was_active == now_active) return;
  // Only the part of the subtree whose own flags are on changes state: an inactive child stays inactive.
  std::vector<Object*> changed;
  // An explicit stack: children are pushed in reverse so that they pop in sibling order, parents
  // before their children. This object goes in without a test of its own flag, which may be the
  // one just turned off.
  std::vector<Object*> pending{this};
  while (!pending.empty()) {
    Object* o = pending.back();
    pending.pop_back();
    changed.push_back(o);
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it)
      if (!(*it)->destroyed() && (*it)->active_) pending.push_back(it->get());
  }
  for (Object* o : changed) {
    // A callback may have toggled it back or destroyed it meanwhile; then it is no longer ours to change.
    if (o->destroyed() || o->active_in_hierarchy() != now_active) continue;
    for (Component* c : LiveComponents(*o)) {
      // Tested again for each component, since the callback of the one before may have destroyed
      // this one or toggled the object.
      if (!c->life_->alive || o->active_in_hierarchy() != now_active) continue;
      if (now_active)
        runtime_->WakeComponent(*c);
      else
        runtime_->SleepComponent(*c, true);
    }
  }
}

void Object::Destroy() {
  if (destroyed() || is_scene_root_) return;
  MarkDestroyed();
  // Only the top of the subtree is queued; the descendants are owned through it and are freed with
  // it.
  runtime_->QueueDestroy(this);
  runtime_->MarkVisualChange();
}

void Object::MarkDestroyed() {
  // Collected while the flags still read alive, because Walk returns at once on a destroyed
  // object.
  const std::vector<Object*> subtree = Subtree(*this);
  std::vector<Component*> components;
  // Everything reads as dead before the first callback runs.
  for (Object* o : subtree) {
    // Components destroyed on their own earlier are left out here, so they get no second
    // OnDestroy.
    for (Component* c : LiveComponents(*o)) {
      c->life_->alive = false;
      components.push_back(c);
    }
    o->life_->alive = false;
  }
  for (Component* c : components) {
    runtime_->SleepComponent(*c, true);
    if (c->awoken_) c->OnDestroy();
  }
}

void Object::DontDestroyOnLoad() {
  if (destroyed()) return;
  if (parent()) {
    Logf(LogLevel::Warning, "'{}' is not at the top of its scene and cannot be kept across scenes", Path());
    return;
  }
  Object* keep = runtime_->persistent_root();
  // Already kept: a repeated call leaves its place in the list alone.
  if (parent_ == keep) return;
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
  std::unique_ptr<Object> owned = std::move(*it);
  siblings.erase(it);
  keep->children_.push_back(std::move(owned));
  parent_ = keep;
}

// ---- Components ----------------------------------------------------------------------------------------

Component* Object::AddComponent(std::string_view type_name) {
  const ComponentType* type = Registry::Get().Find(type_name);
  if (!type) {
    Logf(LogLevel::Error, "unknown component type '{}' on '{}'", type_name, Path());
    return nullptr;
  }
  std::unique_ptr<Component> made = type->make();
  Component* raw = made.get();
  Attach(std::move(made));
  return raw;
}

void Object::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  // Set before anything else, since the component reaches its runtime through its object.
  c.object_ = this;
  components_.push_back(std::move(component));
  // A component added to a dead object, for instance from an OnDestroy, is stored but dead from
  // the start: it is neither registered nor woken, and is freed with the object.
  if (destroyed()) {
    c.life_->alive = false;
    return;
  }
  if (c.frame_calls_) runtime_->RegisterFrameCalls(&c, true);
  runtime_->MarkVisualChange();
  // When the runtime defers the wake, it takes over from here. On an inactive object nothing wakes
  // now; PropagateActive does it when the object becomes active.
  if (runtime_->DeferAwake(c)) return;
  if (active_in_hierarchy()) runtime_->WakeComponent(c);
}

void Object::SendMessage(std::string_view method, std::string_view arg) {
  // Runs over a copy: a component added by a handler misses this message, and one destroyed by an
  // earlier handler is skipped.
  for (Component* c : LiveComponents(*this))
    if (c->life_->alive) c->OnMessage(method, arg);
}

}  // namespace engine
