/*
 * Sells one more slot in the ring stock through the coin store it derives from. Show opens the
 * prefab with the two callbacks and records the instance; the price and the right to buy are both
 * read from the number of open slots at the moment of asking. Purchase takes the coins, adds the
 * slot, marks it empty and saves.
 */
#include "ui/ui_ring_stock_store.h"

#include <utility>

#include "actors/character_main.h"
#include "content/prefab_asset.h"
#include "core/manager.h"
#include "engine/fields.h"
#include "engine/object.h"
#include "savedata/data.h"
#include "savedata/polish_data.h"
#include "savedata/property.h"
#include "story/ui_serif.h"
#include "ui/ui.h"
#include "ui/ui_coin.h"

namespace game {

void UIRingStockStore::Register(engine::Registry& registry) { registry.Add<UIRingStockStore>("UIRingStockStore", {}); }

UIRingStockStore* UIRingStockStore::Show(Action ok_callback, Action cancel_callback) {
  auto* store = dynamic_cast<UIRingStockStore*>(
      Open(PrefabAsset::GetUIRingStockStore(), std::move(ok_callback), std::move(cancel_callback)));
  instance = store;
  return store;
}

int UIRingStockStore::PriceFor(int open) { return open == kFirstStock ? kCheapPrice : kPrice; }

bool UIRingStockStore::CanSell() const { return data && data->polish->GetRingStock() < Data::PolishData::STOCK_MAX; }

int UIRingStockStore::GetPrice() const { return data ? PriceFor(data->polish->GetRingStock()) : 0; }

// The price is read before the slot is added, because it depends on the slot count: with 2 open it
// is 1000, but read after the addition it would be 10000.
void UIRingStockStore::Purchase() {
  const int price = GetPrice();
  UICoin::Set(-price);
  data->property->DelCoin(price);
  data->polish->AddringStock();
  // Every open slot holds a ring; an attack of -1 marks it empty, ready for a polished one.
  const int open = data->polish->GetRingStock();
  // The count already includes the new slot, so the third slot lands at index 2.
  data->polish->SetRing(Data::PolishData::Ring(-1, -1, -1, 0), open - 1);
  data->Save();
  if (CharacterMain* hero = Manager::Main()) hero->GetItemAction(ItemType::RingStock, -1, -1);
}

void UIRingStockStore::OnCompleted(bool enabled) {
  UICoinStore::OnCompleted(enabled);
  if (IsClosing()) return;
  if (UI* ui = UI::Instance())
    UISerif::Show(&ui->object(), UISerifType::NotDisappearing, UISerifTextType::MobRingStockSell, kSerifY, nullptr, {});
}

void UIRingStockStore::OnClosing() { UI::DestroyUISelif(); }

}  // namespace game
