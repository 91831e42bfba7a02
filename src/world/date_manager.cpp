/*
 * Loads the scene's day manager from a template, picks a zone from the area, and moves the ambient
 * light of the lit cameras to match. A zone change runs that zone's callback list, and the light
 * handlers registered in `Init()` are its first entries, so lighting and outside listeners share
 * one path. Day and evening start a coroutine that steps the colour, while night stops it and sets
 * the colour at once. The statics go through `instance`, except the light ones, which search the
 * running scene for cameras on each call. `NowTimeZone` reads the clock instead of the area and
 * changes nothing.
 */
#include "world/date_manager.h"

#include <string_view>

#include "core/manager.h"
#include "core/utils.h"
#include "engine/clock.h"
#include "engine/render/camera.h"
#include "engine/runtime.h"

namespace game {

namespace {

constexpr std::string_view kTemplatePath = "Prefab/DateManager";
// Colours count as equal below this squared distance over their four components.
constexpr float kSameColor = 9.99999944e-11f;
constexpr int64_t kSecondsPerMinute = 60;
constexpr int64_t kMinutesPerHour = 60;

engine::Color Plus(engine::Color a, engine::Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
engine::Color Minus(engine::Color a, engine::Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }

float SquaredDistance(engine::Color a, engine::Color b) {
  const engine::Color d = Minus(a, b);
  return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a;
}

bool Contains(DateManager::MinMax range, int value) { return value >= range.min && value <= range.max; }

}  // namespace

engine::Handle<DateManager> DateManager::instance;

// Within each half hour: two seconds of morning, day to the end of minute 15, two seconds of evening, then night.
const std::array<DateManager::TimeThreshold, engine::kCount<TimeZone>> DateManager::thresholds = {{
    {{0, 0}, {0, 1}},
    {{0, 15}, {kAnySecond, 0}},
    {{16, 16}, {0, 1}},
    {{16, kCycleMinutes}, {kAnySecond, 0}},
}};

void DateManager::Init(Manager* manager) {
  engine::Object* made = Utils::Load(kTemplatePath, manager ? &manager->object() : nullptr);
  if (!made) return;
  DateManager* self = made->GetComponent<DateManager>();
  if (!self) {
    Utils::Error("The template " + std::string(kTemplatePath) + " has no DateManager");
    return;
  }
  // Set before the set-up runs, so `Add` and `GetTimeZone` already reach this object while the
  // first callbacks run. On the two early returns above, the handle is left untouched.
  instance = self;
  self->m = manager;
  self->Init();
}

// Tickets count up across all zones and start at 1, which leaves 0 free to mean that nothing was
// added. The four handlers of `Init()` take 1 to 4, so the first outside callback gets 5. A
// callback for the zone already showing does not run now; it waits until that zone is entered
// again.
int DateManager::Add(TimeZone zone, Callback callback) {
  DateManager* self = instance.get();
  if (!self || zone == TimeZone::None || zone == TimeZone::Max) return 0;
  const int ticket = ++self->last_ticket_;
  self->callbacks[engine::Index(zone)].emplace_back(ticket, std::move(callback));
  return ticket;
}

// The ticket must come with the zone it was added to. With another zone, or with a ticket already
// removed, nothing is erased.
void DateManager::Remove(TimeZone zone, int ticket) {
  DateManager* self = instance.get();
  if (!self || zone == TimeZone::None || zone == TimeZone::Max) return;
  std::erase_if(self->callbacks[engine::Index(zone)], [ticket](const auto& entry) { return entry.first == ticket; });
}

DateManager::TimeZone DateManager::GetTimeZone() {
  const DateManager* self = instance.get();
  return self ? self->time_zone : TimeZone::None;
}

std::vector<engine::Camera*> DateManager::LitCameras() {
  std::vector<engine::Camera*> cameras;
  engine::Runtime* runtime = engine::Runtime::current();
  if (!runtime) return cameras;
  // Inactive cameras too: a window that opens later shows the same light.
  for (engine::Object* root : runtime->Roots()) {
    root->Walk([&cameras](engine::Object& o) {
      std::vector<engine::Camera*> found;
      o.GetComponents(found);
      for (engine::Camera* c : found)
        if (c->lit()) cameras.push_back(c);
    });
  }
  return cameras;
}

void DateManager::SetAmbientLight(engine::Color color) {
  for (engine::Camera* camera : LitCameras()) camera->set_ambient(color);
}

bool DateManager::GetAmbientLight(engine::Color& color) {
  const std::vector<engine::Camera*> cameras = LitCameras();
  if (cameras.empty()) return false;
  // The first camera found speaks for all. A transition reads its colour here and writes the next
  // step to every lit camera, so cameras that started with different colours take on the first
  // one's course.
  color = cameras.front()->ambient();
  return true;
}

// The handlers have to be in the lists before `setTimeZone`, because `SetTimeZone` runs callbacks
// only on a change. The first change is from None, and without handlers it would pass with the
// light left as it was.
void DateManager::Init() {
  const auto add = [this](TimeZone zone, void (DateManager::*set)()) {
    callbacks[engine::Index(zone)].emplace_back(++last_ticket_, [this, set] { (this->*set)(); });
  };
  add(TimeZone::Morning, &DateManager::SetMorning);
  add(TimeZone::Daytime, &DateManager::SetDaytime);
  add(TimeZone::Evening, &DateManager::SetEvening);
  add(TimeZone::Night, &DateManager::SetNight);
  setTimeZone();
}

void DateManager::setTimeZone() {
  // Without a manager the area counts as None, which is not in the list below and so gives day.
  const Area area = m ? m->area : Area::None;
  const bool below =
      area == Area::UnderGround || area == Area::BaseCamp_0 || area == Area::BaseCamp_1 || area == Area::Dangeon_0;
  const TimeZone zone = below ? TimeZone::Night : TimeZone::Daytime;
  SetTimeZone(zone, thresholds[engine::Index(zone)]);
}

void DateManager::SetTimeZone(TimeZone zone, TimeThreshold /*threshold*/) {
  if (zone != time_zone && zone != TimeZone::None && zone != TimeZone::Max) {
    // A callback may add or remove callbacks: the calls go over the list as it was.
    const auto list = callbacks[engine::Index(zone)];
    for (const auto& [ticket, callback] : list) callback();
  }
  // Written after the callbacks, so a callback that asks `GetTimeZone` still sees the zone being
  // left. For the same reason a zone set from inside a callback is overwritten here.
  time_zone = zone;
}

DateManager::TimeZone DateManager::GetAreaTimeZone() const {
  return m && m->area == Area::UnderGround ? TimeZone::Night : TimeZone::Daytime;
}

DateManager::TimeZone DateManager::NowTimeZone() const {
  // The remainder runs from 0 to 29. Minute 47 becomes 17 and is night; minute 46 becomes 16,
  // which is evening in seconds 0 and 1 and night from second 2.
  const int minute = Minute() % kCycleMinutes;
  const int second = Seconds();
  for (TimeZone zone : engine::EnumValues<TimeZone>()) {
    const TimeThreshold& t = thresholds[engine::Index(zone)];
    // Morning shares minute 0 with day, and evening shares minute 16 with night, so the short
    // zones must be tried first. The any-second test is needed on its own: as a plain range, -1 to
    // 0 would take second 0 only.
    if (Contains(t.minute, minute) && (t.seconds.min == kAnySecond || Contains(t.seconds, second))) return zone;
  }
  return TimeZone::Daytime;
}

int DateManager::Minute() const {
  const int64_t seconds = runtime().clock().NowTicks() / engine::Clock::kTicksPerSecond;
  // The remainder is taken in 64 bits before the cast, so a large tick count cannot overflow the
  // int. At 3725 seconds this gives 62 % 60 = 2, and `Seconds` gives 5.
  return static_cast<int>(seconds / kSecondsPerMinute % kMinutesPerHour);
}

int DateManager::Seconds() const {
  return static_cast<int>(runtime().clock().NowTicks() / engine::Clock::kTicksPerSecond % kSecondsPerMinute);
}

void DateManager::SetMorning() {
  // Dawn lasts two seconds of the clock's cycle: the light stays as the night left it.
}

void DateManager::SetDaytime() { lighting_routine = Utils::RunCoroutine(*this, Brighten(), lighting_routine); }

void DateManager::SetEvening() { lighting_routine = Utils::RunCoroutine(*this, Darken(), lighting_routine); }

void DateManager::SetNight() {
  // Stopped before the colour is set; a brightening still under way would otherwise step on from
  // the night colour.
  lighting_routine = Utils::StopCoroutineLegacy(*this, lighting_routine);
  SetAmbientLight(NightColor);
}

bool DateManager::ChkAmbientLight(engine::Color color) const {
  engine::Color ambient;
  return GetAmbientLight(ambient) && SquaredDistance(ambient, color) < kSameColor;
}

// Both transitions end when the scene has no lit camera: there is no light to move.
engine::Routine DateManager::Brighten() {
  engine::Color ambient;
  while (GetAmbientLight(ambient) && !ChkAmbientLight(DaytimeColor)) {
    co_await engine::WaitSeconds{kStepSeconds};
    // Read again after the wait: the cameras may have gone or been given another colour in the
    // meantime, and the step has to start from what shows now.
    if (!GetAmbientLight(ambient)) co_return;
    ambient = Plus(ambient, ColorOffset);
    // Red alone decides the end. From night it needs about 17 steps of 0.05 to climb from 0.15 to
    // 1, while blue starts at 0.23 and passes 1 earlier. Setting the whole day colour once red is
    // beyond it brings all four components into line, which the loop's test needs to end.
    SetAmbientLight(ambient.r > DaytimeColor.r ? DaytimeColor : ambient);
  }
}

engine::Routine DateManager::Darken() {
  engine::Color ambient;
  while (GetAmbientLight(ambient) && !ChkAmbientLight(NightColor)) {
    co_await engine::WaitSeconds{kStepSeconds};
    if (!GetAmbientLight(ambient)) co_return;
    ambient = Minus(ambient, ColorOffset);
    // The same end as in `Brighten`, downwards: once red falls below 0.15 the exact night colour
    // replaces the sum, alpha included.
    SetAmbientLight(ambient.r < NightColor.r ? NightColor : ambient);
  }
}

}  // namespace game
