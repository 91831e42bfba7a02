#include "ui/ui_machine_store.h"

#include <utility>

#include "content/prefab_asset.h"
#include "engine/fields.h"
#include "engine/object.h"
#include "savedata/data.h"
#include "savedata/property.h"
#include "savedata/props_data.h"
#include "ui/ui.h"
#include "ui/ui_coin.h"
#include "world/props_manager.h"
#include "world/props_spot.h"

namespace game {
namespace {

PKey MachineKey(int id) { return PKey(PropsType::AlchemyMachine, PropsCategory::Spot, id); }

}  // namespace

const std::array<int, UIMachineStore::kMachines>& UIMachineStore::MachinePrice() {
  static constexpr std::array<int, kMachines> prices{0, 500, 1000, 5000, 10000, 15000};
  return prices;
}

void UIMachineStore::Register(engine::Registry& registry) { registry.Add<UIMachineStore>("UIMachineStore", {}); }

UIMachineStore* UIMachineStore::Show(int machine_id, Action ok_callback, Action cancel_callback) {
  auto* store = dynamic_cast<UIMachineStore*>(
      Open(PrefabAsset::GetUIMachine(), std::move(ok_callback), std::move(cancel_callback), [machine_id](auto& s) {
        if (auto* machine = dynamic_cast<UIMachineStore*>(&s)) machine->machine_id = machine_id;
      }));
  instance = store;
  return store;
}

bool UIMachineStore::CanSell() const { return machine_id >= 0 && machine_id < kMachines; }

int UIMachineStore::GetPrice() const { return CanSell() ? MachinePrice()[machine_id] : 0; }

void UIMachineStore::Purchase() {
  const int price = GetPrice();
  UICoin::Set(-price);
  data->property->DelCoin(price);
  // The pot is kept with the coins in the same flush: a game closed in the next half second has both or
  // neither. Only the saved entry is written here; the pot in the scene changes when it appears.
  if (Props* pot = PropsManager::GetProps(Region::Field, MachineKey(machine_id), true)) {
    if (!pot->state) pot->SetStateRef();
    if (pot->props_data && pot->state) {
      Data::PropsData::State saved = *pot->state;
      pot->props_data->SetState(saved, pot->type, pot->category, pot->id, PropsState::Exist);
    }
  }
  data->Save();
  // On the UI root: the store is gone before the pot appears.
  if (UI* ui = UI::Instance()) ui->StartRoutine(Appear(machine_id));
}

engine::Routine UIMachineStore::Appear(int machine_id) {
  co_await engine::WaitSeconds{kAppearDelay};
  PropsManager::RequestStateTransition(Region::Field, MachineKey(machine_id), PropsState::Exist, false);
  if (auto* pot = dynamic_cast<PropsSpot*>(PropsManager::GetProps(Region::Field, MachineKey(machine_id), true)))
    pot->SetAlchemyAnimation();
}

}  // namespace game
