#pragma once

#include <cstdint>
#include <string>

#include "engine/clock.h"

namespace game {

/// The day of the month (1 to 31) of a local-clock instant.
inline int DayOfMonth(int64_t ticks) {
  // The fixed form "yyyy/MM/dd HH:mm:ss": the day follows the second slash, whatever the year's width.
  const std::string text = engine::FormatDate(ticks);
  const std::size_t at = text.find('/', text.find('/') + 1) + 1;
  return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

}  // namespace game
