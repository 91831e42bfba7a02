/*
 * Drives a lamp's fades frame by frame and reads the outcome from the sprite renderer beside it.
 * The fixture puts renderer, engine light and lamp on one object; a test sets the renderer's
 * alpha, starts a fade and steps the runtime until the alpha moves. Because a fade starts from the
 * renderer's current alpha, that alpha has to be set before the fade call. The last test leaves
 * the fixture aside and instantiates lamp templates from the content.
 */
#include "world/light_object.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../content/game_runtime.h"
#include "engine/animator.h"
#include "engine/content.h"
#include "engine/render/light2d.h"
#include "engine/render/sprite_renderer.h"

namespace game {
namespace {

// A glow on its own object, as a lamp's "light_" child carries it, with an engine light beside it.
class LightObjectTest : public ::testing::Test {
 protected:
  // Dim end 0.2 and bright end 1.0 are the limits the tests count with, eight steps of 0.1 apart.
  // The light's intensity of 2 is what it shows at full alpha.
  LightObjectTest() : game_(nullptr) {
    engine::Object* o = engine::Object::Create("light_0");
    sr_ = o->AddComponent<engine::SpriteRenderer>();
    light_ = o->AddComponent<engine::Light2D>();
    light_->set_intensity(2);
    lamp_ = o->AddComponent<LightObject>();
    lamp_->lightdown_alpha = 0.2f;
    lamp_->lightup_alpha = 1.0f;
    lamp_->Init(nullptr);
  }

  float Alpha() const { return sr_->color().a; }
  /// Steps until the alpha moves and answers the frames it took; 0 when it did not move within half a second.
  int NextChange() {
    // The comparison is exact, so even the smallest move counts. The limit of 40 frames is more
    // than four times the longest wait of nine, so 0 means that the fade has ended and not that it
    // is still waiting.
    const float before = Alpha();
    for (int frames = 1; frames <= kHalfSecond; ++frames) {
      game_.Step();
      if (Alpha() != before) return frames;
    }
    return 0;
  }
  /// The alphas of every change until the fade stops moving.
  std::vector<float> Fade() {
    // The closing call spends 40 frames without a change, so whatever the fade does right after
    // its last step is done when this returns.
    std::vector<float> seen;
    while (NextChange() != 0) seen.push_back(Alpha());
    return seen;
  }

  static constexpr int kHalfSecond = 40;
  // A wait of 0.1 s lasts eight steps of 1/80 s, or nine when the sum of the steps falls short by a rounding.
  static constexpr int kWaitMin = 8, kWaitMax = 9;

  testing::GameRuntime game_;
  engine::SpriteRenderer* sr_ = nullptr;
  engine::Light2D* light_ = nullptr;
  LightObject* lamp_ = nullptr;
};

TEST_F(LightObjectTest, FadesStepByStepToTheirExactEndAndSwitchTheGlowOffOnlyAtTheDimEnd) {
  struct Case {
    // Steps are 0.1 apart and the last is cut to the end value: from 0.95 down to 0.3 the alpha
    // passes 0.35, and the next step would give 0.25, so it stops at 0.3.
    float start, down, up;
    bool up_fade;
    std::vector<float> steps;
    bool renderer_on;
  };
  for (const Case& c : {
           Case{0.95f, 0.3f, 1.0f, false, {0.85f, 0.75f, 0.65f, 0.55f, 0.45f, 0.35f, 0.3f}, false},
           Case{0.2f, 0.2f, 1.0f, true, {0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f}, true},
           Case{0.0f, 0.0f, 0.45f, true, {0.1f, 0.2f, 0.3f, 0.4f, 0.45f}, true},
           // Already past the end: a fade up does nothing, a fade down only switches the glow off.
           Case{0.5f, 0.5f, 1.0f, false, {}, false},
       }) {
    SCOPED_TRACE(::testing::Message() << c.start << (c.up_fade ? " up to " : " down to ")
                                      << (c.up_fade ? c.up : c.down));
    lamp_->lightdown_alpha = c.down;
    lamp_->lightup_alpha = c.up;
    sr_->set_alpha(c.start);
    // The renderer starts in the state opposite to the one the fade should leave, so a fade that
    // never switches it cannot pass.
    sr_->set_enabled(!c.up_fade);
    c.up_fade ? lamp_->LightUp() : lamp_->LightDown();
    // No frame has run yet. A fade with steps ahead keeps the glow on in both directions, while
    // one already at its end must have set the final state inside the call.
    EXPECT_EQ(sr_->enabled(), c.steps.empty() ? c.renderer_on : true);
    const float start = Alpha();
    // The call itself leaves the alpha alone; the first change comes only after a wait.
    EXPECT_EQ(start, c.start);
    const std::vector<float> seen = Fade();
    // Stops the test here on a wrong count, since the loop below indexes both lists together.
    ASSERT_EQ(seen.size(), c.steps.size());
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], c.steps[i], 1e-5f) << "step " << i;
    // The last step lands on the end value itself, not near it.
    if (!seen.empty()) {
      EXPECT_EQ(seen.back(), c.up_fade ? c.up : c.down);
    }
    EXPECT_EQ(sr_->enabled(), c.renderer_on);
    EXPECT_FALSE(lamp_->lighting_routine);
  }
}

