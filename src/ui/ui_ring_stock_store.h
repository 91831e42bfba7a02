#pragma once

#include "ui/ui_coin_store.h"

namespace engine {
class Registry;
}

namespace game {

/// The ring keeper's store: one more slot in the ring stock, up to five. The third slot is cheap, the fourth and
/// fifth cost ten times as much. The keeper asks while the store is open.
class UIRingStockStore : public UICoinStore {
 public:
  static constexpr int kFirstStock = 2;
  static constexpr int kCheapPrice = 1000;
  static constexpr int kPrice = 10000;
  static constexpr float kSerifY = 150;

  static void Register(engine::Registry& registry);
  static UIRingStockStore* Show(Action ok_callback, Action cancel_callback);
  static UIRingStockStore* Instance() { return instance.get(); }
  /// The price of the next slot with `open` slots open.
  static int PriceFor(int open);

  bool CanSell() const override;
  int GetPrice() const override;
  void Purchase() override;

  static inline engine::Handle<UIRingStockStore> instance;

 protected:
  void OnCompleted(bool enabled) override;
  void OnClosing() override;
};

}  // namespace game
