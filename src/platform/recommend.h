#pragma once

#include <cstdint>
#include <string_view>

#include "core/my_mono.h"
#include "engine/handle.h"

namespace engine {
class Registry;
}  // namespace engine

namespace game {

class Data;
class UIRecommend;

/// Paces the cross-promotion banner and keeps it while it is up. The controller lives across scene loads; the
/// banner belongs to the scene's UI root and goes with it.
class Recommend : public MyMono {
 public:
  static constexpr std::string_view kObjectName = "Recommend";
  /// Seconds from one banner to the earliest next one, and from the first area scene to the first banner.
  static constexpr int TIME_LIMIT = 240;
  static constexpr int kFirstWait = 60;
  static constexpr std::string_view RUSSIA_CODE = "ru-RU";

  static void Register(engine::Registry& registry);

  /// Makes the controller once and sets the first timer.
  static void Init();
  static Recommend* Instance() { return instance.get(); }
  static bool CanShow();
  /// Puts the banner up (a banner already up draws its product again) and restarts the timer.
  static void Show();
  static bool IsActive();
  static void Dispose();

  static inline engine::Handle<Recommend> instance;

  Data* d = nullptr;
  engine::Handle<UIRecommend> ui_recommend;
  /// Local-clock ticks of the earliest next banner; 0 while not set.
  uint64_t timer = 0;
};

}  // namespace game
