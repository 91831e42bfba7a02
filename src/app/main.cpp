// Saltwake on the desktop: opens the window and boots the game. The game takes no options.
#include <cstdio>
#include <string>
#include <thread>

#include "engine/window/frame_loop.h"
#include "engine/window/window.h"
#include "shell/game_process.h"

int main() {
  shell::GameProcess game;
  shell::Options options;
  options.assets_folder = shell::DefaultAssetsFolder();

  // The window first: its size is the canvas the game boots with, and it keeps that canvas sized. The content is
  // read meanwhile, so that the first picture comes sooner.
  std::thread preload([&game, folder = options.assets_folder] { game.Preload(folder); });
  engine::Window window;
  std::string error;
  const bool opened = window.Open("Saltwake", game.canvas(), error);
  preload.join();
  if (!opened) {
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
