#include "engine/window/window.h"

#include <cstdlib>

#include <SDL.h>

#include <algorithm>

#include "engine/render/renderer.h"
#include "engine/runtime.h"

namespace engine {

namespace {

// The reference screen is portrait 750 x 1334; the window keeps that shape at 90% of the usable desktop
// height, leaving room for panels and the title bar.
constexpr int kShapeWidth = 750, kShapeHeight = 1334;
constexpr float kDesktopShare = 0.9f;

}  // namespace

struct Window::Sdl {
  SDL_Window* window = nullptr;
  bool video = false;

  ~Sdl() {
    if (window) SDL_DestroyWindow(window);
    if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

Window::Window() = default;
Window::~Window() = default;

bool Window::Open(const std::string& title, Canvas& canvas, std::string& error) {
  auto sdl = std::make_unique<Sdl>();
  // Touches and the mouse are told apart here; neither should pose as the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) {
    error = "no desktop display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set)";
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot open a display: ") + SDL_GetError();
    return false;
  }
  sdl->video = true;
  // Without a desktop SDL falls back to drivers that draw nowhere a person could see; say so instead.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (driver == "offscreen" || driver == "dummy" || driver == "KMSDRM" || driver == "evdev") {
    error = "no desktop display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set)";
    return false;
  }

  SDL_Rect desktop{0, 0, kShapeWidth, kShapeHeight};
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) desktop = {0, 0, mode.w, mode.h};
  }
  int height = static_cast<int>(desktop.h * kDesktopShare);
  int width = height * kShapeWidth / kShapeHeight;
  if (width > desktop.w * kDesktopShare) {
    width = static_cast<int>(desktop.w * kDesktopShare);
    height = width * kShapeHeight / kShapeWidth;
  }
  width = std::max(width, 1);
  height = std::max(height, 1);

  sdl->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                 SDL_WINDOW_RESIZABLE);
  if (!sdl->window) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  // The frame is drawn in software, so it goes straight to the window's own pixels: a graphics driver would only
  // copy it once more, and without a graphics card that copy is the costliest part of showing it.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!SDL_GetWindowSurface(sdl->window)) {
    error = std::string("cannot draw into the window: ") + SDL_GetError();
    return false;
  }
  SDL_GetWindowSize(sdl->window, &width_, &height_);
  canvas.Resize(width_, height_);
  canvas_ = &canvas;
  sdl_ = std::move(sdl);
  redraw_ = true;
  return true;
}

void Window::Present(const Canvas& canvas) {
  Present(canvas, Rect{0, 0, static_cast<float>(canvas.width()), static_cast<float>(canvas.height())});
}

void Window::Present(const Canvas& canvas, const Rect& part) {
  if (!sdl_ || canvas.width() <= 0 || canvas.height() <= 0) return;
  SDL_Surface* window = SDL_GetWindowSurface(sdl_->window);
  if (!window) return;
  // Bytes R, G, B, A in memory, as the canvas keeps them; copied, its alpha not blended.
  SDL_Surface* frame =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(canvas.pixels().data()), canvas.width(), canvas.height(),
                                         32, canvas.width() * 4, SDL_PIXELFORMAT_RGBA32);
  if (!frame) return;
  SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
  if (frame->w == window->w && frame->h == window->h) {
    SDL_Rect rect{static_cast<int>(part.x), static_cast<int>(part.y), static_cast<int>(part.w),
                  static_cast<int>(part.h)};
    SDL_BlitSurface(frame, &rect, window, &rect);
    SDL_UpdateWindowSurfaceRects(sdl_->window, &rect, 1);
  } else {
    // A frame of another size (the window is being resized) is stretched over all of it.
    SDL_BlitScaled(frame, nullptr, window, nullptr);
    SDL_UpdateWindowSurface(sdl_->window);
  }
  SDL_FreeSurface(frame);
}

bool Window::TakeRedraw() {
  const bool redraw = redraw_;
  redraw_ = false;
  return redraw;
}

void Window::Resized(Runtime& runtime, int width, int height) {
  if (width <= 0 || height <= 0 || (width == width_ && height == height_)) return;
  width_ = width;
  height_ = height;
  if (canvas_) canvas_->Resize(width, height);
  runtime.SetScreenSize(width, height);
  redraw_ = true;
}

void Window::Pump(Runtime& runtime) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: runtime.RequestQuit(); break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_SIZE_CHANGED: Resized(runtime, e.window.data1, e.window.data2); break;
          case SDL_WINDOWEVENT_EXPOSED: redraw_ = true; break;
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_HIDDEN:
            if (!runtime.in_background()) runtime.SetBackground(true);
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_MAXIMIZED:
            if (runtime.in_background()) runtime.SetBackground(false);
            redraw_ = true;
            break;
          default: break;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          pointer_.Push(PointerQueue::Kind::Down, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          pointer_.Push(PointerQueue::Kind::Up, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID)
          pointer_.Push(PointerQueue::Kind::Move, {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // Only the first finger down is the pointer; others are ignored until it lifts.
        if (e.type == SDL_FINGERDOWN && finger_ < 0) finger_ = e.tfinger.fingerId;
        if (e.tfinger.fingerId != finger_) break;
        const Vec2 at{e.tfinger.x * width_, e.tfinger.y * height_};
        const PointerQueue::Kind kind = e.type == SDL_FINGERDOWN ? PointerQueue::Kind::Down
                                        : e.type == SDL_FINGERUP ? PointerQueue::Kind::Up
                                                                 : PointerQueue::Kind::Move;
        pointer_.Push(kind, at);
        if (kind == PointerQueue::Kind::Up) finger_ = -1;
        break;
      }
      case SDL_KEYUP:
        if (e.key.keysym.sym == SDLK_ESCAPE) runtime.input().back_released = true;
        break;
      default: break;
    }
  }
}

void Window::PollInput(Runtime& runtime) {
  runtime.input().back_released = false;
  Pump(runtime);
  pointer_.Deliver(runtime.input());
}

}  // namespace engine
