/*
 * Checks the ambient light and the time zone against the area, the clock and direct calls. Most
 * tests start a transition, step frames and read the colour back from a lit camera that begins at
 * night, so the light is judged by what the camera holds. GetTimeZone and Add work through a
 * shared static instance, which a started manager or Bare() has to fill first.
 */
#include "world/date_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../core/frame_fixture.h"
#include "core/manager.h"
#include "engine/clock.h"
#include "engine/content.h"
#include "engine/enum.h"
#include "engine/render/camera.h"

namespace game {
namespace {

using Zone = DateManager::TimeZone;

std::string Text(engine::Color c) {
  return std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b) + " " + std::to_string(c.a);
}

// A scene with a lit camera whose own ambient is the night colour, and the time-of-day template.
class DateManagerTest : public testing::FrameTest {
 protected:
  DateManagerTest() {
    engine::TemplateData data;
    data.name = "DateManager";
    data.root.name = "DateManager";
    data.root.components.push_back({"DateManager", {}});
    assets_.AddTemplate(std::move(data));
    camera_ = MakeCamera();
  }

  engine::Camera* MakeCamera() {
    engine::Camera* c = engine::Object::Create("camera")->AddComponent<engine::Camera>();
    c->set_lit(true);
    c->set_ambient(DateManager::NightColor);
    return c;
  }
  /// A time-of-day object that was not set up by area.
  DateManager* Bare() {
    DateManager* dm = engine::Object::Create("DateManager")->AddComponent<DateManager>();
    // GetTimeZone and Add look here for their object; while it is empty they answer None and 0.
    DateManager::instance = dm;
    return dm;
  }
  /// Steps until the ambient colour moves; the frames it took, 0 when it did not move within a second.
  int NextChange() {
    const engine::Color before = camera_->ambient();
    for (int frames = 1; frames <= kSecond; ++frames) {
      Steps(1);
      if (!(camera_->ambient() == before)) return frames;
    }
    // Eighty still frames are ten times the 0.1 s between changes, so 0 means that no transition
    // is running.
    return 0;
  }
  // Collects the colour after each change until a whole second passes without one, so the light is
  // at rest on return and an idle scene gives an empty list.
  std::vector<engine::Color> Transition() {
    std::vector<engine::Color> seen;
    while (NextChange() != 0) seen.push_back(camera_->ambient());
    return seen;
  }

