// A payout with the hero on the scene: the popup over him at once, and the coins leaving from above his head.

#include <gtest/gtest.h>

#include <vector>

#include "../actors/station_fixture.h"
#include "actors/effect_flying.h"
#include "actors/effect_get_item.h"
#include "ui/ui.h"
#include "ui/ui_cash.h"

namespace game {
namespace {

class UICashPayoutTest : public testing::StationTest {
 protected:
  UICashPayoutTest() {
    manager_->main = hero_;
    // Away from the screen's middle, so that a start taken from anywhere but the hero shows.
    hero_->object().set_local_position({-60, 45, 0});
  }

  std::vector<engine::Vec2> FlyingCoins() const {
    std::vector<engine::Vec2> out;
    UI* ui = UI::Instance();
    for (int i = 0; ui && i < ui->object().child_count(); ++i) {
      engine::Object* o = ui->object().child(i);
      if (o->GetComponent<EffectFlying>()) out.push_back(o->local_position().xy());
    }
    return out;
  }
};

TEST_F(UICashPayoutTest, TheHeroShowsThePopupAtOnceAndTheCoinsLeaveFromAboveHisHead) {
  UICash::CoinAction(120, nullptr);
  EXPECT_TRUE(EffectGetItem::instance) << "the coin popup over the hero";
  EXPECT_TRUE(FlyingCoins().empty()) << "the coins wait a second";
  game_.Run(1.01f);
  const std::vector<engine::Vec2> coins = FlyingCoins();
  ASSERT_FALSE(coins.empty());
  const engine::Vec2 above{-60, 45 + UICash::kCoinRise};
  // The first coin has barely moved; it left from the hero's head, give or take its scatter.
  EXPECT_LT((coins.front() - above).Length(), 12.f) << coins.front().x << ", " << coins.front().y;
}

}  // namespace
}  // namespace game
