#pragma once

#include "engine/math.h"

namespace engine {

class Canvas;
class Runtime;

/// Draws the scene into the canvas: the active cameras in depth order, each clearing if it clears and then
/// drawing the renderers on its layers by sorting layer, order and creation, with its masks and, when lit,
/// its light. Changes no game state.
void DrawFrame(Runtime& runtime, Canvas& canvas);

/// The same, for the one canvas that keeps its frames (the window's): only the pixels that may differ from the
/// last frame this drew into it are drawn again, the rest kept. Answers the rectangle drawn, in canvas pixels;
/// empty when the picture is unchanged.
Rect DrawChanges(Runtime& runtime, Canvas& canvas);

}  // namespace engine
