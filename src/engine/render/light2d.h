#pragma once

#include "engine/math.h"
#include "engine/object.h"

namespace engine {

/// A lamp's glow: a soft disc of light added to the light map of the lit cameras that see its layer,
/// before the map multiplies the world.
class Light2D : public Component {
 public:
  float radius() const { return radius_; }
  void set_radius(float radius);
  Color color() const { return color_; }
  void set_color(Color color);
  float intensity() const { return intensity_; }
  void set_intensity(float intensity);

  void Configure(const Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  float radius_ = 16;
  Color color_ = Color::White();
  float intensity_ = 1;
};

}  // namespace engine
