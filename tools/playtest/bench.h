#pragma once

#include <string>

#include "driver.h"

namespace playtest {

/// How long and where the bench measures.
struct BenchOptions {
  std::string scenes_folder = "tests/playtest/bench";  // one script a scene: it sets the scene up
  double scene_seconds = 20;                           // game time stepped in each scene
  int draws = 60;                                      // frames drawn in each scene
  int area_changes = 200;                              // after one round to warm up
  double window_seconds = 5;                           // processor use is read over this long
  std::string game;                                    // the game to start in a window; empty: beside playtest
  std::string part = "all";                            // or only "areas", "scenes" or "window", to profile one
  bool quick = false;                                  // a short run that only shows the figures work
};

/// Measures the game's speed and memory in the optimised build and prints one table: each figure, its limit and
/// whether it holds. The figures depend on the machine, so the answer is false only when something could not be
/// measured (a scene script failed, the game logged an error), never for a figure over its limit.
bool RunBench(const Settings& settings, const BenchOptions& options_given);

}  // namespace playtest
