#pragma once

namespace engine {

class Canvas;
class Runtime;

/// Draws the scene into the canvas: the active cameras in depth order, each clearing if it clears and then
/// drawing the renderers on its layers by sorting layer, order and creation, with its masks and, when lit,
/// its light. Changes no game state.
void DrawFrame(Runtime& runtime, Canvas& canvas);

}  // namespace engine