  static constexpr int kSecond = 80;
  engine::Camera* camera_ = nullptr;
};

TEST_F(DateManagerTest, TheIslandBrightensToDayWhileTheAreasBelowAreInNightLightAtOnce) {
  struct Case {
    Manager::Area area;
    Zone zone;
    int steps;  // changes of the ambient light after the set-up
  };
  for (const Case c : {Case{Manager::Area::Island, Zone::Daytime, 17}, Case{Manager::Area::UnderGround, Zone::Night, 0},
                       Case{Manager::Area::BaseCamp_0, Zone::Night, 0}, Case{Manager::Area::BaseCamp_1, Zone::Night, 0},
                       Case{Manager::Area::Dangeon_0, Zone::Night, 0}}) {
    SCOPED_TRACE(std::string(engine::NameOf(c.area)));
    // The light starts at the opposite of the expected colour, so an area whose set-up did nothing
    // would still hold the wrong one.
    camera_->set_ambient(c.zone == Zone::Night ? DateManager::DaytimeColor : DateManager::NightColor);
    Manager* m = MakeManager(c.area);
    // The manager sets the time of day up as it starts.
    DateManager* dm = DateManager::instance.get();
    ASSERT_NE(dm, nullptr);
    EXPECT_EQ(dm->object().parent(), &m->object());
    EXPECT_EQ(dm->object().name(), "DateManager");
    EXPECT_EQ(DateManager::GetTimeZone(), c.zone);
    if (c.zone == Zone::Night) {
      EXPECT_EQ(camera_->ambient(), DateManager::NightColor) << Text(camera_->ambient());
    }
    const std::vector<engine::Color> seen = Transition();
    EXPECT_EQ(static_cast<int>(seen.size()), c.steps);
    EXPECT_EQ(camera_->ambient(), c.zone == Zone::Night ? DateManager::NightColor : DateManager::DaytimeColor)
        << Text(camera_->ambient());
    EXPECT_FALSE(dm->lighting_routine);
    // The step lets the destruction take effect; None then shows that the instance went with its
    // manager before the next case makes another.
    m->object().Destroy();
    Steps(1);
    EXPECT_EQ(DateManager::GetTimeZone(), Zone::None);
  }
}

TEST_F(DateManagerTest, TransitionsStepATenthOfASecondApartAndLandOnTheirColour) {
  DateManager* dm = Bare();
  dm->SetDaytime();
  EXPECT_EQ(camera_->ambient(), DateManager::NightColor);
  int frames = 0;
  std::vector<float> reds;
  // The last NextChange returns 0 and ends the loop, so the idle second spent waiting for it is
  // not part of frames.
  for (int change; (change = NextChange()) != 0; frames += change) reds.push_back(camera_->ambient().r);
  ASSERT_EQ(reds.size(), 17u);
  EXPECT_NEAR(reds[0], 0.2f, 1e-5f);
  // Red rises by 0.05 a change: 0.2 + 15 * 0.05 = 0.95 at the sixteenth, and the seventeenth lands
  // exactly on the day colour.
  EXPECT_NEAR(reds[15], 0.95f, 1e-5f);
  EXPECT_EQ(camera_->ambient(), DateManager::DaytimeColor);
  // 17 waits of 0.1 s at 80 steps a second.
  EXPECT_GE(frames, 17 * 8);
  // A wait of 0.1 s is 8 steps and may run one step over, which allows 136 to 153 frames.
  EXPECT_LE(frames, 17 * 9);

  dm->SetEvening();
  const std::vector<engine::Color> down = Transition();
  ASSERT_EQ(down.size(), 17u);
  EXPECT_NEAR(down[0].r, 0.95f, 1e-5f);
  EXPECT_NEAR(down[0].b, 0.95f, 1e-5f);
  EXPECT_EQ(down.back(), DateManager::NightColor);
}

TEST_F(DateManagerTest, ANewTransitionReplacesTheRunningOneAndNightStopsIt) {
  DateManager* dm = Bare();
  dm->SetDaytime();
  for (int i = 0; i < 5; ++i) NextChange();
  const float turned = camera_->ambient().r;
  dm->SetEvening();
  // With the day transition still running the light would climb again.
  float last = turned;
  for (const engine::Color& c : Transition()) {
    EXPECT_LT(c.r, last);
    last = c.r;
  }
  EXPECT_EQ(camera_->ambient(), DateManager::NightColor);

  dm->SetDaytime();
  // One change takes the light off night; without it the colour check after SetNight would pass
  // even if the call did nothing.
  NextChange();
  ASSERT_TRUE(dm->lighting_routine);
  dm->SetNight();
  EXPECT_FALSE(dm->lighting_routine);
  EXPECT_EQ(camera_->ambient(), DateManager::NightColor);
  // 160 frames hold 20 waits of 0.1 s, more than the 17 of a full transition, so a routine still
  // alive would show.
  Steps(2 * kSecond);
  EXPECT_EQ(camera_->ambient(), DateManager::NightColor);
}

TEST_F(DateManagerTest, TheAmbientLightIsThatOfEveryLitCameraAndASceneWithoutOneHasNone) {
  engine::Camera* second = MakeCamera();
  engine::Camera* screen = engine::Object::Create("screen")->AddComponent<engine::Camera>();
  DateManager* dm = Bare();
  DateManager::SetAmbientLight({0.5f, 0.4f, 0.3f, 1});
  EXPECT_EQ(second->ambient(), engine::Color(0.5f, 0.4f, 0.3f, 1));
  EXPECT_EQ(camera_->ambient(), engine::Color(0.5f, 0.4f, 0.3f, 1));
  EXPECT_EQ(screen->ambient(), engine::Color::White());
  EXPECT_TRUE(dm->ChkAmbientLight({0.5f, 0.4f, 0.3f, 1}));
  EXPECT_FALSE(dm->ChkAmbientLight({0.5f, 0.4f, 0.3f, 0.99f}));

  // Only the unlit screen camera remains after this, and it does not count as a source of ambient
  // light. With no colour to start from, neither transition may leave a routine behind.
  camera_->object().Destroy();
  second->object().Destroy();
  Steps(1);
  engine::Color ambient;
  EXPECT_FALSE(DateManager::GetAmbientLight(ambient));
  EXPECT_FALSE(dm->ChkAmbientLight(DateManager::DaytimeColor));
  dm->SetEvening();
  EXPECT_FALSE(dm->lighting_routine);
  dm->SetDaytime();
  EXPECT_FALSE(dm->lighting_routine);
}

TEST_F(DateManagerTest, AZoneRunsItsCallbacksInOrderOnlyWhenItChanges) {
  EXPECT_EQ(DateManager::Add(Zone::Night, [] {}), 0);
  EXPECT_EQ(DateManager::GetTimeZone(), Zone::None);

  DateManager* dm = Bare();
  std::vector<std::string> calls;
  DateManager::Add(Zone::Night, [&calls] { calls.push_back("first"); });
  const int second = DateManager::Add(Zone::Night, [&calls] { calls.push_back("second"); });
  DateManager::Add(Zone::Evening, [&calls] { calls.push_back("evening"); });
  dm->SetTimeZone(Zone::Night, DateManager::thresholds[engine::Index(Zone::Night)]);
  // Night is already the zone, so this second call must add nothing to calls.
  dm->SetTimeZone(Zone::Night, DateManager::thresholds[engine::Index(Zone::Night)]);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(DateManager::GetTimeZone(), Zone::Night);

  DateManager::Remove(Zone::Night, second);
  // The empty thresholds show that callbacks depend on the change of zone and not on the times
  // passed with it.
  dm->SetTimeZone(Zone::Evening, {});
  dm->SetTimeZone(Zone::Night, {});
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "evening", "first"}));
}

