#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/math.h"
#include "engine/random.h"
#include "engine/render/raster.h"
#include "engine/render/renderer.h"

namespace engine {

struct Sprite;

/// Emits particles from its object's position (anywhere in the `area` box centred on it, when one is set) at
/// `rate` per second for `duration` seconds (again and
/// again when looping). Each flies off in a random direction at a speed between the two of `speed`,
/// falls by `gravity`, fades from the start to the end colour and dies after `lifetime` seconds. The
/// numbers come from its own random source, seeded by its object's id, so effects never disturb the
/// game's draws. Simulated in the step; drawn in world space.
class ParticleSystem : public Renderer {
 public:
  ParticleSystem();
  ~ParticleSystem() override;

  /// Starts emitting; does nothing while already emitting.
  void Play();
  /// Stops emitting; the particles in flight live out their time.
  void Stop();
  /// Emitting: from Play until Stop or the end of a duration that does not loop.
  bool IsPlaying() const { return emitting_; }
  int particle_count() const { return static_cast<int>(particles_.size()); }
  /// Called once each time the system has stopped emitting and its last particle has died.
  void set_on_stopped(std::function<void()> callback) { on_stopped_ = std::move(callback); }

  void set_sprite(const Sprite* sprite);
  const Sprite* sprite() const { return sprite_; }
  void set_rate(float per_second) { rate_ = per_second; }
  void set_lifetime(float seconds) { lifetime_ = seconds; }
  void set_speed(Vec2 min_max) { speed_ = min_max; }
  /// Scale of each particle: 1 draws the sprite at its own size, or a particle without a sprite as one
  /// unit square.
  void set_size(float size) { size_ = size; }
  void set_colors(Color start, Color end) {
    start_color_ = start;
    end_color_ = end;
  }
  void set_gravity(float units_per_second_squared) { gravity_ = units_per_second_squared; }
  void set_loop(bool loop) { loop_ = loop; }
  void set_duration(float seconds) { duration_ = seconds; }
  /// Width and height of the box the particles are born in; zero for a single point.
  void set_area(Vec2 size) { area_ = size; }
  Vec2 area() const { return area_; }

  void Draw(DrawContext& context) override;
  Rect Bounds() const override;
  void Configure(const Fields& fields) override;
  void Awake() override;
  void Update() override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float age;
  };
  void Emit();

  std::shared_ptr<TextureCache> cache_;
  const Sprite* sprite_ = nullptr;
  const Texture* texture_ = nullptr;
  float rate_ = 10, lifetime_ = 1;
  Vec2 speed_{10, 20};
  float size_ = 1;
  Color start_color_ = Color::White(), end_color_ = Color::White();
  float gravity_ = 0;
  bool loop_ = false;
  float duration_ = 1;
  Vec2 area_{0, 0};
  bool play_on_awake_ = false;

  Random random_;
  bool seeded_ = false;
  bool emitting_ = false;
  bool running_ = false;  // emitting or particles in flight: the stop callback is due when it ends
  float time_ = 0;        // since emission began, within the current cycle
  float to_emit_ = 0;     // fraction of a particle carried to the next step
  std::vector<Particle> particles_;
  std::function<void()> on_stopped_;
};

}  // namespace engine
