#pragma once

namespace engine {

class Canvas;
class Runtime;
class Window;

/// The desktop loop: fixed steps from real time, catching up a few after a stall and dropping the rest;
/// draws only when something visible changed or the window needs it; sleeps between steps. Returns 0 once
/// quitting was asked for.
int RunWindowed(Runtime& runtime, Window& window, Canvas& canvas);

}  // namespace engine
