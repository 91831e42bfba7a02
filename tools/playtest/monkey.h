#pragma once

#include <cstdint>
#include <string>

#include "driver.h"

namespace playtest {

/// How a monkey plays.
struct MonkeyOptions {
  int64_t frames = 100'000;    // steps of play, over every restart
  std::string start_script;    // played first (store lines for a crafted save, walks), empty for none
  std::string out_folder;      // where the screenshot of a failure goes
  double stuck_after = 120;    // game seconds without a way for the player to act: a lock
  int64_t progress_every = 0;  // a line on standard error every that many frames, 0 for none
  bool trace = false;          // every action on standard error as it is done
};

/// Plays the game at random from the save at hand, by the seed: taps and holds and drags anywhere and on what
/// takes taps, the back key, the app sent to the background and back, new window sizes, the clock moved both ways,
/// the game killed or quit and started again. Answers false, with the reason, the state line, the last actions and
/// a screenshot, at the first logged error or lock; prints a summary either way.
bool RunMonkey(Driver& driver, const MonkeyOptions& options);

}  // namespace playtest