TEST_F(DateManagerTest, TheClocksZoneFollowsTheHalfHourAcrossItsBoundaries) {
  struct Case {
    int hour, minute, second;
    Zone zone;
  };
  DateManager* dm = Bare();
  // The zones repeat every half hour, so minute 46 is judged as 46 - 30 = 16. Counted from the
  // half hour, Morning covers 0:00 and 0:01, Daytime runs from 0:02 to 15:59, Evening covers 16:00
  // and 16:01, and Night runs from 16:02 to 29:59. The cases sit on both sides of these edges.
  for (const Case c : {
           Case{10, 46, 0, Zone::Evening},
           Case{10, 46, 2, Zone::Night},
           Case{10, 30, 1, Zone::Morning},
           Case{10, 30, 5, Zone::Daytime},
           Case{0, 0, 0, Zone::Morning},
           Case{10, 0, 2, Zone::Daytime},
           Case{10, 15, 59, Zone::Daytime},
           Case{10, 16, 0, Zone::Evening},
           Case{10, 16, 1, Zone::Evening},
           Case{10, 16, 2, Zone::Night},
           Case{10, 29, 59, Zone::Night},
           Case{10, 45, 59, Zone::Daytime},
           Case{23, 59, 59, Zone::Night},
           Case{11, 0, 1, Zone::Morning},
       }) {
    clock_->Set(engine::TicksFromDate(2026, 12, 29, c.hour, c.minute, c.second));
    EXPECT_EQ(dm->Minute(), c.minute);
    EXPECT_EQ(dm->Seconds(), c.second);
    EXPECT_EQ(dm->NowTimeZone(), c.zone) << c.hour << ":" << c.minute << ":" << c.second;
  }
}

TEST_F(DateManagerTest, TheAreaZoneIsNightOnlyInTheCaves) {
  DateManager* dm = Bare();
  EXPECT_EQ(dm->GetAreaTimeZone(), Zone::Daytime);
  for (const Manager::Area area : engine::EnumValues<Manager::Area>()) {
    Manager* m = MakeManager(area);
    dm->m = m;
    // The base camps and Dangeon_0 give Daytime here although their managers start in Night, so
    // this answer cannot stand in for the zone chosen at set-up.
    EXPECT_EQ(dm->GetAreaTimeZone(), area == Manager::Area::UnderGround ? Zone::Night : Zone::Daytime)
        << engine::NameOf(area);
    m->object().Destroy();
    Steps(1);
  }
}

}  // namespace
}  // namespace game
