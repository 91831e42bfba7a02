/*
 * Advances the game in fixed steps and owns its object trees, its deferred work and the building
 * of scenes and templates. Step delivers messages, runs queued starts, makes the two per-frame
 * calls and resumes routines, then frees what was destroyed and finally swaps scenes. Destruction,
 * starts and scene loads are queued in Internals until those points, so raw pointers gathered
 * while callbacks run stay readable until FreeDestroyed. Build creates a whole tree before
 * configuring it and wakes its components last.
 */
#include "engine/runtime.h"

#include "engine/audio/audio.h"

#include <algorithm>
#include <optional>

#include "engine/audio/audio.h"
#include "engine/clock.h"
#include "engine/content.h"
#include "engine/engine_components.h"
#include "engine/fields.h"
#include "engine/host.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scheduler.h"

namespace engine {
namespace {

Runtime* g_current = nullptr;  // set for the life of the one runtime; cleared when it goes

struct PostedMessage {
  std::string receiver, method, arg;
};

// Resolves the names in field values while one template or scene is built: content by name, objects by a
// path from the root of what is being built, so a copy's references point into the copy.
class BuildContext final : public FieldContext {
 public:
  BuildContext(const Assets* assets, const std::vector<Object*>& roots, bool one_root)
      : assets_(assets), roots_(roots), one_root_(one_root) {}

  const Sprite* FindSprite(std::string_view name) const override { return assets_ ? assets_->sprite(name) : nullptr; }
  const Clip* FindClip(std::string_view name) const override { return assets_ ? assets_->clip(name) : nullptr; }
  const TemplateData* FindTemplate(std::string_view name) const override {
    return assets_ ? assets_->templ(name) : nullptr;
  }
  const SoundData* FindSound(std::string_view name) const override { return assets_ ? assets_->sound(name) : nullptr; }
  Object* FindObject(std::string_view path) const override {
    if (one_root_) return roots_.empty() ? nullptr : roots_.front()->Find(path);
    // In a scene the first name is one of its top-level objects.
    const size_t slash = path.find('/');
    // "ship/gun" splits into "ship" and "gun"; without a slash the whole path is the first name.
    // The first live root of that name decides the result, and a later namesake is not tried even
    // when Find returns null.
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (Object* root : roots_)
      if (!root->destroyed() && root->name() == first) return root->Find(rest);
    return nullptr;
  }

