/*
 * Keeps a picture as packed 32-bit pixels, which can be resized, filled with one colour and saved
 * as PNG.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/render/renderer.h"

namespace engine {

namespace {

uint32_t PackColor(Color c) {
  // Adding 0.5 rounds to the nearest step instead of down: 0.5 becomes 128. The clamp keeps a
  // channel from spilling into its neighbour's bits.
  const auto byte = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return byte(c.r) | (byte(c.g) << 8) | (byte(c.b) << 16) | (byte(c.a) << 24);
}

}  // namespace

// Drops the old picture: each pixel becomes opaque black, and a negative side counts as 0.
void Canvas::Resize(int width, int height) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  // Widened before multiplying, so that a large canvas does not overflow int.
  pixels_.assign(static_cast<size_t>(width_) * height_, 0xff000000u);
}

void Canvas::Fill(Color c) { std::fill(pixels_.begin(), pixels_.end(), PackColor(c)); }

bool Canvas::SavePng(const std::string& path, std::string& error) const {
  if (width_ <= 0 || height_ <= 0) {
    error = "cannot save an empty picture to " + path;
    return false;
  }
  // The surface only borrows the pixels; bytes R, G, B, A in memory is SDL's RGBA32 on any byte order.
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels_.data()), width_, height_, 32, width_ * 4,
                                         SDL_PIXELFORMAT_RGBA32),
      &SDL_FreeSurface);
  if (!surface) {
    error = std::string("cannot prepare the picture: ") + SDL_GetError();
    return false;
  }
  if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    error = "cannot write " + path + ": " + IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace engine