TEST_F(LightObjectTest, EachStepWaitsATenthOfASecondAndAFadeUpAtItsEndEndsInsideTheCall) {
  sr_->set_alpha(0.2f);
  lamp_->LightUp();
  // From 0.2 to 1.0 there are eight changes. Each count starts at the previous change, so it
  // measures one wait, the first one included.
  for (int i = 0; i < 8; ++i) {
    const int frames = NextChange();
    EXPECT_GE(frames, kWaitMin) << i;
    EXPECT_LE(frames, kWaitMax) << i;
  }
  EXPECT_EQ(Alpha(), 1.0f);

  // The alpha is already 1.0 here and no frame runs before the checks, so the call alone has to
  // switch the glow on and leave no routine behind.
  sr_->set_enabled(false);
  lamp_->LightUp();
  EXPECT_TRUE(sr_->enabled());
  EXPECT_FALSE(lamp_->lighting_routine);
}

TEST_F(LightObjectTest, ANewFadeReplacesTheRunningOneFromTheCurrentAlpha) {
  sr_->set_alpha(1.0f);
  lamp_->LightDown();
  // Two changes bring the alpha from 1.0 over 0.9 to 0.8, well short of the dim end.
  NextChange();
  NextChange();
  ASSERT_NEAR(Alpha(), 0.8f, 1e-5f);
  lamp_->LightUp();
  // Had the fade down gone on, the two would pull the alpha both ways.
  const std::vector<float> seen = Fade();
  // Two steps, 0.9 and 1.0, show that the new fade took over at 0.8; a start from the dim end
  // would need eight.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_NEAR(seen[0], 0.9f, 1e-5f);
  EXPECT_EQ(seen[1], 1.0f);
  // Switching off belongs to the end of a fade down, which the replaced one never reached.
  EXPECT_TRUE(sr_->enabled());
}

TEST_F(LightObjectTest, ShutdownStopsTheFadeWhereItIsAndEmptiesTheSlot) {
  sr_->set_alpha(1.0f);
  lamp_->LightDown();
  NextChange();
  ASSERT_TRUE(lamp_->lighting_routine);
  lamp_->Shutdown();
  EXPECT_FALSE(lamp_->lighting_routine);
  const float held = Alpha();
  // One second is 80 frames, enough for the seven steps left between 0.9 and 0.2 had the fade
  // lived on.
  game_.Run(1);
  EXPECT_EQ(Alpha(), held);
  EXPECT_TRUE(sr_->enabled());
  // Nothing to stop is no fault.
  lamp_->Shutdown();
  EXPECT_FALSE(lamp_->lighting_routine);
}

TEST_F(LightObjectTest, DestroyingTheLampEndsItsFade) {
  sr_->set_alpha(1.0f);
  lamp_->LightDown();
  NextChange();
  // The handle is copied first, so that the last check need not read the lamp after its object is
  // destroyed.
  const engine::RoutineHandle fade = lamp_->lighting_routine;
  ASSERT_TRUE(fade);
  lamp_->object().Destroy();
  game_.Run(1);
  EXPECT_FALSE(fade);
}

TEST_F(LightObjectTest, ImmediateDimmingSetsTheDimAlphaAndSwitchesTheGlowOff) {
  sr_->set_alpha(0.9f);
  lamp_->LightDownImmediate();
  EXPECT_EQ(Alpha(), 0.2f);
  EXPECT_FALSE(sr_->enabled());
}

TEST_F(LightObjectTest, WhenDisabledOnlyTheScaleAndTheDataChange) {
  lamp_->disabled = true;
  // 0.5 lies between both ends, so a fade in either direction would show.
  sr_->set_alpha(0.5f);
  lamp_->LightUp();
  lamp_->LightDown();
  lamp_->LightDownImmediate();
  game_.Run(1);
  EXPECT_EQ(Alpha(), 0.5f);
  EXPECT_TRUE(sr_->enabled());
  EXPECT_FALSE(lamp_->lighting_routine);

  // SetEnabled works through the object's scale, zero for off and one for on, and the disabled
  // flag does not hold it back.
  lamp_->SetEnabled(false);
  EXPECT_EQ(lamp_->object().local_scale(), engine::Vec2(0, 0));
  lamp_->SetEnabled(true);
  EXPECT_EQ(lamp_->object().local_scale(), engine::Vec2(1, 1));
  lamp_->SetData(nullptr, {4, 6}, {1, 0.5f, 0, 0.7f}, 0.1f, 0.6f);
  EXPECT_EQ(sr_->size(), engine::Vec2(4, 6));
  EXPECT_EQ(sr_->color(), engine::Color(1, 0.5f, 0, 0.7f));
  EXPECT_EQ(lamp_->lightdown_alpha, 0.1f);
  EXPECT_EQ(lamp_->lightup_alpha, 0.6f);
}

