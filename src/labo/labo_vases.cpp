// The laboratory's vases: which of them stand on a floor and what each holds, and the small drop list in the window
// that shows the floor's chances, with its pointing hand.

#include <string>

#include "actors/touch_event.h"
#include "content/custom_text.h"
#include "content/layer.h"
#include "content/sprite_asset.h"
#include "content/text_data.h"
#include "core/data_holder.h"
#include "core/utils.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"
#include "labo/labo.h"
#include "savedata/data.h"
#include "savedata/labo_data.h"
#include "savedata/property.h"
#include "ui/ui.h"
#include "ui/ui_heart_store.h"
#include "world/props_obstacle.h"

namespace game {

namespace {

constexpr std::string_view kList = "probability_list";
constexpr std::string_view kTitle = "title";
constexpr int kFullWeight = 100;
// From this floor down a castaway at one heart or none may find coins in the vases, one vase in six.
constexpr int kCoinFloor = 15;
constexpr int kCoinHeartPoints = 2;
// Set against a table that sums to 100, this weight gives 20 / 120, the one in six.
constexpr int kCoinWeight = 20;

// The upper bound is excluded: Draw(0, 7) gives 0 to 6, and Draw(0, size) is a valid index as long
// as size is above 0.
int Draw(int lo, int hi) { return engine::Runtime::current()->random().Range(lo, hi); }

// The floors whose last vase stands where the elevator is.
bool IsElevatorFloor(int floor) { return floor == 5 || floor == 10 || floor == 15 || floor == 20; }

}  // namespace

// ---- Which vases stand --------------------------------------------------------------------------------------------

void Labo::SetVases(int saved_floor, bool resume) {
  // The floor indexes the tables unchecked, so it must lie between 0 and 21.
  const std::size_t f = static_cast<std::size_t>(saved_floor);
  for (const auto& v : vases)
    if (PropsObstacle* vase = v.get()) vase->level = VasesLevel[f];
  if (!resume && data) {
    // The save keeps a state for each vase, so those left from the previous opening have to go
    // before the new roll. This also runs on floors without a drop table, which therefore end up
    // with no vases. On resume the saved states are left as they are.
    ClearVases();
    if (VaseItems()[f]) {
      // The check for an empty list keeps the unsigned size from wrapping round when 1 is taken
      // off.
      const std::size_t rolled = IsElevatorFloor(saved_floor) && !vases.empty() ? vases.size() - 1 : vases.size();
      int chosen = 0;
      // Each vase has one chance in seven, and the loop stops at the third hit, so earlier vases
      // are favoured. With seven candidates, all of them miss about 34 times in 100, which is when
      // the single draw below steps in.
      for (std::size_t i = 0; i < rolled && chosen < kVasesAtMost; ++i) {
        if (Draw(0, kVaseRollOdds) != kVaseRollHit) continue;
        if (PropsObstacle* vase = vases[i].get(); vase && vase->state) {
          data->labo->SetState(*vase->state, vase->type, vase->category, vase->id, PropsState::Exist);
          ++chosen;
        }
      }
      // A floor never comes up empty: one vase of those rolled for. The elevator's place stays clear, or a vase
      // standing on it would keep the elevator from being built until the player had the pickaxe to break it.
      if (chosen == 0 && rolled > 0) {
        PropsObstacle* vase = vases[static_cast<std::size_t>(Draw(0, static_cast<int>(rolled)))].get();
        if (vase && vase->state)
          data->labo->SetState(*vase->state, vase->type, vase->category, vase->id, PropsState::Exist);
      }
    }
  }
  // This comes last because contents go only to vases whose state is Exist. It runs on resume too,
  // so the contents are drawn afresh while the standing vases stay the same.
  SetVaseContents(VaseItems()[f], saved_floor);
}

void Labo::ClearVases() {
  if (!data) return;
  for (const auto& v : vases)
    if (PropsObstacle* vase = v.get(); vase && vase->state)
      data->labo->SetState(*vase->state, vase->type, vase->category, vase->id, PropsState::NotExist);
}

// ---- What they hold -------------------------------------------------------------------------------------------------

Labo::DropList Labo::VaseDrawList(const DropList& vase_items, int coins) {
  int total = 0;
  for (const Data::DropItem& entry : vase_items) total += entry.probability;
  // Works on a copy, since the floor tables are shared. Coins are added on top of the table, not
  // out of it: on floor 18, silver 70 and mithril 30 become 70, 30 and 20 out of 120, so mithril
  // drops from 30 to 25 percent.
  DropList list = vase_items;
  if (coins > 0)
    list.emplace_back(ItemType::Coin, coins, kCoinWeight);
  else if (const int rest = kFullWeight - total; rest > 0)
    list.emplace_back(ItemType::None, 0, rest);
  return list;
}

int Labo::GetRewardCoin(int floor) {
  const Data* data = DataHolder::Get();
  if (!data || floor < kCoinFloor) return 0;
  const int points = data->property->heart.min;
  if (points > kCoinHeartPoints) return 0;
  // No points left gives half the reward, one or two points a third, rounded down: a reward of 100
  // would give 50 or 33. A result of 0 adds no coins to the draw list.
  return UIHeartStore::GetReward() / (points <= 0 ? 2 : 3);
}

void Labo::SetVaseContents(const DropList* vase_items, int floor) {
  if (!vase_items) return;
  const DropList list = VaseDrawList(*vase_items, GetRewardCoin(floor));
  // The index drawn from these weights is used on `list`, so both must come from the same list,
  // with the coin or empty entry included. Each vase draws on its own, and several may hold the
  // same item.
  const std::vector<int> weights = Data::DropItem::GetRandomIndex(list);
  for (const auto& v : vases) {
    PropsObstacle* vase = v.get();
    if (!vase || vase->GetState() != PropsState::Exist) continue;
    const int index = Utils::GetRandomVariableIndex(weights);
    if (index < 0) continue;
    const Data::Item& item = list[static_cast<std::size_t>(index)].item;
    vase->SetRewardItem(item.type, item.count);
  }
}

// ---- The drop list --------------------------------------------------------------------------------------------------

void Labo::InitProbabilityList() {
  probaility = object().FindChild(kList);
  engine::Object* list = probaility.get();
  probaility_title_obj = list ? list->FindChild(kTitle) : nullptr;
  engine::Object* title = probaility_title_obj.get();
  if (engine::Object* text = title ? title->FindChild("text") : nullptr)
    if (auto* ct = text->GetComponent<CustomText>()) {
      ct->Init();
      ct->SetText(TextData::GetVaseProbabilityText(), -1);
    }
  // A row whose object is missing gets null and stays empty; the later calls check its handles and
  // pass over it.
  for (std::size_t i = 0; i < items.size(); ++i)
    items[i].Init(list ? list->FindChild("item_" + std::to_string(i)) : nullptr);
  if (engine::Object* touch = title ? title->FindChild("touch") : nullptr)
    if (auto* te = touch->GetComponent<TouchEvent>()) {
      engine::Handle<Labo> self(this);
      // The listener is added without removing earlier ones, so this must run once per window: two
      // listeners would flip the list twice on one tap and leave it as it was.
      te->ClickUp.Add([self] {
        if (Labo* labo = self.get()) labo->OnVaseTouch();
      });
    }
}

void Labo::SetProbabilityList() {
  // Floors list between two and five items, so rows filled for a longer table must be hidden
  // before a shorter one is shown.
  SetProbabilityListItemHide();
  const int saved_floor = data ? data->labo->floor : 0;
  const DropList* table = VaseItems()[static_cast<std::size_t>(saved_floor)];
  // Without data the floor counts as 0, which has no table, so this return also protects the use
  // of `data` below.
  if (!table) return;
  const bool shown = data->labo->IsVaseStatus();
  // The rows come from the floor's own table, not from VaseDrawList, so the added coins have no
  // row.
  for (std::size_t k = 0; k < table->size() && k < items.size(); ++k) {
    items[k].UpdateList((*table)[k]);
    if (engine::Object* row = items[k].root_t.get()) row->SetActive(shown);
  }
  if (engine::Object* title = probaility_title_obj.get()) title->SetActive(true);
}

void Labo::SetProbabilityListItemHide() {
  for (const Item& row : items)
    if (engine::Object* t = row.root_t.get()) t->SetActive(false);
}

void Labo::OnVaseTouch() {
  if (!data) return;
  // The flag is flipped before the rows are rebuilt, because SetProbabilityList reads it to decide
  // whether they show.
  data->labo->SetVaseStatus(!data->labo->IsVaseStatus());
  SetProbabilityList();
  HelpCursor::OnTap(help_cursor);
}

void Labo::SetHelpCursor(HelpType help) {
  // A cursor that is already up is kept, so repeated calls do not stack hands. The title handle
  // must have been found by InitProbabilityList first.
  if (help_cursor) return;
  help_cursor = HelpCursor::Set(help, help_cursor_offset, probaility_title_obj.get());
  HelpCursor::SetPopupLayer(help_cursor);
}

// ---- One row --------------------------------------------------------------------------------------------------------

void Labo::Item::Init(engine::Object* t) {
  root_t = t;
  if (!t) return;
  icon = Utils::GetComponent<engine::SpriteRenderer>(t, "icon");
  for (std::size_t i = 0; i < num.size(); ++i)
    num[i] = Utils::GetComponent<engine::SpriteRenderer>(t, "num_" + std::to_string(i));
}

void Labo::Item::UpdateList(const Data::DropItem& drop_item) {
  if (engine::SpriteRenderer* sr = icon.get()) sr->set_sprite(SpriteAsset::GetUIItem(drop_item.item.type));
  UI::SetNumericSr(drop_item.probability, num[1].get(), num, false);
}

}  // namespace game
