#pragma once

#include <string_view>

namespace game {

// The version the settings panel shows.
inline constexpr std::string_view kAppVersion = "1.0.0";

}  // namespace game
