/*
 * Tests the links that leave the game and the review window that uses one of them. The fixture
 * fills in example addresses and records what the host is asked to open, so nothing real is
 * opened. The window ignores taps until it has scaled in, then stores an answer or closes, and
 * play is held while it is up. To prove that an answer was saved and not just held in memory, the
 * tests reload the save right after the press.
 */
#include "platform/ui_review.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../ui/ui_fixture.h"
#include "actors/touch_event.h"
#include "content/custom_text.h"
#include "content/text_data.h"
#include "engine/host.h"
#include "engine/text/text_mesh.h"
#include "platform/link_event.h"
#include "savedata/setting.h"
#include "ui/ui_menu.h"
#include "world/map.h"

namespace game {
namespace {

class UIReviewTest : public testing::UITest {
 protected:
  UIReviewTest() {
    auto settings = Settings();
    settings["apps_address"] = "https://apps.example/maker";
    settings["social_address"] = "https://social.example/maker";
    settings["privacy_policy_address"] = "https://maker.example/privacy";
    settings["store_listing_prefix"] = "https://store.example/details?id=";
    settings["package_id"] = "com.example.saltwake";
    assets_.SetSettings(settings);
    // The base class has already built a runtime, but settings and host must be in place before
    // one starts, so it is dropped and built again with the same assets and store.
    runtime_.reset();
    auto host = std::make_unique<engine::ScriptedHost>();
    host_ = host.get();
    engine::Services services;
    auto clock = std::make_unique<engine::ManualClock>(kStartTicks);
    clock_ = clock.get();
    services.clock = std::move(clock);
    services.assets = &assets_;
    services.store = store_.get();
    services.host = std::move(host);
    runtime_ = std::make_unique<engine::Runtime>(std::move(services));
    MakeScene();
  }
  /// The addresses handed to the host, in order.
  std::vector<std::string> Opened() const {
    std::vector<std::string> out;
    // A call without an address is recorded as an empty string, so it still counts and cannot go
    // unnoticed.
    for (const auto& c : host_->calls())
      if (c.method == "openURL") out.push_back(c.args.empty() ? "" : c.args[0]);
    return out;
  }
  UIReview* Open() {
    UIReview* review = UIReview::Show();
    // Long enough for the scale-in to finish; before that the buttons do nothing.
    Run(0.12f);
    return review;
  }
  std::string Text(const UIReview& review) const { return review.text->text->text(); }
  // Held means both that the map is stopped and that the menu's first button is off. The result
  // turns false as soon as either one is back.
  bool PlayHeld() const { return !Map::Instance()->running && !UIMenu::Instance()->touch[0]->object().active_self(); }

  engine::ScriptedHost* host_ = nullptr;
};

TEST_F(UIReviewTest, EachLinkOpensItsOwnSettingAndTheReviewTheListingOfThisGame) {
  LinkEvent::GoToApps();
  LinkEvent::GoToSns();
  LinkEvent::GoToPrivacyPolicy();
  LinkEvent::GoReview();
  // Opens nothing, which is why five calls leave only four addresses. The review's address is the
  // listing prefix with the package id appended.
  LinkEvent::GoToRecommend(1);
  EXPECT_EQ(Opened(), (std::vector<std::string>{"https://apps.example/maker", "https://social.example/maker",
                                                "https://maker.example/privacy",
                                                "https://store.example/details?id=com.example.saltwake"}));
}

TEST_F(UIReviewTest, OkStoresTheAnswerAtOnceOpensTheListingAndThanksWithOneButtonThatCloses) {
  UIReview* review = Open();
  ASSERT_TRUE(review);
  EXPECT_TRUE(PlayHeld());
  EXPECT_EQ(Text(*review), TextData::GetReviewText());
  // Read before the press, because the thanks move the button by kThanksShift.
  const float ok_x = review->touch_ok->object().local_position().x;
  review->touch_ok->ClickUp.Raise();
  data_->Init(false);
  TextData::Init();  // the reload made new records
  EXPECT_EQ(data_->setting->review, 1) << "stored and flushed at the press";
  EXPECT_EQ(Opened().size(), 1u);
  EXPECT_EQ(Text(*review), TextData::GetReviewThanksText());
  EXPECT_FALSE(review->touch_cancel->object().active_self());
  EXPECT_FLOAT_EQ(review->touch_ok->object().local_position().x, ok_x + UIReview::kThanksShift);
  EXPECT_TRUE(UIReview::IsActive());
  // The second press lands while the window is already closing and must neither open the listing
  // again nor disturb the closing.
  review->touch_ok->ClickUp.Raise();
  review->touch_ok->ClickUp.Raise();
  Run(0.15f);
  EXPECT_FALSE(UIReview::IsActive());
  EXPECT_EQ(Opened().size(), 1u) << "the thanks only close";
  EXPECT_FALSE(PlayHeld());
}

TEST_F(UIReviewTest, CancelLeavesTheAnswerOpenAndTapsDuringTheScaleInDoNothing) {
  UIReview* review = UIReview::Show();
  ASSERT_TRUE(review);
  review->touch_ok->ClickUp.Raise();
  review->touch_cancel->ClickUp.Raise();
  EXPECT_TRUE(UIReview::IsActive());
  Run(0.12f);
  review->touch_cancel->ClickUp.Raise();
  // Once cancel has been taken, OK is dead too: the stored answer stays 0 and no address is
  // opened.
  review->touch_ok->ClickUp.Raise();
  data_->Init(false);
  TextData::Init();  // the reload made new records
  EXPECT_EQ(data_->setting->review, 0);
  EXPECT_TRUE(Opened().empty());
  Run(0.15f);
  EXPECT_FALSE(UIReview::IsActive());
  EXPECT_FALSE(PlayHeld());
}

}  // namespace
}  // namespace game
