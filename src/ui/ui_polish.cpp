/*
 * Runs the paid polishing of a rusty ring, from the popup to the stocked ring. Purchase fixes the
 * fee, takes the OK callback from the popup and starts Polishing on the UI root. After the drum
 * roll, Polishing either calls SetStock for a free slot or opens the ring screen, whose OK answer
 * does the paying instead. Both ways deduct the coins, raise the polish count and save before the
 * hero shows the ring and the OK callback runs.
 */
#include "ui/ui_polish.h"

#include <algorithm>
#include <utility>

#include "actors/character_main.h"
#include "content/prefab_asset.h"
#include "content/se_type.h"
#include "content/sound.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "core/utils.h"
#include "engine/fields.h"
#include "engine/object.h"
#include "platform/game_center_manager.h"
#include "savedata/data.h"
#include "savedata/item_data.h"
#include "savedata/polish_data.h"
#include "savedata/property.h"
#include "story/ui_serif.h"
#include "ui/ui.h"
#include "ui/ui_coin.h"
#include "ui/ui_menu.h"
#include "ui/ui_ring.h"
#include "world/props_ch.h"
#include "world/props_manager.h"

namespace game {

void UIPolish::Register(engine::Registry& registry) { registry.Add<UIPolish>("UIPolish", {}); }

UIPolish* UIPolish::Show(Action ok_callback, Action cancel_callback) {
  auto* popup =
      dynamic_cast<UIPolish*>(Open(PrefabAsset::GetUIPolish(), std::move(ok_callback), std::move(cancel_callback)));
  // A failed cast leaves null here, so both the instance and the returned pointer then say that no
  // popup is open.
  instance = popup;
  return popup;
}

// Fee(25) is 100 + 10 * 25 = 350, and Fee(190) reaches the cap of 2000 exactly. A negative count
// is treated as 0 and costs 100.
int UIPolish::Fee(int count) {
  // Beyond 190 polishes the fee stays at its cap; counting in 64 bits keeps a huge count from wrapping.
  const int64_t fee = kBasePrice + static_cast<int64_t>(kPricePerPolish) * std::max(count, 0);
  return static_cast<int>(std::min<int64_t>(fee, PRICE_MAX));
}

int UIPolish::CurrentFee() {
  const Data* data = DataHolder::Get();
  return data && data->polish ? Fee(data->polish->GetCount()) : 0;
}

void UIPolish::CheckRingAchievement() {
  const Data* data = DataHolder::Get();
  // The comparison is strict, so level 99 itself sends nothing.
  if (data && data->polish && data->polish->GetLevel() > kAchievementLevel)
    GameCenterManager::SendAchievement(AchievementType::Polish_Lv999, true);
}

bool UIPolish::CanSell() const { return data && data->item->HasItem(ItemType::DirtyRing, 1); }

int UIPolish::GetPrice() const { return CurrentFee(); }

void UIPolish::Purchase() {
  Sound::PauseBgm();
  // Read once and passed along, so the later rise of the polish count can't change what this ring
  // costs.
  const int fee = GetPrice();
  UICoin::Set(-fee);
  // The polish answers OK only once the ring is in hand, so the store's own answer at closing is taken away.
  Action ok = std::move(ok_callback);
  // A moved-from callback isn't guaranteed to be empty, so it is cleared explicitly. The cancel
  // callback is only copied and stays with the popup.
  ok_callback = nullptr;
  if (UI* ui = UI::Instance()) ui->StartRoutine(Polishing(fee, std::move(ok), cancel_callback));
}

void UIPolish::OnClosing() {
  CheckRingAchievement();
  UI::DestroyUISelif();
}

void UIPolish::GrandfatherSpeed(float speed) {
  // The cast gives null for a missing prop as well as for one of another type, and the speed
  // change is then skipped.
  if (auto* grandfather = dynamic_cast<PropsCh*>(
          PropsManager::GetProps(Region::Field, PropsType::Mob, PropsCategory::Ch, kGrandfatherId, true)))
    grandfather->OnAnimSpeedUp(speed);
}

// The callbacks are taken by value and kept in the coroutine, which uses no popup member and so
// can run on after the popup has closed.
engine::Routine UIPolish::Polishing(int fee, Action ok_callback, Action cancel_callback) {
  co_await engine::WaitSeconds{kDrumWait};
  Sound::PlaySe(SeType::Drum_0);
  if (Manager* m = Manager::Instance()) m->SetChEnabled(true);
  GrandfatherSpeed(kPolishAnimSpeed);
  co_await engine::WaitSeconds{kPolishWait};
  // Normal speed returns before the branches below, so no way out leaves him working fast.
  GrandfatherSpeed(1);
  Data* data = DataHolder::Get();
  if (!data) co_return;
  // A hero without a ring gets the equipment slot directly. Otherwise a free stock slot is sought,
  // and Ignore means there is none, which leads to the ring screen.
  const int slot =
      data->item->HasItem(ItemType::Ring, 1) ? data->polish->GetEmptyStockID() : Data::PolishData::EQUIPMENT_RING;
  if (slot != Data::Ignore) {
    SetStock(fee, slot, ok_callback);
    co_return;
  }
  Sound::PlaySe(SeType::Complete_0);
  UIRing::Show(
      [fee, ok = std::move(ok_callback)] {
        UIMenu::EnabledAll();
        if (Manager* m = Manager::Instance()) m->SetChEnabled(true);
        // Payment and count wait for this answer; cancelling the ring screen doesn't run this
        // code.
        if (Data* d = DataHolder::Get()) {
          d->property->DelCoin(fee);
          d->polish->SetCount();
          d->Save();
        }
        if (CharacterMain* hero = Manager::Main()) hero->GetItemAction(ItemType::Ring, -1, -1);
        if (ok) ok();
      },
      std::move(cancel_callback), fee);
}

void UIPolish::SetStock(int price, int stock_id, const Action& ok_callback) {
  Data* data = DataHolder::Get();
  if (!data) return;
  Data::PolishData& polish = *data->polish;
  data->property->DelCoin(price);
  polish.SetCount();
  // Only the equipment slot changes what is worn; a ring going into another slot leaves the worn
  // one alone.
  if (stock_id == Data::PolishData::EQUIPMENT_RING) polish.SetEquipmentID(stock_id);
  data->Save();
  data->item->DelItem(ItemType::DirtyRing, 1);
  data->item->AddItem(ItemType::Ring, 1);
  // Copied out before ResetDirtyRing clears the source, so the stocked ring keeps its values.
  const Data::PolishData::Ring ring = polish.GetDirtyRing();
  polish.SetRing(ring, stock_id);
  polish.ResetDirtyRing();
  polish.SetTimer();
  data->Save();
  if (CharacterMain* hero = Manager::Main()) hero->GetItemAction(ItemType::Ring, -1, -1);
  if (UI* ui = UI::Instance()) {
    // The delay runs on the UI root, and the root is looked up again when it ends. The music
    // resumes even if the root is gone by then; only the speech needs it.
    ui->StartRoutine(Utils::Delay(kSerifWait, [] {
      Sound::UnPauseBgm();
      if (UI* root = UI::Instance())
        UISerif::Show(&root->object(), UISerif::Type::SelfDispose, UISerif::TextType::MobGrandfatherPolishedFirst,
                      kSerifY, nullptr, {}, -1);
    }));
  }
  // Runs at once, without waiting for the delayed speech above.
  if (ok_callback) ok_callback();
}

}  // namespace game
