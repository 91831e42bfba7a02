#pragma once

#include <cstdint>
#include <string>

#include "driver.h"

namespace playtest {

/// How a route is played.
struct RouteOptions {
  std::string chapter;        // a chapter name; "hand" follows the pointing hand; empty: every chapter to the end
  std::string until;          // the chapter to stop after, empty for the last
  std::string keep_folder;    // where the save is kept as CHAPTER/ after each chapter, empty for nowhere
  bool follow_hand = false;   // tap only where the pointing hand points, and the OK of each screen
  std::string out_folder;     // where the screenshots go
  bool screen_shots = false;  // also a shot of each screen as the route answers it
  std::string routes_folder = "tests/playtest/routes";  // the chapter files
  int kills = 0;           // moments at which the game is killed and started again from its save
  uint64_t kill_seed = 1;  // picks the moments
};

/// The chapter that a route with none named plays to: the last, which ends the game.
inline constexpr const char* kLastChapter = "escape";

/// Plays a chapter, and the chapters it comes after, from the save by pointer alone (the chapters the save
/// already stands past are skipped, and so is each step whose goal already holds): taps at the screen positions of the
/// objects the route names (or that the hand points at) and waits, checking each step's goal in the game's state within
/// a time limit. On the first step that does not get there it answers false after writing, on standard error, the step,
/// the reason and the state line, and a screenshot of the screen as it was into `out_folder`. With `kills`, the game is
/// killed at that many moments picked by `kill_seed` (each on one of the steps to be played, any as likely as another,
/// within its first minute: in a walk, a fight, a story scene, wherever play stands), started again from what it
/// saved, and the route goes on where it stood.
bool RunRoute(Driver& driver, const RouteOptions& options);

}  // namespace playtest
