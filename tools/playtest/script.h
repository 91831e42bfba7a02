#pragma once

#include <istream>
#include <string>

#include "driver.h"

namespace playtest {

/// Runs a playtest script, one command a line ('#' starts a comment). Only `objects` and `state` print to
/// standard output. Answers false, with the line and the reason on standard error, at the first failure.
bool RunScript(Driver& driver, std::istream& in, const std::string& name);

}  // namespace playtest
