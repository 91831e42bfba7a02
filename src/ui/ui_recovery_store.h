#pragma once

#include "ui/ui_coin_store.h"

namespace engine {
class Registry;
}

namespace game {

/// The princess's store for the base camp's heart drink: coins for the next drink, dearer with every alchemy
/// book held; the drink then starts its wait. The store answers without sounds of its own and leaves the HUD's
/// coin counter as it is.
class UIRecoveryStore : public UICoinStore {
 public:
  /// From this many drinks held the camp's drink waits no more; the drink keeps to it itself.
  static constexpr int DRINK_MAX = 9;
  static constexpr int kBasePrice = 100;
  static constexpr int kPricePerBook = 100;
  static constexpr float kSerifY = 150;

  static void Register(engine::Registry& registry);
  static UIRecoveryStore* Show(Action ok_callback, Action cancel_callback);
  static UIRecoveryStore* Instance() { return instance.get(); }
  /// A new day of the month since the stored drink-advert time brings the day's adverts back.
  static void CheckDayPassed();
  static int PriceFor(int books);

  bool CanSell() const override { return true; }
  int GetPrice() const override { return need_coin; }
  void Purchase() override;

  static inline engine::Handle<UIRecoveryStore> instance;

  int need_coin = kBasePrice;

 protected:
  void OnCompleted(bool enabled) override;
  void OnClosing() override;
  bool AnswerSounds() const override { return false; }
};

}  // namespace game
