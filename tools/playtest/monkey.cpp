/*
 * Plays the game with random actions until a set number of frames has passed or something goes
 * wrong. Run listens to the log and calls Play, which boots the game and repeats DoOne; that draws
 * one act by weight, carries it out through the driver and mostly ends with a short pause. Game
 * time is stepped in small chunks with Check in between, which looks for logged errors, a quit and
 * a player left with nothing to do. A false from Check or Fail travels straight up and ends the
 * run. The driver's frame count is the clock for the budget, the progress lines and the idle time
 * alike.
 */
#include "monkey.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include <fmt/format.h>

#include "core/data_holder.h"
#include "core/manager.h"
#include "engine/enum.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "savedata/data.h"
#include "savedata/property.h"
#include "script.h"

namespace playtest {

namespace {

/// The monkey's own dice, from the seed alone, so that one seed plays one game on every machine.
class Dice {
 public:
  // XOR with a constant is one to one, so two different seeds still start from two different
  // states.
  explicit Dice(uint64_t seed) : state_(seed ^ 0x6d6f6e6b6579ull) {}
  // The SplitMix64 generator: the state moves by a fixed odd step and a scrambled copy is handed
  // out. The sums and products are meant to wrap, which unsigned arithmetic allows. Each call
  // moves the state, so one draw more or less anywhere changes every later choice of the same
  // seed.
  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Gives 0 to n - 1. n must be above zero, since the remainder by zero is undefined; callers that
  // pick from a list test for an empty one first.
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }
  // The top 53 bits, as many as a double holds exactly, times 2 to the power of -53 make a
  // fraction from 0 up to but not including 1.
  double Between(double low, double high) { return low + (high - low) * static_cast<double>(Next() >> 11) * 0x1.0p-53; }
  bool Chance(double p) { return Between(0, 1) < p; }

