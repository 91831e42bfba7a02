/*
 * Converts between civil dates and tick counts with pure integer arithmetic, so formatting and
 * parsing consult neither the time zone nor the locale. The parser and the system clock both build
 * ticks through the same date-to-days conversion, and formatting runs its inverse. Only reading
 * the system clock asks the platform for local time.
 */
#include "engine/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include <fmt/format.h>

namespace engine {
namespace {

// Days from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr int64_t kUnixEpochDays = 719'162;

// Days since 1970-01-01 of a civil date (proleptic Gregorian), for any year.
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // Years are counted from March, so a leap day falls at the very end of a year and January and
  // February belong to the year before.
  y -= m <= 2 ? 1 : 0;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // The 153/5 term gives the days before a month counted from March: 0 for March, 31 for April, 61
  // for May.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146'097 + doe - 719'468;
}

void CivilFromDays(int64_t z, int64_t& y, int& m, int& d) {
  z += 719'468;
  // Division truncates toward zero, so negative days are shifted first to land in the era below.
  const int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
  const int64_t doe = z - era * 146'097;
  // The corrections take out leap days before dividing: day 1460 is the 29 February closing the
  // fourth year, and 1459 / 365 keeps it in year 3 where 1460 / 365 would give 4.
  const int64_t yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = yoe + era * 400 + (m <= 2 ? 1 : 0);
}

int DaysInMonth(int64_t year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

// Does no bounds check, so the caller must have checked the length; `out` may hold a partial
// number after a failure.
bool ReadDigits(std::string_view text, size_t at, size_t count, int& out) {
  out = 0;
  for (size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    out = out * 10 + (text[i] - '0');
  }
  return true;
}

}  // namespace

int64_t TicksFromDate(int year, int month, int day, int hour, int minute, int second) {
  const int64_t days = DaysFromCivil(year, month, day) + kUnixEpochDays;
  return days * Clock::kTicksPerDay +
         (static_cast<int64_t>(hour) * 3600 + minute * 60 + second) * Clock::kTicksPerSecond;
}

int64_t SystemClock::NowTicks() const {
  const auto now = std::chrono::system_clock::now();
  const auto since_epoch = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count();
  const std::time_t seconds = static_cast<std::time_t>(since_epoch / 1'000'000'000);
  std::tm local{};
  localtime_r(&seconds, &local);
  // The calendar fields stop at whole seconds, so the remainder is carried separately, 100 ns to a
  // tick.
  const int64_t sub_second_ticks = (since_epoch % 1'000'000'000) / 100;
  return TicksFromDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                       local.tm_sec) +
         sub_second_ticks;
}

void ManualClock::Advance(double seconds) {
  ticks_ += static_cast<int64_t>(std::llround(seconds * static_cast<double>(kTicksPerSecond)));
}

std::string FormatDate(int64_t ticks) {
  int64_t days = ticks / Clock::kTicksPerDay;
  int64_t rest = ticks % Clock::kTicksPerDay;
  // Keeps the time of day non-negative before year 1: tick -1 becomes the last tick of day -1.
  if (rest < 0) rest += Clock::kTicksPerDay, --days;
  int64_t year = 0;
  int month = 0, day = 0;
  CivilFromDays(days - kUnixEpochDays, year, month, day);
  const int64_t seconds = rest / Clock::kTicksPerSecond;
  return fmt::format("{:04}/{:02}/{:02} {:02}:{:02}:{:02}", year, month, day, seconds / 3600, seconds / 60 % 60,
                     seconds % 60);
}

bool ParseDate(std::string_view text, int64_t& ticks) {
  // yyyy/MM/dd HH:mm:ss
  static constexpr std::string_view kShape = "dddd/dd/dd dd:dd:dd";
  if (text.size() != kShape.size()) return false;
  for (size_t i = 0; i < kShape.size(); ++i)
    if (kShape[i] != 'd' && text[i] != kShape[i]) return false;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!ReadDigits(text, 0, 4, year) || !ReadDigits(text, 5, 2, month) || !ReadDigits(text, 8, 2, day) ||
      !ReadDigits(text, 11, 2, hour) || !ReadDigits(text, 14, 2, minute) || !ReadDigits(text, 17, 2, second))
    return false;
  // The month range is tested before DaysInMonth, which indexes its table with month - 1.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 || minute > 59 ||
      second > 59)
    return false;
  ticks = TicksFromDate(year, month, day, hour, minute, second);
  return true;
}

}  // namespace engine
