/*
 * Keeps a light's radius, colour and intensity and reports each visible change to the runtime. A
 * setter given the value already held returns early, so it marks nothing, while Configure assigns
 * the fields directly and leaves marking to OnEnable.
 */
#include "engine/render/light2d.h"

#include "engine/fields.h"
#include "engine/runtime.h"

namespace engine {

void Light2D::set_radius(float radius) {
  if (radius == radius_) return;
  radius_ = radius;
  runtime().MarkVisualChange();
}

void Light2D::set_color(Color color) {
  if (color == color_) return;
  color_ = color;
  runtime().MarkVisualChange();
}

void Light2D::set_intensity(float intensity) {
  if (intensity == intensity_) return;
  intensity_ = intensity;
  runtime().MarkVisualChange();
}

void Light2D::Configure(const Fields& fields) {
  radius_ = fields.GetFloat("radius", radius_);
  color_ = fields.GetColor("color", color_);
  intensity_ = fields.GetFloat("intensity", intensity_);
}

void Light2D::OnEnable() { runtime().MarkVisualChange(); }
void Light2D::OnDisable() { runtime().MarkVisualChange(); }

}  // namespace engine