 private:
  const Assets* assets_;
  const std::vector<Object*>& roots_;
  bool one_root_;
};

}  // namespace

struct Runtime::Internals {
  std::vector<Component*> frame_calls;  // in join order
  std::vector<Component*> starts;
  std::vector<PostedMessage> messages;
  std::vector<Object*> doomed_objects;
  std::vector<Component*> doomed_components;
  std::vector<std::vector<Component*>*> builds;  // innermost last
  std::optional<std::string> next_scene;
};

Runtime::Runtime(Services services)
    : services_(std::move(services)),
      random_(std::make_unique<Random>(services_.seed)),
      scheduler_(std::make_unique<Scheduler>()),
      internals_(std::make_unique<Internals>()) {
  if (g_current) Log(LogLevel::Error, "a second runtime was made while one is alive");
  g_current = this;
  if (!services_.clock) services_.clock = std::make_unique<SystemClock>();
  RegisterEngineComponents();
  // The hidden roots are owned by the runtime, not by a tree: Object's constructor is private to keep it so.
  scene_root_.reset(new Object("(scene)", *this));
  scene_root_->is_scene_root_ = true;
  persistent_root_.reset(new Object("(kept)", *this));
  persistent_root_->is_scene_root_ = true;
}

Runtime::~Runtime() {
  // Torn down with the usual callbacks while every service is still here.
  for (Object* root : Roots()) root->Destroy();
  // Routines are stopped while the trees they may refer to still exist. The queues point into
  // those trees and are emptied next; scheduler_ stays until both roots are gone.
  scheduler_->StopAll();
  internals_->frame_calls.clear();
  internals_->starts.clear();
  internals_->doomed_components.clear();
  internals_->doomed_objects.clear();
  scene_root_.reset();
  persistent_root_.reset();
  scheduler_.reset();
  if (g_current == this) g_current = nullptr;
}

Runtime* Runtime::current() { return g_current; }

// ---- The step ----------------------------------------------------------------------------------------

void Runtime::Step() {
  ++frame_;
  time_ += kStep;
  // The scheduler learns the new step number before any callback runs, so a wait begun in a
  // message handler or a Start is stamped with this step, which does not count towards it.
  scheduler_->BeginStep(frame_);

  std::vector<PostedMessage> messages;
  // Swapping empties the queue first: a message posted by a handler waits for the next step
  // instead of extending this loop.
  messages.swap(internals_->messages);
  for (const auto& m : messages) {
    if (Object* receiver = FindObject(m.receiver))
      receiver->SendMessage(m.method, m.arg);
    else
      Logf(LogLevel::Warning, "message '{}' for '{}' dropped: no such active object", m.method, m.receiver);
  }

  // Starts queued by other starts run in the same step, so that everything made before the per-frame
  // calls has started by then.
  while (!internals_->starts.empty()) {
    std::vector<Component*> batch;
    batch.swap(internals_->starts);
    for (Component* c : batch) {
      // An entry that is inactive here is dropped from the queue; WakeComponent queues it again
      // when it next wakes. A component may be queued twice, and started_ keeps its Start to a
      // single call.
      if (c->started_ || !c->IsActiveAndEnabled()) continue;
      c->started_ = true;
      c->Start();
    }
  }

  const auto per_frame = [this](void (Component::*call)()) {
    // Iterates a copy, because a call may register or unregister components. One made during
    // Update may join the list in time for LateUpdate, but started_ is still false, so both calls
    // begin for it in the next step.
    const std::vector<Component*> list = internals_->frame_calls;
    for (Component* c : list)
      if (c->frame_calls_ && c->started_ && c->IsActiveAndEnabled()) (c->*call)();
  };
  per_frame(&Component::Update);
  per_frame(&Component::LateUpdate);

  scheduler_->Step(kStep);
  FreeDestroyed();
  SwapScene();
}

void Runtime::FreeDestroyed() {
  auto& in = *internals_;
  // A destructor may destroy more; repeat until nothing is left.
  while (!in.doomed_components.empty() || !in.doomed_objects.empty()) {
    // Both lists hold raw pointers and the test reads the component, so dead entries must go
    // before the memory does.
    const auto dead = [](const Component* c) { return !c->liveness()->alive; };
    std::erase_if(in.frame_calls, dead);
    std::erase_if(in.starts, dead);

    std::vector<Component*> components;
    components.swap(in.doomed_components);
    // Components first: their objects are still there to remove them from.
    for (Component* c : components) {
      auto& list = c->object_->components_;
      std::erase_if(list, [c](const auto& owned) { return owned.get() == c; });
    }

    std::vector<Object*> objects;
    objects.swap(in.doomed_objects);
    // An object under a destroyed parent goes with its parent; decide before anything is freed.
    std::vector<Object*> tops;
    // With P and its child C both queued, only P becomes a top. Erasing P frees C as well, so
    // visiting C afterwards would read freed memory.
    for (Object* o : objects)
      if (!o->parent_->destroyed()) tops.push_back(o);
    for (Object* o : tops) {
      auto& siblings = o->parent_->children_;
      std::erase_if(siblings, [o](const auto& owned) { return owned.get() == o; });
    }
  }
}

void Runtime::SwapScene() {
  if (!internals_->next_scene) return;
  const std::string name = std::move(*internals_->next_scene);
  // Cleared before building, so a LoadScene call from the new scene's Awake is kept for the next
  // step. A name that matches nothing leaves the current scene as it is.
  internals_->next_scene.reset();
  const SceneData* scene = services_.assets ? services_.assets->scene(name) : nullptr;
  if (!scene) {
    Logf(LogLevel::Error, "no scene named '{}'", name);
    return;
  }
  for (int i = scene_root_->child_count() - 1; i >= 0; --i) scene_root_->child(i)->Destroy();
  FreeDestroyed();
  scene_name_ = name;
  Build(scene->roots, nullptr, false);
  MarkVisualChange();
}

// ---- Building ----------------------------------------------------------------------------------------

Object* Runtime::Instantiate(const TemplateData& data, Object* parent) {
  std::vector<Object*> roots = Build(std::span<const NodeData>(&data.root, 1), parent, true);
  return roots.empty() ? nullptr : roots.front();
}

std::vector<Object*> Runtime::Build(std::span<const NodeData> nodes, Object* parent, bool one_root) {
  std::vector<Component*> built;
  // While this entry is on the stack, DeferAwake collects new components in `built` instead of
  // letting them wake among half-configured neighbours.
  internals_->builds.push_back(&built);

  struct Made {
    Object* object;
    const NodeData* node;
  };
  std::vector<Made> made;
  std::vector<Object*> roots;
  // Takes itself as an argument so that it can recurse. Root A with child B, then root C, gives A,
  // B, C, the order in which components are later added and configured.
  const auto make = [&](const auto& self, const NodeData& node, Object* under) -> Object* {
    Object* o = Object::Create(node.name, under);
    o->local_position_ = node.position;
    o->local_scale_ = node.scale;
    o->local_rotation_ = node.rotation;
    o->layer_ = node.layer;
    o->active_ = node.active;
    made.push_back({o, &node});
    for (const NodeData& child : node.children) self(self, child, o);
    return o;
  };
  for (const NodeData& node : nodes) roots.push_back(make(make, node, parent));

  // Every component exists before the first Configure, so that references may reach any of them.
  struct Pending {
    Component* component;
    const ComponentData* data;
  };
  std::vector<Pending> pending;
  for (const Made& m : made) {
    for (const ComponentData& data : m.node->components) {
      Component* c = m.object->AddComponent(data.type);
      if (c)
        pending.push_back({c, &data});
      else
        Logf(LogLevel::Error, "{}: unknown component type '{}'", m.node->source, data.type);
    }
  }
  const BuildContext context(services_.assets, roots, one_root);
  for (const Pending& p : pending) {
    // An earlier Configure may have destroyed this component; its memory lasts until
    // FreeDestroyed, so the flag can still be read.
    if (!p.component->liveness()->alive) continue;
    Fields fields{p.data->fields.values, &context};
    p.component->Configure(fields);
  }

  // Popped before waking, so components added by an Awake go to the enclosing build, or are not
  // deferred when there is none.
  internals_->builds.pop_back();
  for (Component* c : built)
    if (c->liveness()->alive && c->object_->active_in_hierarchy()) WakeComponent(*c);
  return roots;
}

bool Runtime::DeferAwake(Component& component) {
  if (internals_->builds.empty()) return false;
  internals_->builds.back()->push_back(&component);
  return true;
}

// Awake runs once in a component's life, OnEnable once per enabled spell. Either may destroy,
// disable or deactivate the component, so its state is read again afterwards; the flags are set
// before the calls so that a nested wake does not repeat them.
void Runtime::WakeComponent(Component& c) {
  if (!c.life_->alive) return;
  if (!c.awoken_) {
    c.awoken_ = true;
    c.Awake();
  }
  if (!c.life_->alive || !c.object_->active_in_hierarchy()) return;
  if (c.enabled_ && !c.enable_sent_) {
    c.enable_sent_ = true;
    c.OnEnable();
  }
  if (c.life_->alive && c.enabled_ && !c.started_) QueueStart(&c);
}

// OnDisable goes out only if OnEnable did. Stopping routines comes second, so one started from
// OnDisable is stopped too.
void Runtime::SleepComponent(Component& c, bool stop_routines) {
  if (c.enable_sent_) {
    c.enable_sent_ = false;
    c.OnDisable();
  }
  if (stop_routines) scheduler_->StopAll(&c);
}

// ---- Book-keeping ------------------------------------------------------------------------------------

void Runtime::QueueDestroy(Object* object) { internals_->doomed_objects.push_back(object); }
void Runtime::QueueDestroy(Component* component) { internals_->doomed_components.push_back(component); }
void Runtime::QueueStart(Component* component) { internals_->starts.push_back(component); }

// Erasing first keeps one entry per component, so registering twice does not double its calls; it
// does move the component to the end of the order.
void Runtime::RegisterFrameCalls(Component* component, bool on) {
  auto& list = internals_->frame_calls;
  std::erase(list, component);
  if (on) list.push_back(component);
}

// Only records the name, so of several calls in a step the last wins.
void Runtime::LoadScene(std::string_view name) { internals_->next_scene = std::string(name); }

std::vector<Object*> Runtime::Roots() const {
  std::vector<Object*> out;
  for (const Object* root : {scene_root_.get(), persistent_root_.get()})
    for (int i = 0; i < root->child_count(); ++i) out.push_back(root->child(i));
  return out;
}

Object* Runtime::FindObject(std::string_view name) const {
  Object* found = nullptr;
  for (Object* root : Roots()) {
    root->Walk([&](Object& o) {
      if (!found && o.name() == name && o.active_in_hierarchy()) found = &o;
    });
    if (found) break;
  }
  return found;
}

void Runtime::PostMessage(std::string receiver, std::string method, std::string arg) {
  internals_->messages.push_back({std::move(receiver), std::move(method), std::move(arg)});
}

void Runtime::SetBackground(bool background) {
  if (background == background_) return;
  background_ = background;
  // A game in the background is silent, whatever its own sound switches say.
  if (services_.audio) {
    if (background)
      services_.audio->PauseAll();
    else
      services_.audio->ResumeAll();
  }
  // Listeners are gathered first because a callback may change the trees being walked. One may
  // also destroy another, hence the second liveness test.
  std::vector<Component*> listeners;
  for (Object* root : Roots())
    root->Walk([&](Object& o) {
      if (!o.active_in_hierarchy()) return;
      for (int i = 0; i < o.component_count(); ++i)
        if (o.component(i)->liveness()->alive) listeners.push_back(o.component(i));
    });
  for (Component* c : listeners)
    if (c->liveness()->alive) c->OnApplicationPause(background);
}

void Runtime::SetScreenSize(int width, int height) {
  if (width == services_.screen_width && height == services_.screen_height) return;
  services_.screen_width = width;
  services_.screen_height = height;
  MarkVisualChange();
}

}  // namespace engine
