#pragma once

#include <vector>

#include "core/my_mono.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "platform/web_mediator.h"
#include "ui/fix_ui_orientation.h"

namespace engine {
class Camera;
class Object;
class Registry;
}  // namespace engine

namespace game {

/// Keeps screen-anchored objects in place on any screen, on the scene object "Manager". Anchored objects stand
/// at fractions of the screen's width and height through the camera that draws them; scaled groups, designed
/// for a reference resolution, shrink uniformly on screens narrower than it. Everything is refitted at set-up,
/// whenever the screen size changes, and on request.
class FixUI : public MyMono {
 public:
  using Orientation = FixUIOrientation;
  using ScreenInfo = WebMediator::ScreenInfo;

  static constexpr engine::Vec2 BaseResultion{750, 1334};

  /// One anchored object. A negative fraction leaves that coordinate alone.
  struct FixPos {
    float posx = -1;
    float posy = -1;
    engine::Handle<engine::Object> obj;
    engine::Handle<engine::Camera> target;
    float default_z = 0;
  };
  /// One group scaled for its design resolution.
  struct FixScale {
    engine::Vec2 ReferenceResultion = BaseResultion;
    std::vector<engine::Handle<engine::Object>> ObjList;
  };

  FixUI();

  static void Register(engine::Registry& registry);

  /// Fits a screen forced to be new: everything is re-anchored and re-scaled; the orientation stays.
  static void Refresh();
  static Orientation GetOrientation();
  static FixUI* Instance() { return instance.get(); }
  /// The uniform scale of a group for a screen of that aspect.
  static float ScaleFor(float screen_width, float screen_height, engine::Vec2 reference);

  /// The set-up of the scene's component.
  void Init();
  void Work();
  void SetFixPosList();
  void SetFixPos(FixPos& fix_pos, const ScreenInfo& screen);
  void SetScale();
  void SetScale(const FixScale& fix_scale);

  void Configure(const engine::Fields& fields) override;
  void Update() override;
  void LateUpdate() override;

  std::vector<FixScale> FixScaleList;
  std::vector<FixPos> FixPosList;
  float width = 0;
  float height = 0;
  Orientation orientation = Orientation::Portrait;
  static inline engine::Handle<FixUI> instance;

 private:
  bool ScreenChanged() const;
};

}  // namespace game
