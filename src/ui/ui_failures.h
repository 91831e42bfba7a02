#pragma once

#include <functional>
#include <string_view>

#include "core/my_mono.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "savedata/item_type.h"
#include "ui/ui_failures_reason.h"

namespace engine {
class Animator;
class Registry;
}  // namespace engine

namespace game {

/// The small notice that says why a tap leads to nothing: the tool is missing, its level is too low, or no path
/// leads there. It shakes once over the caller and goes after 0.8 s. Each caller keeps the one it showed and
/// disposes of it before showing the next.
class UIFailures : public MyMono {
 public:
  using Reason = UIFailuresReason;
  using Callback = std::function<void()>;

  static constexpr float kLifeSeconds = 0.8f;
  static constexpr std::string_view kClip = "failures";

  static void Register(engine::Registry& registry);

  /// A notice under the UI root at `pos` (in the caller's world space); `callback` runs when it goes by itself.
  static UIFailures* Show(Reason reason, ItemType item, int required_level, engine::Vec2 pos, Callback callback);
  static UIFailures* Show(Reason reason, engine::Vec2 pos, Callback callback);
  /// Removes the notice the reference holds, without its callback, and clears the reference.
  static void Dispose(engine::Handle<UIFailures>& instance);
  /// Where along the clip "failures" the layout of a reason sits.
  static float Pose(Reason reason, int required_level);

  /// Runs the callback, then goes.
  void Dispose();
  void Init(Reason reason, ItemType item, int required_level);

  void Awake() override;

  engine::Handle<engine::Animator> anim;
  Callback callback;
};

}  // namespace game
