/*
 * Adds up frame times and writes one line once the sum exceeds the interval; the sum then restarts
 * from 0, so any overshoot is dropped.
 */
#include "core/debugs.h"

#include <fmt/format.h>

#include "core/utils.h"
#include "engine/runtime.h"

namespace game {

void Debugs::Update() {
  elapsed_time += runtime().delta_time();
  if (elapsed_time <= kInterval) return;
  elapsed_time = 0;
  const engine::Vec3 p = object().local_position();
  Utils::Log(fmt::format("{}{} : {} {} ...... {}, {}", kTag, object().name(), p.x, p.y, runtime().screen_width(),
                         runtime().screen_height()));
}

}  // namespace game
