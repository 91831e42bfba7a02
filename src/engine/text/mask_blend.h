#pragma once

#include "engine/math.h"

namespace engine {

class Canvas;
struct TextMask;

/// Lays a text mask on the canvas in `color`: mask pixel (s, t) lands on canvas point mask_to_canvas(s, t).
/// A whole-pixel shift copies the mask pixel for pixel; any other transform samples it bilinearly. Only
/// pixels inside `clip` (canvas pixels, from its top left) change.
void BlendMask(Canvas& canvas, const TextMask& mask, const Affine& mask_to_canvas, Color color, Rect clip);

}  // namespace engine
