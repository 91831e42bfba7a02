#pragma once

#include <array>

#include "engine/routine.h"
#include "ui/ui_coin_store.h"

namespace engine {
class Registry;
}

namespace game {

/// The store of one alchemy pot of the base camp. The first pot is free; the others cost more the further down
/// the row they stand. The coins and the pot are kept together at once; the pot shows itself half a second
/// later, once the store has gone.
class UIMachineStore : public UICoinStore {
 public:
  static constexpr int kMachines = 6;
  /// The pot appears this long after the purchase.
  static constexpr float kAppearDelay = 0.5f;

  static const std::array<int, kMachines>& MachinePrice();

  static void Register(engine::Registry& registry);
  static UIMachineStore* Show(int machine_id, Action ok_callback, Action cancel_callback);
  static UIMachineStore* Instance() { return instance.get(); }

  bool CanSell() const override;
  int GetPrice() const override;
  void Purchase() override;

  static inline engine::Handle<UIMachineStore> instance;

  int machine_id = 0;

 private:
  static engine::Routine Appear(int machine_id);
};

}  // namespace game
