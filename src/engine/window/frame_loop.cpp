#include "engine/window/frame_loop.h"

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <thread>

#include "engine/render/draw_frame.h"
#include "engine/render/renderer.h"
#include "engine/runtime.h"
#include "engine/window/window.h"

namespace engine {

int RunWindowed(Runtime& runtime, Window& window, Canvas& canvas) {
  const double ticks_per_second = static_cast<double>(SDL_GetPerformanceFrequency());
  const double step_ticks = ticks_per_second * Runtime::kStep;
  double next_step = static_cast<double>(SDL_GetPerformanceCounter());
  uint64_t drawn_epoch = 0;
  while (!runtime.quit_requested()) {
    const double now = static_cast<double>(SDL_GetPerformanceCounter());
    int due = now >= next_step ? static_cast<int>((now - next_step) / step_ticks) + 1 : 0;
    if (due > Runtime::kMaxCatchUp) {
      // A stall: run a few steps and let the rest of the lost time go.
      due = Runtime::kMaxCatchUp;
      next_step = now - (due - 1) * step_ticks;
    }
    for (int i = 0; i < due && !runtime.quit_requested(); ++i) {
      window.PollInput(runtime);
      runtime.Step();
      next_step += step_ticks;
    }
    if (runtime.quit_requested()) break;
    // Uncovered or resized, the window needs all of the frame; otherwise only what changed is drawn and shown.
    const bool needed = window.TakeRedraw();
    if (needed) {
      drawn_epoch = runtime.visual_epoch();
      DrawFrame(runtime, canvas);
      window.Present(canvas);
    } else if (runtime.visual_epoch() != drawn_epoch) {
      drawn_epoch = runtime.visual_epoch();
      const Rect changed = DrawChanges(runtime, canvas);
      if (changed.w > 0 && changed.h > 0) window.Present(canvas, changed);
    }
    // Asleep until the next step is due, to the microsecond: whole milliseconds would leave the last fraction of
    // every wait to spin.
    const double wait = next_step - static_cast<double>(SDL_GetPerformanceCounter());
    if (wait > 0)
      std::this_thread::sleep_for(std::chrono::microseconds(static_cast<int64_t>(wait * 1e6 / ticks_per_second)));
  }
  return 0;
}

}  // namespace engine
