#pragma once

#include "ui/ui_coin_store.h"

namespace engine {
class Registry;
}

namespace game {

/// The item box seller's store: room for 30 more of every item, ten steps in all, each dearer than the last.
/// The seller explains the boxes in a speech bubble while the store is open.
class UIItemMaxStore : public UICoinStore {
 public:
  static constexpr int kSteps = 10;
  /// The first five steps cost 200 a step, the rest 1000 a step, never above the five price cells.
  static constexpr int kCheapSteps = 5;
  static constexpr int kCheapPrice = 200;
  static constexpr int kDearPrice = 1000;
  static constexpr int kPriceMax = 99999;
  static constexpr float kSerifY = 150;

  static void Register(engine::Registry& registry);
  static UIItemMaxStore* Show(Action ok_callback, Action cancel_callback);
  static UIItemMaxStore* Instance() { return instance.get(); }
  /// The price of the next step after `bought` steps.
  static int PriceOf(int bought);

  bool CanSell() const override;
  int GetPrice() const override;
  void Purchase() override;

  static inline engine::Handle<UIItemMaxStore> instance;

 protected:
  void OnCompleted(bool enabled) override;
  void OnClosing() override;
};

}  // namespace game
