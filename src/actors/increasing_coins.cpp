/*
 * Refills the coin places one at a time, measured from a saved start time. While the hero is in
 * the section, _Update checks once a second, drops a coin when a period is over and restarts the
 * timer, or stops it when no place is vacant. CheckCreate makes the coins for periods that passed
 * unwatched. A place stays empty in the save until its coin has landed, so create_id_list keeps
 * places already served out of the next GetVacantID search. Init has to run first, because it sets
 * the instance and data the other methods read.
 */
#include "actors/increasing_coins.h"

#include <algorithm>
#include <string>

#include "actors/scattered_coin.h"
#include "content/prefab_asset.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "core/utils.h"
#include "engine/fields.h"
#include "engine/runtime.h"
#include "savedata/dangeon_data.h"
#include "savedata/dangeon_stage0.h"
#include "savedata/data.h"
#include "savedata/item_data.h"
#include "savedata/props_data.h"

namespace game {
namespace {

// The checks run once a second of game time.
constexpr float kCheckSeconds = 1;
// The fountain's section (column 2, row 4) is seen from four sections above the entrance's view.
constexpr engine::Vec2 kSectionCorrection{0, 800};
// The spray has settled by then.
constexpr float kSplashSeconds = 1;

// Ignore marks a stopped timer. Missing data also counts as stopped, so a caller that tests this
// first may use data afterwards.
bool Counting(const Data* data) { return data && data->dangeondata->GetCoinTime() != Data::Ignore; }

}  // namespace

void IncreasingCoins::Register(engine::Registry& registry) {
  registry.Add<IncreasingCoins>("IncreasingCoins", {{"coins", engine::FieldKind::Object, true}});
}

// A path that cannot be resolved still adds an empty handle. Dropping it would shift the later
// entries, and GetCoin uses the index as the place id.
void IncreasingCoins::Configure(const engine::Fields& fields) {
  coins.clear();
  for (const std::string& path : fields.GetList("coins"))
    coins.emplace_back(fields.context ? fields.context->FindObject(path) : nullptr);
}

void IncreasingCoins::Init() {
  instance = this;
  data = DataHolder::Get();
  Manager::AddUpdate(this);
}

// Joins the updates again without touching instance or data, so it relies on an earlier Init.
void IncreasingCoins::_init() { Manager::AddUpdate(this); }

void IncreasingCoins::_Update() {
  if (!Counting(data) || data->dangeondata->GetCurrentSection() != kSection) return;
  elapsed_time += Manager::DeltaTime();
  if (elapsed_time < kCheckSeconds) return;
  // The overshoot is dropped, which does no harm: this counter only spaces the checks, while the
  // refill itself is measured from the saved time.
  elapsed_time = 0;
  if (!Utils::IsPassedTime(data->dangeondata->GetCoinTime(), TIMER_COIN_MAX)) return;
  const int place = GetVacantID();
  // With every place full the timer is stopped instead of restarted. SetStartTime sets it going
  // again.
  if (place == -1) {
    data->dangeondata->SetCoinTimerIgnore();
    return;
  }
  ProductionCoin(place);
  data->dangeondata->SetCoinTimer();
}

int IncreasingCoins::GetVacantID() const {
  if (!data || !data->dangeon_0) return -1;
  for (int id = 0; id < kPlaces; ++id) {
    const bool empty = data->dangeon_0->GetState(PropsType::Increasing_Coins, PropsCategory::Obstacle, id)->state ==
                       PropsState::NotExist;
    // A place whose coin is still falling reads as NotExist, so the save alone would offer it
    // twice.
    const bool filling = std::find(create_id_list.begin(), create_id_list.end(), id) != create_id_list.end();
    if (empty && !filling) return id;
  }
  return -1;
}

void IncreasingCoins::ProductionCoin(int id) {
  if (const engine::TemplateData* splash = PrefabAsset::GetSplash()) {
    const engine::Handle<engine::Object> spray = object().runtime().Instantiate(*splash, &object());
    // The routine holds a handle, not a pointer, so it does nothing if the spray is already gone
    // when the delay ends.
    StartRoutine(Utils::Delay(kSplashSeconds, [spray] {
      if (engine::Object* o = spray.get()) o->Destroy();
    }));
  }
  ScatteredCoin::Show(id, kSectionCorrection);
}

// Reads the save directly, so no fountain has to be in the scene. A running timer is left alone;
// otherwise each further coin taken would push the next refill back.
void IncreasingCoins::SetStartTime() {
  Data* saved = DataHolder::Get();
  if (saved && !Counting(saved)) saved->dangeondata->SetCoinTimer();
}

void IncreasingCoins::CheckCreate() {
  IncreasingCoins* fountain = instance.get();
  if (!fountain || !fountain->data) return;
  Data& saved = *fountain->data;
  if (Counting(&saved)) {
    // A clock set back gives a negative time, which is raised to 0 and yields no coins. Only full
    // periods count: 1300 s / 600 gives n = 2.
    const int passed = std::max(Utils::PassedTime(saved.dangeondata->GetCoinTime()), 0);
    const int n = passed / TIMER_COIN_MAX;
    Utils::Log("product : " + std::to_string(n));
    for (int i = 0; i < n; ++i) {
      const int place = fountain->GetVacantID();
      if (place == -1) {
        saved.dangeondata->SetCoinTimerIgnore();
        break;
      }
      fountain->create_id_list.push_back(place);
      fountain->ProductionCoin(place);
    }
    fountain->create_id_list.clear();
  } else if (saved.item->GetItemCount(ItemType::AlchemyBook) == kBooksForRefill) {
    // Each id is visited once here, so create_id_list is not needed to avoid filling a place
    // twice.
    for (int id = 0; id < kPlaces; ++id)
      if (saved.dangeon_0->GetState(PropsType::Increasing_Coins, PropsCategory::Obstacle, id)->state ==
          PropsState::NotExist)
        fountain->ProductionCoin(id);
  }
}

engine::Object* IncreasingCoins::GetCoin(int id) {
  const IncreasingCoins* fountain = instance.get();
  if (!fountain || id < 0 || id >= static_cast<int>(fountain->coins.size())) return nullptr;
  return fountain->coins[id].get();
}

bool IncreasingCoins::IsWaitingplay() const {
  return Counting(data) && data->dangeondata->GetCurrentSection() == kSection;
}

bool IncreasingCoins::IsPassedTime() const {
  return !Counting(data) || Utils::IsPassedTime(data->dangeondata->GetCoinTime(), TIMER_COIN_MAX);
}

}  // namespace game
