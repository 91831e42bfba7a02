#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// Local wall time in 100 ns ticks since 0001-01-01 00:00 in the local time zone.
class Clock {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerDay = kTicksPerSecond * 86'400;

  virtual ~Clock() = default;
  virtual int64_t NowTicks() const = 0;
};

/// The machine's clock.
class SystemClock final : public Clock {
 public:
  int64_t NowTicks() const override;
};

/// A clock that moves only when told, for tests and for the playtest tool.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(int64_t ticks = 0) : ticks_(ticks) {}
  int64_t NowTicks() const override { return ticks_; }
  void Set(int64_t ticks) { ticks_ = ticks; }
  /// Moves by that many seconds, either way.
  void Advance(double seconds);

 private:
  int64_t ticks_;
};

/// Ticks of the given local date and time; no check of the ranges.
int64_t TicksFromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

/// "yyyy/MM/dd HH:mm:ss", whatever the locale: stored dates must read back on any device.
std::string FormatDate(int64_t ticks);
/// Reads exactly that format; false (and `ticks` untouched) for anything else or an impossible date.
bool ParseDate(std::string_view text, int64_t& ticks);

}  // namespace engine
