#pragma once

#include <string>

#include "driver.h"

namespace playtest {

struct RoomsOptions {
  /// Folder for the screenshot of each room that does not hold.
  std::string out_folder = ".";
  /// Only this room (0 to 24); -1 for all of them.
  int only = -1;
};

/// Wakes the castaway in each of the dungeon's 25 rooms from a save made for it and closes the game on him, with
/// the flush at quit and without, at rest, halfway through its puzzle, once it is solved and halfway through the
/// walk out. Each time the room must come back as it was saved, with him standing inside it, and he must be able to
/// walk out of it by a passage. False, with every room that does not hold named on standard error, when one fails.
bool RunRooms(const Settings& settings, const RoomsOptions& options);

}  // namespace playtest
