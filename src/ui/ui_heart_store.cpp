/*
 * Sets the terms of the heart sale and carries it out for the shared coin store. The saved heart
 * maximum picks a row and the saved area picks a table, and both the price and the reward are read
 * from there. Purchase takes the coins, raises the maximum and saves, which moves the next price
 * down the table; AfterPurchase then brings the heal and, after the first heart, the treasure
 * event.
 */
#include "ui/ui_heart_store.h"

#include <algorithm>

#include "actors/character_main.h"
#include "content/prefab_asset.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "engine/fields.h"
#include "engine/object.h"
#include "savedata/data.h"
#include "savedata/property.h"
#include "story/events.h"
#include "ui/ui.h"
#include "ui/ui_coin.h"
#include "ui/ui_heart.h"

namespace game {
namespace {

bool DungeonSide(const Data& data) {
  const Area area = data.property->area;
  return area == Area::BaseCamp_0 || area == Area::Dangeon_0;
}

}  // namespace

void UIHeartStore::Register(engine::Registry& registry) { registry.Add<UIHeartStore>("UIHeartStore", {}); }

const std::array<UIHeartStore::Price, UIHeartStore::kRows>& UIHeartStore::Prices() {
  // The second number is a divisor, not the reward: {120, 2} stores a price of 120 and a reward of
  // 60.
  static constexpr std::array<Price, kRows> table{
      {{20, 1},   {30, 1},   {60, 1},   {120, 2},   {150, 2},   {220, 2},    {330, 3},
       {420, 3},  {600, 3},  {850, 3},  {1100, 4},  {1500, 4},  {2000, 4},   {2700, 5},
       {3600, 5}, {5000, 6}, {7000, 7}, {10000, 8}, {15000, 9}, {30000, 10}, {45000, 11}}};
  return table;
}

const std::array<UIHeartStore::Price, UIHeartStore::kRows>& UIHeartStore::Prices_Dungeon() {
  static constexpr std::array<Price, kRows> table{{{10, 1},   {15, 1},     {30, 1},    {60, 2},   {75, 2},   {110, 2},
                                                   {165, 3},  {210, 3},    {300, 3},   {425, 3},  {550, 4},  {750, 4},
                                                   {1000, 4}, {1350, 5},   {1800, 5},  {2500, 6}, {3500, 7}, {5000, 8},
                                                   {7500, 9}, {15000, 10}, {22500, 11}}};
  return table;
}

int UIHeartStore::Row(const Data& data) {
  // A maximum of 8 gives row 0, 14 gives (14 - 8) / 2 = 3 and 48 gives the last row, 20. The clamp
  // keeps values outside that span from indexing past the table.
  return std::clamp((data.property->heart.max - kFirstMax) / kPointsPerHeart, 0, kRows - 1);
}

int UIHeartStore::GetReward() {
  const Data* data = DataHolder::Get();
  if (!data) return 0;
  const int row = Row(*data);
  // At a maximum of 14 both sides pay 60, but at 20 they differ: 330 / 3 = 110 outside, 165 in the
  // camp or dungeon.
  return DungeonSide(*data) ? Prices_Dungeon()[row].price : Prices()[row].reward;
}

void UIHeartStore::BackClose() {
  if (UIHeartStore* store = instance.get()) store->OnCancel();
}

UIHeartStore* UIHeartStore::Show(Action ok_callback, Action cancel_callback) {
  // If Open gives null or a store of another type, the cast gives null and `instance` is emptied
  // with it, so IsActive() is false.
  auto* store = dynamic_cast<UIHeartStore*>(
      Open(PrefabAsset::GetUIHeartStore(), std::move(ok_callback), std::move(cancel_callback)));
  instance = store;
  return store;
}

bool UIHeartStore::CanSell() const { return data && data->property->CanAddHeart(); }

int UIHeartStore::GetPrice() const {
  if (!data) return 0;
  const int row = Row(*data);
  return DungeonSide(*data) ? Prices_Dungeon()[row].price : Prices()[row].price;
}

void UIHeartStore::Purchase() {
  // Read before the maximum grows: outside the dungeon side a first heart costs 20, and after the
  // raise GetPrice would already say 30.
  const int price = GetPrice();
  UICoin::Set(-price);
  data->property->DelCoin(price);
  // up() raises the saved maximum itself, so AddHeart stands in only when there is no gauge;
  // calling both would add two hearts.
  if (UIHeart* gauge = UIHeart::Instance()) {
    gauge->up();
  } else {
    data->property->AddHeart();
  }
  data->Save();
  if (CharacterMain* hero = Manager::Main()) hero->GetItemAction(ItemType::Heart, -1, -1);
  // Compared after the raise: the first purchase takes the maximum from 8 to 10.
  const bool first_heart = data->property->heart.max == kFirstBoughtMax;
  // On the UI root: the store is gone by then.
  if (UI* ui = UI::Instance()) ui->StartRoutine(AfterPurchase(first_heart));
}

// Static and given its flag by value, so it needs nothing from the store. The save data and the
// hero are looked up after the wait, and without a hero the hearts start at the origin.
engine::Routine UIHeartStore::AfterPurchase(bool first_heart) {
  co_await engine::WaitSeconds{kHealDelay};
  if (const Data* data = DataHolder::Get()) {
    const CharacterMain* hero = Manager::Main();
    const engine::Vec2 from = hero ? hero->object().local_position().xy() : engine::Vec2{};
    // The amount is taken after the wait, so points lost meanwhile are healed too: a max of 10 and
    // a min of 3 give 7.
    UIHeart::Recovery(data->property->heart.max - data->property->heart.min, from, false);
  }
  if (!first_heart) co_return;
  // One second has already passed, so 2 - 1 leaves one more and the chest comes two seconds after
  // the purchase.
  co_await engine::WaitSeconds{kTreasureDelay - kHealDelay};
  Events::Fire(EventsTrigger::AppearTreasureBox, Area::Island, Region::Field, nullptr, false);
}

}  // namespace game
