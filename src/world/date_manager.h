#pragma once

#include <array>
#include <functional>
#include <vector>

#include "core/my_mono.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/routine.h"
#include "world/time_zone.h"

namespace engine {
class Camera;
}

namespace game {

class Manager;

/// The part of the day a scene shows, and the ambient light of its lit cameras that goes with it: the open-air
/// island by day, the caves, the camp and the dungeon by night. The zone is chosen by area at scene start.
class DateManager : public MyMono {
 public:
  using TimeZone = ::game::TimeZone;
  using Callback = std::function<void()>;

  /// A range with both ends included.
  struct MinMax {
    int min = 0;
    int max = 0;
  };
  /// Where a zone lies in the half hour of the clock; a `seconds` range starting at -1 takes any second.
  struct TimeThreshold {
    MinMax minute;
    MinMax seconds;
  };

  static constexpr engine::Color DaytimeColor{1, 1, 1, 1};
  static constexpr engine::Color NightColor{0.15f, 0.15f, 0.23f, 1};
  /// One step of a light transition, alpha included.
  static constexpr engine::Color ColorOffset{0.05f, 0.05f, 0.05f, 1};
  static constexpr float kStepSeconds = 0.1f;
  /// The clock's cycle of zones repeats every half hour.
  static constexpr int kCycleMinutes = 30;
  static constexpr int kAnySecond = -1;
  static const std::array<TimeThreshold, engine::kCount<TimeZone>> thresholds;

  /// Builds the scene's object from its template under the manager's object and sets it up.
  static void Init(Manager* manager);
  /// Adds `callback` to the zone's list and answers its ticket for `Remove`; 0 without an instance.
  static int Add(TimeZone zone, Callback callback);
  static void Remove(TimeZone zone, int ticket);
  /// None without an instance.
  static TimeZone GetTimeZone();
  /// Sets the ambient colour of every lit camera of the scene.
  static void SetAmbientLight(engine::Color color);
  /// The ambient colour of the scene's first lit camera; false when the scene has none.
  static bool GetAmbientLight(engine::Color& color);

  /// Registers the zones' own callbacks, then shows the zone of the scene's area.
  void Init();
  void setTimeZone();
  /// Runs the new zone's callbacks in the order they were added, when the zone changes.
  void SetTimeZone(TimeZone zone, TimeThreshold threshold);
  TimeZone GetAreaTimeZone() const;
  /// The zone of the local clock.
  TimeZone NowTimeZone() const;
  int Minute() const;
  int Seconds() const;

  void SetMorning();
  /// Brightens step by step to the day colour, in place of any running transition.
  void SetDaytime();
  /// Darkens step by step to the night colour, in place of any running transition.
  void SetEvening();
  /// The night colour at once; a running transition stops.
  void SetNight();
  bool ChkAmbientLight(engine::Color color) const;

  static engine::Handle<DateManager> instance;

  engine::Handle<Manager> m;
  TimeZone time_zone = TimeZone::None;
  std::array<std::vector<std::pair<int, Callback>>, engine::kCount<TimeZone>> callbacks;
  engine::RoutineHandle lighting_routine;

 private:
  static std::vector<engine::Camera*> LitCameras();
  engine::Routine Brighten();
  engine::Routine Darken();
  int last_ticket_ = 0;
};

}  // namespace game
