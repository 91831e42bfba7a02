#pragma once

#include <string_view>

#include "engine/routine.h"
#include "ui/ui_coin_store.h"

namespace engine {
class Registry;
}

namespace game {

/// The polishing grandfather's offer: a rusty ring made wearable for a fee that grows ten coins with every ring he
/// has polished. OK pays, the grandfather polishes in a drum roll, and the ring goes into the first free stock
/// slot, the very first ring into slot 0, worn at once. With every open slot full, the new-ring screen decides
/// between a stocked ring and the new one. The polishing outlives the popup: it runs on the UI root, and the
/// popup's OK answer waits until the ring is in the hero's hand.
class UIPolish : public UICoinStore {
 public:
  static constexpr int PRICE_MAX = 2000;
  static constexpr int kBasePrice = 100;
  static constexpr int kPricePerPolish = 10;
  /// Above this polish level the players who polish a great deal are told so.
  static constexpr int kAchievementLevel = 99;
  static constexpr int kGrandfatherId = 20;
  /// How fast the grandfather works while the drum rolls.
  static constexpr float kPolishAnimSpeed = 10;
  /// The drum starts this long after OK, the ring comes out this long after the drum.
  static constexpr float kDrumWait = 0.5f;
  static constexpr float kPolishWait = 2;
  /// The grandfather speaks of the new ring this long after it is stocked.
  static constexpr float kSerifWait = 1;
  static constexpr float kSerifY = 150;

  static void Register(engine::Registry& registry);
  /// Opens the popup; OK answers once the ring is stocked, replaced or sold, cancel at once.
  static UIPolish* Show(Action ok_callback, Action cancel_callback);
  static UIPolish* Instance() { return instance.get(); }
  /// The fee after `count` polishes: 100 coins and 10 more for each, never above 2000.
  static int Fee(int count);
  /// The fee of the next polish; 0 without a saved state.
  static int CurrentFee();
  /// Tells the players who have reached a polish level above 99.
  static void CheckRingAchievement();
  /// The polished ring into `stock_id`, paying `price`: the first slot is worn at once. The hero shows the ring,
  /// `ok_callback` runs, and a second later the music returns with the grandfather's word about it.
  static void SetStock(int price, int stock_id, const Action& ok_callback);

  bool CanSell() const override;
  int GetPrice() const override;
  void Purchase() override;
  std::string_view PriceClip() const override { return "ui_polish"; }

  static inline engine::Handle<UIPolish> instance;

 protected:
  void OnClosing() override;

 private:
  /// The drum roll, the grandfather at work, then the ring into stock or onto the new-ring screen.
  static engine::Routine Polishing(int fee, Action ok_callback, Action cancel_callback);
  /// The grandfather's animation speed, while he stands in the scene.
  static void GrandfatherSpeed(float speed);
};

}  // namespace game
