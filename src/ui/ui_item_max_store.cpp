/*
 * Sells item room in steps. The item bonus in the save both prices the next step and ends the sale
 * at kSteps; Purchase takes the coins, adds the step and saves. OnCompleted puts up the seller's
 * bubble and OnClosing takes it down.
 */
#include "ui/ui_item_max_store.h"

#include <algorithm>

#include "actors/character_main.h"
#include "content/prefab_asset.h"
#include "core/manager.h"
#include "engine/fields.h"
#include "savedata/data.h"
#include "savedata/item_data.h"
#include "savedata/property.h"
#include "story/ui_serif.h"
#include "ui/ui.h"
#include "ui/ui_coin.h"

namespace game {

void UIItemMaxStore::Register(engine::Registry& registry) { registry.Add<UIItemMaxStore>("UIItemMaxStore", {}); }

// The whole step is charged at one rate: `bought` 4 gives 200 * 5 = 1000, `bought` 5 gives 1000 *
// 6 = 6000.
int UIItemMaxStore::PriceOf(int bought) {
  const int step = bought + 1;
  return std::min(bought < kCheapSteps ? kCheapPrice * step : kDearPrice * step, kPriceMax);
}

UIItemMaxStore* UIItemMaxStore::Show(Action ok_callback, Action cancel_callback) {
  auto* store = dynamic_cast<UIItemMaxStore*>(
      Open(PrefabAsset::GetUIItemMaxStore(), std::move(ok_callback), std::move(cancel_callback)));
  instance = store;
  return store;
}

bool UIItemMaxStore::CanSell() const { return data && data->item->GetItemBonus() < kSteps; }

int UIItemMaxStore::GetPrice() const { return data ? PriceOf(data->item->GetItemBonus()) : 0; }

void UIItemMaxStore::Purchase() {
  // GetPrice works from the item bonus, so the price is read before SetItemBonus changes it.
  const int price = GetPrice();
  UICoin::Set(-price);
  data->property->DelCoin(price);
  data->item->SetItemBonus();
  data->Save();
  if (CharacterMain* hero = Manager::Main()) hero->GetItemAction(ItemType::ItemBox, -1, -1);
}

void UIItemMaxStore::OnCompleted(bool enabled) {
  UICoinStore::OnCompleted(enabled);
  if (IsClosing()) return;
  UI* ui = UI::Instance();
  if (ui)
    UISerif::Show(&ui->object(), UISerif::Type::NotDisappearing, UISerif::TextType::MobWingGuidance, kSerifY, nullptr,
                  {});
}

void UIItemMaxStore::OnClosing() { UI::DestroyUISelif(); }

}  // namespace game
