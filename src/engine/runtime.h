#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clock.h"
#include "engine/host.h"
#include "engine/math.h"
#include "engine/object.h"

namespace engine {

class Assets;
class Audio;
class Clock;
class Fonts;
class Host;
class Random;
class Scheduler;
class Store;
struct NodeData;
struct TemplateData;

/// The device language, as the platform reports it.
struct Locale {
  std::string language = "en";  // ISO 639-1, lower case
  std::string culture = "en-US";
};

/// The one pointer and the keys, as seen during one step. Positions are window pixels from the top left.
struct Input {
  bool pressed = false;   // went down this step
  bool held = false;      // down during this step (also on the step it went down)
  bool released = false;  // went up this step
  Vec2 position;
  bool back_released = false;  // Escape
  bool menu_held = false;
};

/// Everything the engine is given from outside. Clock, random source, locale and host are injected so
/// that one seed and one input give one run.
struct Services {
  std::unique_ptr<Clock> clock;
  uint64_t seed = 1;
  Locale locale;
  std::unique_ptr<Host> host;
  Assets* assets = nullptr;  // loaded content; outlives the runtime
  Audio* audio = nullptr;    // null: silent
  Fonts* fonts = nullptr;
  Store* store = nullptr;
  int screen_width = 750;
  int screen_height = 1334;
};

/// Owns the scene, the persistent objects and the frame. There is one at a time; the whole game can be
/// torn down (destroy the runtime) and booted again in the same process.
class Runtime {
 public:
  static constexpr float kStep = 1.0f / 80.0f;
  /// After a stall, at most this many steps are caught up; the rest are dropped.
  static constexpr int kMaxCatchUp = 4;

  explicit Runtime(Services services);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  static Runtime* current();

  /// One fixed step: input, first-frame calls, per-frame calls, after-pass, animation, routines,
  /// destruction, scene swap.
  void Step();
  uint64_t frame() const { return frame_; }
  float delta_time() const { return kStep; }
  double time() const { return time_; }

  Input& input() { return input_; }
  /// The app goes to (true) or returns from (false) the background: OnApplicationPause everywhere.
  void SetBackground(bool background);
  bool in_background() const { return background_; }
  void RequestQuit() { quit_ = true; }
  bool quit_requested() const { return quit_; }

  // Scenes.
  /// Loads the named baked scene between frames (after the current step). Top-level objects not kept
  /// with DontDestroyOnLoad are destroyed.
  void LoadScene(std::string_view name);
  const std::string& scene_name() const { return scene_name_; }
  /// Builds a template under `parent` (null: top of the scene). Synchronous; Awake runs before it returns.
  Object* Instantiate(const TemplateData& data, Object* parent);
  /// Top-level objects of the scene, then the persistent ones, in order.
  std::vector<Object*> Roots() const;
  /// The first active object with that name anywhere in the scene or the persistent objects.
  Object* FindObject(std::string_view name) const;
  /// Delivered at the start of the next step to every component of the active object of that name;
  /// logged and dropped when there is none.
  void PostMessage(std::string receiver, std::string method, std::string arg);

  // Services.
  Clock& clock() { return *services_.clock; }
  Random& random() { return *random_; }
  const Locale& locale() const { return services_.locale; }
  Host& host() { return *services_.host; }
  bool has_host() const { return services_.host != nullptr; }
  Assets& assets() { return *services_.assets; }
  Audio* audio() { return services_.audio; }
  Fonts* fonts() { return services_.fonts; }
  Store* store() { return services_.store; }
  int screen_width() const { return services_.screen_width; }
  int screen_height() const { return services_.screen_height; }
  void SetScreenSize(int width, int height);

  /// Grows whenever something that is drawn changes; the window redraws only when it moved.
  uint64_t visual_epoch() const { return visual_epoch_; }
  void MarkVisualChange() { ++visual_epoch_; }

  // Book-keeping used by Object and Component.
  uint64_t NextObjectId() { return ++last_id_; }
  Object* scene_root() { return scene_root_.get(); }
  Object* persistent_root() { return persistent_root_.get(); }
  void QueueDestroy(Object* object);
  void QueueDestroy(Component* component);
  void RegisterFrameCalls(Component* component, bool on);
  void QueueStart(Component* component);
  Scheduler& scheduler() { return *scheduler_; }
  /// Awake once, then OnEnable and the first-frame call queued: for a component on an object that is
  /// active in the tree, whether new, activated or enabled.
  void WakeComponent(Component& component);
  /// OnDisable when OnEnable was delivered; deactivation and destruction also end its routines.
  void SleepComponent(Component& component, bool stop_routines);
  /// While a template or scene is being built, keeps a new component for the Awake after the build
  /// and answers true.
  bool DeferAwake(Component& component);
  /// Joins the animation phase, in the order of joining, until the animator is destroyed.
  void RegisterAnimator(class Animator* animator);

 private:
  struct Internals;
  void FreeDestroyed();
  void SwapScene();
  std::vector<Object*> Build(std::span<const NodeData> nodes, Object* parent, bool one_root);
  Services services_;
  std::unique_ptr<Random> random_;
  std::unique_ptr<Object> scene_root_;
  std::unique_ptr<Object> persistent_root_;
  std::unique_ptr<class Scheduler> scheduler_;
  std::unique_ptr<Internals> internals_;
  Input input_;
  uint64_t frame_ = 0;
  double time_ = 0;
  uint64_t last_id_ = 0;
  uint64_t visual_epoch_ = 1;
  std::string scene_name_;
  bool background_ = false;
  bool quit_ = false;
};

}  // namespace engine
