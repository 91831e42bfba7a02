/*
 * Tests when the recommendation banner may appear, how it is closed and what it shows in each
 * language. Whether it may appear depends on the clock, the items in the save and the device's
 * culture, so the tests move the clock by hand and can start a whole new runtime under another
 * culture. The controller is a static instance and has to be reset around each test and before a
 * new runtime.
 */
#include "platform/recommend.h"

#include <gtest/gtest.h>

#include <memory>

#include "../ui/ui_fixture.h"
#include "actors/touch_event.h"
#include "content/custom_text.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_mesh.h"
#include "platform/ui_recommend.h"
#include "savedata/item_data.h"
#include "savedata/item_type.h"
#include "savedata/setting.h"

namespace game {
namespace {

constexpr int64_t kTicksPerSecond = 10'000'000;

class RecommendTest : public testing::UITest {
 protected:
  // An instance left over from an earlier test would keep its old timer, so it goes first; Init
  // then starts the minute's wait in the new scene.
  RecommendTest() {
    Recommend::instance.reset();
    MakeScene();
    Recommend::Init();
  }
  // Runs before the base class is torn down, so the controller is gone while the runtime still
  // exists.
  ~RecommendTest() override { Recommend::instance.reset(); }
  void Pass(int seconds) { clock_->Set(clock_->NowTicks() + seconds * kTicksPerSecond); }
  /// A device of another culture: a new runtime, scene and controller.
  void BootIn(const char* culture) {
    // The controller goes before the runtime it was started in. Assets and store are carried over,
    // but the clock starts at kStartTicks again.
    Recommend::instance.reset();
    runtime_.reset();
    engine::Services services;
    auto clock = std::make_unique<engine::ManualClock>(kStartTicks);
    clock_ = clock.get();
    services.clock = std::move(clock);
    services.assets = &assets_;
    services.store = store_.get();
    services.locale.culture = culture;
    runtime_ = std::make_unique<engine::Runtime>(std::move(services));
    MakeScene();
    Recommend::Init();
  }
};

TEST_F(RecommendTest, TheBannerWaitsForAnAxeAMinuteAfterTheFirstSceneAndFourMinutesAfterEachShow) {
  // Two minutes is well past the first wait, so only the axe can be missing.
  Pass(120);
  EXPECT_FALSE(Recommend::CanShow()) << "no axe";
  data_->item->AddItem(ItemType::Axe, 1);
  EXPECT_TRUE(Recommend::CanShow());
  Recommend::Show();
  EXPECT_TRUE(Recommend::IsActive());
  // 239 seconds is one short of four minutes; the next second makes 240, and the banner is allowed
  // at exactly that point.
  Pass(239);
  EXPECT_FALSE(Recommend::CanShow());
  Pass(1);
  EXPECT_TRUE(Recommend::CanShow());
  Recommend::Init();  // a later scene leaves the timer alone
  EXPECT_TRUE(Recommend::CanShow());
}

TEST_F(RecommendTest, ARussianDeviceMayShowItAtOnceWithoutAnAxe) {
  BootIn("ru-RU");
  // No time has passed since Init and no axe was added, so both conditions are waived here.
  EXPECT_TRUE(Recommend::CanShow());
}

TEST_F(RecommendTest, NoBannerWithinTheFirstMinuteEvenWithAnAxe) {
  data_->item->AddItem(ItemType::Axe, 1);
  Pass(59);
  EXPECT_FALSE(Recommend::CanShow());
}

TEST_F(RecommendTest, TheBackButtonTakesTheBannerDownAndATapOnItOpensNothing) {
  // Show does not ask CanShow: there is neither an axe nor a minute gone, and the banner still
  // comes up.
  Recommend::Show();
  UIRecommend* banner = Recommend::Instance()->ui_recommend.get();
  ASSERT_TRUE(banner);
  banner->b_recommend->ClickUp.Raise();
  EXPECT_TRUE(Recommend::IsActive());
  banner->b_cancel->ClickUp.Raise();
  EXPECT_FALSE(Recommend::IsActive());
}

TEST_F(RecommendTest, OnlyJapaneseHasItsOwnPicturesAndCaption) {
  for (Lang lang : {Lang::En, Lang::Ja, Lang::Th}) {
    data_->setting->SetLang(lang);
    Recommend::Show();
    UIRecommend* banner = Recommend::Instance()->ui_recommend.get();
    ASSERT_TRUE(banner);
    // English and Thai share entry 0, and Japanese alone uses entry 1.
    const int index = lang == Lang::Ja ? 1 : 0;
    EXPECT_EQ(banner->text->text->text(), UIRecommend::RELEASE_TEXT[index]) << engine::NameOf(lang);
    if (banner->app_number == 1)
      EXPECT_EQ(banner->banner_title->object().local_position().x, UIRecommend::RELEASE_TEXT_POS[index]);
    else
      EXPECT_EQ(banner->banner_title->sprite(), nullptr);
  }
}

}  // namespace
}  // namespace game
