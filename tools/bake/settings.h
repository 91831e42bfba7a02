#pragma once

#include <map>
#include <string>

#include "diagnostics.h"

namespace bake {

/// Reads settings.yaml: a flat map of setting names to texts (addresses, codes, keys) that the game reads
/// from the pack rather than from its code.
std::map<std::string, std::string, std::less<>> LoadSettings(const SourceFile& file, Diagnostics& diag);

}  // namespace bake
