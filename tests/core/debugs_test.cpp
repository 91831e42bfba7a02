/*
 * Steps a marker object carrying Debugs past its two-second wait and reads the captured log:
 * nothing at 1.875 s, one matching line by 2.125 s, then silence while the count runs again.
 */
#include "core/debugs.h"

#include "frame_fixture.h"

namespace game::testing {
namespace {

class DebugsTest : public FrameTest {};

TEST_F(DebugsTest, LogsItsPlaceAndTheScreenOnlyOnceTwoSecondsHavePassed) {
  engine::Object* marker = engine::Object::Create("marker");
  marker->set_local_position({12.5f, -3, 0});
  marker->AddComponent<Debugs>();
  Steps(150);  // 1.875 s
  EXPECT_FALSE(Logged(engine::LogLevel::Info, Debugs::kTag));
  Steps(20);
  EXPECT_TRUE(Logged(engine::LogLevel::Info, "[Debugs]marker : 12.5 -3 ...... 750, 1334"));
  // The count starts again after a line.
  lines_.clear();
  Steps(10);
  EXPECT_FALSE(Logged(engine::LogLevel::Info, Debugs::kTag));
}

}  // namespace
}  // namespace game::testing
