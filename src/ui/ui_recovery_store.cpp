/*
 * Sells the heart drink through the coin-store dialog. Show first brings the daily advert count up
 * to date, then opens the dialog with a price computed from the books held. Purchase takes that
 * price in coins and starts the drink's timer, and the completion and closing hooks put up and
 * remove the explaining line of speech.
 */
#include "ui/ui_recovery_store.h"

#include <string>
#include <utility>

#include "content/prefab_asset.h"
#include "core/data_holder.h"
#include "core/utils.h"
#include "engine/fields.h"
#include "engine/object.h"
#include "savedata/data.h"
#include "savedata/item_data.h"
#include "savedata/local_date.h"
#include "savedata/property.h"
#include "savedata/props_data_base_camp0.h"
#include "story/ui_serif.h"
#include "ui/ui.h"
#include "world/props_manager.h"
#include "world/props_reuse.h"

namespace game {

void UIRecoveryStore::Register(engine::Registry& registry) { registry.Add<UIRecoveryStore>("UIRecoveryStore", {}); }

// Linear in the books held: none gives 100, three give 100 + 100 x 3 = 400.
int UIRecoveryStore::PriceFor(int books) { return kBasePrice + kPricePerBook * books; }

UIRecoveryStore* UIRecoveryStore::Show(Action ok_callback, Action cancel_callback) {
  CheckDayPassed();
  auto* store = dynamic_cast<UIRecoveryStore*>(
      Open(PrefabAsset::GetURecoveryStore(), std::move(ok_callback), std::move(cancel_callback), [](auto& s) {
        // Open hands over the base type, so the cast is needed to reach need_coin. Without data
        // the price stays at kBasePrice.
        auto* drink = dynamic_cast<UIRecoveryStore*>(&s);
        if (drink && drink->data) drink->need_coin = PriceFor(drink->data->item->GetItemCount(ItemType::AlchemyBook));
      }));
  instance = store;
  return store;
}

void UIRecoveryStore::CheckDayPassed() {
  Data* data = DataHolder::Get();
  if (!data) return;
  Data::PropsDataBaseCamp0& camp = *data->props_basecamp0;
  const int today = DayOfMonth(Data::NowTicks());
  const int stored = DayOfMonth(camp.start_drink_ads_time);
  Utils::Log("DayPassed Now Day: " + std::to_string(today) + "  //// DrinkTime Day: " + std::to_string(stored));
  // Only the day of the month counts: the same day of another month is no new day.
  if (today == stored) return;
  // Reached only when the two days differ. The time and the count change together, so the count is
  // reset once for a new day and not at each opening.
  camp.SetDrinkTime();
  camp.ResetDrinkCount();
}

void UIRecoveryStore::Purchase() {
  // The drink is looked up before any coin is taken, so a scene without it costs the player
  // nothing.
  auto* drink = dynamic_cast<PropsReuse*>(
      PropsManager::GetProps(Region::Field, PropsType::RecoveryDrink, PropsCategory::Reuse, 0, true));
  // Without the camp's drink in the scene there is nothing to pay for.
  if (!drink) {
    Utils::Warning("The recovery store has no drink to start in this scene.");
    return;
  }
  data->property->DelCoin(need_coin);
  drink->SetTime();
  // Saved after both changes, so the payment and the started drink go into the same save.
  data->Save();
}

void UIRecoveryStore::OnCompleted(bool enabled) {
  UICoinStore::OnCompleted(enabled);
  // A store already on its way out must not put up a speech line, because OnClosing is what
  // removes it.
  if (IsClosing()) return;
  if (UI* ui = UI::Instance())
    UISerif::Show(&ui->object(), UISerifType::NotDisappearing, UISerifTextType::PrincessDrinkExplanation, kSerifY,
                  nullptr, {});
}

void UIRecoveryStore::OnClosing() { UI::DestroyUISelif(); }

}  // namespace game
