/*
 * Runs one alchemy machine's badge from stored progress to pay-out. Show builds it, and Init has
 * to run before Seticon and SetTimer because they read the product, machine number and unit time
 * it stores. SetTimer lets CheckOutProduction settle the elapsed units, then starts a bar for the
 * remainder; the bar's end calls OnProduction, which pays one unit and either starts another bar
 * or disposes of the badge. The saved machine entry is the state these steps share, so the
 * remaining count is read from it again after a discharge.
 */
#include "ui/alchemy_timer.h"

#include <algorithm>
#include <cstdint>

#include "actors/character_main.h"
#include "actors/scattered_item.h"
#include "content/layer.h"
#include "content/prefab_asset.h"
#include "content/sprite_asset.h"
#include "core/data_holder.h"
#include "core/dir.h"
#include "core/manager.h"
#include "core/utils.h"
#include "engine/fields.h"
#include "engine/object.h"
#include "engine/render/sprite_renderer.h"
#include "savedata/alchemy_data.h"
#include "savedata/data.h"
#include "savedata/item_data.h"
#include "ui/ui.h"
#include "ui/ui_alchemy.h"
#include "ui/ui_progress.h"
#include "world/props_manager.h"
#include "world/props_spot.h"

namespace game {

void AlchemyTimer::Register(engine::Registry& registry) { registry.Add<AlchemyTimer>("AlchemyTimer", {}); }

AlchemyTimer* AlchemyTimer::Show(engine::Object* t, int machine_id) {
  // The range check comes first because Init and SetTimer index the saved machine array with this
  // number unchecked.
  if (!t || machine_id < 0 || machine_id >= Data::AlchemyData::kMachines) return nullptr;
  AlchemyTimer* badge = Utils::Make<AlchemyTimer>(PrefabAsset::GetAlchemyTimer(), t, "the alchemy badge");
  if (!badge) return nullptr;
  badge->object().set_name(std::string(kObjectName));
  badge->Init(t, machine_id);
  badge->Seticon();
  // Placed before the set-up: a settlement may burst its first item inside it.
  Utils::SetPosition(&badge->object(), engine::Vec2{AlchemyOffsetX, AlchemyOffsetY});
  badge->SetTimer();
  return badge;
}

void AlchemyTimer::Init(engine::Object* t, int id) {
  m = Manager::Instance();
  data = DataHolder::Get();
  root = t;
  machine_id = id;
  scatter_ = {};
  production_item = data ? data->alchemy->machine[id].type : ItemType::None;
  icon = Utils::GetComponent<engine::SpriteRenderer>(&object(), "item");
  for (int i = 0; i < static_cast<int>(num.size()); ++i)
    num[i] = Utils::GetComponent<engine::SpriteRenderer>(&object(), "count/num_" + std::to_string(i));
  expire_time = static_cast<float>(UIAlchemy::ProductionSeconds(production_item));
}

void AlchemyTimer::Seticon() {
  const int index = Data::AlchemyData::GetIndexAlchemyList(production_item);
  // A negative index leaves the sprite that the prefab came with.
  if (engine::SpriteRenderer* sr = icon.get(); sr && index >= 0) sr->set_sprite(SpriteAsset::GetAlchemyIcon(index));
}

// Runs the whole settlement again, so units finished in the meantime are paid and the bar is
// rebuilt.
void AlchemyTimer::TimerUpdate() { SetTimer(); }

void AlchemyTimer::SetTimer() {
  props_machine = dynamic_cast<PropsSpot*>(
      PropsManager::GetProps(Region::Field, PropsType::AlchemyMachine, PropsCategory::Spot, machine_id, true));
  const engine::Object* pot = props_machine ? &props_machine->object() : root.get();
  const engine::Vec2 at = pot ? Manager::ConvLocalPos(pot->position().xy()) : engine::Vec2{};
  // Set before the settlement below, whose bursts start from this point. Without a machine spot
  // the position comes from the object the badge was made under.
  item_pos = at + engine::Vec2{ScatteredItemOffsetX, ScatteredItemOffsetY};
  if (!data) return;
  const Data::AlchemyData::Machine& machine = data->alchemy->machine[machine_id];
  // With a start of -1 nothing is settled and no bar appears.
  if (machine.start_time == -1) return;
  const int leftover = CheckOutProduction();
  // When the settlement used up the last unit, no bar is started; the end of Scatter, or
  // CheckOutProduction itself, takes the badge away.
  if (data->alchemy->machine[machine_id].rest_value < 1) return;
  SetProgress(static_cast<float>(leftover));
  SetCount(data->alchemy->machine[machine_id].rest_value);
  if (PropsSpot* pot = props_machine.get()) pot->SetAlchemyAnimation();
}

int AlchemyTimer::CheckOutProduction() {
  Data::AlchemyData& alchemy = *data->alchemy;
  const int passed = Utils::PassedTime(alchemy.machine[machine_id].start_time);
  const int unit = static_cast<int>(expire_time);
  // A product without a time would pay every unit at once; it has none only in a damaged save.
  const int done = unit > 0 ? passed / unit : alchemy.machine[machine_id].rest_value;
  // No unit is finished, so all the time passed belongs to the one in the pot.
  if (done < 1) return passed;
  const int prev = alchemy.machine[machine_id].rest_value;
  // With 60-second units, 150 seconds passed and 5 units left, done is 2, so 2 are paid and the
  // method answers 150 - 120 = 30. With 400 seconds, done is 6 but only the 5 left are paid.
  const int n = std::min(done, prev);
  alchemy.DischargeProduct(machine_id, n);
  // The items are credited here in one go; Scatter only shows them, so stopping it early costs the
  // player nothing.
  data->item->AddItem(production_item, n);
  const bool complete = done >= prev;
  if (complete) {
    alchemy.CompleteAlchemist(machine_id);
  } else {
    alchemy.SetTimer(machine_id);
  }
  // An earlier burst routine would otherwise go on writing its own countdown to the same digits.
  StopScatter();
  if (UI* ui = UI::Instance()) {
    // The routine runs on the UI root and gets a handle instead of a bare pointer, because the
    // badge can be destroyed between two bursts.
    scatter_ = ui->StartRoutine(Scatter(engine::Handle<AlchemyTimer>(this), n, prev, complete));
  } else if (complete) {
    Dispose();
  }
  return passed - static_cast<int>(expire_time * static_cast<float>(n));
}

engine::Routine AlchemyTimer::Scatter(engine::Handle<AlchemyTimer> self, int count, int prev_rest, bool complete) {
  // Counts down from the units before the settlement: 5 units with 2 paid show 4, then 3.
  int countdown = prev_rest;
  for (int i = 0; i < count; ++i) {
    AlchemyTimer* badge = self.get();
    if (!badge) co_return;
    badge->Burst();
    --countdown;
    badge->SetCount(countdown);
    co_await engine::WaitSeconds{kScatterInterval};
  }
  if (!complete) co_return;
  if (AlchemyTimer* badge = self.get()) {
    // The routine is ending: the badge must not stop it again on its way out.
    badge->scatter_ = {};
    badge->Dispose();
  }
}

void AlchemyTimer::SetProgress(float start_time) {
  // The previous bar goes first, so that its end cannot pay a second unit beside the new one's.
  DisposeBar();
  engine::Handle<AlchemyTimer> self(this);
  UIProgress* bar = UIProgress::Show(
      UIProgress::Category::Timer, expire_time, kBarWidth, kBarPos,
      [self] {
        if (AlchemyTimer* badge = self.get()) badge->OnProduction();
      },
      &object(), start_time);
  if (bar) {
    bar->SetTimer();
    // The bar stands in the world with its badge, over the pot.
    Utils::SetLayer(&bar->object(), object().layer());
    Utils::SetSortingLayer(&bar->object(), Layer::SL_Front);
    bar->SetOIL(kBarOrder);
  }
  progress = bar;
}

void AlchemyTimer::SetCount(int count) {
  if (!object().active_in_hierarchy()) return;
  // The first cell doubles as the place of a one-digit count.
  UI::SetNumericSr(count, num[0].get(), num, false);
}

void AlchemyTimer::OnProduction() {
  DisposeBar();
  if (!data) return;
  Data::AlchemyData& alchemy = *data->alchemy;
  // The stored count is lowered before it is tested below, so the last unit leads to completion
  // instead of another bar.
  if (alchemy.machine[machine_id].rest_value > 0) {
    alchemy.DischargeProduct(machine_id, 1);
    SetCount(alchemy.machine[machine_id].rest_value);
    ProductionAnim(1);
  }
  if (alchemy.machine[machine_id].rest_value != 0) {
    alchemy.SetTimer(machine_id);
    SetProgress(0);
  } else {
    alchemy.CompleteAlchemist(machine_id);
    Dispose();
  }
}

// Credits the items as well as showing a single burst. Scatter calls Burst directly because its
// units are already in the inventory.
void AlchemyTimer::ProductionAnim(int value) {
  Burst();
  if (data) data->item->AddItem(production_item, value);
}

void AlchemyTimer::Burst() {
  CharacterMain* hero = Manager::Main();
  ScatteredItem::Show(production_item, 1, item_pos, hero ? &hero->object() : nullptr,
                      hero != nullptr && hero->dir == Dir::Left, Region::Field);
}

void AlchemyTimer::StopScatter() {
  if (!scatter_) return;
  if (UI* ui = UI::Instance()) ui->StopRoutine(scatter_);
  scatter_ = {};
}

void AlchemyTimer::DisposeBar() {
  if (UIProgress* bar = progress.get()) bar->Dispose(0);
  // Clearing the handle makes a repeated call harmless, as when OnProduction drops the bar and
  // Dispose follows.
  progress.reset();
}

void AlchemyTimer::Dispose() {
  StopScatter();
  if (PropsSpot* pot = props_machine.get()) {
    pot->SetTouchActive(true);
    pot->SetAlchemyAnimation();
  }
  DisposeBar();
  object().Destroy();
}

// Both ends take the bar with them: a bar left behind would go on counting under a destroyed badge.
void AlchemyTimer::BarDispose() { Dispose(); }

}  // namespace game
