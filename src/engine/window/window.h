#pragma once

#include <memory>
#include <string>

#include "engine/math.h"
#include "engine/window/pointer_queue.h"

namespace engine {

class Canvas;
class Runtime;

/// The desktop window: shows canvases and turns mouse, touch and keys into the runtime's input.
class Window {
 public:
  Window();
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Opens a resizable window of the game's portrait shape, as large as fits the desktop, and sizes
  /// `canvas` to it (the canvas must outlive the window). False with `error` set when no display can be
  /// opened.
  bool Open(const std::string& title, Canvas& canvas, std::string& error);
  int width() const { return width_; }
  int height() const { return height_; }

  /// Shows a canvas of the window's size.
  void Present(const Canvas& canvas);
  /// Shows only the rectangle `part` (canvas pixels) of it; the rest of the window keeps what it showed.
  void Present(const Canvas& canvas, const Rect& part);
  /// Takes the window's events for one step: the pointer, the back key, leaving and returning, resizing
  /// (the canvas and the runtime's screen follow), closing. A press and a release that came in together
  /// are given to two steps, so every press is seen.
  void PollInput(Runtime& runtime);
  /// Whether the window was uncovered or resized since the last call, so the frame must be drawn.
  bool TakeRedraw();

 private:
  struct Sdl;
  void Pump(Runtime& runtime);
  void Resized(Runtime& runtime, int width, int height);

  std::unique_ptr<Sdl> sdl_;
  Canvas* canvas_ = nullptr;
  int width_ = 0, height_ = 0;
  bool redraw_ = true;
  long long finger_ = -1;  // the touch that drives the pointer; -1 when none
  PointerQueue pointer_;
};

}  // namespace engine