TEST_F(LightObjectTest, WithoutAGlowTheFadesDoNothing) {
  engine::Object* bare = engine::Object::Create("light_1");
  auto* lamp = bare->AddComponent<LightObject>();
  lamp->Init(nullptr);
  lamp->LightUp();
  lamp->LightDown();
  lamp->LightDownImmediate();
  EXPECT_EQ(lamp->Renderer(), nullptr);
  EXPECT_FALSE(lamp->lighting_routine);
}

TEST_F(LightObjectTest, TheEngineLightShinesWithTheGlowWhoeverSwitchesIt) {
  sr_->set_alpha(1.0f);
  game_.Step();
  EXPECT_TRUE(light_->enabled());
  EXPECT_EQ(light_->intensity(), 2);

  // Half the alpha gives half the light: 2 * 0.5 = 1.
  sr_->set_alpha(0.5f);
  game_.Step();
  EXPECT_EQ(light_->intensity(), 1);

  // Through the lamp the light switches inside the call; a change made on the renderer directly
  // reaches it with the next step.
  lamp_->SetEnabled(false);
  EXPECT_FALSE(light_->enabled());
  lamp_->SetEnabled(true);
  EXPECT_TRUE(light_->enabled());

  // A world object hides its lights by their renderers, past the lamp.
  sr_->set_enabled(false);
  game_.Step();
  EXPECT_FALSE(light_->enabled());
  sr_->set_enabled(true);
  game_.Step();
  EXPECT_TRUE(light_->enabled());

  lamp_->LightDown();
  // Eight steps of at most nine frames take 72 frames, which fit into the 80 of this second.
  game_.Run(1);
  EXPECT_FALSE(light_->enabled());
}

TEST_F(LightObjectTest, ClipEventsOnTheLampObjectReachTheLamp) {
  sr_->set_alpha(0.5f);
  engine::EventArg none;
  lamp_->OnAnimationEvent("LightDownImmediate", none);
  EXPECT_FALSE(sr_->enabled());
  engine::EventArg off;
  // The event carries its on or off as an integer, 0 for off and 1 for on.
  off.kind = engine::EventArg::Kind::Int;
  off.i = 0;
  lamp_->OnAnimationEvent("SetEnabled", off);
  EXPECT_EQ(lamp_->object().local_scale(), engine::Vec2(0, 0));
  engine::EventArg on = off;
  on.i = 1;
  lamp_->OnAnimationEvent("SetEnabled", on);
  EXPECT_EQ(lamp_->object().local_scale(), engine::Vec2(1, 1));
  // The immediate dimming left the alpha at 0.2, so this fade has steps to run and its handle
  // stays live until Shutdown.
  lamp_->OnAnimationEvent("LightUp", none);
  EXPECT_TRUE(sr_->enabled());
  EXPECT_TRUE(lamp_->lighting_routine);
  lamp_->OnAnimationEvent("Shutdown", none);
  EXPECT_FALSE(lamp_->lighting_routine);
}

// The templates as the content has them: the world object's Init lights the flame of a cave lamp.
TEST(LampTemplateTest, InitStartsTheFlameOfALampWithAnIdleClipOnly) {
  testing::GameRuntime game(nullptr);
  const engine::TemplateData* cave = game.runtime().assets().templ("lamp_0");
  const engine::TemplateData* lantern = game.runtime().assets().templ("lamp_1");
  ASSERT_TRUE(cave && lantern);
  engine::Object* lamp = game.runtime().Instantiate(*cave, nullptr);
  auto* glow = lamp->Find("light_0")->GetComponent<LightObject>();
  auto* flame = lamp->Find("sr_0")->GetComponent<engine::Animator>();
  ASSERT_TRUE(glow && flame);
  // The template itself links the glow to the flame's animator; Init only starts the clip.
  EXPECT_EQ(glow->anim.get(), flame);
  EXPECT_FALSE(flame->IsPlaying());
  glow->Init(nullptr);
  EXPECT_EQ(flame->current_state(), LightObject::kMoveClip);
  EXPECT_TRUE(flame->IsPlaying());
  EXPECT_EQ(glow->Renderer(), lamp->Find("light_0")->GetComponent<engine::SpriteRenderer>());

  engine::Object* hanging = game.runtime().Instantiate(*lantern, nullptr);
  auto* own = hanging->Find("light_0")->GetComponent<LightObject>();
  ASSERT_TRUE(own);
  // Without a linked animator Init must leave the lantern's own one, which does exist, out of the
  // move clip.
  EXPECT_FALSE(own->anim);
  own->Init(nullptr);
  EXPECT_NE(hanging->Find("sr_0")->GetComponent<engine::Animator>()->current_state(), LightObject::kMoveClip);
}

}  // namespace
}  // namespace game
