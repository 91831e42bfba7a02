/*
 * Checks how FixUI places anchored objects at a fraction of the screen and shrinks groups on
 * narrow screens. Init makes the first fit, a later frame picks up a changed screen size, and
 * Refresh fits again on demand. Expected positions are computed through the same camera that the
 * anchors target, at the screen size then in force.
 */
#include "ui/fix_ui.h"

#include <gtest/gtest.h>

#include "../core/frame_fixture.h"
#include "engine/render/camera.h"

namespace game {
namespace {

using Orientation = FixUI::Orientation;

class FixUITest : public testing::FrameTest {
 protected:
  FixUITest() {
    engine::Object* cam = engine::Object::Create("camera");
    cam->set_local_position({95, 170, -100});
    camera_ = cam->AddComponent<engine::Camera>();
    camera_->set_size(178);
    camera_->set_fit({200, 356});
    anchored_ = engine::Object::Create("anchored");
    anchored_->set_local_position({12, 30, 4});
    scaled_ = engine::Object::Create("scaled");
    engine::Object* o = engine::Object::Create("fix");
    fix_ = o->AddComponent<FixUI>();
  }
  // The x and y are screen fractions from the bottom left; a negative one leaves that world
  // coordinate as it is.
  FixUI::FixPos& Anchor(float x, float y) {
    FixUI::FixPos entry;
    entry.posx = x;
    entry.posy = y;
    entry.obj = anchored_;
    entry.target = camera_;
    fix_->FixPosList.push_back(entry);
    return fix_->FixPosList.back();
  }
  void Scale(engine::Vec2 reference) { fix_->FixScaleList.push_back({reference, {scaled_}}); }
  // The world point at that fraction of the screen, from its bottom left.
  engine::Vec2 At(float x, float y) const {
    const float w = static_cast<float>(runtime_->screen_width());
    const float h = static_cast<float>(runtime_->screen_height());
    // ScreenToWorld takes y from the top, hence the flip: 0.9 on a 1520 high screen becomes 152.
    // The result follows the current screen size, so call this after SetScreenSize.
    return camera_->ScreenToWorld({w * x, h - h * y});
  }

  engine::Camera* camera_ = nullptr;
  engine::Object* anchored_ = nullptr;
  engine::Object* scaled_ = nullptr;
  FixUI* fix_ = nullptr;
};

TEST_F(FixUITest, GroupsShrinkOnlyOnScreensNarrowerThanTheirReference) {
  struct Case {
    float w, h, scale;
  };
  // The scale is the screen's width to height ratio over the reference's, capped at 1. For
  // 720x1520 that is 0.4737 / 0.5622 = 0.8425, while 1080x1920 gives 1.0005 and is cut to 1.
  for (const Case& c : {Case{1080, 1920, 1}, Case{720, 1520, 0.8425f}, Case{1440, 3200, 0.8004f}, Case{1280, 720, 1},
                        Case{750, 1334, 1}})
    EXPECT_NEAR(FixUI::ScaleFor(c.w, c.h, FixUI::BaseResultion), c.scale, 0.0001f) << c.w << "x" << c.h;
}

TEST_F(FixUITest, AnAnchoredObjectStandsAtItsFractionAndKeepsACoordinateWithANegativeOne) {
  runtime_->SetScreenSize(720, 1520);
  Anchor(-1, 0.9f);
  Scale(FixUI::BaseResultion);
  fix_->Init();
  EXPECT_FLOAT_EQ(anchored_->position().x, 12);
  EXPECT_NEAR(anchored_->position().y, At(0, 0.9f).y, 0.001f);
  EXPECT_FLOAT_EQ(anchored_->position().z, 4);
  EXPECT_NEAR(scaled_->local_scale().x, 0.8425f, 0.0001f);
  EXPECT_EQ(FixUI::GetOrientation(), Orientation::Portrait);
  EXPECT_EQ(fix_->width, 720);
}

TEST_F(FixUITest, ARotationIsFittedInTheFrameItIsSeenAndASquareScreenIsLandscape) {
  Anchor(0.05f, 0.95f);
  fix_->Init();
  // Taken before the rotation, because At would give the landscape point afterwards.
  const engine::Vec2 portrait = At(0.05f, 0.95f);
  EXPECT_NEAR(anchored_->position().x, portrait.x, 0.001f);
  runtime_->SetScreenSize(1280, 720);
  Steps(1);
  EXPECT_NEAR(anchored_->position().x, At(0.05f, 0.95f).x, 0.001f);
  // Proves that the fraction maps to another world point after the rotation, so an anchor left
  // unmoved could not pass.
  EXPECT_NE(At(0.05f, 0.95f).x, portrait.x);
  EXPECT_EQ(FixUI::GetOrientation(), Orientation::Landscape);
  runtime_->SetScreenSize(900, 900);
  Steps(1);
  EXPECT_EQ(FixUI::GetOrientation(), Orientation::Landscape);
}

TEST_F(FixUITest, ARefreshRefitsAnUnchangedScreenAndLeavesTheOrientation) {
  Anchor(0.5f, 0.5f);
  Scale({1000, 1000});
  fix_->Init();
  anchored_->set_position({0, 0, 4});
  scaled_->set_local_scale({3, 3});
  // Set by hand against a portrait screen, so a Refresh that worked the orientation out again
  // would show.
  fix_->orientation = Orientation::Landscape;
  FixUI::Refresh();
  EXPECT_NEAR(anchored_->position().x, At(0.5f, 0.5f).x, 0.001f);
  // The square reference has ratio 1, which leaves the screen's own 750 / 1334, about 0.562.
  EXPECT_NEAR(scaled_->local_scale().x, (750.0f / 1334) / 1.0f, 0.0001f);
  EXPECT_EQ(fix_->orientation, Orientation::Landscape);
  EXPECT_EQ(fix_->height, 1334);
}

}  // namespace
}  // namespace game
