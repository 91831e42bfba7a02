#pragma once

#include <string>

#include "driver.h"

namespace playtest {

/// Saves every scene as a PNG, and contact sheets of all sprites and of all clips, into `folder`.
bool RunGallery(Driver& driver, const std::string& folder);

}  // namespace playtest
