/*
 * Static helpers for logging, timing, rounding, colours and weighted random draws. Log lines pass
 * through Stamped, which reads the same NowTicks as the elapsed-time helpers. The draws use the
 * current runtime's generator, and ProbabilityOf reaches it through GetRandomIndex and
 * GetRandomVariableIndex. The meter counters of ShowFps and the three-weight table persist between
 * calls with no lock, so calls that touch them must not run at the same time.
 */
#include "core/utils.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include <fmt/format.h>

#include "core/manager.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/runtime.h"

namespace game {

std::array<int, 3> Utils::weightTable{0, 0, 0};
float Utils::m_updateInterval = 0.5f;
float Utils::m_accum = 0;
int Utils::m_frames = 0;
// Starting at 0 makes the first ShowFps call close a window at once, so m_fps has a value after
// one frame.
float Utils::m_timeleft = 0;
float Utils::m_fps = 0;
float Utils::fps_time = 0;

namespace {

constexpr int64_t kTicksPerMillisecond = engine::Clock::kTicksPerSecond / 1000;
constexpr float kFpsLogInterval = 1.0f;

// Falls back on the system clock so that logging and timing also work while no runtime is current.
int64_t NowTicks() {
  if (engine::Runtime* runtime = engine::Runtime::current()) return runtime->clock().NowTicks();
  return engine::SystemClock().NowTicks();
}

// Only the position within the current second is kept: a clock at 1234567 ms appends " t:567".
std::string Stamped(std::string_view message) {
  const int64_t millisecond = (NowTicks() / kTicksPerMillisecond) % 1000;
  return fmt::format("{} t:{}", message, millisecond);
}

// Needs a current runtime; unlike NowTicks there is no fallback.
engine::Random& Draws() { return engine::Runtime::current()->random(); }

}  // namespace

// ---- Log ----------------------------------------------------------------------------------------------------------

void Utils::Log(std::string_view message) { engine::Log(engine::LogLevel::Info, Stamped(message)); }

void Utils::Warning(std::string_view message) { engine::Log(engine::LogLevel::Warning, Stamped(message)); }

void Utils::Error(std::string_view message) {
  engine::Log(engine::LogLevel::Error, Stamped(message));
  Quit();
}

void Utils::Quit() {
  if (engine::Runtime* runtime = engine::Runtime::current()) runtime->RequestQuit();
}

// The first digit is counted up front, so 0 gives 1; 405 leaves 40, then 4, and gives 3.
int Utils::Digit(int num) {
  int digits = 1;
  for (int rest = num / 10; rest > 0; rest /= 10) ++digits;
  return digits;
}

// ---- Clock ----------------------------------------------------------------------------------------------------

int Utils::PassedTime(int64_t start_time) { return PassedTime(NowTicks(), start_time); }

int Utils::PassedTime(int64_t cur_time, int64_t start_time) {
  // Stored ticks can be anything a damaged save holds: the difference and the seconds saturate.
  int64_t difference = 0;
  // On overflow the wrapped difference is replaced by the limit on the side of the true result, so
  // a far future start stays negative.
  if (__builtin_sub_overflow(cur_time, start_time, &difference))
    difference = cur_time < start_time ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
  // The clamp must come before the cast, since a 64-bit count of seconds may not fit an int.
  return static_cast<int>(std::clamp<int64_t>(difference / engine::Clock::kTicksPerSecond,
                                              std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool Utils::IsPassedTime(int64_t time, int expire) {
  if (expire == -1) return false;
  return PassedTime(time) >= expire;
}

int64_t Utils::StartMeasure() { return NowTicks(); }

void Utils::EndMeasure(int64_t starttime, std::string_view prefix) {
  const double seconds = static_cast<double>(NowTicks() - starttime) / engine::Clock::kTicksPerSecond;
  Log(fmt::format("{}Measured time : {}", prefix, seconds));
}

// The caller owns the accumulator and passes the same variable at each step. Time beyond the limit
// is dropped: 0.9 plus a step of 0.2 against a limit of 1 restarts at 0, not 0.1.
bool Utils::IsExpireTimePassed(float expire_time, float& elapsed_time, float times_speed) {
  if (expire_time < 0) return false;
  const float sum = elapsed_time + Manager::DeltaTime() * times_speed;
  if (sum >= expire_time) {
    elapsed_time = 0;
    return true;
  }
  elapsed_time = sum;
  return false;
}

// Two timers run side by side: fps_time paces the log line, while m_timeleft closes the averaging
// window of m_updateInterval seconds. The log comes before the averaging, so it shows the last
// window closed by an earlier call.
void Utils::ShowFps() {
  // The engine steps at a fixed rate with no time scale: the meter reads the step.
  const engine::Runtime* runtime = engine::Runtime::current();
  if (!runtime) return;
  const float frame_time = runtime->delta_time();
  fps_time += frame_time;
  if (fps_time >= kFpsLogInterval) {
    Log(fmt::format("FPS: {:.2f}", m_fps));
    fps_time = 0;
  }
  m_timeleft -= frame_time;
  m_accum += 1.0f / frame_time;
  ++m_frames;
  if (m_timeleft <= 0) {
    // This is the mean of the per-frame rates, not frames divided by time: steps of 0.01 and 0.03
    // s average 100 and 33.3 to about 66.7.
    m_fps = m_accum / static_cast<float>(m_frames);
    m_timeleft = m_updateInterval;
    m_accum = 0;
    m_frames = 0;
  }
}

// ---- Rounding and numbers -------------------------------------------------------------------------------------

float Utils::Ceil3rd(float value) {
  const float hundredths = value * 100.0f;
  // rint rounds an exact half to the even neighbour under the default rounding mode.
  return std::rint(hundredths) / 100.0f;
}

engine::Vec3 Utils::Ceil3rd(engine::Vec3 vec) { return {Ceil3rd(vec.x), Ceil3rd(vec.y), vec.z}; }

// The nudge makes the later cut act as a round away from zero: 0.0625 has 62.5 thousandths,
// becomes 0.0725 and is cut to 0.07. 0.125 is a whole 125 thousandths, gets no nudge and gives
// 0.12.
float Utils::Ceil3rdUp(float value) {
  const float thousandths = value * 1000.0f;
  if (thousandths != std::trunc(thousandths)) value += value >= 0 ? 0.01f : -0.01f;
  const float cut = std::trunc(value * 100.0f) / 100.0f;
  return Ceil3rd(cut);
}

engine::Vec3 Utils::Ceil3rdUp(engine::Vec3 vec) { return {Ceil3rdUp(vec.x), Ceil3rdUp(vec.y), vec.z}; }

// Cuts toward zero: 1.9 gives 1 and -1.9 gives -1. As in the other vector forms, z passes through.
engine::Vec3 Utils::CeilToInt(engine::Vec3 vec) { return {std::trunc(vec.x), std::trunc(vec.y), vec.z}; }

// The result never drops to 0 for a small value: with t = 5, 3 gives 1 and 12 gives 2.
int Utils::Round(int value, int t) {
  if (value < t) return 1;
  return value / t;
}

// Capped at 1. That test runs first, so 0 of 0 counts as complete, and the zero denominator below
// is met only by a negative num.
float Utils::Per(int num, int denom) {
  if (num >= denom) return 1;
  if (denom == 0) denom = 1;
  return static_cast<float>(num) / static_cast<float>(denom);
}

int Utils::Sum(std::span<const int> array) {
  int sum = 0;
  for (int v : array) sum += v;
  return sum;
}

// ---- Colours -------------------------------------------------------------------------------------------------

engine::Color Utils::Alpha(engine::Color c, float a) {
  c.a = a;
  return c;
}

engine::Color Utils::Lerp(engine::Color from, engine::Color to, float per) {
  const auto mix = [per](float f, float t) { return t * per + (1 - per) * f; };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

engine::Color Utils::Color(float r, float g, float b, float a) {
  constexpr float kChannelMax = 255.0f;
  return {r / kChannelMax, g / kChannelMax, b / kChannelMax, a};
}

// ---- Random draws ---------------------------------------------------------------------------------------------

int Utils::GetRandomVariableIndex(std::span<const int> weight_table) {
  // The draw runs from 1 to the total, and each weight passed over is subtracted from it. With
  // weights 2, 0, 3 a draw of 3 becomes 1, passes the 0 and stops at index 2. Starting at 1 keeps
  // a zero weight from being chosen.
  int total = 0;
  for (int w : weight_table) total += w;
  int r = Draws().Range(1, total + 1);
  for (std::size_t i = 0; i < weight_table.size(); ++i) {
    if (weight_table[i] >= r) return static_cast<int>(i);
    r -= weight_table[i];
  }
  return -1;
}

int Utils::GetRandomIndex(int weight_0, int weight_1, int weight_2) {
  weightTable = {weight_0, weight_1, weight_2};
  return GetRandomVariableIndex(weightTable);
}

// Certain and impossible cases return without a draw, so they do not advance the random sequence.
// For 30 the weights are 30, 70 and 0, and index 0 is the hit.
bool Utils::ProbabilityOf(int per) {
  constexpr int kCertain = 99;
  if (per > kCertain) return true;
  if (per < 1) return false;
  return GetRandomIndex(per, 100 - per, 0) == 0;
}

bool Utils::DetectFromPercent(float percent) {
  // The decimals are counted on the invariant text form: a decimal comma would hide them and turn 12.5 %
  // into 12 %.
  const std::string text = fmt::format("{}", percent);
  int decimals = 0;
  if (const auto dot = text.find('.', 1); dot != std::string::npos) decimals = static_cast<int>(text.size() - dot - 1);
  int scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  // The range grows with the decimals so that the fraction counts: 12.5 has one decimal, scale is
  // 10, and draws 0 to 124 out of 1000 succeed.
  const int draw = Draws().Range(0, scale * 100);
  return draw < static_cast<int>(percent * static_cast<float>(scale));
}

bool Utils::DetectFromPercent(int percent) { return DetectFromPercent(static_cast<float>(percent)); }

// A fixed value uses no draw. Otherwise max itself is left out: (1, 4) gives 1, 2 or 3.
int Utils::MinMax::Get() const {
  if (max == -1) return min;
  return Draws().Range(min, max);
}

}  // namespace game
