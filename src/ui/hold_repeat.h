#pragma once

namespace game {

/// Hold-to-repeat for the plus and minus buttons of the sale panel and the alchemy screen. A screen keeps the state
/// in its own fields (`pre_touch_hold`, `touch_hold`, `btype`, `pre_time`, `hold_time`) and limits (`pre_limit`,
/// `hold_limit`): a press starts the wait, a button held past `pre_limit` repeats every `hold_limit`, and the
/// release of a button that repeated is not taken as one more tap.
struct HoldRepeat {
  /// A press (`on_off` true) or its end on `type`: the waits start again from nothing.
  template <class Screen, class Button>
  static void Touch(Screen& screen, Button type, bool on_off) {
    screen.pre_touch_hold = on_off;
    screen.pre_time = 0;
    screen.hold_time = 0;
    screen.touch_hold = false;
    screen.btype = type;
  }

  /// The release of `type`: true when the button had been repeating, so the release does nothing more.
  template <class Screen, class Button>
  static bool End(Screen& screen, Button type) {
    if (screen.touch_hold) {
      Touch(screen, type, false);
      return true;
    }
    screen.pre_touch_hold = false;
    screen.pre_time = 0;
    return false;
  }

  /// One frame of `dt` seconds while a button is held: true when it repeats now.
  template <class Screen>
  static bool Step(Screen& screen, float dt) {
    screen.pre_time += dt;
    if (screen.pre_time <= Screen::pre_limit) return false;
    screen.touch_hold = true;
    screen.hold_time += dt;
    if (screen.hold_time <= Screen::hold_limit) return false;
    screen.hold_time = 0;
    return true;
  }
};

}  // namespace game
