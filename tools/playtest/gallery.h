#pragma once

#include <string>

#include "driver.h"

namespace playtest {

struct GalleryOptions {
  /// Folder of scripts that each open one or more screens and shoot them; empty for none.
  std::string screens;
  /// Only the screens: the scenes and sheets do not change with the language.
  bool screens_only = false;
};

/// Saves every scene as a PNG (each place once it is in play), every dungeon room and every laboratory floor as a
/// first visit shows it, contact sheets of all sprites and of all clips, and the shots of every screen script (each
/// played on a fresh save, its shots named after the language) into `folder`.
bool RunGallery(Driver& driver, const std::string& folder, const GalleryOptions& options);

}  // namespace playtest