 private:
  uint64_t state_;
};

struct Size {
  int width, height;
};
// Phones both ways, a desktop window both ways, a stamp, the smallest window, a strip and a large screen both ways.
constexpr Size kSizes[] = {{750, 1334}, {1334, 750}, {1080, 1920}, {1280, 720}, {120, 200},
                           {16, 16},    {300, 90},   {2160, 3840}, {3840, 2160}};
// Clock jumps, in seconds, each taken either way.
constexpr double kJumps[] = {5, 90, 3600, 86'400, 3 * 86'400, 40 * 86'400};
constexpr int kChunk = 20;  // steps between two checks

// What the monkey can do in one turn. A new act needs a weight in kActs, or it is never drawn, and
// a case in DoOne.
enum class Act {
  TapObject,
  TapAnywhere,
  Burst,
  Hold,
  Drag,
  Wait,
  LongWait,
  Back,
  Background,
  Resize,
  Clock,
  Kill,
  Quit,
  Look
};
struct Weighted {
  Act act;
  int weight;  // per thousand
};
// The order counts too: it decides which rolls fall to which act, so moving an entry changes what
// a given seed plays.
constexpr Weighted kActs[] = {
    {Act::TapObject, 350}, {Act::TapAnywhere, 130}, {Act::Burst, 50}, {Act::Hold, 60},       {Act::Drag, 80},
    {Act::Wait, 130},      {Act::LongWait, 20},     {Act::Back, 30},  {Act::Background, 30}, {Act::Resize, 30},
    {Act::Clock, 40},      {Act::Kill, 5},          {Act::Quit, 5},   {Act::Look, 40},
};
// With a smaller sum the highest rolls would match no entry in DoOne and quietly turn into waits;
// with a larger one the last acts would come up too seldom.
static_assert([] {
  int sum = 0;
  for (const Weighted& w : kActs) sum += w.weight;
  return sum == 1000;
}());

// The state of one run. It holds references to the driver and the options, so both must outlive
// it.
class Monkey {
 public:
  Monkey(Driver& driver, const MonkeyOptions& options)
      : driver_(driver), options_(options), dice_(driver.settings().seed) {}

  bool Run() {
    // Keeps only the first error's text, which Check puts into its report; the count itself comes
    // from the engine.
    engine::SetLogHook([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error && first_error_.empty()) first_error_ = std::string(line);
    });
    const bool ok = Play();
    // The hook holds a pointer to this object, so it is taken out before the object goes away.
    engine::SetLogHook({});
    Summary();
    return ok;
  }

 private:
  bool Play() {
    // The start script's store lines come before the boot, as in any script.
    std::string error;
    if (!options_.start_script.empty()) {
      std::ifstream in(options_.start_script);
      if (!in) return Fail("cannot read " + options_.start_script);
      if (!RunScript(driver_, in, options_.start_script)) return Fail("the start script did not get through");
    }
    if (!driver_.EnsureBooted(error)) return Fail("the game does not start: " + error);
    // Errors from the boot or the start script end the run here, so that they are not put down to
    // the monkey's first action.
    if (engine::LoggedErrorCount() > 0) return Fail("the game logged an error before the monkey began");
    // Frames spent by the start script do not count towards the budget. checked_ starts at the
    // same frame, or the first Check would take those frames for idle time.
    start_ = driver_.frames();
    next_progress_ = options_.progress_every;
    checked_ = start_;
    while (Played() < options_.frames) {
      if (!DoOne()) return false;
      if (options_.progress_every > 0 && Played() >= next_progress_) {
        // Moves on by one period, not to the present: with a line every 100 frames, an act that
        // ends at frame 350 prints once now, and the next lines follow after each of the next acts
        // until the count has caught up.
        next_progress_ += options_.progress_every;
        std::fprintf(stderr, "monkey (seed %llu): %lld frames, %lld actions, %lld restarts, in %s\n",
                     static_cast<unsigned long long>(driver_.settings().seed), static_cast<long long>(Played()),
                     actions_, kills_ + quits_, driver_.game().runtime().scene_name().c_str());
      }
    }
    return true;
  }

  int64_t Played() const { return static_cast<int64_t>(driver_.frames() - start_); }

  bool DoOne() {
    ++actions_;
    int roll = dice_.Below(1000);
    Act act = Act::Wait;
    for (const Weighted& w : kActs) {
      // Walks the table, taking off each weight passed. A roll of 500 leaves 150 after TapObject
      // and 20 after TapAnywhere, which is below 50, so it is a Burst.
      if (roll < w.weight) {
        act = w.act;
        break;
      }
      roll -= w.weight;
    }
    switch (act) {
      case Act::TapObject: {
        // The world's many things would drown the few buttons and panels: those get half the taps.
        std::vector<Tappable> list = driver_.TappableObjects();
        if (list.empty()) return TapAt(AnyPixel(), "tap");
        std::vector<Tappable> screen;
        std::copy_if(list.begin(), list.end(), std::back_inserter(screen),
                     [](const Tappable& t) { return t.path.starts_with("UI/"); });
        if (!screen.empty() && dice_.Chance(0.5)) list = std::move(screen);
        const Tappable& t = list[dice_.Below(static_cast<int>(list.size()))];
        return TapAt(t.pixel, "tap " + t.path);
      }
      case Act::TapAnywhere: return TapAt(AnyPixel(), "tap");
      case Act::Burst: {
        // Taps in a hurry, one on another's heels: the same thing again or the next that takes taps.
        const std::vector<Tappable> list = driver_.TappableObjects();
        const int count = 2 + dice_.Below(5);
        Note(fmt::format("{} taps in a hurry", count));
        for (int i = 0; i < count; ++i) {
          const engine::Vec2 at =
              list.empty() || dice_.Chance(0.2) ? AnyPixel() : list[dice_.Below(static_cast<int>(list.size()))].pixel;
          ++taps_;
          driver_.Tap(at);
          // Half of the taps are followed by 0 to 3 steps, the others by none at all.
          if (dice_.Chance(0.5)) driver_.Steps(dice_.Below(4));
          if (!Check()) return false;
        }
        return Pause();
      }
      case Act::Hold: {
        const engine::Vec2 at = Target();
        const double seconds = dice_.Between(0.2, 3);
        Note(fmt::format("hold {:.0f} {:.0f} for {:.1f} s", at.x, at.y, seconds));
        ++holds_;
        driver_.Press(at);
        if (!Check()) return false;
        if (!Play(Steps(seconds))) return false;
        if (dice_.Chance(0.05)) {
          // The game dies under the finger now and then.
          Note("kill and start again");
          ++kills_;
          std::string error;
          // Restarted with the finger still down and without the flush, as for Act::Kill.
          if (!driver_.Restart(false, error)) return Fail("the game does not start again: " + error);
        } else {
          driver_.Release();
        }
        return Check() && Pause();
      }
      case Act::Drag: {
        const engine::Vec2 from = Target(), to = AnyPixel();
        const int moves = 2 + dice_.Below(20);
        Note(fmt::format("drag {:.0f} {:.0f} to {:.0f} {:.0f} in {} moves", from.x, from.y, to.x, to.y, moves));
        ++drags_;
        driver_.Press(from);
        if (!Check()) return false;
        for (int i = 1; i <= moves; ++i) {
          const float f = static_cast<float>(i) / static_cast<float>(moves);
          // The fraction reaches 1 on the last move, so the drag ends at its target: four moves go
          // to 0.25, 0.5, 0.75 and 1 of the way.
          driver_.Move(from + (to - from) * f);
          if (dice_.Chance(0.3)) driver_.Steps(1 + dice_.Below(6));
          if (!Check()) return false;
        }
        driver_.Release();
        return Check() && Pause();
      }
      case Act::Wait: {
        const double seconds = dice_.Between(0.5, 5);
        Note(fmt::format("wait {:.1f} s", seconds));
        return Play(Steps(seconds));
      }
      case Act::LongWait: {
        const double seconds = dice_.Between(10, 40);
        Note(fmt::format("wait {:.1f} s", seconds));
        return Play(Steps(seconds));
      }
      case Act::Back:
        Note("back");
        ++backs_;
        driver_.Back();
        return Check() && Pause();
      case Act::Background: {
        const double seconds = dice_.Between(0.1, 8);
        // Away for a while: the device's clock may move on meanwhile.
        const double away = dice_.Chance(0.5) ? dice_.Between(0, 86'400) : 0;
        Note(fmt::format("background for {:.1f} s, the clock {:.0f} s on", seconds, away));
        ++backgrounds_;
        driver_.SetBackground(true);
        if (!Check() || !Play(Steps(seconds))) return false;
        // The clock moves while the game is still in the background, so that it meets the new time
        // on coming back.
        driver_.MoveClock(away);
        driver_.SetBackground(false);
        return Check() && Pause();
      }
      case Act::Resize: {
        const Size size = kSizes[dice_.Below(static_cast<int>(std::size(kSizes)))];
        Note(fmt::format("size {}x{}", size.width, size.height));
        ++resizes_;
        driver_.Resize(size.width, size.height);
        // Drawn at the new size before the check, so an error logged by the drawing is reported
        // against this action.
        driver_.game().Draw();
        return Check() && Pause();
      }
      case Act::Clock: {
        const double seconds = kJumps[dice_.Below(static_cast<int>(std::size(kJumps)))] * (dice_.Chance(0.5) ? 1 : -1);
        Note(fmt::format("clock {:+.0f} s", seconds));
        ++clock_jumps_;
        driver_.MoveClock(seconds);
        return Pause();
      }
      case Act::Kill:
      case Act::Quit: {
        // The two acts differ only in whether the restart flushes and in which counter goes up.
        const bool flush = act == Act::Quit;
        Note(flush ? "quit and start again" : "kill and start again");
        ++(flush ? quits_ : kills_);
        std::string error;
        if (!driver_.Restart(flush, error)) return Fail("the game does not start again: " + error);
        return Check() && Pause();
      }
      case Act::Look:
        Note("look");
        ++looks_;
        driver_.game().Draw();
        return Check() && Pause();
    }
    return true;
  }

  bool TapAt(engine::Vec2 at, const std::string& what) {
    // Noted before the tap, so that an action that ends the run stands last in the report.
    Note(fmt::format("{} at {:.0f} {:.0f}", what, at.x, at.y));
    ++taps_;
    driver_.Tap(at);
    return Check() && Pause();
  }

  // A short look at what came of it, now and then a longer one.
  bool Pause() { return Play(Steps(dice_.Chance(0.8) ? dice_.Between(0, 1.5) : dice_.Between(1.5, 6))); }

  // Rounds to the nearest step. Less than half a step becomes 0, and Play then does nothing.
  static int Steps(double seconds) { return static_cast<int>(std::lround(seconds / engine::Runtime::kStep)); }

  // Steps the game, checking it every few steps; the run ends at its number of frames.
  bool Play(int steps) {
    // Cuts the wait to what is left of the budget: 90 steps asked with 10 frames left become 10.
    // Bursts and drags step the driver directly and may overrun the budget; the rest is then
    // negative and the loop does not start.
    steps = static_cast<int>(std::min<int64_t>(steps, options_.frames - Played()));
    while (steps > 0) {
      // 50 steps run as 20, 20 and 10, with a check after each.
      const int n = std::min(steps, kChunk);
      driver_.Steps(n);
      steps -= n;
      if (!Check()) return false;
    }
    return true;
  }

  engine::Vec2 AnyPixel() {
    const Settings& s = driver_.settings();
    // Values in braces are worked out from left to right, so x is always drawn before y.
    return {static_cast<float>(dice_.Between(0, s.width)), static_cast<float>(dice_.Between(0, s.height))};
  }

  // Mostly something that takes a tap, else anywhere.
  engine::Vec2 Target() {
    if (dice_.Chance(0.6)) {
      const std::vector<Tappable> list = driver_.TappableObjects();
      if (!list.empty()) return list[dice_.Below(static_cast<int>(list.size()))].pixel;
    }
    return AnyPixel();
  }

  // After every few steps: an error, a quit, a lock.
  bool Check() {
    const uint64_t now = driver_.frames();
    // Measured from the last check, so steps made outside Play are counted as well.
    const double elapsed = static_cast<double>(now - checked_) * engine::Runtime::kStep;
    // Set before any of the early returns below, so that time in the background or before a
    // restart is not added to the idle time later.
    checked_ = now;
    if (engine::LoggedErrorCount() > 0) return Fail("the game logged an error: " + first_error_);
    engine::Runtime& runtime = driver_.game().runtime();
    // Where the player got to: the scene, and its region once the save is read.
    const game::Data* data = game::DataHolder::Get();
    // Before the save is read there may be no data or no property to ask for a region, so the
    // scene's name stands alone. The set keeps each place once.
    places_.insert(data && data->property && runtime.scene_name() != "load"
                       ? runtime.scene_name() + " " + std::string(engine::NameOf(data->property->region))
                       : runtime.scene_name());
    if (runtime.quit_requested()) {
      Note("the game quit; start again");
      ++quits_;
      std::string error;
      // The game asked to end, so this is a quit with the flush, not a failure.
      if (!driver_.Restart(true, error)) return Fail("the game does not start again: " + error);
      return true;
    }
    // Nobody can act in the background, so this time neither adds to the idle time nor clears it.
    if (runtime.in_background()) return true;
    if (CanAct()) {
      idle_ = 0;
      return true;
    }
    // Only an unbroken stretch counts, since one check that finds the player able to act sets it
    // back to zero.
    idle_ += elapsed;
    longest_idle_ = std::max(longest_idle_, idle_);
    if (idle_ >= options_.stuck_after)
      return Fail(fmt::format("the player could do nothing for {:.0f} s of game time", idle_));
    return true;
  }

  bool CanAct() {
    if (driver_.TakesInput()) return true;
    // The scenes before the island (the title) have no world: there, whatever takes a tap will do.
    return !game::Manager::Instance() && !driver_.TappableObjects().empty();
  }

  void Note(std::string what) {
    if (options_.trace)
      std::fprintf(stderr, "monkey %llu: %s\n", static_cast<unsigned long long>(Played()), what.c_str());
    last_.push_back(fmt::format("{:>9}  {}", Played(), what));
    // Keeps the newest 16 actions for Fail to print; the 17th pushes out the first.
    if (last_.size() > 16) last_.pop_front();
  }

  // Always returns false, so callers can write "return Fail(...)" and end the run in one line.
  bool Fail(const std::string& why) {
    std::fprintf(stderr, "monkey (seed %llu): %s, after %lld frames\n",
                 static_cast<unsigned long long>(driver_.settings().seed), why.c_str(),
                 static_cast<long long>(Played()));
    // Without a booted game there is no state or picture to report, only the reason and the last
    // actions.
    if (driver_.booted()) {
      std::fprintf(stderr, "state: %s\n", driver_.StateJson().c_str());
      std::string error;
      const std::string file = fmt::format("monkey_{}_stuck.png", driver_.settings().seed);
      const std::filesystem::path path = std::filesystem::path(options_.out_folder) / file;
      // A screenshot that cannot be saved adds a line to the report and changes nothing else.
      if (driver_.Shot(path.string(), error))
        std::fprintf(stderr, "screenshot: %s\n", path.string().c_str());
      else
        std::fprintf(stderr, "no screenshot: %s\n", error.c_str());
    }
    std::fprintf(stderr, "the last actions (frame, action):\n");
    for (const std::string& line : last_) std::fprintf(stderr, "%s\n", line.c_str());
    return false;
  }

  // Printed after success and failure alike, on standard output, while progress, trace and
  // failures go to standard error.
  void Summary() {
    std::string places;
    for (const std::string& p : places_) places += (places.empty() ? "" : ", ") + p;
    std::printf(
        "monkey (seed %llu): %lld frames (%.0f s of play), %lld actions: %lld taps, %lld holds, %lld drags, %lld "
        "backs, "
        "%lld trips to the background, %lld new sizes, %lld clock jumps, %lld looks; %lld restarts (%lld killed, %lld "
        "quit); longest without input %.0f s; places: %s\n",
        static_cast<unsigned long long>(driver_.settings().seed), static_cast<long long>(Played()),
        static_cast<double>(Played()) * engine::Runtime::kStep, actions_, taps_, holds_, drags_, backs_, backgrounds_,
        resizes_, clock_jumps_, looks_, kills_ + quits_, kills_, quits_, longest_idle_, places.c_str());
    std::fflush(stdout);
  }

  Driver& driver_;
  const MonkeyOptions& options_;
  Dice dice_;
  // Frame numbers as the driver counts them, not counted from the monkey's start.
  uint64_t start_ = 0, checked_ = 0;
  int64_t next_progress_ = 0;
  // Seconds of game time, not of real time.
  double idle_ = 0, longest_idle_ = 0;
  long long actions_ = 0, taps_ = 0, holds_ = 0, drags_ = 0, backs_ = 0, backgrounds_ = 0, resizes_ = 0,
            clock_jumps_ = 0, looks_ = 0, kills_ = 0, quits_ = 0;
  std::deque<std::string> last_;
  std::set<std::string> places_;
  std::string first_error_;
};

}  // namespace

bool RunMonkey(Driver& driver, const MonkeyOptions& options) { return Monkey(driver, options).Run(); }

}  // namespace playtest
