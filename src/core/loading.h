#pragma once

#include <string>

#include "core/my_mono.h"
#include "engine/handle.h"
#include "engine/routine.h"

namespace game {

class Data;

/// The one object of the boot scene: brings the saved state up and opens the scene of the saved area. Its loading
/// routine serves every later change of area scene too.
class Loading : public MyMono {
 public:
  /// The wait before the boot scene opens the saved area.
  static constexpr float kBootDelay = 0.5f;

  /// Opens the scene of the saved current area.
  void SetScene();
  /// Loads `scene` after `delay_time` seconds (one frame when below 0). `current` is the scene being left; `t`
  /// is where the caller's screen stands.
  static engine::Routine Load(std::string current, std::string scene, engine::Handle<engine::Object> t,
                              float delay_time);

  void Configure(const engine::Fields& fields) override;
  void Awake() override;

  static engine::Handle<Loading> instance;

  Data* data = nullptr;
  std::string environment = "production";
};

}  // namespace game
