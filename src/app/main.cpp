// Saltwake on the desktop: opens the window and boots the game. The game takes no options.
#include <cstdio>
#include <string>

#include "engine/window/frame_loop.h"
#include "engine/window/window.h"
#include "shell/game_process.h"

int main() {
  shell::GameProcess game;
  shell::Options options;
  options.assets_folder = shell::DefaultAssetsFolder();

  // The window first: its size is the canvas the game boots with, and it keeps that canvas sized.
  engine::Window window;
  std::string error;
  if (!window.Open("Saltwake", game.canvas(), error)) {
    std::fprintf(stderr, "Saltwake cannot open its window: %s\n", error.c_str());
    return 1;
  }
  options.width = game.canvas().width();
  options.height = game.canvas().height();

  if (!game.Boot(options, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  int status = engine::RunWindowed(game.runtime(), window, game.canvas());
  game.Shutdown(true);
  return status;
}
